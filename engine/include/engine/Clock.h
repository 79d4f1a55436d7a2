// The wall clock the game reads: seconds since the epoch, microsecond resolution.
//
// The source can be replaced (tests pin the time) and an offset moves it
// forward (scripted runs jump ahead as if the app had been away). Safe from
// any thread.
#pragma once

#include <functional>

namespace engine {

/// Seconds since 1970-01-01 UTC from the current source, plus the offset.
double wallClockNow();
/// Replaces the source (seconds since the epoch); the offset still applies.
void setWallClock(std::function<double()> source);
/// Back to the system clock, with no offset.
void resetWallClock();
/// Moves the clock forward by `seconds` (negative moves it back).
void advanceWallClock(double seconds);
/// The system's own clock (seconds since the epoch, microseconds), whatever the source.
double systemClockNow();

}  // namespace engine

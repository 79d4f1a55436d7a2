/*
 * Tells the time in seconds from a replaceable source plus an offset, both guarded by one mutex so
 * that threads can read and change them concurrently.
 */
#include "engine/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {

namespace {

double systemNow() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<double>(micros) / 1e6;
}

struct WallClock {
    std::mutex mutex;
    std::function<double()> source = systemNow;
    double offset = 0;   // seconds added by advanceWallClock
};

WallClock& wallClock() {
    static WallClock clock;
    return clock;
}

}  // namespace

double wallClockNow() {
    WallClock& clock = wallClock();
    std::lock_guard<std::mutex> lock(clock.mutex);
    // The source runs with the mutex held, so it must not call a function here that locks it
    // again.
    return clock.source() + clock.offset;
}

void setWallClock(std::function<double()> source) {
    WallClock& clock = wallClock();
    std::lock_guard<std::mutex> lock(clock.mutex);
    // An empty function selects the system clock; the offset stays, unlike in resetWallClock.
    clock.source = source ? std::move(source) : systemNow;
}

void resetWallClock() {
    WallClock& clock = wallClock();
    std::lock_guard<std::mutex> lock(clock.mutex);
    clock.source = systemNow;
    clock.offset = 0;
}

double systemClockNow() {
    return systemNow();
}

void advanceWallClock(double seconds) {
    WallClock& clock = wallClock();
    std::lock_guard<std::mutex> lock(clock.mutex);
    // Steps add up: with a source at 100, advances of 30 and 5 give 135.
    clock.offset += seconds;
}

}  // namespace engine

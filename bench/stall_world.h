// The game scene on the build's asset tree and master data, in a headless
// application (software renderer on a 640 x 1136 window, as the headless
// program opens it), with a wall clock the benches move by hand. Shared by
// the stall's frame-step and drawing benches.
#pragma once

#include "temp_dir.h"

#include <memory>
#include <string>

namespace engine {
class Application;
}

/// One per process (the engine's singletons are global); made on first use of world().
class StallWorld {
public:
    StallWorld();
    ~StallWorld();
    StallWorld(const StallWorld&) = delete;
    StallWorld& operator=(const StallWorld&) = delete;

    /// The wall clock the game reads, in seconds since the epoch.
    double now() const;
    /// Moves the wall clock by `seconds`.
    void advanceClock(double seconds);

    /// One main-loop frame of 1/60 s, the clock moved along, without drawing (textures are still made).
    void idleFrame();
    /// One main-loop frame of 1/60 s, the clock moved along, drawn and presented as the program does.
    void drawnFrame();

    /// Replaces the stall by a new one on the record as it stands: a full pot, no balloons, and
    /// the first three guests of the content seated or every seat empty.
    void openStall(bool seated);
    /// Floats balloons of the seated guests' complaints, seat by seat, until the stall holds no more.
    void fillBalloons();
    /// Marks the first three guests of the content as met, so that they sit down without a new-guest window.
    void meetFirstGuests();

    /// Waits for every save handed to the writer so far, then runs the frame that takes the
    /// auto-save's post to the main thread. (A 30-day frame auto-saves only in play, not while
    /// a popup it queued is open, so the writer is flushed rather than the posts counted.)
    void waitForAutoSaves();

private:
    TempDir scratch{"oden_stall_bench"};
    std::string root = scratch.file("");   // ends in '/'
    std::unique_ptr<engine::Application> app;
};

/// The process's world.
StallWorld& world();

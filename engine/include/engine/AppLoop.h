// The program's frame loop above the platform. Each frame: the platform
// delivers its input, a script plays what is due, the director steps one
// frame (Director::mainLoop), the platform shows it and waits out the rest of
// the animation interval.
//
// The frame time is the real time since the previous frame, at most
// MAX_FRAME_SECONDS, so a stall (a debugger, a dragged window) is not one huge
// step. A script steps exactly 1/60 s per frame; headless, frames do not wait
// for real time and draw only for the script's screenshots, the wall clock the game reads advances by the same step while
// the script runs, and the loop ends when the script's last command has run to
// its end (or at `quit`).
#pragma once

#include "engine/Math.h"
#include "engine/Script.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AppLifecycle;
class ScriptRecorder;
class VirtualWallClock;

/// What the loop needs from the platform below it (window, event queue, timers).
class AppPlatform {
public:
    virtual ~AppPlatform() = default;
    /// Delivers the input and window events that arrived since the last call.
    virtual void pollEvents() = 0;
    /// True once the user closed the window.
    virtual bool isCloseRequested() const = 0;
    /// A monotonic clock in seconds, for frame times and pacing.
    virtual double secondsNow() const = 0;
    /// Shows the frame the director drew.
    virtual void present() = 0;
    /// Sleeps until the director's animation interval has passed since `frameStart` (secondsNow()).
    virtual void pace(double frameStart) = 0;
};

// The platform's and the scripts' input into the director's event dispatcher:
// one pointer (the mouse, or a script's touches) as touch 0, at design points
// (y up), and the back key.
/// The pointer goes down at `point`.
void pointerDown(const Vec2& point);
/// The pointer, down, moves to `point`.
void pointerMoved(const Vec2& point);
/// The pointer goes up at `point`.
void pointerUp(const Vec2& point);
/// The back key (Escape on the desktop) is released.
void backKeyReleased();

class AppLoop final : private ScriptHost {
public:
    static constexpr float MAX_FRAME_SECONDS = 0.25f;

    /// Where a script's host codes go (empty: they are logged and dropped).
    using HostCodeHandler = std::function<void(int code)>;
    /// Draws the running scene and writes it to the PNG file `path`; false (logged) on failure.
    using ScreenshotHandler = std::function<bool(const std::string& path)>;

    /// `platform` and `lifecycle` must outlive the loop; `headless` lets scripts run faster than real
    /// time; a script's screenshots go to `screenshot`. A `recorder` (not owned, may be null) gets
    /// every frame and its input: the wall clock is then read once per frame.
    AppLoop(AppPlatform& platform, AppLifecycle& lifecycle, bool headless, ScreenshotHandler screenshot,
            HostCodeHandler hostCodes = {}, ScriptRecorder* recorder = nullptr);
    ~AppLoop() override;

    /// Runs frames until the director ends or the window closes; returns 0.
    int run();
    /// Runs frames with the script played at the fixed step; returns 0, or 1 when a screenshot
    /// failed (the run stops there). In a window the frames go on after the script.
    int run(std::vector<ScriptCommand> script);

private:
    int loop(ScriptPlayer* script);

    // ScriptHost: a script's input goes where the platform's does.
    void touchBegan(const Vec2& point) override { pointerDown(point); }
    void touchMoved(const Vec2& point) override { pointerMoved(point); }
    void touchEnded(const Vec2& point) override { pointerUp(point); }
    void backKey() override { backKeyReleased(); }
    void enterBackground() override;
    void enterForeground() override;
    void advanceClock(double seconds) override;
    void hostCode(int code) override;
    void startFrame(float seconds, double wallClock) override;
    bool saveScreenshot(const std::string& path) override { return screenshot(path); }

    AppPlatform& platform;
    AppLifecycle& lifecycle;
    bool headless;
    ScreenshotHandler screenshot;
    HostCodeHandler hostCodes;
    ScriptRecorder* recorder;
    std::unique_ptr<VirtualWallClock> clock;   // while a script, or a recording, sets the time
    float recordedSeconds = -1;                // this frame's time from a `frame` line; -1 none
};

}  // namespace engine

#include "engine/AppLoop.h"

#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/ScriptRecorder.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>

namespace engine {

namespace {

constexpr int POINTER_TOUCH_ID = 0;
constexpr float SCRIPT_STEP = 1.0f / ScriptPlayer::FRAMES_PER_SECOND;

EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

// A point as a recorded input line ("down 12.5 300").
std::string inputLine(const char* phase, const Vec2& point) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %.9g %.9g", phase, double(point.x), double(point.y));
    return line;
}

}  // namespace

// The wall clock of a headless scripted run or of a recording: it moves only
// when the loop says (by the frames played, the script's `clock` jumps, a
// recorded reading, or the system clock read once per frame).
class VirtualWallClock {
public:
    VirtualWallClock() : now(std::make_shared<std::atomic<double>>(wallClockNow())) {
        // Atomic: worker threads read the clock too.
        setWallClock([clock = now] { return clock->load(); });
    }
    ~VirtualWallClock() { setWallClock({}); }   // the system clock again; `clock` jumps stay
    VirtualWallClock(const VirtualWallClock&) = delete;
    VirtualWallClock& operator=(const VirtualWallClock&) = delete;

    void advance(double seconds) { now->store(now->load() + seconds); }
    /// From now on wallClockNow() reads `reading` (exactly while no `clock` jump is in force).
    void read(double reading) {
        const double offset = wallClockNow() - now->load();
        now->store(reading - offset);
    }

private:
    std::shared_ptr<std::atomic<double>> now;
};

void pointerDown(const Vec2& point) {
    recordInput(inputLine("down", point));
    events()->handleTouchBegan(POINTER_TOUCH_ID, point);
}

void pointerMoved(const Vec2& point) {
    recordInput(inputLine("move", point));
    events()->handleTouchMoved(POINTER_TOUCH_ID, point);
}

void pointerUp(const Vec2& point) {
    recordInput(inputLine("up", point));
    events()->handleTouchEnded(POINTER_TOUCH_ID, point);
}

void backKeyReleased() {
    recordInput("key back");
    EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, false);
    events()->dispatchEvent(&event);
}

AppLoop::AppLoop(AppPlatform& platform_, AppLifecycle& lifecycle_, bool headless_, ScreenshotHandler screenshot_,
                 HostCodeHandler hostCodes_, ScriptRecorder* recorder_)
    : platform(platform_),
      lifecycle(lifecycle_),
      headless(headless_),
      screenshot(std::move(screenshot_)),
      hostCodes(std::move(hostCodes_)),
      recorder(recorder_) {}

AppLoop::~AppLoop() = default;

int AppLoop::run() { return loop(nullptr); }

int AppLoop::run(std::vector<ScriptCommand> script) {
    ScriptPlayer player(std::move(script));
    return loop(&player);
}

int AppLoop::loop(ScriptPlayer* script) {
    Director* director = Director::getInstance();
    // The game sees the time the script says passed, however fast the frames run; a recorded
    // script sets the clock itself, in a window too. While recording, the clock is read once
    // per frame, so that everything in the frame sees the one reading the recording keeps.
    const bool scriptClock = script && (headless || script->isRecording());
    if (scriptClock || recorder) clock = std::make_unique<VirtualWallClock>();
    ScriptRecorder::install(recorder);
    // Nobody sees a headless script's frames: they draw only for its screenshots.
    const bool drew = director->isDrawing();
    if (script && headless) director->setDrawing(false);
    struct Restore {
        Director* director;
        bool drew;
        ~Restore() {
            ScriptRecorder::install(nullptr);
            director->setDrawing(drew);
        }
    } restore{director, drew};
    double lastFrame = platform.secondsNow();
    while (true) {
        const double frameStart = platform.secondsNow();
        float dt = static_cast<float>(std::min(frameStart - lastFrame, double(MAX_FRAME_SECONDS)));
        lastFrame = frameStart;
        const bool scripted = script && !script->isOver();
        if (scripted && scriptClock) {
            clock->advance(SCRIPT_STEP);
        } else if (clock && !scriptClock) {
            clock->read(systemClockNow());
        }
        // 1. Input: the platform's events, then what the script has due.
        platform.pollEvents();
        if (platform.isCloseRequested() || director->isEnding()) return director->getExitStatus();
        if (scripted) {
            recordedSeconds = -1;
            script->playFrame(*this);
            if (script->hasFailed()) return 1;
            if (script->quitRequested()) return director->getExitStatus();
            dt = recordedSeconds >= 0 ? recordedSeconds : SCRIPT_STEP;
        } else if (script && headless) {
            return director->getExitStatus();   // a headless script ends the program with its last command
        }
        if (recorder) recorder->frame(dt, wallClockNow());
        // 2. The engine's frame: tasks, actions, updates, timers, scene switch, drawing.
        director->mainLoop(dt);
        // 3. Shown, and paced to the animation interval (a headless script does not wait).
        platform.present();
        if (!(scripted && headless)) platform.pace(frameStart);
    }
}

void AppLoop::enterBackground() { lifecycle.enterBackground(); }

void AppLoop::enterForeground() { lifecycle.enterForeground(); }

void AppLoop::advanceClock(double seconds) { advanceWallClock(seconds); }

void AppLoop::hostCode(int code) {
    if (hostCodes) {
        hostCodes(code);
    } else {
        logWarning("AppLoop: host code %d dropped, no host listens", code);
    }
}

void AppLoop::startFrame(float seconds, double wallClock) {
    recordedSeconds = seconds;
    if (clock) clock->read(wallClock);
}

}  // namespace engine

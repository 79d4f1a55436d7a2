#include "engine/AppLoop.h"

#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

namespace engine {

namespace {

constexpr int POINTER_TOUCH_ID = 0;
constexpr float SCRIPT_STEP = 1.0f / ScriptPlayer::FRAMES_PER_SECOND;

EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

// The wall clock of a headless scripted run: from the time the run starts it
// moves only by the frames played (and the script's `clock` jumps).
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

private:
    std::shared_ptr<std::atomic<double>> now;
};

}  // namespace

void pointerDown(const Vec2& point) { events()->handleTouchBegan(POINTER_TOUCH_ID, point); }

void pointerMoved(const Vec2& point) { events()->handleTouchMoved(POINTER_TOUCH_ID, point); }

void pointerUp(const Vec2& point) { events()->handleTouchEnded(POINTER_TOUCH_ID, point); }

void backKeyReleased() {
    EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, false);
    events()->dispatchEvent(&event);
}

AppLoop::AppLoop(AppPlatform& platform_, AppLifecycle& lifecycle_, bool headless_, HostCodeHandler hostCodes_)
    : platform(platform_), lifecycle(lifecycle_), headless(headless_), hostCodes(std::move(hostCodes_)) {}

int AppLoop::run() { return loop(nullptr); }

int AppLoop::run(std::vector<ScriptCommand> script) {
    ScriptPlayer player(std::move(script));
    return loop(&player);
}

int AppLoop::loop(ScriptPlayer* script) {
    Director* director = Director::getInstance();
    // The game sees the time the script says passed, however fast the frames run.
    std::optional<VirtualWallClock> virtualClock;
    if (script && headless) virtualClock.emplace();
    double lastFrame = platform.secondsNow();
    while (true) {
        const double frameStart = platform.secondsNow();
        // 1. Input: the platform's events, then what the script has due.
        platform.pollEvents();
        if (platform.isCloseRequested() || director->isEnding()) return 0;
        float dt = static_cast<float>(std::min(frameStart - lastFrame, double(MAX_FRAME_SECONDS)));
        lastFrame = frameStart;
        const bool scripted = script && !script->isOver();
        if (scripted) {
            script->playFrame(*this);
            if (script->hasFailed()) return 1;
            if (script->quitRequested()) return 0;
            dt = SCRIPT_STEP;
            if (virtualClock) virtualClock->advance(SCRIPT_STEP);
        } else if (script && headless) {
            return 0;   // a headless script ends the program with its last command
        }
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
        log("AppLoop: host code %d dropped, no host listens", code);
    }
}

}  // namespace engine

// The launch, in a headless application on the build's asset tree, one launch
// per process (the game's singletons live for the process): run the program
// several times, paired against another build, and read the medians.
//
// BM_LaunchToFirstStallFrame: as `oden --headless --scene game` starts, from
// the application's construction (SDL, window, software renderer, sound)
// through the game's launch (content, save, pictures) to the end of the
// stall's first frame, updated and drawn.
// BM_TitleTapIntoStall: as `oden --scene title` starts (the launch's data
// loaded as the splash loads it, then the title); a tap once the title has
// faded in, and the fade into the stall. Frames are paced at 1/60 s of real
// time and not drawn, as in a headless scripted run (the cost measured is the
// frame step, where the stall is built); the counters give the longest frame
// from the tap on and how many frames took longer than 1/60 s.
// ODEN_LAUNCH_SAVE names a save directory to copy first (default: a fresh save);
// ODEN_LAUNCH_ASSETS the asset tree, a folder or its archive (default: the build's folder).
#include "temp_dir.h"

#include "DesktopHost.h"
#include "host/HostBridge.h"
#include "stall/AppDelegate.h"

#include "engine/AppLoop.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"   // DesktopHost keeps nodes

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr float FRAME = 1.0f / 60;

/// The save to launch on, copied into a temporary writable directory.
class LaunchSave {
public:
    LaunchSave() {
        if (scratch.path().empty()) std::abort();
        if (const char* from = std::getenv("ODEN_LAUNCH_SAVE")) {
            fs::copy(from, scratch.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    std::string path() const { return scratch.path(); }

private:
    TempDir scratch{"oden_launch_bench"};
};

/// The program's start: the application opened, the desktop host installed.
std::unique_ptr<engine::Application> openApplication(const LaunchSave& save, desktop::DesktopHost& host) {
    engine::ApplicationConfig config;
    config.headless = true;
    const char* assets = std::getenv("ODEN_LAUNCH_ASSETS");
    config.assetRoot = assets ? assets : ODEN_ASSET_DIR;
    config.writablePath = save.path();
    auto app = std::make_unique<engine::Application>(config);
    if (!app->open()) std::abort();
    corva::HostBridge::install(&host);
    return app;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_LaunchToFirstStallFrame(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});   // quiet
    LaunchSave save;
    desktop::DesktopHost host;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<AppDelegate> game;
    for (auto _ : state) {
        app = openApplication(save, host);
        game = std::make_unique<AppDelegate>();
        game->applicationDidFinishLaunching(AppDelegate::FirstScreen::GAME);
        engine::Director::getInstance()->mainLoop(FRAME);
    }
    game.reset();
    app.reset();
}
BENCHMARK(BM_LaunchToFirstStallFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_TitleTapIntoStall(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    LaunchSave save;
    desktop::DesktopHost host;
    std::unique_ptr<engine::Application> app = openApplication(save, host);
    AppDelegate game;
    game.applicationDidFinishLaunching(AppDelegate::FirstScreen::TITLE);
    engine::Director* director = engine::Director::getInstance();
    director->setDrawing(false);
    // Frames paced as on a phone; returns the longest and counts those over a frame's time.
    double longest = 0;
    int dropped = 0;
    auto play = [&](float seconds, bool counted) {
        for (int frame = 0; frame < int(seconds / FRAME); ++frame) {
            const Clock::time_point start = Clock::now();
            director->mainLoop(FRAME);
            const double took = millisecondsSince(start);
            if (counted) {
                longest = std::max(longest, took);
                if (took > 1000.0 * FRAME) ++dropped;
            }
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
    };
    for (auto _ : state) {
        play(4, false);   // the title fading in
        engine::pointerDown(engine::Vec2(320, 300));
        play(2 * FRAME, true);
        engine::pointerUp(engine::Vec2(320, 300));
        play(3, true);    // the fade into the stall, and the stall
    }
    state.counters["longest_ms"] = longest;
    state.counters["dropped_frames"] = dropped;
}
BENCHMARK(BM_TitleTapIntoStall)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

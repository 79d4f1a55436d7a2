// The game manager's frame step on the build's asset tree and master data, in
// a headless application. Run with --benchmark_repetitions=5 and read the
// medians.
//
// BM_IdleStallFrame: one main-loop frame, drawing left out, of the game scene
// with a full pot and the wall clock moving 1/60 s per frame: GameMan::Update
// (from the scene's frame callback), the steam's actions and the pool drain. Every
// 60th frame includes the once-per-second save to "user.db", as in play.
// BM_IdleStallFrameBetweenSaves: the same with the save held back, the cost of
// the other 59 frames of each second.
// BM_FirstFrameAfter30Days: the one frame that credits 30 days away (the pot
// empties, the threaded auto-save starts; the per-second save held back).
// BM_StallFrameWith30Balloons: BM_IdleStallFrameBetweenSaves with thirty
// balloons floating (drift, kicks, the neighbour push, the per-frame slot
// writes), no guests seated.
#include "data/GameSystemData.h"
#include "data/GuchiDTO.h"
#include "data/PlayerRecord.h"
#include "platform/Util.h"
#include "stall/BalloonMan.h"
#include "screens/Food.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double START_TIME = 1700000000.0;
constexpr double THIRTY_DAYS = 30.0 * 24 * 3600;

std::atomic<int> autoSavesDone{0};
double clockNow = START_TIME;

/// A headless application on a temporary writable directory with the stall set up.
class StallWorld {
public:
    StallWorld() {
        engine::setLogSink([](const std::string& line) {
            if (line == "auto save done.") ++autoSavesDone;
        });
        std::string pattern = (fs::temp_directory_path() / "oden_stall_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern + "/";
        engine::ApplicationConfig config;
        config.headless = true;
        config.assetRoot = ODEN_ASSET_DIR;
        config.writablePath = root;
        app = std::make_unique<engine::Application>(config);
        if (!app->open()) std::abort();
        corva::Util::setResourcePaths();
        corva::Util::setDesignResolutionSize();
        GameSystemData::initGameSystemData();
        Food::Init();
        PlayerRecordData& r = PlayerRecord::getInstance()->data;
        r.init = 0;
        r.foodBalance = GameMan::FULL_POT;
        r.lastTime = START_TIME;
        engine::setWallClock([] { return clockNow; });

        GameMan::GetInstance()->SeedRandom(1);
        engine::Director::getInstance()->runWithScene(GameScene::createScene());
    }
    ~StallWorld() {
        app.reset();
        PlayerRecord::destroyInstance();
        engine::resetWallClock();
        fs::remove_all(root);
    }

    /// One main-loop frame of 1/60 s, the clock moved along, without drawing.
    void idleFrame() {
        engine::Director* director = engine::Director::getInstance();
        engine::Renderer* renderer = director->getRenderer();
        director->setRenderer(nullptr);
        clockNow += 1.0 / 60;
        director->mainLoop(1.0f / 60);
        director->setRenderer(renderer);
    }

    /// Runs main-loop frames until every auto-save worker started so far has finished.
    void waitForAutoSaves(int started) {
        while (autoSavesDone < started) {
            engine::Director::getInstance()->mainLoop(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    std::string root;
    std::unique_ptr<engine::Application> app;
};

StallWorld& world() {
    static StallWorld w;
    return w;
}

void BM_IdleStallFrame(benchmark::State& state) {
    StallWorld& w = world();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.lastTime = clockNow;
    for (auto _ : state) {
        w.idleFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;   // never runs dry
    }
}
BENCHMARK(BM_IdleStallFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleStallFrameBetweenSaves(benchmark::State& state) {
    StallWorld& w = world();
    GameMan* stall = GameMan::GetInstance();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.lastTime = clockNow;
    for (auto _ : state) {
        stall->saveTimer = 0;
        w.idleFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;
    }
}
BENCHMARK(BM_IdleStallFrameBetweenSaves)->Unit(benchmark::kMicrosecond);

void BM_FirstFrameAfter30Days(benchmark::State& state) {
    StallWorld& w = world();
    GameMan* stall = GameMan::GetInstance();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    int started = autoSavesDone;
    for (auto _ : state) {
        state.PauseTiming();
        w.waitForAutoSaves(started);
        stall->saveTimer = 0;   // the per-second save is BM_IdleStallFrame's
        r.foodBalance = GameMan::FULL_POT;
        r.lastTime = clockNow;
        clockNow += THIRTY_DAYS;
        ++started;
        state.ResumeTiming();
        stall->Update(1.0f / 60);
    }
    w.waitForAutoSaves(started);
}
BENCHMARK(BM_FirstFrameAfter30Days)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_StallFrameWith30Balloons(benchmark::State& state) {
    StallWorld& w = world();
    GameMan* stall = GameMan::GetInstance();
    BalloonMan* balloons = stall->GetBalloonMan();
    std::vector<GuchiDTO> complaints;
    for (int guest : GameSystemData::getGuestAllIds()) {
        for (const auto& entry : BalloonMan::GetBalloonDataArray(guest)) complaints.push_back(entry.second);
    }
    if (complaints.empty()) std::abort();
    for (size_t i = 0; balloons->CanAddText(); ++i) {
        balloons->AddText(int(i % 3), complaints[i % complaints.size()], 1.0f);   // at rest somewhere in the box
    }
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.foodBalance = GameMan::FULL_POT;
    r.lastTime = clockNow;
    for (auto _ : state) {
        stall->saveTimer = 0;
        w.idleFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;
    }
    if (balloons->balloons.size() != size_t(BalloonMan::MAX_BALLOONS)) std::abort();
}
BENCHMARK(BM_StallFrameWith30Balloons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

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
// empties, the auto-save hands the writer a copy; the per-second save held back).
// BM_FirstFrameAfter30DaysOnANewStall/seated:0|1: that frame on a stall just
// opened, its seats empty (guests arrive during the first three hours of the
// absence) or three guests seated; a full pot, no balloons.
// BM_BusyStallFrame: a frame of play with three guests seated and thirty
// balloons floating, the per-second save held back.
// BM_StallFrameWith30Balloons: BM_IdleStallFrameBetweenSaves with thirty
// balloons floating (drift, kicks, the neighbour push, the per-frame slot
// writes), no guests seated.
#include "temp_dir.h"

#include "data/SaveWriter.h"
#include "data/GameSystemData.h"
#include "data/GuchiDTO.h"
#include "data/PlayerRecord.h"
#include "platform/Util.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"
#include "stall/GuestMan.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double START_TIME = 1700000000.0;
constexpr double THIRTY_DAYS = 30.0 * 24 * 3600;

double clockNow = START_TIME;

/// A headless application on a temporary writable directory with the stall set up.
class StallWorld {
public:
    StallWorld() {
        engine::setLogSink([](const std::string&) {});   // quiet
        if (scratch.path().empty()) std::abort();
        engine::ApplicationConfig config;
        config.headless = true;
        config.assetRoot = ODEN_ASSET_DIR;
        config.writablePath = root;
        app = std::make_unique<engine::Application>(config);
        if (!app->open()) std::abort();
        corva::Util::setResourcePaths();
        corva::Util::setDesignResolutionSize();
        GameSystemData::initGameSystemData();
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

    /// Replaces the stall by a new one on the record as it stands: a full pot, no balloons, and
    /// the first three guests of the content seated or every seat empty.
    void openStall(bool seated) {
        PlayerRecordData& r = PlayerRecord::getInstance()->data;
        const std::vector<int>& cast = GameSystemData::getGuestAllIds();
        if (cast.size() < 3) std::abort();
        for (size_t seat = 0; seat < 3; ++seat) {
            r.characterId[seat] = seated ? cast[seat] : -1;
            r.status[seat] = seated ? 1 : 4;
            r.guchiQuantityCount[seat] = 30;
            r.guchiPopCount[seat] = 0;
            r.guestStateTime[seat] = 0;
            r.guestInterval[seat] = 0;
            r.guestCharge[seat] = 0;
        }
        r.balloonGuchiId.fill(0);
        r.foodBalance = GameMan::FULL_POT;
        r.lastTime = clockNow;
        GameMan::GetInstance()->SeedRandom(1);
        engine::Director::getInstance()->replaceScene(GameScene::createScene());
        idleFrame();   // the new scene enters and sets its stall up
        clockNow -= 1.0 / 60;
        r.lastTime = clockNow;
    }

    /// Waits for every save handed to the writer so far, then runs the frame that takes the
    /// auto-save's post to the main thread. (A 30-day frame auto-saves only in play, not while
    /// a popup it queued is open, so the writer is flushed rather than the posts counted.)
    void waitForAutoSaves() {
        SaveWriter::flush();
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

private:
    TempDir scratch{"oden_stall_bench"};
    std::string root = scratch.file("");   // ends in '/'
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

/// Times the one frame that credits 30 days away, after `prepare` has set the stall up (untimed).
void timeFirstFrameAfter30Days(benchmark::State& state, const std::function<void()>& prepare) {
    StallWorld& w = world();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    for (auto _ : state) {
        state.PauseTiming();
        w.waitForAutoSaves();
        prepare();
        GameMan* stall = GameMan::GetInstance();
        stall->saveTimer = 0;   // the per-second save is BM_IdleStallFrame's
        r.lastTime = clockNow;
        clockNow += THIRTY_DAYS;
        state.ResumeTiming();
        stall->Update(1.0f / 60);
    }
    w.waitForAutoSaves();
}

void BM_FirstFrameAfter30Days(benchmark::State& state) {
    timeFirstFrameAfter30Days(state, [] { PlayerRecord::getInstance()->data.foodBalance = GameMan::FULL_POT; });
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

void BM_FirstFrameAfter30DaysOnANewStall(benchmark::State& state) {
    const bool seated = state.range(0) != 0;
    timeFirstFrameAfter30Days(state, [seated] { world().openStall(seated); });
}
BENCHMARK(BM_FirstFrameAfter30DaysOnANewStall)->ArgName("seated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BusyStallFrame(benchmark::State& state) {
    StallWorld& w = world();
    w.waitForAutoSaves();
    w.openStall(true);
    GameMan* stall = GameMan::GetInstance();
    BalloonMan* balloons = stall->GetBalloonMan();
    for (int seat = 0; balloons->CanAddText(); seat = (seat + 1) % 3) {
        const int guest = PlayerRecord::getInstance()->data.characterId[size_t(seat)];
        const auto complaints = BalloonMan::GetBalloonDataArray(guest);
        if (complaints.empty()) std::abort();
        balloons->AddText(seat, complaints.begin()->second, 1.0f);
    }
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    for (auto _ : state) {
        stall->saveTimer = 0;
        w.idleFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;
    }
    for (int seat = 0; seat < 3; ++seat) {
        if (!stall->GetGuestMan()->GetGuest(seat)) std::abort();   // nobody left: the stall stayed busy
    }
    if (balloons->balloons.size() != size_t(BalloonMan::MAX_BALLOONS)) std::abort();
}
BENCHMARK(BM_BusyStallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

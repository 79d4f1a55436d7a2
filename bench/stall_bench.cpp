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
// BM_FirstFrameAfterAYearOnANewStall/seated:0|1: the same for a year away.
// BM_BusyStallFrame: a frame of play with three guests seated and thirty
// balloons floating, the per-second save held back.
// BM_StallFrameWith30Balloons: BM_IdleStallFrameBetweenSaves with thirty
// balloons floating (drift, kicks, the neighbour push, the per-frame slot
// writes), no guests seated.
#include "stall_world.h"

#include "data/GuchiDTO.h"
#include "data/PlayerRecord.h"
#include "data/GameSystemData.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/GuestMan.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double THIRTY_DAYS = 30.0 * 24 * 3600;
constexpr double A_YEAR = 365.0 * 24 * 3600;

void BM_IdleStallFrame(benchmark::State& state) {
    StallWorld& w = world();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.lastTime = w.now();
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
    r.lastTime = w.now();
    for (auto _ : state) {
        stall->saveTimer = 0;
        w.idleFrame();
        if (r.foodBalance < GameMan::FULL_POT / 2) r.foodBalance = GameMan::FULL_POT;
    }
}
BENCHMARK(BM_IdleStallFrameBetweenSaves)->Unit(benchmark::kMicrosecond);

/// Times the one frame that credits `away` seconds, after `prepare` has set the stall up (untimed).
void timeFirstFrameAfter(double away, benchmark::State& state, const std::function<void()>& prepare) {
    StallWorld& w = world();
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    for (auto _ : state) {
        state.PauseTiming();
        w.waitForAutoSaves();
        prepare();
        GameMan* stall = GameMan::GetInstance();
        stall->saveTimer = 0;   // the per-second save is BM_IdleStallFrame's
        r.lastTime = w.now();
        w.advanceClock(away);
        state.ResumeTiming();
        stall->Update(1.0f / 60);
    }
    w.waitForAutoSaves();
}

void BM_FirstFrameAfter30Days(benchmark::State& state) {
    timeFirstFrameAfter(THIRTY_DAYS, state,
                        [] { PlayerRecord::getInstance()->data.foodBalance = GameMan::FULL_POT; });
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
    r.lastTime = w.now();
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
    timeFirstFrameAfter(THIRTY_DAYS, state, [seated] { world().openStall(seated); });
}
BENCHMARK(BM_FirstFrameAfter30DaysOnANewStall)->ArgName("seated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FirstFrameAfterAYearOnANewStall(benchmark::State& state) {
    const bool seated = state.range(0) != 0;
    timeFirstFrameAfter(A_YEAR, state, [seated] { world().openStall(seated); });
}
BENCHMARK(BM_FirstFrameAfterAYearOnANewStall)->ArgName("seated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_BusyStallFrame(benchmark::State& state) {
    StallWorld& w = world();
    w.waitForAutoSaves();
    w.openStall(true);
    GameMan* stall = GameMan::GetInstance();
    BalloonMan* balloons = stall->GetBalloonMan();
    w.fillBalloons();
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

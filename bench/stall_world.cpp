/*
 * Runs the game's stall scene for benches, on a wall clock that is a plain variable and moves only
 * when code here adds to it. The constructor opens the application, fills in the player's record
 * and runs a first scene; openStall then swaps in a fresh scene on a record of known contents, so
 * that measurements start alike. Clock, record and director are shared by the whole process, and
 * fillBalloons needs the guests that openStall(true) has seated.
 */
#include "stall_world.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SaveWriter.h"
#include "platform/Util.h"
#include "screens/Food.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr double START_TIME = 1700000000.0;
constexpr float FRAME = 1.0f / 60;

double clockNow = START_TIME;

/// The renderer of the application's window (the only window the process has).
SDL_Renderer* windowRenderer() {
    // SDL window ids start at 1, as 0 means failure. The first id in use wins; null comes back if
    // there is none below 64.
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return SDL_GetRenderer(window);
    }
    return nullptr;
}

}  // namespace

StallWorld::StallWorld() {
    engine::setLogSink([](engine::LogLevel, const std::string&) {});   // quiet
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
    // Equals the clock's first value, so the game finds no time gone by.
    r.lastTime = START_TIME;
    engine::setWallClock([] { return clockNow; });

    GameMan::GetInstance()->SeedRandom(1);
    engine::Director::getInstance()->runWithScene(GameScene::createScene());
}

StallWorld::~StallWorld() {
    // The application goes while the record and the replaced clock still exist, in case its scenes
    // use them as they close.
    app.reset();
    PlayerRecord::destroyInstance();
    engine::resetWallClock();
}

double StallWorld::now() const { return clockNow; }

void StallWorld::advanceClock(double seconds) { clockNow += seconds; }

void StallWorld::idleFrame() {
    engine::Director* director = engine::Director::getInstance();
    director->setDrawing(false);   // pictures and labels are still made
    clockNow += FRAME;
    director->mainLoop(FRAME);
    // The director is shared, so a drawnFrame after this one needs drawing switched on again.
    director->setDrawing(true);
}

void StallWorld::drawnFrame() {
    static SDL_Renderer* const presented = windowRenderer();
    if (!presented) std::abort();
    clockNow += FRAME;
    engine::Director::getInstance()->mainLoop(FRAME);
    SDL_RenderPresent(presented);
}

void StallWorld::openStall(bool seated) {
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
    // Takes back the 1/60 s that idleFrame added; with the record stamped again below, opening a
    // stall costs no game time.
    clockNow -= FRAME;
    r.lastTime = clockNow;
}

void StallWorld::fillBalloons() {
    BalloonMan* balloons = GameMan::GetInstance()->GetBalloonMan();
    for (int seat = 0; balloons->CanAddText(); seat = (seat + 1) % 3) {
        const int guest = PlayerRecord::getInstance()->data.characterId[size_t(seat)];
        const auto complaints = BalloonMan::GetBalloonDataArray(guest);
        // An empty result has no begin() to read from.
        if (complaints.empty()) std::abort();
        balloons->AddText(seat, complaints.begin()->second, 1.0f);
    }
}

void StallWorld::meetFirstGuests() {
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    const std::vector<int>& cast = GameSystemData::getGuestAllIds();
    // Lifts a negative level to 0 and leaves a higher one: -1 becomes 0, 2 stays 2.
    for (size_t i = 0; i < 3 && i < cast.size(); ++i) r.regular[cast[i]] = std::max(r.regular[cast[i]], 0);
}

void StallWorld::waitForAutoSaves() {
    // The flush must come before the frame, or a save still being written would post too late for
    // it.
    SaveWriter::flush();
    engine::Director::getInstance()->mainLoop(FRAME);
}

StallWorld& world() {
    static StallWorld w;
    return w;
}

/*
 * Launches the real stall on a clock held in this object and steps it. open installs that clock,
 * builds the application, lifecycle and host, then runs either the splash or a freshly seeded game
 * scene. From then on time moves through frame and away, and touches go in through down, move and
 * up. The game manager and player record are process-wide singletons, so two stalls at once would
 * share them.
 */
#include "SimStall.h"

#include "DesktopHost.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "host/HostBridge.h"
#include "platform/Util.h"
#include "screens/Splash.h"
#include "stall/AppDelegate.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"
#include "stall/GuestMan.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
// One id for the whole touch, so a began, its moves and its end belong to the same finger.
constexpr int FINGER = 0;

engine::EventDispatcher* events() {
    return engine::Director::getInstance()->getEventDispatcher();
}
}  // namespace

SimStall::SimStall(std::string assets_, std::string writable_, uint32_t seed_, double startClock)
    : assets(std::move(assets_)), writable(std::move(writable_)), seed(seed_), clock(startClock) {}

// The wall clock is restored last: its callback captures this object, and the last save during the
// teardown may still ask for the time.
SimStall::~SimStall() {
    host.reset();
    lifecycle.reset();
    app.reset();   // the scenes (and their last save) go before the record
    PlayerRecord::destroyInstance();
    GameMan::SeedEveryGame(std::nullopt);
    engine::resetWallClock();
}

// The clock goes in before the application exists, so that nothing in the launch reads the
// machine's time.
bool SimStall::open(Start start) {
    engine::setWallClock([this] { return clock.load(); });
    engine::ApplicationConfig config;
    config.headless = true;
    config.assetRoot = assets;
    config.writablePath = writable;
    app = std::make_unique<engine::Application>(config);
    if (!app->open()) {
        engine::logError("simulate: the application did not open on %s", assets.c_str());
        return false;
    }
    lifecycle = std::make_unique<AppDelegate>();
    host = std::make_unique<desktop::DesktopHost>();
    corva::HostBridge::install(host.get());
    // As the launch leaves the stall: paths, text locale, design size, content.
    corva::Util::setResourcePaths();
    corva::Util::setTextLocale();
    corva::Util::setDesignResolutionSize();
    engine::seedRandom(seed);
    engine::Director* director = engine::Director::getInstance();
    director->setDrawing(false);   // the frames are about time; pictures still load
    if (start == Start::SPLASH) {
        // The splash loads the content; every stall the launch reaches later is seeded.
        GameMan::SeedEveryGame(seed);
        director->runWithScene(Splash::createScene());
        return true;
    }
    GameSystemData::initGameSystemData();
    seedNextStall();
    director->runWithScene(GameScene::createScene());
    return GameMan::IsAlive();
}

void SimStall::seedNextStall() {
    // The game scene's setup takes this manager, seeded before it draws anything.
    GameMan* stall = GameMan::GetInstance();
    // Two seeds per launch, so a relaunch plays differently yet repeatably: seed 1 gives 1 and 2
    // at first, then 3 and 4.
    const uint32_t base = seed + 2 * uint32_t(launches++);
    stall->SeedRandom(base);
    stall->GetGuestMan()->SeedLottery(base + 1);
}

void SimStall::relaunch() {
    seedNextStall();
    engine::Director::getInstance()->replaceScene(GameScene::createScene());
    frame();   // the new scene is entered at the next frame
}

// The clock moves first, so code run by this frame already sees its time.
void SimStall::frame() {
    clock.store(clock.load() + double(FRAME_SECONDS));
    engine::Director::getInstance()->mainLoop(FRAME_SECONDS);
}

bool SimStall::draw(const std::string& pngPath) {
    if (!pngPath.empty()) return app->saveScreenshot(pngPath);
    engine::Director::getInstance()->drawScene();
    return true;
}

// The clock jumps between the two calls: the game leaves at the old time and returns to find the
// whole gap elapsed.
void SimStall::away(double seconds) {
    app->enterBackground();
    clock.store(clock.load() + seconds);
    app->enterForeground();
}

// Asks IsAlive first because GetInstance would create a manager when there is none.
GameMan* SimStall::game() const {
    return GameMan::IsAlive() ? GameMan::GetInstance() : nullptr;
}

PlayerRecordData& SimStall::record() {
    return PlayerRecord::getInstance()->data;
}

void SimStall::down(const engine::Vec2& point) {
    events()->handleTouchBegan(FINGER, point);
}

void SimStall::move(const engine::Vec2& point) {
    events()->handleTouchMoved(FINGER, point);
}

void SimStall::up(const engine::Vec2& point) {
    events()->handleTouchEnded(FINGER, point);
}

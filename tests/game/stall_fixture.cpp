#include "stall_fixture.h"

#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "monetization/Zelmanager.h"
#include "platform/AssetNames.h"
#include "screens/Food.h"
#include "screens/QuitDialog.h"
#include "screens/StoryLayer.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Clock.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>

void StallTest::SetUp() {
    GameTest::SetUp();
    shipMaster("en", masterContent());
    // Every picture the stall shows, small; only their names and cut-outs matter here.
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"meter.png", 312, 96},   {"gauge.png", 228, 20},    {"number01.png", 210, 32}, {"steam.png", 8, 8},
        {"btn00_01.png", 160, 80}, {"btn00_02.png", 160, 80}, {"arrow01.png", 64, 96},  {"marker.png", 4, 4},
        {"od0_01.png", 1100, 380}, {"od0_02.png", 1100, 380}, {"od2_01.png", 616, 1216},
        {"od3.png", 1000, 320},    {"od4.png", 1000, 300},    {"bg02_01.png", 640, 1136},
        {"bg02_02.png", 640, 1136}, {"bg02_03.png", 640, 700},
        // windows, coins and the story screens
        {"win01.png", 400, 100},   {"win02.png", 400, 120},   {"win03.png", 40, 30},    {"win04.png", 560, 160},
        {"win06.png", 600, 800},   {"guestbg.png", 500, 400}, {"odenbg.png", 500, 400}, {"btn07_01.png", 200, 72},
        {"coin01.png", 48, 48},    {"ch3_00.png", 160, 240},  {"bg04_01.png", 64, 114}, {"bg06_01.png", 64, 114},
        {"ending01.png", 56, 40},  {"ending02.png", 56, 40},  {"ending10.png", 56, 40}, {"ending20.png", 56, 40},
        // the menus and the menu bar
        {"bg03_01.png", 640, 1136}, {"win08.png", 608, 184},  {"siire01.png", 600, 72},  {"btn06_01.png", 240, 80},
        {"btn06_02.png", 240, 80}, {"btn16_01.png", 400, 120}, {"btn16_02.png", 400, 120}, {"btn17_01.png", 400, 120},
        {"btn17_02.png", 400, 120}, {"od0_00.png", 166, 174}, {"page01_01.png", 32, 32}, {"page01_02.png", 32, 32},
        {"guestfrm00.png", 256, 280}, {"guestfrm01.png", 256, 280}, {"level.png", 232, 160}, {"new.png", 96, 40},
        {"complete.png", 200, 48}, {"win07_01.png", 608, 888}, {"win07_02.png", 608, 888}, {"btn13.png", 200, 72},
        {"nulltext01.png", 560, 64}, {"nulltext02.png", 560, 64}, {"count.png", 128, 48}, {"number02.png", 160, 28},
        {"setting.png", 600, 600}, {"btn11_01.png", 160, 72}, {"btn11_02.png", 160, 72}, {"btn12.png", 200, 72},
        {"setting01_01.png", 48, 48}, {"setting01_02.png", 48, 48}, {"btn05.png", 88, 88}, {"caution.png", 48, 48},
        // the quit confirmation
        {"message.png", 560, 480}, {"btn15_01.png", 200, 80}, {"btn15_02.png", 200, 80},
    };
    for (const auto& p : pictures) addPicture(p.name, p.width, p.height);
    for (int type = 0; type <= 6; ++type) addPicture("balloon0" + std::to_string(type) + ".png", 160, 128);
    addPicture("balloonxx.png", 160, 128);
    for (int i = 1; i <= 5; ++i) addPicture("index0" + std::to_string(i) + ".png", 64, 8);
    for (int i = 1; i <= 4; ++i) addPicture("eff01_0" + std::to_string(i) + ".png", 400, 80);
    for (int type = 0; type <= 6; ++type) addPicture("textindex0" + std::to_string(type) + ".png", 240, 60);
    for (int slot = 1; slot <= 3; ++slot) addPicture(asset_names::stockMark(slot), 56, 56);
    for (int tab = 1; tab <= 4; ++tab) {
        addPicture("btn08_0" + std::to_string(tab) + ".png", 136, 64);
        addPicture("btn09_0" + std::to_string(tab) + ".png", 136, 64);
        addPicture("btn0" + std::to_string(tab) + ".png", 144, 112);   // the menu bar
    }
    for (int i = 0; i < 5; ++i) addPicture("help0" + std::to_string(i) + ".png", 8, 8);
    for (int food = 1; food <= 5; ++food) {
        for (int variant = 1; variant <= 2; ++variant) {
            addPicture("od1_0" + std::to_string(food) + "_0" + std::to_string(variant) + ".png", 4, 4);
        }
    }
    // Guests 1..4 at their four moods, their sheets and the icon sheet.
    for (int guest = 1; guest <= 4; ++guest) {
        for (int mood = 0; mood < 4; ++mood) addPicture(asset_names::guestPicture(guest, mood), 8, 16);
    }
    for (int sheet = 1; sheet <= 2; ++sheet) addPicture(asset_names::guestSheet(sheet), 1168, 1232);
    addPicture("ch4.png", 480, 160);
    openApplication();
    // In the texture cache from the start, so that frames played without a renderer show them.
    for (const std::string& name : pictureNames) texture(name);
    GameSystemData::initGameSystemData();
    // The sheets of this test's renderer (the splash does this at launch).
    Food::Init();
    Guest::Init();
    Zelmanager::reset();
    engine::setWallClock([this] { return now; });
}

PlayerRecordData& StallTest::record() {
    return PlayerRecord::getInstance()->data;
}

void StallTest::addPicture(const std::string& name, int width, int height) {
    writeAsset(name, pngBytes(width, height));
    pictureNames.push_back(name);
}

const char* StallTest::masterContent() const {
    return fixture::SMALL_CONTENT;
}

GameMan* StallTest::startStall() {
    GameMan* stall = GameMan::GetInstance();
    stall->SeedRandom(1);
    stall->GetGuestMan()->SeedLottery(1);
    engine::seedRandom(1);
    engine::Scene* scene = GameScene::createScene();
    layer = static_cast<engine::Layer*>(scene->getChildren().front());
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
        frame(0);   // the new scene is entered at the next frame
    } else {
        director->runWithScene(scene);   // the first scene is entered at once
    }
    return stall;
}

GameMan* StallTest::restartStall() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame(0);   // the game scene leaves, and its game manager with it
    frame(0);
    PlayerRecord::destroyInstance();
    return startStall();
}

void StallTest::frame(float engineDt) {
    engine::Director::getInstance()->mainLoop(engineDt);
}

void StallTest::play(double seconds, float step) {
    runFrames(seconds, &now, Drawing::UNDRAWN, step);
}

void StallTest::tap(const engine::Vec2& at) {
    const engine::Vec2 onScreen(320 + at.x, 568 + at.y);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, onScreen);
    events->handleTouchEnded(0, onScreen);
}

void StallTest::swipe(engine::Vec2 from, engine::Vec2 to, int steps) {
    const engine::Vec2 centre(320, 568);   // the layer is centred
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, centre + from);
    frame();
    for (int k = 1; k <= steps; ++k) {
        events->handleTouchMoved(0, centre + from + (to - from) * (float(k) / float(steps)));
        frame();
    }
    events->handleTouchEnded(0, centre + to);
    GameMan* stall = GameMan::GetInstance();
    for (int i = 0; i < 300 && (stall->scrolling || stall->autoPaging); ++i) frame();
    frame();
}

void StallTest::tapNode(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, centre);
    events->handleTouchEnded(0, centre);
}

void StallTest::releaseBackKey() {
    engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&key);
}

QuitDialog* StallTest::quitDialog(const engine::Node* screen) {
    for (engine::Node* child : screen->getChildren()) {
        if (auto* dialog = dynamic_cast<QuitDialog*>(child)) return dialog;
    }
    return nullptr;
}

engine::Node* StallTest::quitButton(const QuitDialog* dialog, bool yes) {
    for (engine::Node* child : dialog->getChildren()) {
        if (dynamic_cast<engine::Button*>(child) && (child->getPositionX() < 0) == yes) return child;
    }
    return nullptr;
}

void StallTest::closeStory(StoryLayer* story) {
    for (int i = 0; i < 600 && story->IsRolling(); ++i) play(0.1);
    ASSERT_FALSE(story->IsRolling());
    const engine::Button* close = nullptr;
    for (engine::Node* child : story->GetTextLayer()->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) close = button;
    }
    ASSERT_TRUE(close);
    tapNode(close);
}

size_t StallTest::sounds(const std::string& fileName) const {
    return log.count("AudioEngine: cannot find '" + fileName + "'");
}

engine::Texture* StallTest::texture(const std::string& name) {
    return engine::Director::getInstance()->getTextureCache()->addImage(name);
}

// --- Guest tests ---------------------------------------------------------------------

void GuestStallTest::SetUp() {
    StallTest::SetUp();
    record().init = 0;
    record().foodBalance = GameMan::FULL_POT;
    record().lastTime = START_TIME;
}

const char* GuestStallTest::masterContent() const {
    return fixture::GUEST_CONTENT;
}

void GuestStallTest::seatGuest(int seat, int id, int status, int quantity) {
    PlayerRecordData& r = record();
    const size_t s = size_t(seat);
    r.characterId[s] = id;
    r.status[s] = status;
    r.guchiQuantityCount[s] = quantity;
    r.guchiPopCount[s] = 0;
    r.guestStateTime[s] = 0;
    r.guestInterval[s] = 0;
    r.guestCharge[s] = 0;
}

void GuestStallTest::heardEverything() {
    for (int id : GameSystemData::getGuestAllIds()) {
        for (int complaint : GameSystemData::getGuchiIdsForGuestId(id)) record().guchiCount[complaint] = 1;
    }
}

Guest* GuestStallTest::guest(int seat) {
    return GameMan::GetInstance()->GetGuestMan()->GetGuest(seat);
}

int GuestStallTest::queued(int kind) {
    const auto& queue = GameMan::GetInstance()->windowQueue;
    return int(std::count_if(queue.begin(), queue.end(), [kind](const GameMan::WindowRequest& r) { return r.kind == kind; }));
}

/*
 * Sets up a headless stall and supplies the gestures that drive it. SetUp prepares the master
 * data, picture textures, a recording sound device and a wall clock that reads the fixture's own
 * time; a test then edits the player record and calls startStall, since the scene builds itself
 * from what the record holds at that point. Gestures enter through the director's event dispatcher
 * in scene coordinates, so points in the manager's space are shifted by (320, 568) first.
 * GuestStallTest swaps in other master content and writes seats straight into the record.
 */
#include "stall_fixture.h"

#include "master_fixture.h"
#include "recording_audio_device.h"
#include "system_font.h"

#include "data/GameSystemData.h"
#include "monetization/Zelmanager.h"
#include "screens/QuitDialog.h"
#include "screens/StoryLayer.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"
#include "stall/GuestMan.h"

#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

void StallTest::SetUp() {
    // The master content comes from a virtual method, so a derived fixture changes the data
    // without repeating these steps. It is shipped and the search paths are set before the
    // application opens.
    GameTest::SetUp();
    shipMaster("en", masterContent());
    // The test's own asset folder first, for its master data and any picture it writes itself.
    engine::FileUtils::getInstance()->setSearchPaths({assets(), STALL_PICTURE_DIR});
    openApplication();
    auto recording = std::make_unique<RecordingDevice>();
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards and
    // the audio engine owns the device.
    sound = recording.get();
    engine::AudioEngine::setDevice(std::move(recording));
    // In the texture cache from the start, so that frames played without a renderer show them.
    std::istringstream pictures(readFile(STALL_PICTURE_DIR ".pictures"));   // "name width height" a line
    // The stream operator stops at the first blank and getline swallows the rest of the line, so
    // the width and height are not taken for the next picture's name.
    for (std::string name, size; pictures >> name && std::getline(pictures, size);) texture(name);
    GameSystemData::initGameSystemData();
    Zelmanager::reset();
    // The lambda reads the member at each call, so a test moves the wall clock by assigning to it.
    // It holds a pointer to the fixture and is valid only while the fixture lives.
    engine::setWallClock([this] { return now; });
}

PlayerRecordData& StallTest::record() {
    // Looked up on each call because restartStall destroys the instance; a reference kept from
    // before a restart must be fetched again.
    return PlayerRecord::getInstance()->data;
}

const char* StallTest::masterContent() const {
    return fixture::SMALL_CONTENT;
}

GameMan* StallTest::startStall() {
    GameMan* stall = GameMan::GetInstance();
    // All three generators are seeded before the scene is created, so that draws made while the
    // stall is being built repeat from run to run too.
    stall->SeedRandom(1);
    stall->GetGuestMan()->SeedLottery(1);
    engine::seedRandom(1);
    engine::Scene* scene = GameScene::createScene();
    // The cast is unchecked and relies on the game layer being the scene's first child.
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
    // The manager saves as it leaves with its scene, so the record may be destroyed only after
    // these frames. The empty scene is then the running one, which sends startStall down its
    // replaceScene branch.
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
    // Down and up are sent with no frame between them, so the stall's next step comes after both.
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
        // Each move covers an equal share of the way: from x = 180 to -220 in 10 steps is 40
        // pixels a frame. The step count therefore sets the speed, which decides between a flick
        // and a slow drag.
        events->handleTouchMoved(0, centre + from + (to - from) * (float(k) / float(steps)));
        frame();
    }
    events->handleTouchEnded(0, centre + to);
    GameMan* stall = GameMan::GetInstance();
    // The cap of 300 frames, five seconds of engine time, keeps a layer that does not come to rest
    // from hanging the test.
    for (int i = 0; i < 300 && (stall->scrolling || stall->autoPaging); ++i) frame();
    frame();
}

void StallTest::tapNode(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // World space already includes the offsets of the node's parents, so the centring offset used
    // by tap must not be added here.
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, centre);
    events->handleTouchEnded(0, centre);
}

bool StallTest::useSystemFont() {
    if (!std::filesystem::exists(SYSTEM_FONT)) return false;
    // Throws if the link already exists, so one asset tree can take this call once.
    std::filesystem::create_symlink(SYSTEM_FONT, assets() + "SourceHanSans.ttf");
    return true;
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
        // The sign of x within the dialog tells the buttons apart: x = -100 matches yes, x = 100
        // matches no, and 0 would count as no.
        if (dynamic_cast<engine::Button*>(child) && (child->getPositionX() < 0) == yes) return child;
    }
    return nullptr;
}

void StallTest::closeStory(StoryLayer* story) {
    // 600 rounds of 0.1 s give the minute's limit.
    for (int i = 0; i < 600 && story->IsRolling(); ++i) play(0.1);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_FALSE(story->IsRolling());
    const engine::Button* close = nullptr;
    for (engine::Node* child : story->GetTextLayer()->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) close = button;
    }
    ASSERT_TRUE(close);
    tapNode(close);
}

size_t StallTest::sounds(const std::string& fileName) const {
    return sound->timesAskedFor(fileName);
}

engine::Texture* StallTest::texture(const std::string& name) {
    // Tests compare these pointers to tell which picture a sprite shows, which relies on one name
    // giving one cached texture.
    return engine::Director::getInstance()->getTextureCache()->addImage(name);
}

engine::ClippingNode* StallTest::scrollViewOf(const engine::Node* layer) {
    // The layer sits in a holder and the holder in the clipping node, hence two steps up; a null
    // at either step gives null.
    const engine::Node* holder = layer ? layer->getParent() : nullptr;
    return holder ? dynamic_cast<engine::ClippingNode*>(holder->getParent()) : nullptr;
}

// --- Guest tests ---------------------------------------------------------------------

void GuestStallTest::SetUp() {
    StallTest::SetUp();
    record().init = 0;
    record().foodBalance = GameMan::FULL_POT;
    // Equal to the starting wall clock, so the first frame finds no time passed and the pot stays
    // full.
    record().lastTime = START_TIME;
}

const char* GuestStallTest::masterContent() const {
    return fixture::GUEST_CONTENT;
}

void GuestStallTest::seatGuest(int seat, int id, int status, int quantity) {
    // Besides the given values, the seat's counters, timers and charge are zeroed, so nothing left
    // from an earlier occupant carries over. The seat must be a valid index of the record's
    // arrays.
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
        // Assigns 1 rather than adding, so earlier counts are overwritten.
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

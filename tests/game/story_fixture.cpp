/*
 * Puts the font link, master data, pictures and sounds in the asset folder before the application
 * opens, and initialises the game system data last, so a test body starts with its content in
 * place. A test then puts a layer on a running scene, steps the director's main loop by hand and
 * sends touches straight to the event dispatcher. Drags and taps are built from the same three
 * touch calls and share finger 0, so one gesture has to end before the next begins.
 */
#include "story_fixture.h"

#include "master_fixture.h"
#include "system_font.h"

#include "data/GameSystemData.h"
#include "screens/StoryLayer.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

#include <filesystem>

namespace {
}  // namespace

void StoryTest::SetUp() {
    GameTest::SetUp();
    // The skip returns from SetUp here: none of the steps below run, and gtest leaves out the test
    // body.
    if (!std::filesystem::exists(SYSTEM_FONT)) GTEST_SKIP() << SYSTEM_FONT << " is missing (Debian package fonts-noto-cjk)";
    // This throws if the name is already taken, so the asset folder must not hold a font of that
    // name yet.
    std::filesystem::create_symlink(SYSTEM_FONT, assets() + "SourceHanSans.ttf");
    shipMaster("en", content());
    // Full-screen pictures kept small: they are only placed and faded, and frames draw fast.
    writeAsset("bg04_01.png", pngBytes(64, 114));
    writeAsset("bg06_01.png", pngBytes(64, 114));
    writeAsset("btn07_01.png", pngBytes(200, 72));
    writeAsset("ending03.png", pngBytes(56, 400));
    writeAsset("ending04.png", pngBytes(56, 40));
    writeAsset("ending10.png", pngBytes(56, 400));
    for (const char* music : {"BGM_OP.ogg", "bgm_Ending_Bad.ogg", "BGM_Game.ogg"}) writeAsset(music, wavBytes(0.5));
    writeAsset("SE_Tap_Fix.ogg", wavBytes(5));   // still playing when a test looks
    openApplication();
    GameSystemData::initGameSystemData();
}

std::string StoryTest::content() const {
    return fixture::STORY_CONTENT;
}

engine::Scene* StoryTest::runOnScene(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(scene);
    if (director->getRunningScene() != scene) director->mainLoop(0);   // a running one gives way at a frame's end
    return scene;
}

// Rounds to the nearest whole step: 0.26 s at 0.1 gives int(3.1), 3 frames, and 0.04 s gives none.
void StoryTest::run(float seconds, float step) {
    // Counted in whole steps, so that float sums do not add or drop a frame.
    const int frames = int(seconds / step + 0.5f);
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(step);
}

void StoryTest::touchDown(const engine::Vec2& at) {
    engine::Director::getInstance()->getEventDispatcher()->handleTouchBegan(0, at);
}

void StoryTest::touchMove(const engine::Vec2& to) {
    engine::Director::getInstance()->getEventDispatcher()->handleTouchMoved(0, to);
}

void StoryTest::touchUp(const engine::Vec2& at) {
    engine::Director::getInstance()->getEventDispatcher()->handleTouchEnded(0, at);
}

// With an empty path the finger lifts where it went down, which makes a tap.
void StoryTest::drag(const engine::Vec2& from, const std::vector<engine::Vec2>& path) {
    touchDown(from);
    for (const engine::Vec2& to : path) touchMove(to);
    touchUp(path.empty() ? from : path.back());
}

void StoryTest::tap(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    touchDown(centre);
    touchUp(centre);
}

// Looks only at direct children of the text layer and takes the first button among them.
engine::Button* StoryTest::closeButton(const StoryLayer& story) {
    for (engine::Node* child : story.GetTextLayer()->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) return button;
    }
    return nullptr;
}

/*
 * Drives a headless application through its background and foreground changes, its script playback
 * and its screenshots. The fixture opens the app on a temporary directory and runs an empty scene
 * under the director. A test then calls the app directly, or turns script text into commands with
 * parseScript and hands them to runScript. Results are read back from event counters, listener
 * journals, captured log lines and files on disk. The director, the settings and the wall clock
 * are shared by the whole process, so setup and teardown bracket every test with a clock reset.
 */
#include "engine/Application.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A headless application with a fresh writable directory and a running empty scene.
class ApplicationTest : public ::testing::Test {
protected:
    TempDir dir;
    // Held by pointer so that TearDown can end the app while the other members still exist.
    std::unique_ptr<Application> app;
    Scene* scene = nullptr;

    void SetUp() override {
        resetWallClock();
        ApplicationConfig config;
        config.headless = true;
        config.assetRoot = dir.path();
        config.writablePath = dir.file("writable");
        app = std::make_unique<Application>(config);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use app and scene
        // without checking them.
        ASSERT_TRUE(app->open());
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        // The app goes before the fixture's members do: the event listeners hold plain pointers
        // into counters.
        app.reset();
        resetWallClock();
    }

    // Counts the custom events with the name.
    int* countEvents(const char* name) {
        // Each count has its own heap allocation, so the address the listener captured stays good
        // when the vector grows.
        counters.push_back(std::make_unique<int>(0));
        int* counter = counters.back().get();
        Director::getInstance()->getEventDispatcher()->addCustomEventListener(name, [counter](EventCustom*) {
            ++*counter;
        });
        return counter;
    }

    std::vector<std::unique_ptr<int>> counters;
};

// The PNG header's width and height.
std::pair<int, int> pngSize(const std::string& bytes) {
    // A PNG starts with 8 signature bytes, then the header chunk's length and type (4 bytes each),
    // so the width is at 16..19 and the height at 20..23. Shorter or other content gives 0 x 0,
    // which fails the size comparisons.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto be32 = [&](size_t at) {
        // The cast to unsigned char comes first because a plain char may be negative and would
        // spill ones into the higher bytes. The bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
        return int((unsigned char)bytes[at]) << 24 | int((unsigned char)bytes[at + 1]) << 16 |
               int((unsigned char)bytes[at + 2]) << 8 | int((unsigned char)bytes[at + 3]);
    };
    return {be32(16), be32(20)};
}

}  // namespace

TEST_F(ApplicationTest, BackgroundAndForegroundHappenOnceEachAndSaveTheSettings) {
    int* left = countEvents(Application::EVENT_DID_ENTER_BACKGROUND);
    int* returned = countEvents(Application::EVENT_WILL_ENTER_FOREGROUND);
    // What the game stores while going away is on disk afterwards.
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        Application::EVENT_DID_ENTER_BACKGROUND, [](EventCustom*) { Settings::getInstance()->setIntForKey("coins", 42); });

    app->enterForeground();   // not in the background: nothing
    EXPECT_EQ(*returned, 0);
    app->enterBackground();
    // The second call finds the app already in the background and must not send the event again.
    app->enterBackground();
    EXPECT_EQ(*left, 1);
    EXPECT_TRUE(app->isInBackground());
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    // The listener above stores the coins during the event, so finding the key in the file shows
    // that the save comes after the listeners have run.
    const std::string saved = TempDir::read(Settings::getInstance()->getFilePath());
    // rfind with position 0 can match at the start alone, which makes this a test for the path's
    // prefix.
    EXPECT_EQ(Settings::getInstance()->getFilePath().rfind(dir.file("writable/"), 0), 0u);
    EXPECT_NE(saved.find("coins"), std::string::npos) << saved;

    app->enterForeground();
    app->enterForeground();
    EXPECT_EQ(*returned, 1);
    EXPECT_FALSE(app->isInBackground());
    EXPECT_TRUE(Director::getInstance()->isAnimating());
}

TEST_F(ApplicationTest, ScriptDrivesTouchesKeysClockAndLifecycleThenEnds) {
    std::vector<std::string> seen;
    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back("began " + std::to_string(int(t->getLocation().x)) + "," + std::to_string(int(t->getLocation().y)));
        // Claims the touch; the moves and the end follow to a listener that claimed the beginning.
        return true;
    };
    touches->onTouchMoved = [&](Touch* t, Event*) { seen.push_back("moved " + std::to_string(int(t->getLocation().x))); };
    touches->onTouchEnded = [&](Touch* t, Event*) { seen.push_back("ended " + std::to_string(int(t->getLocation().y))); };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        seen.push_back(code == EventKeyboard::KeyCode::KEY_BACK ? "back" : "other key");
    };
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->addEventListenerWithSceneGraphPriority(touches, scene);
    events->addEventListenerWithSceneGraphPriority(keys, scene);
    int* left = countEvents(Application::EVENT_DID_ENTER_BACKGROUND);
    int* returned = countEvents(Application::EVENT_WILL_ENTER_FOREGROUND);

    const double before = wallClockNow();
    const unsigned framesBefore = Director::getInstance()->getTotalFrames();
    const Script script = parseScript(
        "touch 100 200\n"
        "drag 10 20 30 40 2\n"
        "key back\n"
        "background\n"
        "clock +3600\n"
        "foreground\n"
        "wait 0.5\n"
        "shot " + dir.file("shot.png") + "\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(app->runScript(script.commands), 0);

    // The drag goes from (10, 20) to (30, 40) in 2 steps, so its moves are at x = 10 + 10 = 20 and
    // x = 30. A move writes x and an end writes y, hence "ended 40".
    EXPECT_EQ(seen, (std::vector<std::string>{"began 100,200", "ended 200", "began 10,20", "moved 20", "moved 30",
                                              "ended 40", "back"}));
    EXPECT_EQ(*left, 1);
    EXPECT_EQ(*returned, 1);
    // The clock command adds 3600 s; the upper bound leaves a minute for the script's waits and
    // the real time spent.
    EXPECT_GE(wallClockNow() - before, 3600);
    EXPECT_LT(wallClockNow() - before, 3660);
    // Frames ran at the fixed step: the touch, the drag and the wait's 30.
    EXPECT_GE(Director::getInstance()->getTotalFrames() - framesBefore, 30u + 5u);
    const auto size = pngSize(TempDir::read(dir.file("shot.png")));
    EXPECT_EQ(size, std::make_pair(640, 1136));
}

TEST_F(ApplicationTest, AHeadlessScriptPlaysItsTrailingWaitOnTheVirtualClock) {
    unsigned frames = 0;
    double lastSeen = 0;   // the wall clock as the last frame's update saw it
    Director::getInstance()->getScheduler()->scheduleUpdate(scene, 0, false, [&](float) {
        ++frames;
        lastSeen = wallClockNow();
    });
    const double before = wallClockNow();
    const Script script = parseScript("clock -600\nwait 2\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(app->runScript(script.commands), 0);
    // 2 s at 60 frames a second.
    EXPECT_EQ(frames, 120u);
    // The tolerance is smaller than one frame (about 0.0167 s), so a clock one frame ahead or
    // behind fails.
    EXPECT_NEAR(lastSeen - before, -600 + 2, 0.01);
}

TEST_F(ApplicationTest, AFailedScreenshotStopsTheRunWithAnError) {
    LogCapture logs;
    const Script script = parseScript("shot /proc/no-such-place/shot.png\nwait 5\n");
    // The bad path is no parse error; it shows up when the shot is taken.
    ASSERT_TRUE(script.ok());
    EXPECT_EQ(app->runScript(script.commands), 1);
    EXPECT_GE(logs.count("/proc/no-such-place/shot.png"), 1u);
}

TEST_F(ApplicationTest, TheDirectorReachesTheOpenAppsLifecycleUntilATestReplacesIt) {
    int* left = countEvents(Application::EVENT_DID_ENTER_BACKGROUND);
    Director* director = Director::getInstance();
    director->getAppLifecycle()->enterBackground();
    EXPECT_TRUE(app->isInBackground());
    EXPECT_EQ(*left, 1);
    app->enterForeground();

    AppLifecycle standIn;
    director->setAppLifecycle(&standIn);
    director->getAppLifecycle()->enterBackground();
    EXPECT_TRUE(standIn.isInBackground());
    EXPECT_FALSE(app->isInBackground());
    EXPECT_EQ(*left, 2);   // the stand-in acts the same
    director->setAppLifecycle(nullptr);   // the director's own
    EXPECT_NE(director->getAppLifecycle(), &standIn);
    EXPECT_FALSE(director->getAppLifecycle()->isInBackground());
}

TEST_F(ApplicationTest, AScriptsHostCodesGoToTheHandlerOrAreLoggedAndDropped) {
    LogCapture logs;
    const Script script = parseScript("host 1\nwait 0.1\nhost -7\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(app->runScript(script.commands), 0);
    // Without a handler the run still succeeds; the missing host costs a log line, not an error
    // code.
    EXPECT_EQ(logs.count("AppLoop: host code 1 dropped, no host listens"), 1u);

    std::vector<int> codes;
    app->setHostCodeHandler([&](int code) { codes.push_back(code); });
    // The same parsed commands are played a second time, now with a handler; negative codes pass
    // through unchanged.
    EXPECT_EQ(app->runScript(script.commands), 0);
    EXPECT_EQ(codes, (std::vector<int>{1, -7}));
}

namespace {
// A node that counts the times it is drawn.
class DrawCounter : public Node {
public:
    void draw(Renderer&, const DrawState&) override { ++draws; }
    int draws = 0;
};
}  // namespace

TEST_F(ApplicationTest, AHeadlessScriptDrawsOnlyTheFramesItsScreenshotsTake) {
    auto* counter = createAutoreleased<DrawCounter>();
    scene->addChild(counter);
    const Script script = parseScript("wait 1\nshot " + dir.file("shot.png") + "\nwait 1\n");
    ASSERT_TRUE(script.ok()) << script.error;
    EXPECT_EQ(app->runScript(script.commands), 0);
    // The two waits pass 60 frames each, yet the single draw is the one the screenshot needed.
    EXPECT_EQ(counter->draws, 1);
    EXPECT_EQ(pngSize(TempDir::read(dir.file("shot.png"))), std::make_pair(640, 1136));

    // Outside the script the frames draw again.
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(counter->draws, 2);
}

// The video-ad module on the real engine, headless, with a wall clock the test
// sets: the cooldown kept in the settings across entries and restarts, the
// button sliding in and out, the modal offer and its choices, and the host's
// codes (also from the desktop host). A plain centred layer stands in for the
// game scene; the code that quits, and the button shown only on the plain
// stall, run on the real game scene.
#include "game_test.h"
#include "stall_fixture.h"

#include "DesktopHost.h"

#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "monetization/ZelADVideoBTN.h"
#include "monetization/ZelADVideoLayer.h"
#include "monetization/ZelUpdateNode.h"
#include "monetization/Zelmanager.h"
#include "screens/QuitDialog.h"
#include "stall/AppDelegate.h"
#include "stall/GameMan.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// The host as the game sees it: every command word it was sent.
class RecordingHost : public corva::HostBridge {
public:
    bool deliver(const std::string& command) override {
        commands.push_back(command);
        return true;
    }
    std::vector<std::string> commands;
};

engine::Settings* settings() {
    return engine::Settings::getInstance();
}

Zelmanager* zel() {
    return Zelmanager::getInstance();
}

void touch(const engine::Vec2& onScreen) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, onScreen);
    events->handleTouchEnded(0, onScreen);
}

}  // namespace

class ZelTest : public GameTest {
protected:
    static constexpr double START_TIME = 1700000000.0;
    static constexpr int BUTTON_WIDTH = 120;
    static constexpr engine::Vec2 SHOW_CHOICE{320 - 140, 568 - 145};   // on the screen
    static constexpr engine::Vec2 NO_CHOICE{320 + 140, 568 - 145};

    void SetUp() override {
        GameTest::SetUp();
        if (withPictures) {
            writeAsset(ZelADVideoBTN::PICTURE, pngBytes(BUTTON_WIDTH, BUTTON_WIDTH));
            writeAsset(ZelADVideoLayer::BACKGROUND, pngBytes(640, 560));
            for (const char* choice : {ZelADVideoLayer::SHOW_OFF, ZelADVideoLayer::SHOW_ON, ZelADVideoLayer::NO_OFF,
                                       ZelADVideoLayer::NO_ON})
                writeAsset(choice, pngBytes(220, 90));
        }
        openApplication();
        engine::setWallClock([this] { return now; });
        corva::HostBridge::install(&host);
        // The stall below the module: it counts the touches that reach it.
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        enterGameScene();
    }

    /// A new game scene replaces the running one (its layer centred, as the game's is); the
    /// module enters it.
    void enterGameScene() {
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        layer->setPosition(320, 568);
        scene->addChild(layer);
        auto* stallTouches = engine::EventListenerTouchOneByOne::create();
        stallTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesOnStall;
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(stallTouches,
                                                                                                     layer);
        engine::Director::getInstance()->replaceScene(scene);
        frame(0);   // the new scene is entered at the next frame
        zel()->EnterGameScene(layer);
    }
    /// The app closes (the settings written) and starts again: a new process's manager.
    void restartApp() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame(0);
        engine::Settings::destroyInstance();
        Zelmanager::reset();
    }
    /// A returning player whose last cooldown started `secondsAgo` before now.
    void returningPlayer(double secondsAgo) {
        settings()->setIntForKey(Zelmanager::KEY_GAME_TIME, 3);
        settings()->setIntForKey(Zelmanager::KEY_COOLDOWN_START, int(now - secondsAgo));
    }

    static void frame(float dt = 1.0f / 60) { engine::Director::getInstance()->mainLoop(dt); }
    /// Frames of 1/60 s, wall clock and engine time alike, until `seconds` have passed; nothing drawn.
    void play(double seconds) { runFrames(seconds, &now, Drawing::UNDRAWN); }

    template <typename T>
    T* childOfLayer() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    ZelADVideoBTN* button() const { return childOfLayer<ZelADVideoBTN>(); }
    ZelADVideoLayer* offer() const { return childOfLayer<ZelADVideoLayer>(); }
    int storedStart() const { return settings()->getIntForKey(Zelmanager::KEY_COOLDOWN_START, -1); }
    /// The button's sprite on the screen (its node's origin is the screen's bottom left).
    engine::Vec2 buttonOnScreen() const { return button()->buttonSprite->getPosition(); }
    /// The button as it is when its cooldown has just run out.
    ZelADVideoBTN* freshButton() {
        returningPlayer(1000);
        enterGameScene();
        frame();
        return button();
    }

    bool withPictures = true;
    double now = START_TIME;
    RecordingHost host;
    engine::Layer* layer = nullptr;
    int touchesOnStall = 0;
};

TEST_F(ZelTest, TheFirstEntryEverShowsTheButtonAfterThirtySeconds) {
    EXPECT_EQ(storedStart(), int(START_TIME) - 120);
    EXPECT_EQ(settings()->getIntForKey(Zelmanager::KEY_GAME_TIME), 1);
    ASSERT_NE(zel()->updateNode, nullptr);
    EXPECT_EQ(zel()->updateNode->getParent(), layer);
    play(29.9);
    EXPECT_EQ(button(), nullptr);
    play(0.2);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(zel()->buttonShown);
    EXPECT_EQ(button()->getPosition(), engine::Vec2(-320, -568));
    EXPECT_EQ(button()->getLocalZOrder(), 9999);
}

TEST_F(ZelTest, ReEntryCountsDownWhatIsLeftOfTheStoredCooldown) {
    const struct {
        double secondsAgo;
        float remaining;
    } cases[] = {
        {100, 50},
        {150, 0},
        {100000, 0},
        {-500, 150},   // a clock set back: a full cooldown, not more
        {-0.5, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        returningPlayer(c.secondsAgo);
        enterGameScene();
        EXPECT_EQ(settings()->getIntForKey(Zelmanager::KEY_GAME_TIME), 4);
        EXPECT_FLOAT_EQ(zel()->updateNode->cooldownTotal, 150);
        EXPECT_FLOAT_EQ(zel()->updateNode->cooldownElapsed, 150 - c.remaining);
        frame();
        EXPECT_EQ(button() != nullptr, c.remaining == 0);
        if (c.remaining == 0) continue;
        play(c.remaining - 0.1);
        EXPECT_EQ(button(), nullptr);
        play(0.2);
        EXPECT_NE(button(), nullptr);
    }
}

TEST_F(ZelTest, TheCooldownSurvivesARestartOfTheApp) {
    zel()->reStartCD();
    play(40);
    restartApp();
    now = START_TIME + 100;   // 100 s after the restart of the cooldown
    enterGameScene();
    EXPECT_FLOAT_EQ(zel()->updateNode->cooldownElapsed, 100);
    EXPECT_EQ(settings()->getIntForKey(Zelmanager::KEY_GAME_TIME), 2);
}

// "StarCDtime" keeps the whole start time: a cooldown started after 2038-01-19 03:14:07 (the
// last second a 32-bit number holds) survives a restart, what an older build stored still counts,
// and a start out of all reason gives a sane countdown.
TEST_F(ZelTest, TheCooldownStartSurvivesARestartPast2038AndAnOldInstallsStartIsRead) {
    for (double start : {double(INT_MAX) + 1, 4102444800.0 /* 2100-01-01 */}) {
        SCOPED_TRACE(start);
        now = start;
        zel()->reStartCD();
        restartApp();
        now = start + 100;
        enterGameScene();
        EXPECT_FLOAT_EQ(zel()->updateNode->cooldownElapsed, 100);
    }

    const struct {
        std::string stored;
        float elapsed;
    } files[] = {
        {std::to_string(int(START_TIME) - 40), 40},   // what an older build stored
        {"-9223372036854775808", 150},                // before the epoch: the cooldown is over
        {"9223372036854775807", 0},                   // in the future: a full cooldown
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.stored);
        restartApp();
        writeFile(writable() + "settings.txt", "#settings 1\nGameTime=3\nStarCDtime=" + file.stored + "\n");
        now = START_TIME;
        enterGameScene();
        EXPECT_FLOAT_EQ(zel()->updateNode->cooldownElapsed, file.elapsed);
    }
}

TEST_F(ZelTest, LeavingTheGameSceneDropsItsCountdownAndTheManagerForgetsIt) {
    restartApp();
    EXPECT_EQ(zel()->updateNode, nullptr);
    EXPECT_EQ(zel()->parentNode, nullptr);
    zel()->reStartCD();   // still stores the new start
    EXPECT_EQ(storedStart(), int(now));
}

TEST_F(ZelTest, AnUntouchedButtonSlidesInStaysTwoMinutesSlidesOutAndTheNextComesAfterTheCooldown) {
    ZelADVideoBTN* btn = freshButton();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(buttonOnScreen(), engine::Vec2(640 + 60, 890 - 60));   // just beyond the right edge
    play(0.5);
    EXPECT_NEAR(buttonOnScreen().x, 700 - 45, 1.6);   // 90 points per second
    play(1);
    EXPECT_NEAR(buttonOnScreen().x, 640 - 60, 1.6);
    EXPECT_FALSE(btn->slidingIn);
    const float fullyIn = buttonOnScreen().x;
    play(119);
    EXPECT_EQ(buttonOnScreen().x, fullyIn);
    play(1.5);   // the limit, then on its way out
    ASSERT_EQ(button(), btn);
    EXPECT_GT(buttonOnScreen().x, fullyIn);
    for (int frames = 0; button() && frames < 120; ++frames) play(1.0 / 60);
    EXPECT_EQ(button(), nullptr);
    EXPECT_FALSE(zel()->buttonShown);
    EXPECT_EQ(storedStart(), int(now));
    play(149.8);
    EXPECT_EQ(button(), nullptr);
    play(0.4);
    EXPECT_NE(button(), nullptr);
}

TEST_F(ZelTest, TouchingTheButtonWhileItSlidesInOpensTheOfferAndSendsItBackFromWhereItIs) {
    ZelADVideoBTN* btn = freshButton();
    play(0.5);   // 45 points in
    const engine::Vec2 at = buttonOnScreen();
    touch(engine::Vec2(620, at.y));   // on the part that is on the screen
    ASSERT_NE(offer(), nullptr);
    EXPECT_EQ(offer()->getPosition(), engine::Vec2(-320, -568));
    EXPECT_TRUE(btn->leaving);
    EXPECT_FALSE(btn->touchEnabled);
    EXPECT_EQ(touchesOnStall, 1);   // the button takes the touch but lets the stall have it too
    play(0.25);
    EXPECT_NEAR(buttonOnScreen().x, at.x + 22.5, 1.6);
    play(0.35);
    EXPECT_EQ(button(), nullptr);
    // The offer waits for a choice; the countdown with it.
    play(300);
    EXPECT_NE(offer(), nullptr);
    EXPECT_EQ(button(), nullptr);
}

TEST_F(ZelTest, ATouchOffTheButtonOrAfterTheFirstDoesNothing) {
    freshButton();
    play(2);   // fully in: 120 points square
    const engine::Vec2 centre = buttonOnScreen();
    touch(centre + engine::Vec2(-61, 0));
    touch(centre + engine::Vec2(0, -61));
    touch(centre + engine::Vec2(61, 61));
    EXPECT_EQ(offer(), nullptr);
    touch(centre + engine::Vec2(-59, -59));   // just inside a corner
    ASSERT_NE(offer(), nullptr);
    offer()->removeFromParent();
    touch(centre);   // the button is leaving
    EXPECT_EQ(offer(), nullptr);
}

TEST_F(ZelTest, TheOfferIsModalAndBothChoicesRestartTheCooldownButOnlyShowAsksForTheVideo) {
    const struct {
        const char* name;
        engine::Vec2 choice;
        std::vector<std::string> commands;
    } cases[] = {
        {"show", SHOW_CHOICE, {"ShowVideo"}},
        {"no", NO_CHOICE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshButton();
        play(2);
        touch(buttonOnScreen());
        ASSERT_NE(offer(), nullptr);
        // Only the dimming is see-through: the offer's picture and choices on it show in full.
        for (engine::Node* dim : offer()->getChildren()) {
            for (engine::Node* part : dim->getChildren()) {
                EXPECT_EQ(int(part->getDisplayedOpacity()), 255);
                EXPECT_EQ(int(part->getDisplayedColor().r), 255);
            }
        }
        const int stallBefore = touchesOnStall;
        touch(engine::Vec2(320, 900));   // not on a choice
        EXPECT_EQ(touchesOnStall, stallBefore);
        EXPECT_NE(offer(), nullptr);
        play(10);
        host.commands.clear();
        touch(c.choice);
        EXPECT_EQ(offer(), nullptr);
        EXPECT_EQ(host.commands, c.commands);
        EXPECT_EQ(storedStart(), int(now));
        EXPECT_FALSE(zel()->buttonShown);
        EXPECT_FLOAT_EQ(zel()->updateNode->cooldownElapsed, 0);
        play(149.9);
        EXPECT_EQ(button(), nullptr);
        play(0.2);
        EXPECT_NE(button(), nullptr);
    }
}

class ZelWithoutPicturesTest : public ZelTest {
protected:
    void SetUp() override {
        withPictures = false;
        ZelTest::SetUp();
    }
};

TEST_F(ZelWithoutPicturesTest, TheModuleKeepsCountingWithAnEmptyButtonAndOffer) {
    ZelADVideoBTN* btn = freshButton();
    ASSERT_NE(btn, nullptr);
    EXPECT_GE(log.count(ZelADVideoBTN::PICTURE), 1u);
    zel()->CreatADVideoLayer();
    ASSERT_NE(offer(), nullptr);
    frame();
    play(120.5);   // the empty button times out and restarts the cooldown
    EXPECT_EQ(button(), nullptr);
    EXPECT_NEAR(storedStart(), now, 1.5);
    EXPECT_FALSE(zel()->buttonShown);
}

// --- Host codes ---------------------------------------------------------------------------

TEST_F(ZelTest, InitJniSendsStartAndRegistersForTheHostsCodes) {
    corva::HostCallbacks::ZelCallC(99);   // before the registration: logged and dropped
    EXPECT_EQ(log.count("Zel ------ Java call C 99 faild!"), 1u);
    EXPECT_EQ(log.count("Zel ------ C call C++"), 0u);
    EXPECT_TRUE(zel()->ownQuitDialog);

    Zelmanager::initJni();
    EXPECT_EQ(host.commands, std::vector<std::string>{"start"});
    corva::HostCallbacks::ZelCallC(99);
    EXPECT_EQ(log.count("Zel ------ C call C++ 99"), 1u);
    EXPECT_FALSE(zel()->ownQuitDialog);
}

TEST_F(ZelTest, EachCodeChangesOnlyWhatItGrants) {
    Zelmanager::initJni();
    const struct {
        int code;
        bool burst, tapTap, ownQuitDialog;
    } cases[] = {
        {1, true, false, true},    {98, false, true, true},  {99, false, false, false}, {0, false, false, true},
        {2, false, false, true},   {49, false, false, true}, {51, false, false, true},  {97, false, false, true},
        {100, false, false, true}, {-1, false, false, true}, {INT_MIN, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Zelmanager::reset();
        log.clear();
        const double startBefore = double(storedStart());
        corva::HostCallbacks::ZelCallC(c.code);
        EXPECT_EQ(log.count("Zel ------ C call C++ " + std::to_string(c.code)), 1u);
        EXPECT_EQ(zel()->balloonBurst, c.burst);
        EXPECT_EQ(zel()->balloonBurstCount, 0);
        EXPECT_EQ(zel()->tapTapEnabled, c.tapTap);
        EXPECT_EQ(zel()->ownQuitDialog, c.ownQuitDialog);
        EXPECT_FALSE(engine::Director::getInstance()->isEnding());
        EXPECT_EQ(double(storedStart()), startBefore);
    }
}

TEST_F(ZelTest, ASecondBurstGrantDuringABurstDoesNotExtendIt) {
    zel()->JavaCallBack(Zelmanager::CODE_BALLOON_BURST);
    for (int step = 0; step < 10; ++step) zel()->CountBalloonBurstStep();
    zel()->JavaCallBack(Zelmanager::CODE_BALLOON_BURST);
    for (int step = 0; step < 9; ++step) zel()->CountBalloonBurstStep();
    EXPECT_TRUE(zel()->balloonBurst);
    zel()->CountBalloonBurstStep();
    EXPECT_FALSE(zel()->balloonBurst);
    EXPECT_EQ(zel()->balloonBurstCount, 0);
}

TEST_F(ZelTest, TheDesktopHostAnswersTheCommandWordsAndSendsCodes) {
    desktop::DesktopHost desktopHost;
    corva::HostBridge::install(&desktopHost);
    Zelmanager::initJni();
    for (const char* word : {"ShowSplash", "TapTap"}) zel()->ZelManagerCallJni(word);
    for (const char* word : {"start", "ShowSplash", "TapTap"})
        EXPECT_EQ(log.count(std::string("DesktopHost: '") + word + "' needs nothing on the desktop"), 1u) << word;
    zel()->ZelManagerCallJni("Hop");
    EXPECT_EQ(log.count("DesktopHost: unknown command 'Hop' ignored"), 1u);

    desktopHost.sendCode(98);
    EXPECT_TRUE(zel()->tapTapEnabled);
    zel()->ZelManagerCallJni("Quit");
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());   // a host answers later
    frame();
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

// The quit code on the real game scene: the application saves the stall first.
using ZelQuitTest = StallTest;

TEST_F(ZelQuitTest, CodeFiftySavesTheStallAndTheSettingsThenEndsTheApp) {
    AppDelegate app;
    record().init = 0;
    startStall();
    frame();
    Zelmanager::initJni();
    record().money = 4321;
    engine::Settings::getInstance()->setIntForKey("marker", 7);
    corva::HostCallbacks::ZelCallC(Zelmanager::CODE_QUIT);
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    EXPECT_TRUE(engine::Director::getInstance()->getAppLifecycle()->isInBackground());
    EXPECT_NE(readFile(engine::Settings::getInstance()->getFilePath()).find("marker"), std::string::npos);
    PlayerRecord::destroyInstance();
    EXPECT_EQ(record().money, 4321);   // read back from "user.db"
}

// The button on the real game scene: shown and touchable only while nothing is over the stall.
class ZelOnTheStallTest : public StallTest {
protected:
    /// A returning player whose cooldown ran out long ago: the button is fully in on the plain stall.
    GameMan* openStallWithButton() {
        record().init = 0;
        record().foodBalance = GameMan::FULL_POT;
        record().lastTime = START_TIME;
        engine::Settings::getInstance()->setIntForKey(Zelmanager::KEY_GAME_TIME, 3);
        engine::Settings::getInstance()->setInt64ForKey(Zelmanager::KEY_COOLDOWN_START, (long long)(now) - 1000);
        GameMan* stall = startStall();
        play(2);
        return stall;
    }
    ZelADVideoBTN* button() const { return childOfLayer<ZelADVideoBTN>(); }
    ZelADVideoLayer* offer() const { return childOfLayer<ZelADVideoLayer>(); }
    bool buttonShown() const { return button() && button()->buttonSprite->isVisible(); }
    void tapButton() const { tapNode(button()->buttonSprite); }

    template <typename T>
    T* childOfLayer() const {
        for (engine::Node* child : layer->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
};

TEST_F(ZelOnTheStallTest, TheButtonHidesAndTakesNoTapWhileSomethingIsOverTheStallAndComesBackAfter) {
    const struct {
        const char* what;
        std::function<void(GameMan*)> open;
    } cases[] = {
        {"new-guest window", [](GameMan* stall) { stall->windowQueue.emplace_back(GameMan::WINDOW_NEW_GUEST, 1); }},
        {"menu", [](GameMan* stall) { stall->SetMenu(GameMan::MENU_ODEN); }},
        {"quit dialog", [](GameMan*) { releaseBackKey(); }},
    };
    GameMan* stall = openStallWithButton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(stall->CanExit());
        ASSERT_TRUE(buttonShown());
        const float fullyIn = button()->buttonSprite->getPositionX();
        c.open(stall);
        frame();
        EXPECT_FALSE(buttonShown());
        tapButton();
        EXPECT_EQ(offer(), nullptr);
        releaseBackKey();   // closes what is open
        play(1);
        ASSERT_TRUE(buttonShown());
        EXPECT_EQ(button()->buttonSprite->getPositionX(), fullyIn);
    }
    tapButton();
    EXPECT_NE(offer(), nullptr);
}

TEST_F(ZelOnTheStallTest, TheButtonsTimeAndTheCooldownRunOnUnderAMenu) {
    GameMan* stall = openStallWithButton();
    stall->SetMenu(GameMan::MENU_ODEN);
    play(ZelADVideoBTN::SHOW_LIMIT + 2);   // the limit, then out unseen
    EXPECT_EQ(button(), nullptr);
    EXPECT_EQ(engine::Settings::getInstance()->getInt64ForKey(Zelmanager::KEY_COOLDOWN_START), (long long)(now) - 1);
    play(Zelmanager::COOLDOWN_SECONDS + 1);   // the next button comes, hidden under the menu
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(buttonShown());
    // Back to the plain stall: the menu closes, then the windows of the guests met meanwhile.
    for (int presses = 0; presses < 10 && !stall->CanExit(); ++presses) {
        releaseBackKey();
        play(0.5);
    }
    ASSERT_TRUE(stall->CanExit());
    frame();
    EXPECT_TRUE(buttonShown());
}

TEST_F(ZelOnTheStallTest, OnlyATouchThatBeginsOnTheButtonOpensTheOffer) {
    openStallWithButton();
    const engine::Vec2 onButton = button()->buttonSprite->convertToWorldSpace(engine::Vec2(60, 60));
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, engine::Vec2(320, 700));   // a drag across the stall's balloons
    frame();
    events->handleTouchMoved(0, onButton);
    frame();
    events->handleTouchEnded(0, onButton);
    EXPECT_EQ(offer(), nullptr);
    tapButton();
    EXPECT_NE(offer(), nullptr);
}

TEST_F(ZelOnTheStallTest, TheBackKeyAnswersTheOfferAsNoAndDoesNotAskToQuit) {
    openStallWithButton();
    tapButton();
    ASSERT_NE(offer(), nullptr);
    releaseBackKey();
    EXPECT_EQ(offer(), nullptr);
    EXPECT_FALSE(quitDialog(layer)->isVisible());
    EXPECT_FALSE(Zelmanager::getInstance()->buttonShown);
    EXPECT_EQ(engine::Settings::getInstance()->getInt64ForKey(Zelmanager::KEY_COOLDOWN_START), (long long)(now));
    frame();
    releaseBackKey();   // the plain stall again: the key asks to quit
    EXPECT_TRUE(quitDialog(layer)->isVisible());
}

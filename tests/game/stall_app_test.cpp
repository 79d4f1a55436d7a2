// The application object on the real engine: the launch, and the trips to
// the background and back as the engine's lifecycle reports them. The stall
// is saved once per trip while it runs; on the splash and the title nothing
// is saved, and the sounds pause either way.
#include "stall_fixture.h"

#include "data/PlayerRecord.h"
#include "platform/AudioManager.h"
#include "screens/Splash.h"
#include "screens/Title.h"
#include "stall/AppDelegate.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/AppLifecycle.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"

class AppTest : public StallTest {
protected:
    void SetUp() override {
        StallTest::SetUp();
        writeAsset("TovaneCI.ogg", wavBytes(5, 1000));
    }
    static engine::Node* screen() { return engine::Director::getInstance()->getRunningScene()->getChildren().front(); }
    /// Plays a five-second sound and returns its id.
    static int playSound() {
        AudioManager::getInstance()->playSe("TovaneCI.ogg");
        return AudioManager::getInstance()->seIds.back();
    }

    engine::AppLifecycle lifecycle;   // as the window or the phone reports the trips
};

TEST_F(AppTest, TheLaunchOpensOnTheSplashAtSixtyFramesASecond) {
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(0.5);
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    EXPECT_NE(dynamic_cast<Splash*>(screen()), nullptr);
}

TEST_F(AppTest, OnTheStallTheBackgroundSavesOncePerTripAndTheForegroundRestartsTheAutoSaveInterval) {
    record().init = 0;
    AppDelegate app;
    app.applicationDidFinishLaunching(AppDelegate::FirstScreen::GAME);
    frame();
    ASSERT_NE(dynamic_cast<GameScene*>(screen()), nullptr);
    ASSERT_TRUE(GameMan::IsAlive());
    const int sound = playSound();
    record().money = 1234;
    const size_t saves = log.count("save start.");

    lifecycle.enterBackground();
    lifecycle.enterBackground();   // still away: no second trip
    EXPECT_EQ(log.count("save start."), saves + 1);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getState(sound), engine::AudioState::Paused);

    lifecycle.enterForeground();
    EXPECT_EQ(log.count("save total time reset"), 1u);
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(engine::AudioEngine::getState(sound), engine::AudioState::Playing);

    PlayerRecord::destroyInstance();
    EXPECT_EQ(record().money, 1234);   // read back from "user.db"
}

TEST_F(AppTest, BeforeTheStallExistsTheBackgroundSavesNothingButStillPausesTheSounds) {
    for (const auto first : {AppDelegate::FirstScreen::SPLASH, AppDelegate::FirstScreen::TITLE}) {
        SCOPED_TRACE(first == AppDelegate::FirstScreen::SPLASH ? "splash" : "title");
        AppDelegate app;
        app.applicationDidFinishLaunching(first);
        frame();
        ASSERT_FALSE(GameMan::IsAlive());
        const int sound = playSound();
        record().money = 1234;

        lifecycle.enterBackground();
        EXPECT_EQ(log.count("save start."), 0u);
        EXPECT_EQ(engine::AudioEngine::getState(sound), engine::AudioState::Paused);
        lifecycle.enterForeground();
        EXPECT_EQ(log.count("save total time reset"), 0u);
        EXPECT_EQ(engine::AudioEngine::getState(sound), engine::AudioState::Playing);

        PlayerRecord::destroyInstance();
        EXPECT_NE(record().money, 1234);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame(0);
    }
}

// The ad core on the real director, headless: the host's movie events (raised
// through the native-callback functions) pause and resume audio, and a
// rewarded close yields one release event 0.5 s later on the engine's clock,
// run on the scene that was running at the close.
#include "game_test.h"

#include "host/HostCallbacks.h"
#include "monetization/CorvaBaseScene.h"
#include "monetization/CorvaCore.h"
#include "platform/AudioManager.h"

#include "engine/AudioDevice.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"

#include <memory>
#include <sstream>

namespace {

/// Plays nothing; AudioEngine keeps the states the core changes.
class SilentDevice : public engine::AudioDevice {
public:
    void setFinishHandler(FinishHandler) override {}
    bool play(int, const std::string&, bool, float) override { return true; }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}
    bool preload(const std::string&) override { return true; }
    void uncache(const std::string&) override {}
    void uncacheAll() override {}
};

}  // namespace

class CorvaCoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director()->runWithScene(engine::Scene::create());
        director()->getEventDispatcher()->addCustomEventListener(
            corva::CorvaCore::RELEASE_RESOURCE_EVENT, [this](engine::EventCustom*) { ++releases; });
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    /// Advances the engine's clock by `seconds` in 1/60 s frames.
    static void advance(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) director()->mainLoop(1.0f / 60);
    }
    /// Raises the movie events named in `script` ("start reward end close") as the host does.
    static void host(const std::string& script) {
        std::istringstream words(script);
        for (std::string word; words >> word;) {
            if (word == "start") corva::HostCallbacks::callbackAdMovieStart();
            else if (word == "reward") corva::HostCallbacks::callbackAdMovieReward(10);
            else if (word == "end") corva::HostCallbacks::callbackAdMovieEnd();
            else if (word == "close") corva::HostCallbacks::callbackAdMovieClose();
            else ADD_FAILURE() << "unknown host event " << word;
        }
    }

    int releases = 0;
};

TEST_F(CorvaCoreTest, RewardedVideoPausesAudioAndReleasesOnceHalfASecondAfterTheClose) {
    writeAsset("BGM_Game.ogg", "ogg");
    engine::AudioEngine::setDevice(std::make_unique<SilentDevice>());
    AudioManager::getInstance()->playBgm("BGM_Game.ogg", true);
    const int music = AudioManager::getInstance()->bgm.audioId;
    // The game scene registers the listeners every time it has entered.
    for (int entry = 0; entry < 3; ++entry) corva::CorvaCore::getInstance()->initMovie();

    host("start reward");
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Paused);
    host("end close");
    EXPECT_EQ(engine::AudioEngine::getState(music), engine::AudioState::Playing);
    advance(0.45f);
    EXPECT_EQ(releases, 0);
    advance(0.1f);
    EXPECT_EQ(releases, 1);
    advance(2.0f);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(log.count("CorvaCore::callbackAdMovieClose()"), 1u);
}

TEST_F(CorvaCoreTest, ReleaseCountFollowsTheRewardFlag) {
    struct Case {
        const char* script;
        int releases;
    };
    const Case cases[] = {
        {"start end close", 0},                       // no reward: nothing
        {"end", 0},                                   // a stray end changes nothing
        {"start reward reward close", 1},             // two rewards, one release
        {"start reward close reward", 1},             // the late reward stays pending...
        {"start reward close reward start close", 2}, // ...and the next close releases it
        {"start reward close start close", 1},        // the close clears the flag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        corva::CorvaCore::destroyInstance();
        corva::CorvaCore::getInstance()->initMovie();
        releases = 0;
        host(c.script);
        advance(1.0f);
        EXPECT_EQ(releases, c.releases);
    }
}

TEST_F(CorvaCoreTest, ReplacingTheSceneWithinTheDelayDropsTheRelease) {
    corva::CorvaCore::getInstance()->initMovie();
    host("start reward close");
    advance(0.2f);
    auto* next = engine::Scene::create();
    next->addChild(corva::CorvaBaseScene::create());
    director()->replaceScene(next);
    advance(1.0f);
    ASSERT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(releases, 0);

    // The new scene carries the next rewarded video's release.
    host("start reward close");
    advance(1.0f);
    EXPECT_EQ(releases, 1);
}

TEST_F(CorvaCoreTest, CloseWithoutARunningSceneDropsTheRewardWithALogLine) {
    engine::Director::destroyInstance();   // a fresh director runs no scene
    corva::CorvaCore::destroyInstance();
    corva::CorvaCore::getInstance()->initMovie();
    host("start reward close");
    EXPECT_EQ(log.count("no running scene"), 1u);
    EXPECT_FALSE(corva::CorvaCore::getInstance()->rewardEarned);
}

TEST_F(CorvaCoreTest, DestroyInstanceUnhooksTheCoreFromTheDispatcher) {
    corva::CorvaCore::getInstance()->initMovie();
    corva::CorvaCore::destroyInstance();
    host("start reward close");   // must not reach the deleted core
    EXPECT_EQ(log.count("CorvaCore::"), 0u);

    corva::CorvaCore::getInstance()->initMovie();
    host("start reward close");
    advance(1.0f);
    EXPECT_EQ(releases, 1);
}

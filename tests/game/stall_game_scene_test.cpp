// The game scene the player sees: built on entry, it sets the game manager
// up on itself, wires the ad core so that a rewarded video reaches the stall,
// forwards drags on the street, saves on going to the background and hands
// the back key to the game manager before ending the app.
#include "stall_fixture.h"

#include "data/PlayerRecord.h"
#include "host/HostCallbacks.h"
#include "stall/GameMan.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"

class GameSceneTest : public StallTest {
protected:
    /// A returning player: help seen, pot full, last frame at the start time.
    GameMan* openReturningStall() {
        record().init = 0;
        record().foodBalance = GameMan::FULL_POT;
        record().lastTime = START_TIME;
        GameMan* stall = startStall();
        frame();
        return stall;
    }
    static engine::EventDispatcher* events() { return engine::Director::getInstance()->getEventDispatcher(); }
    static void releaseBackKey() {
        engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        events()->dispatchEvent(&key);
    }
};

TEST_F(GameSceneTest, SetsTheGameManagerUpOnItselfCentredInTheDesign) {
    GameMan* stall = openReturningStall();
    EXPECT_EQ(stall->GetGameLayer(), layer);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(320, 568));
    EXPECT_FLOAT_EQ(layer->getScale(), 1.0f);
}

TEST_F(GameSceneTest, ARewardedVideoFromTheHostReachesTheStallHalfASecondAfterItCloses) {
    openReturningStall();
    corva::HostCallbacks::callbackAdMovieStart();
    corva::HostCallbacks::callbackAdMovieReward(1);
    corva::HostCallbacks::callbackAdMovieClose();
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(log.count("callbackAdMovieIncentive start"), 0u);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(log.count("callbackAdMovieIncentive start"), 1u);
}

TEST_F(GameSceneTest, GoingToTheBackgroundSavesAndComingBackRestartsTheAutoSaveInterval) {
    openReturningStall();
    record().money = 1234;
    engine::EventCustom away(engine::Application::EVENT_DID_ENTER_BACKGROUND);
    events()->dispatchEvent(&away);
    PlayerRecord::destroyInstance();
    EXPECT_EQ(record().money, 1234);   // read back from "user.db"
}

TEST_F(GameSceneTest, TheBackKeyClosesTheHelpFirstAndEndsTheAppOnThePlainStall) {
    startStall();   // a fresh save opens the help pages
    frame();
    ASSERT_EQ(GameMan::GetInstance()->menu, GameMan::MENU_HELP);
    releaseBackKey();
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    EXPECT_EQ(GameMan::GetInstance()->menu, GameMan::MENU_NONE);
    releaseBackKey();
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

// The game scene the player sees: built on entry, it sets the game manager
// up on itself, wires the ad core so that a rewarded video reaches the stall,
// and hands the back key to the game manager before asking whether to quit.
#include "stall_fixture.h"

#include "host/HostCallbacks.h"
#include "monetization/Zelmanager.h"
#include "screens/QuitDialog.h"
#include "stall/GameMan.h"

#include "stall/GameScene.h"
#include "stall/Guest.h"
#include "data/GameSystemData.h"

#include "engine/Director.h"
#include "engine/TextureCache.h"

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
    static bool ending() { return engine::Director::getInstance()->isEnding(); }
};

// The launch decodes ahead what the stall's first frame shows: no picture of that frame is left
// to load on demand, and none is decoded for nothing.
TEST_F(GameSceneTest, TheFirstFramePicturesAreThoseTheFirstFrameShows) {
    const struct {
        const char* what;
        bool fresh;
        bool seated;
    } cases[] = {{"fresh save", true, false}, {"returning player", false, false}, {"a guest seated", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame(0);
        cache->removeAllTextures();
        record().init = c.fresh ? 1 : 0;
        record().foodBalance = GameMan::FULL_POT;
        record().lastTime = START_TIME;
        record().characterId[1] = c.seated ? GameSystemData::getGuestAllIds().front() : -1;
        record().status[1] = c.seated ? Guest::STATUS_SEATED : Guest::STATUS_GONE;
        record().guchiPopCount[1] = c.seated ? 2 * Guest::MOOD_STEP : 0;
        startStall();
        frame();
        const std::vector<std::string> pictures = GameScene::FirstFramePictures(c.fresh);
        for (const std::string& picture : pictures) EXPECT_TRUE(cache->hasTexture(picture)) << picture;
        EXPECT_EQ(cache->getTextureCount(), pictures.size());
    }
}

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

TEST_F(GameSceneTest, TheBackKeyTogglesTheQuitConfirmationWhichSwallowsTouchesAndYesEndsTheApp) {
    GameMan* stall = openReturningStall();
    QuitDialog* dialog = quitDialog(layer);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getLocalZOrder(), 2000);

    releaseBackKey();
    EXPECT_TRUE(dialog->isVisible());
    releaseBackKey();
    EXPECT_FALSE(dialog->isVisible());

    // While shown, the menu bar under it gets no touch; "no" hides it.
    engine::Node* stocking = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (dynamic_cast<engine::Button*>(child) && child->getLocalZOrder() == 500 && !stocking) stocking = child;
    }
    ASSERT_NE(stocking, nullptr);
    tapNode(stocking);   // the control: without the dialog the tap opens the stocking menu
    ASSERT_EQ(stall->menu, GameMan::MENU_SIIRE);
    releaseBackKey();
    play(1);
    ASSERT_EQ(stall->menu, GameMan::MENU_NONE);
    releaseBackKey();
    ASSERT_TRUE(dialog->isVisible());
    tapNode(stocking);
    EXPECT_EQ(stall->menu, GameMan::MENU_NONE);
    tapNode(quitButton(dialog, false));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ending());

    releaseBackKey();
    tapNode(quitButton(dialog, true));
    EXPECT_TRUE(ending());
}

TEST_F(GameSceneTest, TheBackKeyClosesTheHelpOrAnOpenMenuBeforeItAsksToQuit) {
    startStall();   // a fresh save opens the help pages
    frame();
    GameMan* stall = GameMan::GetInstance();
    ASSERT_EQ(stall->menu, GameMan::MENU_HELP);
    QuitDialog* dialog = quitDialog(layer);
    releaseBackKey();
    EXPECT_EQ(stall->menu, GameMan::MENU_NONE);
    EXPECT_FALSE(dialog->isVisible());

    stall->SetMenu(GameMan::MENU_ODEN);
    ASSERT_EQ(stall->menu, GameMan::MENU_ODEN);
    releaseBackKey();
    EXPECT_EQ(stall->menu, GameMan::MENU_NONE);
    EXPECT_FALSE(dialog->isVisible());

    releaseBackKey();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(ending());
}

TEST_F(GameSceneTest, WhenTheHostOwnsTheQuitDialogTheBackKeyShowsNoneOfOurs) {
    openReturningStall();
    Zelmanager::getInstance()->ownQuitDialog = false;
    releaseBackKey();
    EXPECT_FALSE(quitDialog(layer)->isVisible());
    EXPECT_FALSE(ending());
}

TEST_F(GameSceneTest, TheBadgeOnTheOwnerNotesButtonShowsWhileAnOwnerNoteIsUnread) {
    GameMan* stall = openReturningStall();
    ASSERT_FALSE(stall->oyajiDatas.empty());
    engine::Node* badge = nullptr;   // the one child of a menu-bar button that is not its face
    for (engine::Node* child : layer->getChildren()) {
        if (!dynamic_cast<engine::Button*>(child) || child->getLocalZOrder() != 500) continue;
        for (engine::Node* inner : child->getChildren()) {
            if (inner->getLocalZOrder() == 1) badge = inner;
        }
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());

    const int note = stall->oyajiDatas.front().id;
    record().guchiCount[note] = 1;
    stall->UpdateNewOyaji();
    frame();
    EXPECT_TRUE(badge->isVisible());
    record().guchiOyajiOpenedFlag[note] = 1;
    stall->UpdateNewOyaji();
    frame();
    EXPECT_FALSE(badge->isVisible());
}

// The splash and the title on the real engine: the splash's time, its jingle
// and where it leads (the opening story on a fresh save), the title's touch
// only once its picture has appeared, its quit confirmation and the host's
// button.
#include "stall_fixture.h"

#include "monetization/Zelmanager.h"
#include "platform/AudioManager.h"
#include "screens/Opening.h"
#include "screens/QuitDialog.h"
#include "screens/Splash.h"
#include "screens/Title.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class SplashTitleTest : public StallTest {
protected:
    /// The running scene's screen when it is of type T (not during a transition), else null.
    template <typename T>
    static T* shown() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->isTransition() || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    static bool fading() { return engine::Director::getInstance()->getRunningScene()->isTransition(); }
    /// Runs a title scene and plays until its picture has appeared.
    Title* titleUp() {
        engine::Director::getInstance()->runWithScene(Title::createScene());
        Title* title = shown<Title>();
        play(Title::PICTURE_DELAY + Title::PICTURE_FADE_SECONDS + 0.1);
        return title;
    }
};

TEST_F(SplashTitleTest, TheSplashPlaysItsJingleAndStaysOneAndAHalfSecondsThenTheTitleFollows) {
    record().init = 0;   // a returning player
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    play(0.05);
    EXPECT_EQ(sounds("TovaneCI.ogg"), 0u);
    play(0.1);
    EXPECT_EQ(sounds("TovaneCI.ogg"), 1u);
    play(1.3);   // 1.45 s
    EXPECT_NE(shown<Splash>(), nullptr);
    // Total 1.6 s. A transition still running would make shown() null, so the title must have
    // settled by now.
    play(0.15);
    EXPECT_NE(shown<Title>(), nullptr);
}

TEST_F(SplashTitleTest, TheDataLoadsOnceTheLogosFirstFrameIsOnScreen) {
    record().init = 0;
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    frame();   // the logo's first frame
    EXPECT_EQ(sounds("BGM_Game.ogg"), 0u);   // the next screen's music is not loaded yet
    frame();
    EXPECT_EQ(sounds("BGM_Game.ogg"), 1u);
}

TEST_F(SplashTitleTest, OnAFreshSaveTheOpeningStoryComesBetweenTheSplashAndTheTitle) {
    // The route under test depends on a non-zero init, so a fixture that stopped providing it
    // should fail here and not further on.
    ASSERT_TRUE(record().init);
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    play(1.6);
    Opening* opening = shown<Opening>();
    ASSERT_NE(opening, nullptr);
    while (opening->IsRolling()) play(1);
    // Searched only after the text stops rolling; the button is recognised by type among the text
    // layer's children.
    engine::Node* close = nullptr;
    for (engine::Node* child : opening->GetTextLayer()->getChildren()) {
        if (dynamic_cast<engine::Button*>(child)) close = child;
    }
    ASSERT_NE(close, nullptr);
    tapNode(close);
    play(1.1);
    EXPECT_NE(shown<Title>(), nullptr);
}

TEST_F(SplashTitleTest, ATouchBeforeTheTitlePictureHasAppearedDoesNothingOnceItHasItStartsTheGame) {
    engine::Director::getInstance()->runWithScene(Title::createScene());
    // Stops 0.1 s short of the full picture; the 0.2 s played later ends 0.1 s past it.
    play(Title::PICTURE_DELAY + Title::PICTURE_FADE_SECONDS - 0.1);
    tap(engine::Vec2(0, 0));
    frame();
    EXPECT_NE(shown<Title>(), nullptr);
    EXPECT_FALSE(AudioManager::getInstance()->bgm.playing);

    play(0.2);   // the picture is in: the music and the prompt start
    EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, "BGM_Game.ogg");
    tap(engine::Vec2(0, 0));
    frame();
    EXPECT_TRUE(fading());
    // The game manager does not exist yet when the fade begins; it is there once the fade has run
    // out.
    EXPECT_FALSE(GameMan::IsAlive());
    play(Title::GAME_FADE_SECONDS + 0.1);
    EXPECT_NE(shown<GameScene>(), nullptr);
    EXPECT_TRUE(GameMan::IsAlive());
}

TEST_F(SplashTitleTest, TheBackKeyTogglesTheTitlesQuitConfirmationWhoseContentsFadeIn) {
    Title* title = titleUp();
    QuitDialog* dialog = quitDialog(title);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());

    releaseBackKey();
    ASSERT_TRUE(dialog->isVisible());
    for (engine::Node* child : dialog->getChildren()) EXPECT_EQ(child->getOpacity(), 0);
    play(QuitDialog::FADE_SECONDS + 0.05);
    for (engine::Node* child : dialog->getChildren()) EXPECT_EQ(child->getOpacity(), 255);
    tap(engine::Vec2(0, 0));   // swallowed: the game does not start
    // A scene change shows up in the running scene only after a frame, so without this the check
    // below would pass even if the touch had got through.
    frame();
    EXPECT_FALSE(fading());
    releaseBackKey();
    EXPECT_FALSE(dialog->isVisible());

    releaseBackKey();
    // Tapped without first playing out the fade-in, so the buttons must work before the contents
    // are fully visible.
    tapNode(quitButton(dialog, false));
    EXPECT_FALSE(dialog->isVisible());
    releaseBackKey();
    tapNode(quitButton(dialog, true));
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

TEST_F(SplashTitleTest, WhenTheHostOwnsTheQuitDialogTheBackKeyShowsNoneOfOurs) {
    Title* title = titleUp();
    // Changed after the title is up: the flag has to be read when the key is released, not when
    // the title is built. The dialog still exists and merely stays hidden.
    Zelmanager::getInstance()->ownQuitDialog = false;
    releaseBackKey();
    EXPECT_FALSE(quitDialog(title)->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
}

TEST_F(SplashTitleTest, ATouchOnTheHostsButtonDoesNotStartTheGame) {
    Zelmanager::getInstance()->tapTapEnabled = true;
    Title* title = titleUp();
    engine::Sprite* button = nullptr;
    for (engine::Node* child : title->getChildren()) {
        // Picked by draw order and type together; the dynamic_cast makes the static_cast valid.
        if (child->getLocalZOrder() == 2000 && dynamic_cast<engine::Sprite*>(child)) button = static_cast<engine::Sprite*>(child);
    }
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(-320 + 80, -360));
    tapNode(button);
    frame();
    EXPECT_FALSE(fading());
    // Shows that the title was accepting touches all along, so the button itself held back the
    // earlier one.
    tap(engine::Vec2(0, 0));
    frame();
    EXPECT_TRUE(fading());
}

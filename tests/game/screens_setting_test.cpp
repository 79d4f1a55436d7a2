// The settings opened from the menu bar: the three switches with their
// pictures, each kept across a restart, the tap that follows a switch played
// at the new effect volume, and the help opened above the settings.
#include "stall_fixture.h"

#include "platform/AudioManager.h"
#include "stall/GameMan.h"

#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

#include <string>

namespace {

constexpr int MUSIC = 9, SOUND = 10, PUSH = 11, HELP = 12;

GameMan* stall() {
    return GameMan::GetInstance();
}

AudioManager* audio() {
    return AudioManager::getInstance();
}

engine::Button* button(int tag) {
    return stall()->settingButtons[size_t(tag - MUSIC)];
}

engine::Sprite* lamp(int tag) {
    return stall()->settingLamps[size_t(tag - MUSIC)];
}

bool switchOn(int tag) {
    switch (tag) {
    case MUSIC: return !audio()->getMuteBgm();
    case SOUND: return !audio()->getMuteSe();
    default: return stall()->isPush();
    }
}

}  // namespace

class SettingMenuTest : public GuestStallTest {
protected:
    void SetUp() override {
        GuestStallTest::SetUp();
        writeAsset("SE_Tap_Fix.ogg", wavBytes(2.0));   // a sound that plays, to see at what volume
    }
    void openSettings() {
        stall()->SetMenu(GameMan::MENU_SETTING);
        play(0.5);   // the banner and the back button slide in
    }
    /// The switch shows `on` on its button and its lamp.
    void expectShown(int tag, bool on) {
        auto* background = dynamic_cast<engine::Scale9Sprite*>(button(tag)->getNormalBackground());
        ASSERT_TRUE(background);
        EXPECT_EQ(background->getTexture(), texture(on ? "btn11_02.png" : "btn11_01.png")) << "tag " << tag;
        EXPECT_EQ(button(tag)->getContentSize(), engine::Size(160, 72)) << "tag " << tag;
        EXPECT_EQ(lamp(tag)->getTexture(), texture(on ? "setting01_02.png" : "setting01_01.png")) << "tag " << tag;
    }
    /// Volume of the last effect started.
    static float lastEffectVolume() {
        return audio()->seIds.empty() ? -1.0f : engine::AudioEngine::getVolume(audio()->seIds.back());
    }
};

TEST_F(SettingMenuTest, TheMenuShowsEachSwitchAtItsStateAndEveryTapFlipsIt) {
    startStall();
    frame();
    openSettings();
    ASSERT_EQ(stall()->menu, GameMan::MENU_SETTING);
    EXPECT_EQ(stall()->settingLayer->getLocalZOrder(), 900);
    EXPECT_EQ(stall()->titleIndex, 4);
    for (int tag : {MUSIC, SOUND, PUSH, HELP}) {
        ASSERT_TRUE(button(tag));
        EXPECT_EQ(button(tag)->getTag(), tag);
        EXPECT_EQ(button(tag)->getPosition(), engine::Vec2(tag == HELP ? 148 : 168, 1298 - 120 * float(tag)));
    }
    for (int tag : {MUSIC, SOUND, PUSH}) {
        EXPECT_EQ(lamp(tag)->getPositionY(), button(tag)->getPositionY());   // beside it, clear of it
        EXPECT_LT(screenBox(lamp(tag)).getMaxX(), screenBox(button(tag)).getMinX());
        EXPECT_TRUE(switchOn(tag));
        expectShown(tag, true);
        tapNode(button(tag));
        EXPECT_FALSE(switchOn(tag)) << "tag " << tag;
        expectShown(tag, false);
        tapNode(button(tag));
        EXPECT_TRUE(switchOn(tag)) << "tag " << tag;
        expectShown(tag, true);
    }
    tapNode(stall()->backButton);
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->settingLayer, nullptr);
    EXPECT_EQ(stall()->titleIndex, -1);
}

TEST_F(SettingMenuTest, EverySwitchSurvivesARestart) {
    startStall();
    frame();
    openSettings();
    for (int tag : {MUSIC, SOUND, PUSH}) tapNode(button(tag));
    // A restart of the app: the stores are read again from their files.
    engine::Settings::destroyInstance();
    AudioManager::destroyInstance();
    restartStall();
    frame();
    openSettings();
    for (int tag : {MUSIC, SOUND, PUSH}) {
        EXPECT_FALSE(switchOn(tag)) << "tag " << tag;
        expectShown(tag, false);
    }
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("push", true));
}

TEST_F(SettingMenuTest, TheTapAfterSwitchingEffectsOffIsSilentAndAfterSwitchingThemOnIsHeard) {
    startStall();
    frame();
    openSettings();
    ASSERT_GT(lastEffectVolume(), 0) << "the menu bar's tap is heard";
    const size_t played = audio()->seIds.size();
    tapNode(button(SOUND));
    ASSERT_EQ(audio()->seIds.size(), played + 1);
    EXPECT_EQ(lastEffectVolume(), 0.0f);
    tapNode(button(SOUND));
    ASSERT_EQ(audio()->seIds.size(), played + 2);
    EXPECT_FLOAT_EQ(lastEffectVolume(), audio()->getSeVolume());
}

TEST_F(SettingMenuTest, HelpOpensAboveTheSettingsAndClosingItReturnsToThem) {
    startStall();
    frame();
    openSettings();
    const size_t taps = audio()->seIds.size();
    tapNode(button(HELP));
    ASSERT_EQ(stall()->menu, GameMan::MENU_HELP);
    ASSERT_TRUE(stall()->helpLayer);
    EXPECT_GT(stall()->helpLayer->getLocalZOrder(), stall()->settingLayer->getLocalZOrder());
    // The last page without the first launch's "swipe to open the stall".
    auto* last = dynamic_cast<engine::Sprite*>(stall()->helpLayer->getChildren()[4]);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getTexture(), texture("help04_settings.png"));
    EXPECT_NE(last->getTexture(), texture("help04.png"));
    EXPECT_EQ(stall()->titleIndex, 4);
    EXPECT_EQ(audio()->seIds.size(), taps + 1);

    tapNode(button(MUSIC));   // under the help: not a switch now
    EXPECT_TRUE(switchOn(MUSIC));

    // Swipes over the place of the notification switch, hidden under the pictures, still page.
    for (int page = 0; page < 5; ++page) swipe(engine::Vec2(200, -22), engine::Vec2(-200, -22), 8);
    EXPECT_EQ(stall()->helpLayer, nullptr);
    EXPECT_EQ(stall()->menu, GameMan::MENU_SETTING);
    EXPECT_EQ(stall()->mode, GameMan::MODE_MENU);
    ASSERT_TRUE(stall()->settingLayer);
    EXPECT_EQ(stall()->settingLayer->getParent(), stall());
    EXPECT_TRUE(stall()->backButton->isVisible());
    EXPECT_EQ(stall()->titleIndex, 4);

    tapNode(button(MUSIC));   // the settings take taps again
    EXPECT_FALSE(switchOn(MUSIC));
    tapNode(stall()->backButton);
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
}

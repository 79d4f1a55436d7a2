// The reward banner on a centred layer of a running scene: its picture, text
// and place for each reward, its 1.75 s life, and the money text read from
// the content as a format.
#include "game_test.h"

#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "monetization/IncentiveDialog.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <string>

namespace {

// Size of the money picture written by SetUp. Half of each side places the banner: the centre
// lands at -320 + 150 = -170 across and 568 - 40 = 528 up.
constexpr int MONEY_WIDTH = 300, MONEY_HEIGHT = 80;

// Finds the first label by its dynamic type, so the order of the children does not matter; null
// when there is none. bannerOf does the same for the sprite.
engine::Label* labelOf(const IncentiveDialog& dialog) {
    for (engine::Node* child : dialog.getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
    }
    return nullptr;
}

engine::Sprite* bannerOf(const IncentiveDialog& dialog) {
    for (engine::Node* child : dialog.getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    }
    return nullptr;
}

}  // namespace

// Each test starts with a scene holding one layer, whose origin is the middle of the screen;
// showBanner adds banners to it and runFor moves the engine on.
class IncentiveDialogTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The texts and both pictures are written before the application opens and the system data
        // is initialised. The %d stays in the stored text; the amount is put in when a banner is
        // shown.
        shipMaster("en", std::string(fixture::SMALL_CONTENT) +
                             "insert into system values ('REWARD_MONEY_TEXT', 'A tip of %d yen!'),"
                             " ('REWARD_FEVER_TEXT', 'Rush hour!');");
        writeAsset("win_reward_money.png", pngBytes(MONEY_WIDTH, MONEY_HEIGHT));
        writeAsset("win_reward_fever.png", pngBytes(500, 200));
        openApplication();
        GameSystemData::initGameSystemData();
        engine::Scene* scene = engine::Scene::create();
        layer = engine::Layer::create();
        layer->setPosition(320, 568);   // origin at the centre, as the game manager's layer
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
    }

    /// A banner added to the layer at z 801 and shown; the test keeps a reference.
    engine::RefPtr<IncentiveDialog> showBanner(int reward, int amount) {
        // The reference keeps the banner alive after it has left the layer, so a test can still
        // read its parent and running actions.
        engine::RefPtr<IncentiveDialog> dialog(IncentiveDialog::create());
        layer->addChild(dialog.get(), 801);
        dialog->show(reward, amount);
        return dialog;
    }

    /// Runs main-loop frames of 1/60 s for about `seconds`.
    static void runFor(double seconds) { runFrames(seconds, nullptr, Drawing::DRAWN); }

    // Tests compare texture pointers, which relies on the cache handing back the same texture for
    // a name it has already loaded.
    static engine::Texture* texture(const std::string& name) {
        return engine::Director::getInstance()->getTextureCache()->addImage(name);
    }

    // Not an owning pointer: the scene holds the layer, so a test that removes it must take its
    // own reference first.
    engine::Layer* layer = nullptr;
};

TEST_F(IncentiveDialogTest, AMoneyBannerShowsTheAmountInTheTopLeftCorner) {
    engine::RefPtr<IncentiveDialog> dialog = showBanner(IncentiveDialog::REWARD_MONEY, 10);
    ASSERT_EQ(dialog->getChildrenCount(), 2u);
    engine::Sprite* banner = bannerOf(*dialog);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getTexture(), texture("win_reward_money.png"));
    EXPECT_EQ(banner->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-320 + MONEY_WIDTH / 2, 568 - MONEY_HEIGHT / 2));

    engine::Label* label = labelOf(*dialog);
    ASSERT_NE(label, nullptr);
    // The five leading spaces are not in the stored text; MoneyText puts them there.
    EXPECT_EQ(label->getString(), "     A tip of 10 yen!");
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getPosition(), engine::Vec2(6, -8));
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getTextColor(), engine::Color4B::BLACK);
    EXPECT_EQ(label->getOutlineWidth(), 2);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
}

TEST_F(IncentiveDialogTest, AnyOtherKindIsAFeverBannerAtTheCentreWithoutTheAmount) {
    // Kinds 7 and -1 show that an unknown reward falls back to the fever banner instead of
    // failing.
    for (int reward : {int(IncentiveDialog::REWARD_FEVER), 7, -1}) {
        SCOPED_TRACE(reward);
        engine::RefPtr<IncentiveDialog> dialog = showBanner(reward, 10);
        EXPECT_EQ(bannerOf(*dialog)->getTexture(), texture("win_reward_fever.png"));
        EXPECT_EQ(labelOf(*dialog)->getString(), "Rush hour!");
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(0, 0));
    }
}

TEST_F(IncentiveDialogTest, GrowsPulsesFadesAndIsGoneAfterOneSecondAndThreeQuarters) {
    engine::RefPtr<IncentiveDialog> dialog = showBanner(IncentiveDialog::REWARD_MONEY, 10);
    EXPECT_EQ(dialog->getScale(), 0);
    runFor(0.25);
    // Growth takes 0.5 s, so the expected scale here is sin(45°), about 0.707. One frame less
    // would give about 0.67 and miss the bound.
    EXPECT_GT(dialog->getScale(), 0.7f);   // a sine ease-out is past half way at half time
    EXPECT_LT(dialog->getScale(), 1.0f);
    runFor(0.25);
    EXPECT_NEAR(dialog->getScale(), 1.0f, 0.02f);
    runFor(0.25);
    EXPECT_NEAR(dialog->getScale(), 0.9f, 0.02f);
    runFor(0.25);
    EXPECT_NEAR(dialog->getScale(), 1.1f, 0.02f);
    EXPECT_EQ(dialog->getOpacity(), 255);
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 2u);   // its life and the pulse
    runFor(0.6);     // 1.60 s: 0.1 s into the fade
    // The fade runs from 1.50 s to 1.75 s: 0.1 of 0.25 s leaves 60 % of 255, which is 153. A
    // single frame changes the opacity by 17, so the tolerance does not hide a frame's error.
    EXPECT_NEAR(dialog->getOpacity(), 153, 3);
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 2u);
    runFor(0.1);     // 1.70 s
    EXPECT_EQ(dialog->getParent(), layer);
    runFor(0.1);     // 1.80 s
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);   // the pulse went with it
}

TEST_F(IncentiveDialogTest, ARemovedParentTakesTheBannerWithItAndNothingElseHappens) {
    // Without this reference the layer could be deleted by removeFromParent, and the later parent
    // check would compare against a dead object.
    engine::RefPtr<engine::Layer> held(layer);
    engine::RefPtr<IncentiveDialog> dialog = showBanner(IncentiveDialog::REWARD_FEVER, 0);
    runFor(1.0);
    layer->removeFromParent();
    EXPECT_EQ(dialog->getNumberOfRunningActions(), 0u);
    const float scale = dialog->getScale();
    // This brings the total to 2.5 s, well past the 1.75 s life. The banner stays attached to its
    // layer, unfaded, because its actions ended when the layer left the scene.
    runFor(1.5);
    EXPECT_EQ(dialog->getParent(), layer);
    EXPECT_EQ(dialog->getScale(), scale);
    EXPECT_EQ(dialog->getOpacity(), 255);
}

TEST_F(IncentiveDialogTest, TwoRewardsInQuickSuccessionShowTwoIndependentBanners) {
    engine::RefPtr<IncentiveDialog> money = showBanner(IncentiveDialog::REWARD_MONEY, 250);
    runFor(0.5);
    engine::RefPtr<IncentiveDialog> fever = showBanner(IncentiveDialog::REWARD_FEVER, 250);
    EXPECT_EQ(money->getPosition(), engine::Vec2(-320 + MONEY_WIDTH / 2, 568 - MONEY_HEIGHT / 2));
    EXPECT_EQ(fever->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(labelOf(*money)->getString(), "     A tip of 250 yen!");
    EXPECT_EQ(fever->getScale(), 0);
    runFor(1.3);   // 1.8 s after the first
    EXPECT_EQ(money->getParent(), nullptr);
    EXPECT_EQ(fever->getParent(), layer);
    // The fever banner is now 1.8 s old, so it has gone on its own schedule, 0.5 s behind the
    // money banner.
    runFor(0.5);
    EXPECT_EQ(fever->getParent(), nullptr);
}

// The first %d or %i takes the amount and %% becomes one percent sign. Any other specifier, a
// second %d or a lone % at the end is copied as it stands and logged, as is a text with no number.
// So "%n%d" with 3 gives "%n3" after the spaces, plus a log line.
TEST_F(IncentiveDialogTest, TheMoneyTextIsReadAsAFormatWithOneIntegerAndNeverHandedToPrintf) {
    const struct {
        const char* message;
        int amount;
        const char* shown;
        bool logged;
    } cases[] = {
        {"A tip of %d yen!", 10, "     A tip of 10 yen!", false},
        {"%i!", -5, "     -5!", false},
        {"100%% sure: %d", 7, "     100% sure: 7", false},
        {"no number", 3, "     no number", true},
        {"", 3, "     ", true},
        {"%d and %d", 3, "     3 and %d", true},
        {"%s yen %d", 3, "     %s yen 3", true},
        {"%n%d", 3, "     %n3", true},
        {"%d ends with %", 3, "     3 ends with %", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Cleared for each case, so the count below belongs to this message alone.
        log.clear();
        EXPECT_EQ(IncentiveDialog::MoneyText(c.message, c.amount), c.shown);
        EXPECT_EQ(log.count("IncentiveDialog: the money text"), c.logged ? 1u : 0u);
    }
}

// The endings, headless on the real engine: text, picture, optional second
// text and close button rolling up from the game manager's centre, the texts
// centred as the opening's, the music by the ending's id, the stall hushed
// while it plays, and the delegate.
#include "story_fixture.h"

#include "platform/AudioManager.h"
#include "screens/EndingLayer.h"
#include "stall/GameMan.h"
#include "stall/GameShowAdDelegate.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <filesystem>

namespace {

struct RecordingEndingDelegate : EndingDelegate {
    void callbackEndingFinish() override { ++finished; }
    int finished = 0;
};

struct RecordingAds : GameShowAdDelegate {
    void ShowInterstitialAd() override {}
    void ShowAd() override { ++shown; }
    void HideAd() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

constexpr float TOP = 240;
constexpr float ROLL_END_DEPTH = 480 - 100;   // below the centre, less the banner

}  // namespace

class EndingTest : public StoryTest {
protected:
    /// An ending shown in `centre` (a node at the screen's centre, as the game manager is) at z 1700.
    EndingLayer* showIn(engine::Node* centre, int endingId) {
        EndingLayer* ending = EndingLayer::create();
        ending->show(endingId);
        centre->addChild(ending, 1700);
        return ending;
    }
    /// An ending shown in a plain centred node on a new running scene.
    EndingLayer* showOnScene(int endingId) {
        engine::Node* centre = engine::Node::create();
        centre->setPosition(320, 568);
        runOnScene(centre);
        return showIn(centre, endingId);
    }
    static std::vector<engine::Node*> items(const EndingLayer& ending) { return ending.GetTextLayer()->getChildren(); }
    static float height(const engine::Node* node) { return node->getContentSize().height; }
    /// The texts start at one left edge with as much room to their right as to their left.
    static void expectCentredTexts(const EndingLayer& ending) {
        float left = 0, right = 0;
        for (engine::Node* node : items(ending)) {
            if (!dynamic_cast<engine::Label*>(node)) continue;
            const engine::Rect box = node->getBoundingBox();
            if (left == 0) left = box.getMinX();
            EXPECT_EQ(box.getMinX(), left);
            right = std::max(right, box.getMaxX());
        }
        ASSERT_LT(left, 0);
        EXPECT_FLOAT_EQ(left, -right);
    }
};

TEST_F(EndingTest, TextPictureSecondTextAndCloseButtonRollUpFromTheManagersCentre) {
    EndingLayer* ending = showOnScene(10);
    EXPECT_EQ(ending->getPosition(), engine::Vec2(-320, -568));
    EXPECT_EQ(ending->convertToWorldSpace(engine::Vec2()), engine::Vec2());
    EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, "BGM_OP.ogg");

    const std::vector<engine::Node*> nodes = items(*ending);
    ASSERT_EQ(nodes.size(), 4u);
    auto* first = dynamic_cast<engine::Label*>(nodes[0]);
    auto* picture = dynamic_cast<engine::Sprite*>(nodes[1]);
    auto* second = dynamic_cast<engine::Label*>(nodes[2]);
    ASSERT_TRUE(first && picture && second);
    EXPECT_EQ(first->getString(), "main first\nmain second");
    EXPECT_EQ(first->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(first->getPositionY(), TOP);
    expectCentredTexts(*ending);
    EXPECT_EQ(first->getFontSize(), 28);
    EXPECT_EQ(picture->getContentSize(), engine::Size(56, 400));   // ending10.png
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 1));
    EXPECT_FLOAT_EQ(picture->getPositionY(), TOP - height(first) - 36);
    EXPECT_EQ(second->getString(), "main after\nmain last");
    EXPECT_FLOAT_EQ(second->getPositionY(), TOP - height(first) - 400 - 72);
    const float buttonY = TOP - height(first) - 472 - height(second) - 62;
    EXPECT_FLOAT_EQ(closeButton(*ending)->getPositionY(), buttonY);
    EXPECT_EQ(ending->GetScrollEnd(), int(-(buttonY - 36) - ROLL_END_DEPTH));
    ASSERT_GT(ending->GetScrollEnd(), 60);

    EXPECT_EQ(picture->getOpacity(), 0);
    run(1);
    EXPECT_NEAR(ending->GetTextLayer()->getPositionY(), 20, 0.01);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_EQ(ending->getChildByTag(StoryLayer::BACKGROUND_TAG)->getOpacity(), 255);
    // The finger drags it as it does the opening.
    const engine::Vec2 middle(320, 568);
    drag(middle, {middle + engine::Vec2(0, -13), middle + engine::Vec2(0, -23)});
    EXPECT_NEAR(ending->GetTextLayer()->getPositionY(), 10, 0.01);
    run(1);
    EXPECT_NEAR(ending->GetTextLayer()->getPositionY(), 30, 0.01);
}

TEST_F(EndingTest, TheEndingsIdNamesItsPictureAndItsMusicIdTheTrack) {
    const struct {
        int id;
        const char* picture;   // "" for none
        const char* music;     // "" for none started
        size_t items;          // in the text layer
        const char* logged;    // "" for nothing
    } cases[] = {
        {3, "ending03.png", "bgm_Ending_Bad.ogg", 3, ""},   // no second text
        {4, "ending04.png", "", 4, "no music for bgm_id 7"},
        {99, "", "", 3, "no ending 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        AudioManager::getInstance()->stop();
        EndingLayer* ending = showOnScene(c.id);
        const std::vector<engine::Node*> nodes = items(*ending);
        ASSERT_EQ(nodes.size(), c.items);
        auto* picture = static_cast<engine::Sprite*>(nodes[1]);
        engine::Texture* expected =
            *c.picture ? engine::Director::getInstance()->getTextureCache()->addImage(c.picture) : nullptr;
        EXPECT_EQ(picture->getTexture(), expected);
        EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, c.music);
        if (*c.logged) {
            EXPECT_EQ(log.count(c.logged), 1u);
        }
        if (c.id != 99) expectCentredTexts(*ending);   // 4: the second text is the wider

        // Without the second text the roll is shorter by just that.
        float bottom = TOP - height(nodes[0]) - height(picture) - 72;
        if (c.items == 4) bottom -= height(nodes[2]);
        EXPECT_FLOAT_EQ(closeButton(*ending)->getPositionY(), bottom - 62);
        EXPECT_EQ(ending->GetScrollEnd(), std::max(0, int(-(bottom - 62 - 36) - ROLL_END_DEPTH)));
    }
}

TEST_F(EndingTest, OverTheStallTheAdHidesAndEffectsMuteUntilTheCloseTellsTheDelegate) {
    for (bool playerMutedEffects : {false, true}) {
        SCOPED_TRACE(playerMutedEffects);
        AudioManager::getInstance()->setMuteSe(playerMutedEffects);
        RecordingAds ads;
        GameMan* stall = GameMan::GetInstance();
        stall->adDelegate = &ads;
        stall->setPosition(320, 568);
        runOnScene(stall);
        RecordingEndingDelegate delegate;
        EndingLayer* ending = EndingLayer::create();
        ending->setDelegate(&delegate);
        EXPECT_EQ(ending->getDelegate(), &delegate);
        ending->show(10);
        stall->addChild(ending, 1700);
        EXPECT_EQ(ads.hidden, 1);
        EXPECT_TRUE(AudioManager::getInstance()->getMuteSe());

        run(float(ending->GetScrollEnd()) / 20 + 0.1f);
        EXPECT_EQ(delegate.finished, 0);
        tap(closeButton(*ending));
        EXPECT_EQ(delegate.finished, 1);
        EXPECT_EQ(ads.shown, 1);
        // The player's own switch comes back.
        EXPECT_EQ(AudioManager::getInstance()->getMuteSe(), playerMutedEffects);
        EXPECT_FALSE(AudioManager::getInstance()->bgm.playing);
        EXPECT_EQ(AudioManager::getInstance()->seIds.size(), 1u);   // the tap, muted or not
        AudioManager::getInstance()->seIds.clear();
        stall->adDelegate = nullptr;
        GameMan::Destroy();   // the next round makes its own
    }
}

TEST_F(EndingTest, AMissingCloseButtonPictureIsLoggedAndItsPlaceStillCloses) {
    std::filesystem::remove(assets() + "btn07_01.png");
    RecordingEndingDelegate delegate;
    EndingLayer* ending = showOnScene(3);
    ending->setDelegate(&delegate);
    EXPECT_EQ(log.count("the close button picture btn07_01.png is missing"), 1u);
    run(float(ending->GetScrollEnd()) / 20 + 0.1f);
    tap(closeButton(*ending));
    EXPECT_EQ(delegate.finished, 1);
}

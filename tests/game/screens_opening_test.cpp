// The opening story, headless on the real engine: the roll and its speed,
// the overlay and wave thresholds, dragging, and closing to the delegate or
// to the title.
#include "story_fixture.h"

#include "master_fixture.h"

#include "platform/AudioManager.h"
#include "screens/Opening.h"
#include "screens/Title.h"

#include "engine/AudioEngine.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// The delegate counts calls and does nothing else, so whatever happens to the scene after a close
// in these tests comes from Opening itself.
struct RecordingOpeningDelegate : OpeningDelegate {
    void callbackOpeningClosed() override { ++closed; }
    int closed = 0;
};

// Half of 640 x 1136. Drags start here and are written as offsets from it.
const engine::Vec2 SCREEN_MIDDLE(320, 568);

}  // namespace

// The static helpers reach the parts by tag and by child order with unchecked casts. The overlay
// has to stay the grid's first child and the label the text layer's first child, or the helpers
// read the wrong node.
class OpeningTest : public StoryTest {
protected:
    /// A shown opening on its own running scene.
    Opening* showOnScene(int pageSet) {
        Opening* opening = Opening::create();
        opening->show(pageSet);
        runOnScene(opening);
        return opening;
    }
    // The layer starts at 0 and moves up, so its y is the distance scrolled and compares directly
    // with GetScrollEnd().
    float y(const Opening& opening) const { return opening.GetTextLayer()->getPositionY(); }
    /// Frames until the text layer has passed `target`.
    void rollPast(const Opening& opening, float target) {
        while (y(opening) <= target && opening.IsRolling()) run(0.1f);
    }
    static engine::GridNode* grid(const Opening& opening) {
        return static_cast<engine::GridNode*>(opening.getChildByTag(StoryLayer::GRID_TAG));
    }
    static engine::Node* overlay(const Opening& opening) { return grid(opening)->getChildren().front(); }
    static engine::Label* story(const Opening& opening) {
        return static_cast<engine::Label*>(opening.GetTextLayer()->getChildren().front());
    }
    // Both conditions are needed: an active grid without an action would be a frozen picture, and
    // more than one action would mean that the waves were started twice.
    static bool waving(const Opening& opening) {
        return grid(opening)->isGridActive() && grid(opening)->getNumberOfRunningActions() == 1;
    }
};

TEST_F(OpeningTest, TheStandAloneSceneRollsTheOpeningTextAtTwentyPointsASecondToJustAboveTheBanner) {
    engine::Scene* scene = Opening::createScene();
    engine::Director::getInstance()->runWithScene(scene);
    auto* opening = static_cast<Opening*>(scene->getChildren().front());
    EXPECT_EQ(opening->getDelegate(), nullptr);

    engine::Label* label = story(*opening);
    EXPECT_EQ(label->getString().substr(0, 30), "opening line 1\nopening line 2\n");
    EXPECT_EQ(label->getFontSize(), 28);
    EXPECT_EQ(label->getTextColor().r, 255);
    EXPECT_EQ(label->getOutlineWidth(), 1);
    EXPECT_EQ(label->getPosition(), engine::Vec2(0, 360));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 1));
    // Text, close button 62 below it and 36 more; the end brings that bottom 380 below the centre.
    const float height = label->getContentSize().height;
    engine::Button* close = closeButton(*opening);
    ASSERT_NE(close, nullptr);
    EXPECT_FLOAT_EQ(close->getPositionY(), 360 - height - 62);
    EXPECT_EQ(opening->GetScrollEnd(), int(height + 62 + 36 - 360 - (480 - 100)));
    ASSERT_GT(opening->GetScrollEnd(), 400);

    EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, "BGM_OP.ogg");
    EXPECT_EQ(engine::AudioEngine::getState(AudioManager::getInstance()->bgm.audioId), engine::AudioState::Playing);
    // The grid captures the screen and 14 more on either side, as far as the waves move its rows,
    // and the overlay covers the grid: no edge of the dawn comes into sight.
    EXPECT_EQ(grid(*opening)->convertToWorldSpace(engine::Vec2()), engine::Vec2(-14, 0));
    EXPECT_EQ(grid(*opening)->getContentSize(), engine::Size(668, 1136));
    EXPECT_EQ(overlay(*opening)->getBoundingBox(), engine::Rect(0, 0, 668, 1136));

    engine::Node* background = opening->getChildByTag(StoryLayer::BACKGROUND_TAG);
    EXPECT_EQ(background->getOpacity(), 0);
    run(5);
    EXPECT_NEAR(y(*opening), 100, 0.01);
    EXPECT_EQ(background->getOpacity(), 255);
    EXPECT_EQ(background->getColor(), engine::Color3B(127, 127, 127));
    EXPECT_EQ(label->getOpacity(), 255);

    run(float(opening->GetScrollEnd()) / 20 - 5 - 0.2f);
    EXPECT_TRUE(opening->IsRolling());
    run(0.2f);
    EXPECT_FALSE(opening->IsRolling());
    EXPECT_EQ(y(*opening), float(opening->GetScrollEnd()));
    run(5);   // it stays at the end
    EXPECT_EQ(y(*opening), float(opening->GetScrollEnd()));
}

TEST_F(OpeningTest, TheClosingStoryIsTheFirstMainEndOneTextWithItsMusic) {
    Opening* opening = showOnScene(Opening::PAGE_CLOSING);
    // The 28 characters cover the whole first line, its line break and the start of the second
    // line.
    EXPECT_EQ(story(*opening)->getString().substr(0, 28), "closing line 1\nclosing line ");
    EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, "bgm_Ending_Bad.ogg");
}

TEST_F(OpeningTest, TheOverlayAndTheWavesFollowTheScrollPositionBothWays) {
    // The second value is the share of the scroll range at which the overlay comes in. For an end
    // of 500 that is 275 points in the opening and 175 in the closing story.
    for (const auto& c : {std::pair{Opening::PAGE_OPENING, 0.55f}, std::pair{Opening::PAGE_CLOSING, 0.35f}}) {
        SCOPED_TRACE(c.first);
        Opening* opening = showOnScene(c.first);
        const float end = float(opening->GetScrollEnd());
        const float threshold = end * c.second;
        // rollPast moves in steps of 2 points, so it stops at most 2 points past its target, here
        // about at the threshold. The half second after it adds 10 points and catches the overlay
        // in the middle of its fade.
        rollPast(*opening, threshold - 2);
        run(0.5f);
        ASSERT_LT(y(*opening), threshold + 10);
        // Checked every 0.1 s: the overlay is just on its way in, the waves wait for the end.
        EXPECT_GT(overlay(*opening)->getOpacity(), 0);
        EXPECT_LT(overlay(*opening)->getOpacity(), 255);
        run(1);
        EXPECT_EQ(overlay(*opening)->getOpacity(), 255);
        EXPECT_FALSE(waving(*opening));
        rollPast(*opening, end - 1);
        // Time for the last points of the roll and for the next 0.1 s check, which starts the
        // waves.
        run(0.2f);
        EXPECT_TRUE(waving(*opening));

        // Dragged back before the threshold: the overlay fades out in 0.25 s, the waves stop.
        const float back = end - threshold + 20;
        // The first 20 points only get the drag started; the text follows the second move. With an
        // end of 500 and a threshold of 275, back is 245 and the text lands on 255.
        drag(SCREEN_MIDDLE, {SCREEN_MIDDLE + engine::Vec2(0, -20), SCREEN_MIDDLE + engine::Vec2(0, -20 - back)});
        EXPECT_NEAR(y(*opening), threshold - 20, 0.01);
        run(0.4f);
        EXPECT_EQ(overlay(*opening)->getOpacity(), 0);
        EXPECT_FALSE(waving(*opening));
        // Checked apart from waving(), which is also false when just the action has gone and the
        // grid is still active.
        EXPECT_FALSE(grid(*opening)->isGridActive());

        // The roll had finished: nothing moves by itself; dragged to the end again, both come back.
        run(1);
        EXPECT_NEAR(y(*opening), threshold - 20, 0.01);
        // Twice the distance needed, so the text has to be stopped at the end of its range. The
        // comparison after it is exact for that reason.
        drag(SCREEN_MIDDLE, {SCREEN_MIDDLE + engine::Vec2(0, 20), SCREEN_MIDDLE + engine::Vec2(0, 20 + 2 * back)});
        EXPECT_EQ(y(*opening), end);
        run(1.2f);
        EXPECT_EQ(overlay(*opening)->getOpacity(), 255);
        EXPECT_TRUE(waving(*opening));
    }
}

TEST_F(OpeningTest, AFingerHoldsTheRollDragsPastTwelvePointsWithinTheRangeAndReleasesItAtTheSameSpeed) {
    Opening* opening = showOnScene(Opening::PAGE_OPENING);
    const float end = float(opening->GetScrollEnd());

    // At the top a downward drag does nothing.
    drag(SCREEN_MIDDLE, {SCREEN_MIDDLE + engine::Vec2(0, -50), SCREEN_MIDDLE + engine::Vec2(0, -100)});
    EXPECT_EQ(y(*opening), 0);

    run(2);
    EXPECT_NEAR(y(*opening), 40, 0.01);
    touchDown(SCREEN_MIDDLE);
    // The straight distance counts: the root of 49 + 81 is 11.4, while adding the two offsets
    // would give 16 and start a drag.
    touchMove(SCREEN_MIDDLE + engine::Vec2(7, 9));   // 11.4 points: not yet a drag
    run(1);
    EXPECT_NEAR(y(*opening), 40, 0.01);   // held, not moved
    touchMove(SCREEN_MIDDLE + engine::Vec2(0, 13));   // the drag starts here...
    EXPECT_NEAR(y(*opening), 40, 0.01);
    // Measured from the point where the drag began: 43 - 13 = 30, and 40 + 30 = 70. The first 13
    // points are not made up for.
    touchMove(SCREEN_MIDDLE + engine::Vec2(0, 43));   // ...and the text follows from here
    EXPECT_NEAR(y(*opening), 70, 0.01);
    touchMove(SCREEN_MIDDLE + engine::Vec2(0, 3000));
    EXPECT_EQ(y(*opening), end);
    // The finger goes back by end - 100 from its last point and the text does the same from the
    // end. The overshoot of the previous move is therefore not remembered.
    touchMove(SCREEN_MIDDLE + engine::Vec2(0, 3000 - end + 100));
    EXPECT_NEAR(y(*opening), 100, 0.01);
    touchUp(SCREEN_MIDDLE);

    // The new roll covers the rest at 20 points a second: (end - 100) / 20 seconds.
    run(1);
    // Keeping the first roll's duration for the shorter way left would give another speed and miss
    // 120.
    EXPECT_NEAR(y(*opening), 120, 0.01);
    run((end - 120) / 20 - 0.2f);
    EXPECT_TRUE(opening->IsRolling());
    run(0.2f);
    EXPECT_FALSE(opening->IsRolling());
    EXPECT_EQ(y(*opening), end);
}

TEST_F(OpeningTest, ATouchTheSystemTakesAwayLetsTheRollGoOn) {
    Opening* opening = showOnScene(Opening::PAGE_OPENING);
    run(1);
    touchDown(SCREEN_MIDDLE);
    run(1);
    // One second of roll, one held, one after the cancel: 20 + 0 + 20 = 40. A touch that did not
    // hold would give 60, and a roll that stayed held 20.
    engine::Director::getInstance()->getEventDispatcher()->handleTouchCancelled(0, SCREEN_MIDDLE);
    run(1);
    EXPECT_NEAR(y(*opening), 40, 0.01);
}

TEST_F(OpeningTest, TheCloseButtonTellsTheDelegateWhichRemovesTheLayer) {
    RecordingOpeningDelegate delegate;
    Opening* opening = showOnScene(Opening::PAGE_OPENING);
    opening->setDelegate(&delegate);
    EXPECT_EQ(opening->getDelegate(), &delegate);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The button hangs below the text, so the roll has to finish before it is in its final place
    // to be tapped.
    run(float(opening->GetScrollEnd()) / 20 + 0.1f);

    tap(closeButton(*opening));
    EXPECT_EQ(delegate.closed, 1);
    EXPECT_FALSE(AudioManager::getInstance()->bgm.playing);
    ASSERT_EQ(AudioManager::getInstance()->seIds.size(), 1u);   // the tap
    // Longer than the 1.2 seconds in which the close without a delegate reaches the title, so a
    // scene change started by mistake would show.
    run(2);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

TEST_F(OpeningTest, WithoutADelegateTheCloseFadesToTheTitle) {
    engine::Director::getInstance()->runWithScene(Opening::createScene());
    auto* opening = static_cast<Opening*>(engine::Director::getInstance()->getRunningScene()->getChildren().front());
    run(float(opening->GetScrollEnd()) / 20 + 0.1f);

    tap(closeButton(*opening));
    EXPECT_FALSE(AudioManager::getInstance()->bgm.playing);
    EXPECT_EQ(AudioManager::getInstance()->seIds.size(), 1u);
    // The two waits bracket the change: after 0.5 seconds the transition is the running scene, and
    // after 1.2 it has given way to the title.
    run(0.5f);
    EXPECT_TRUE(engine::Director::getInstance()->getRunningScene()->isTransition());
    run(0.7f);
    engine::Scene* title = engine::Director::getInstance()->getRunningScene();
    ASSERT_FALSE(title->isTransition());
    EXPECT_NE(dynamic_cast<Title*>(title->getChildren().front()), nullptr);
}

class OpeningWithoutTextTest : public OpeningTest {
protected:
    // The database holds the welcome text but no story text, which is what makes the lookup in
    // show() fail.
    std::string content() const override { return "insert into system values ('WELCOM_TEXT', 'welcome');"; }
};

TEST_F(OpeningWithoutTextTest, AMissingTextIsLoggedAndTheCloseButtonWaitsInViewWithoutRolling) {
    Opening* opening = showOnScene(Opening::PAGE_OPENING);
    EXPECT_EQ(log.count("no OPENING_TEXT"), 1u);
    EXPECT_EQ(opening->GetScrollEnd(), 0);
    run(2);
    // The first move is long enough to start a drag and the second asks for 50 points, but with a
    // range from 0 to 0 the text cannot move.
    drag(SCREEN_MIDDLE, {SCREEN_MIDDLE + engine::Vec2(0, 50), SCREEN_MIDDLE + engine::Vec2(0, 100)});
    EXPECT_EQ(y(*opening), 0);
    // With an end of 0 the threshold share is 0 too, and the text already stands there; the
    // overlay must stay hidden all the same.
    EXPECT_EQ(overlay(*opening)->getOpacity(), 0);

    RecordingOpeningDelegate delegate;
    opening->setDelegate(&delegate);
    tap(closeButton(*opening));
    EXPECT_EQ(delegate.closed, 1);
}

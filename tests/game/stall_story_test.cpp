// The story on the running stall: the owner's advice with its hold and its
// windows, a guest's ending only once the guests it needs have theirs, the
// main ending paying the other guests silently, replays that leave the mode
// alone, and the whole chain from the last ending complaint to the title,
// played through touches and frames.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "screens/EndingLayer.h"
#include "screens/FontWindow.h"
#include "screens/Opening.h"
#include "screens/Title.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>

namespace {

constexpr int ALICE = 1, BOB = 2, CAROL = 3, DAVE = 4;

GameMan* stall() {
    return GameMan::GetInstance();
}

engine::Button* buttonIn(const engine::Node* parent) {
    for (engine::Node* child : parent->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) return button;
    }
    return nullptr;
}

std::string textOf(const FontWindow* window) {
    for (engine::Node* child : window->node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
    }
    return "";
}

/// The first sprite showing `picture` somewhere under `node`, or null.
const engine::Sprite* spriteUnder(const engine::Node* node, const engine::Texture* picture) {
    for (const engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        if (sprite && sprite->getTexture() == picture) return sprite;
        if (const engine::Sprite* found = spriteUnder(child, picture)) return found;
    }
    return nullptr;
}

}  // namespace

// GUEST_CONTENT with the guests' endings: Alice's (10) and Bob's (20), and Bob's needs
// Alice's ending flag; the owner's reply to Dave is as wide as his replies get.
class StoryStallTest : public GuestStallTest {
protected:
    const char* masterContent() const override {
        static const std::string content = std::string(fixture::GUEST_CONTENT) + R"sql(
insert into ending values (10, 'Alice 1', 'Alice 2', 0, 1), (20, 'Bob 1', '', 0, 2);
insert into character_ending_flag_character values (2, 1);
update character set advise_oyaji_text = 'Tell them after you have' || char(10) || 'told yourself, my friend.' where id = 4;
)sql";
        return content.c_str();
    }

    /// Everything heard, Alice in seat 3 and Dave in seat 2, Bob's ending not yet seen; the stall open.
    void openWithAliceAndDave() {
        heardEverything();
        seatGuest(2, ALICE, Guest::STATUS_SEATED);
        seatGuest(1, DAVE, Guest::STATUS_SEATED);
        record().endingFlag[BOB] = false;
        startStall();
        frame();
    }
    /// Closes the queue's popups by their buttons until another event holds the stall (at most
    /// five seconds).
    void closePopupsUntilEvent() {
        for (int i = 0; i < 50; ++i) {
            if (stall()->mode == GameMan::MODE_EVENT && stall()->modeKind != GameMan::EVENT_POPUP) return;
            if (stall()->propertyWindow) tapNode(buttonIn(stall()->propertyWindow->node.get()));
            play(0.1);
        }
    }
};

TEST_F(StoryStallTest, TheOwnersAdviceHoldsTwoSecondsThenCollectsTheGuestsBalloonsAndPaysThem) {
    openWithAliceAndDave();
    stall()->GetBalloonMan()->AddText(2, BalloonMan::GetBalloonData(101), 1);
    stall()->GetBalloonMan()->AddText(1, BalloonMan::GetBalloonData(401), 1);
    stall()->RequestOyajiEvent(ALICE);
    play(1.0 / 60);
    ASSERT_EQ(stall()->mode, GameMan::MODE_EVENT);
    ASSERT_EQ(stall()->modeKind, GameMan::EVENT_OYAJI);
    ASSERT_TRUE(stall()->eventWindow && stall()->ownerWindow);
    EXPECT_EQ(textOf(stall()->eventWindow), "advise A");
    EXPECT_EQ(stall()->eventWindow->node->getPositionX(), 0);   // centred; the tail points at her
    EXPECT_EQ(textOf(stall()->ownerWindow), "oyaji A");
    EXPECT_EQ(stall()->ownerWindow->node->getLocalZOrder(), 600);
    for (const auto& balloon : stall()->GetBalloonMan()->balloons) EXPECT_FALSE(balloon->sprite->isVisible());

    // The owner's window hints at the tap that closes the advice once it takes one.
    const engine::Sprite* hint = spriteUnder(stall()->ownerWindow->node.get(), texture("arrow01.png"));   // pointing down
    ASSERT_TRUE(hint);
    play(1.9);
    EXPECT_FALSE(hint->isVisible());
    tap(engine::Vec2(0, 0));   // held
    EXPECT_EQ(stall()->mode, GameMan::MODE_EVENT);
    EXPECT_EQ(record().money, 0);
    play(0.2);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(inside(screenBox(hint), screenBox(stall()->ownerWindow->background)));
    const uint8_t blink = hint->getOpacity();
    play(0.4);
    EXPECT_NE(hint->getOpacity(), blink);
    tap(engine::Vec2(0, 0));
    EXPECT_EQ(record().money, 600);   // her balloon, collected as she leaves (pay factor 0)
    EXPECT_EQ(record().characterId[2], -1);
    EXPECT_EQ(record().characterId[1], DAVE);
    ASSERT_EQ(stall()->GetBalloonMan()->balloons.size(), 2u);   // hers flying off, Dave's
    for (const auto& balloon : stall()->GetBalloonMan()->balloons) EXPECT_TRUE(balloon->sprite->isVisible());
    // She needs nobody's flag: her ending plays; without every ending the main one does not follow.
    EXPECT_EQ(stall()->mode, GameMan::MODE_GUEST_ENDING);
    ASSERT_TRUE(stall()->endingLayer);
    closeStory(stall()->endingLayer);
    EXPECT_EQ(stall()->endingLayer, nullptr);
    EXPECT_EQ(stall()->opening, nullptr);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
}

// His reply sits in his window's paper (16 px in) left of his picture.
TEST_F(StoryStallTest, TheOwnersReplyLiesInHisWindowClearOfHisPicture) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    openWithAliceAndDave();
    stall()->RequestOyajiEvent(DAVE);
    frame();   // drawn: the labels open their font
    ASSERT_TRUE(stall()->ownerWindow);
    const engine::Label* reply = nullptr;
    const engine::Sprite* owner = nullptr;
    for (engine::Node* child : stall()->ownerWindow->node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) reply = label;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite != stall()->ownerWindow->background) {
            owner = sprite;
        }
    }
    ASSERT_TRUE(reply && owner);
    const engine::Rect box = screenBox(reply);
    const engine::Rect window = screenBox(stall()->ownerWindow->background);
    EXPECT_GT(box.size.width, 300);
    EXPECT_GE(box.getMinX(), window.getMinX() + 16);
    EXPECT_FALSE(box.intersectsRect(screenBox(owner)));
}

TEST_F(StoryStallTest, BalloonsTheOtherGuestsVoiceDuringTheAdviceStayHiddenUntilItCloses) {
    openWithAliceAndDave();
    stall()->RequestOyajiEvent(ALICE);
    play(1.0 / 60);
    ASSERT_EQ(stall()->modeKind, GameMan::EVENT_OYAJI);
    const auto& balloons = stall()->GetBalloonMan()->balloons;
    const size_t before = balloons.size();

    play(60);   // Dave, darkened, keeps voicing under the advice
    ASSERT_EQ(stall()->mode, GameMan::MODE_EVENT);
    ASSERT_GT(balloons.size(), before);
    for (const auto& balloon : balloons) {
        EXPECT_FALSE(balloon->sprite->isVisible()) << balloon->complaint.id;
        if (balloon->label) {
            EXPECT_FALSE(balloon->label->isVisible()) << balloon->complaint.id;
        }
    }

    tap(engine::Vec2(0, 0));
    ASSERT_NE(stall()->mode, GameMan::MODE_EVENT);
    for (const auto& balloon : balloons) {
        if (balloon->seat == 1) {
            EXPECT_TRUE(balloon->sprite->isVisible()) << balloon->complaint.id;
        }
    }
}

TEST_F(StoryStallTest, AnEndingWaitingForAnotherGuestsFlagPlaysOnlyAtALaterAdviceOnceTheFlagIsSet) {
    seatGuest(0, BOB, Guest::STATUS_SEATED);
    startStall();
    frame();
    stall()->RequestOyajiEvent(BOB);
    play(2.1);
    tap(engine::Vec2(0, 0));
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(stall()->endingLayer, nullptr);
    EXPECT_EQ(record().characterId[0], -1);

    record().endingFlag[ALICE] = true;
    seatGuest(0, BOB, Guest::STATUS_SEATED);
    restartStall();
    frame();
    stall()->RequestOyajiEvent(BOB);
    play(2.1);
    tap(engine::Vec2(0, 0));
    EXPECT_EQ(stall()->mode, GameMan::MODE_GUEST_ENDING);
    ASSERT_TRUE(stall()->endingLayer);
    EXPECT_EQ(stall()->endingLayer->getLocalZOrder(), 1700);
}

// Ending ids come from the content: one it lacks is skipped as if it had been watched.
TEST_F(StoryStallTest, AGuestEndingTheContentLacksIsSkippedAndTheStoryGoesOn) {
    seatGuest(0, CAROL, Guest::STATUS_SEATED);   // ending 30: not in the content
    startStall();
    frame();
    stall()->RequestOyajiEvent(CAROL);
    play(2.1);
    tap(engine::Vec2(0, 0));
    EXPECT_EQ(log.count("the content has no ending 30"), 1u);
    EXPECT_EQ(stall()->endingLayer, nullptr);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);   // `end` is not set: no main ending
    play(1);
    EXPECT_EQ(log.count("a standard exception was caught"), 0u);
}

TEST_F(StoryStallTest, EndingsAndStoriesReplayedFromTheNotesLeaveTheModeAlone) {
    startStall();
    frame();
    stall()->PushMenu(GameMan::MENU_OYAJI);
    stall()->showEnding(10);
    ASSERT_TRUE(stall()->endingLayer);
    closeStory(stall()->endingLayer);
    EXPECT_EQ(stall()->endingLayer, nullptr);
    EXPECT_EQ(stall()->mode, GameMan::MODE_MENU);

    const engine::RefPtr<Opening> story(Opening::create());   // kept to see it removed
    story->setDelegate(stall());
    story->show(Opening::PAGE_OPENING);
    stall()->addChild(story.get(), 1700);
    stall()->opening = story.get();
    closeStory(story.get());
    EXPECT_EQ(stall()->opening, nullptr);
    EXPECT_EQ(stall()->mode, GameMan::MODE_MENU);
    EXPECT_EQ(story->getParent(), nullptr);

    stall()->PopMenu();
    stall()->ShowMainEnding();   // `end` not set
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(stall()->opening, nullptr);
}

// The last ending complaint, collected by a touch, to the title: its announcements, the owner's
// advice, Alice's ending, the other guests paid silently, the owner's closing story, the main
// ending and the title, each step reached by touches and frames.
TEST_F(StoryStallTest, TheWholeChainFromTheLastEndingComplaintToTheTitle) {
    for (int other : {BOB, CAROL, DAVE}) record().endingFlag[other] = true;
    record().guchiCount[101] = record().guchiCount[102] = 1;
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    seatGuest(1, BOB, Guest::STATUS_SEATED);
    seatGuest(2, DAVE, Guest::STATUS_SEATED);
    record().guestCharge[1] = 300;
    record().guestCharge[2] = 400;
    startStall();
    frame();
    Balloon* ending = stall()->GetBalloonMan()->AddText(0, BalloonMan::GetBalloonData(103), 1);
    ASSERT_TRUE(ending);
    tap(ending->position);
    EXPECT_TRUE(record().end);
    const int aliceBill = stall()->GetGuestMan()->GetGuest(0)->GetCharge();
    EXPECT_EQ(aliceBill, 3 * 600);

    closePopupsUntilEvent();   // her new text first, then the owner's advice
    ASSERT_EQ(stall()->modeKind, GameMan::EVENT_OYAJI);
    play(2.1);
    const size_t tills = sounds("SE_Register.ogg") + sounds("SE_Register2.ogg") + sounds("SE_Register3.ogg");
    tap(engine::Vec2(0, 0));
    EXPECT_EQ(record().money, aliceBill);
    ASSERT_EQ(stall()->mode, GameMan::MODE_GUEST_ENDING);
    ASSERT_TRUE(stall()->endingLayer);
    closeStory(stall()->endingLayer);

    // The main ending: Bob and Dave pay without a till sound and leave; the closing story rolls.
    EXPECT_EQ(stall()->mode, GameMan::MODE_MAIN_ENDING);
    EXPECT_EQ(record().money, aliceBill + 300 + 400);
    EXPECT_EQ(sounds("SE_Register.ogg") + sounds("SE_Register2.ogg") + sounds("SE_Register3.ogg"), tills + 1);
    EXPECT_EQ(record().characterId, (std::array<int, 3>{-1, -1, -1}));
    ASSERT_TRUE(stall()->opening);
    EXPECT_EQ(stall()->opening->getLocalZOrder(), 1700);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_EQ(stall()->opening->getPosition(), engine::Vec2(-visible.width / 2, -visible.height / 2));
    closeStory(stall()->opening);

    ASSERT_TRUE(stall()->endingLayer);   // the main ending proper
    EXPECT_EQ(stall()->opening, nullptr);
    EXPECT_FALSE(record().endApplied);
    closeStory(stall()->endingLayer);
    EXPECT_TRUE(record().endApplied);
    play(1);
    EXPECT_FALSE(GameMan::IsAlive());
    engine::Scene* title = engine::Director::getInstance()->getRunningScene();
    ASSERT_FALSE(title->isTransition());
    EXPECT_NE(dynamic_cast<Title*>(title->getChildren().front()), nullptr);
}

TEST_F(StoryStallTest, AMainEndingLeftOwedByAClosedAppPlaysWhenTheStallOpensAgain) {
    // The last ending complaint was heard (`end` is saved at once), then the app closed before
    // the owner's advice: nothing queued survives, and no guest with an ending comes back
    // before the main ending has been watched.
    for (int guest : {ALICE, BOB, CAROL, DAVE}) record().endingFlag[guest] = true;
    record().end = 1;
    seatGuest(1, BOB, Guest::STATUS_SEATED);
    record().guestCharge[1] = 300;
    startStall();
    frame();
    EXPECT_EQ(stall()->mode, GameMan::MODE_MAIN_ENDING);
    EXPECT_EQ(record().money, 300);   // the seated guest pays and leaves as the story starts
    EXPECT_EQ(record().characterId[1], -1);
    ASSERT_TRUE(stall()->opening);
    closeStory(stall()->opening);
    ASSERT_TRUE(stall()->endingLayer);
    closeStory(stall()->endingLayer);
    EXPECT_TRUE(record().endApplied);
}

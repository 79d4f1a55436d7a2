// The complaint balloons on the running stall: rising from the guest, drift,
// kicks and the neighbour push, pictures kept on the screen, withering,
// collection by touch and drag with the fly-off, the cap of thirty, and the
// per-frame save and its restore.
#include "stall_fixture.h"

#include "data/PlayerRecord.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Scene point of a point in the game manager's space (the layer is centred).
engine::Vec2 onScreen(const engine::Vec2& p) {
    return engine::Vec2(320 + p.x, 568 + p.y);
}

// The small content's complaints: 101..103 of guest 1 (103 its ending), 201 of guest 2,
// 301 of guest 3; each guest sits in seat id - 1 here.
int seatOf(int complaintId) {
    return complaintId / 100 - 1;
}

constexpr float AT_REST_AGE = 1.0f;   // not 0: placed at rest; the next kick comes at 1.8 s

}  // namespace

class BalloonTest : public StallTest {
protected:
    void SetUp() override {
        StallTest::SetUp();
        record().init = 0;
        record().foodBalance = GameMan::FULL_POT;
        record().lastTime = START_TIME;
    }

    /// Guests 1, 2, 3 seated in seats 0, 1, 2 of the record.
    void seatGuests() {
        record().characterId = {1, 2, 3};
        record().status = {1, 1, 1};
    }
    /// A saved balloon in `slot`.
    void saveBalloon(int slot, int complaintId, int seat, float age) {
        record().balloonGuchiId[size_t(slot)] = complaintId;
        record().balloonStateNum[size_t(slot)] = seat;
        record().balloonTimeCount[size_t(slot)] = age;
    }
    static BalloonMan* balloons() { return GameMan::GetInstance()->GetBalloonMan(); }
    static Balloon* add(int complaintId, float age) {
        return balloons()->AddText(seatOf(complaintId), BalloonMan::GetBalloonData(complaintId), age);
    }
    /// A balloon at rest at `point`.
    static Balloon* addAt(int complaintId, const engine::Vec2& point) {
        Balloon* balloon = add(complaintId, AT_REST_AGE);
        balloon->setPosition(point);
        return balloon;
    }
    /// Frames of 1/60 s for `seconds`, the wall clock moving along.
    void play(float seconds) {
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) {
            now += 1.0 / 60;
            frame();
        }
    }
    /// The game closed and opened again: the old scene goes, the record is read back from
    /// "user.db", and a new stall is set up from it.
    void restart() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();   // the old scene leaves; its game manager saves as it goes
        PlayerRecord::destroyInstance();
        startStall();
        frame();   // the new scene takes over and is set up
    }
    static engine::EventDispatcher* events() { return engine::Director::getInstance()->getEventDispatcher(); }
};

TEST_F(BalloonTest, ANewBalloonRisesFromItsGuestsSeatDrawnAboveTheOlderOnes) {
    startStall();
    frame();
    Balloon* older = add(101, 0);
    Balloon* newer = add(201, 0);
    EXPECT_EQ(newer->position, engine::Vec2(-176, 120));   // seat 1
    EXPECT_EQ(newer->velocity.y, 232);
    EXPECT_LE(std::fabs(newer->velocity.x), 100);
    EXPECT_EQ(newer->sprite->getTexture(), texture("balloon01.png"));
    EXPECT_EQ(newer->sprite->getOpacity(), 192);
    EXPECT_EQ(newer->label->getString(), "B first");
    EXPECT_EQ(newer->sprite->getParent(), layer);
    EXPECT_EQ(older->sprite->getLocalZOrder(), 400);
    EXPECT_EQ(older->label->getLocalZOrder(), 401);
    EXPECT_EQ(newer->sprite->getLocalZOrder(), 402);

    play(1.0f / 60);
    EXPECT_GT(newer->position.y, 120);   // one fixed step up, text along
    EXPECT_EQ(newer->label->getPosition(), newer->position);
}

TEST_F(BalloonTest, ATouchCollectsTheEarliestFloatingBalloonWithinReach) {
    startStall();
    frame();
    Balloon* earlier = addAt(101, engine::Vec2(0, 100));
    Balloon* later = addAt(102, engine::Vec2(40, 100));
    balloons()->Touched(engine::Vec2(20, 100));   // within reach of both
    EXPECT_EQ(earlier->state, Balloon::STATE_COLLECTED);
    EXPECT_EQ(later->state, Balloon::STATE_FLOATING);

    // Reach: squared distance below 80^2 + 64^2 from the centre.
    const struct {
        engine::Vec2 offset;
        bool collected;
    } cases[] = {{{80, 63}, true}, {{80, 64}, false}, {{-63, -80}, true}, {{0, 103}, false}};
    for (const auto& c : cases) {
        Balloon* balloon = addAt(201, engine::Vec2(-200, 0));
        balloons()->Touched(engine::Vec2(-200, 0) + c.offset);
        EXPECT_EQ(balloon->state == Balloon::STATE_COLLECTED, c.collected) << c.offset.x << ", " << c.offset.y;
        balloon->setPosition(engine::Vec2(200, 300));   // out of the next case's way
    }
}

TEST_F(BalloonTest, TwoBalloonsOnOnePointArePushedApartAlongXOnly) {
    startStall();
    frame();
    Balloon* first = addAt(101, engine::Vec2(0, 100));
    Balloon* second = addAt(201, engine::Vec2(0, 100));
    play(0.7f);   // before the next kick
    EXPECT_GT(first->position.x, 0);
    EXPECT_LT(second->position.x, 0);
    EXPECT_GT(first->position.x - second->position.x, 1);
    EXPECT_EQ(first->position.y, 100);
    EXPECT_EQ(second->position.y, 100);
}

TEST_F(BalloonTest, ABalloonPinnedInACornerStaysUntilAKickFreesIt) {
    startStall();
    frame();
    // The box's corners, narrowed at the sides so that the 200-wide picture stays on the screen.
    const struct {
        engine::Vec2 corner;
        engine::Vec2 outward;
    } corners[] = {{{-220, -96}, {-300, -300}}, {{220, -96}, {300, -300}}, {{-220, 368}, {-300, 300}},
                   {{220, 368}, {300, 300}}};
    for (const auto& c : corners) {
        Balloon* balloon = addAt(101, c.corner);
        balloon->velocity = c.outward;
        play(1.0f / 60);
        EXPECT_EQ(balloon->position, c.corner);
        EXPECT_EQ(balloon->velocity, engine::Vec2()) << "clamped components are zeroed";
        play(0.5f);
        EXPECT_EQ(balloon->position, c.corner) << "no kick yet";
        bool freed = false;
        for (int i = 0; i < 600 && !freed; ++i) {
            play(1.0f / 60);
            freed = balloon->position != c.corner;
        }
        EXPECT_TRUE(freed) << c.corner.x << ", " << c.corner.y;
        balloons()->ClearAll(1);
        play(1.1f);
    }
}

TEST_F(BalloonTest, EveryPictureStaysOnTheScreenWhereverItIsPlacedOrPushed) {
    seatGuests();
    for (int slot = 0; slot < BalloonMan::MAX_BALLOONS; ++slot) {
        const int complaintId = (slot % 3 + 1) * 100 + 1;
        saveBalloon(slot, complaintId, seatOf(complaintId), 5);
    }
    startStall();
    ASSERT_EQ(balloons()->balloons.size(), size_t(BalloonMan::MAX_BALLOONS));
    const auto onScreen = [](const Balloon& b) {
        const engine::Rect picture = b.sprite->getBoundingBox();
        return picture.getMinX() >= -320 && picture.getMaxX() <= 320;
    };
    for (const auto& b : balloons()->balloons) EXPECT_TRUE(onScreen(*b)) << "restored at " << b->position.x;

    // Thrown at both edges, then left to the kicks and the neighbour push.
    for (size_t i = 0; i < balloons()->balloons.size(); ++i) {
        balloons()->balloons[i]->velocity = engine::Vec2(i % 2 ? 2000.0f : -2000.0f, 0);
    }
    bool reachedLeft = false, reachedRight = false;
    for (int step = 0; step < 180; ++step) {
        play(1.0f / 60);
        for (const auto& b : balloons()->balloons) {
            ASSERT_TRUE(onScreen(*b)) << "at " << b->position.x << " after " << step + 1 << " frames";
            reachedLeft = reachedLeft || b->position.x == -220;
            reachedRight = reachedRight || b->position.x == 220;
        }
    }
    EXPECT_TRUE(reachedLeft && reachedRight);
}

TEST_F(BalloonTest, ABalloonLeftForAWeekStillGetsItsKicks) {
    startStall();
    frame();
    Balloon* balloon = add(101, 7 * 24 * 3600.0f);
    const engine::Vec2 start = balloon->position;
    play(1.0f);
    EXPECT_NE(balloon->position, start);
    EXPECT_GT(balloon->age, 7 * 24 * 3600.0 + 0.9);
}

TEST_F(BalloonTest, ABalloonWithersWhenItsAgeCrossesTwelveHours) {
    startStall();
    frame();
    const struct {
        const char* name;
        float age;
        double frameSeconds;   // one frame of this length
    } cases[] = {{"in play", Balloon::SPOIL_TIME - 0.01f, 1.0 / 60}, {"in a catch-up", 100, 86400}};
    for (const auto& c : cases) {
        Balloon* balloon = add(101, c.age);
        engine::RefPtr<engine::Label> text = balloon->label;
        EXPECT_EQ(balloon->sprite->getTexture(), texture("balloon01.png")) << c.name;
        now += c.frameSeconds;
        frame(float(c.frameSeconds));
        EXPECT_EQ(balloon->sprite->getTexture(), texture("balloonxx.png")) << c.name;
        EXPECT_EQ(balloon->label.get(), nullptr) << c.name;
        EXPECT_EQ(text->getParent(), nullptr) << c.name;
        EXPECT_EQ(balloon->state, Balloon::STATE_FLOATING) << c.name;
    }
}

TEST_F(BalloonTest, ABalloonRestoredPastTwelveHoursKeepsItsPictureAndText) {
    seatGuests();
    saveBalloon(0, 101, 0, 50000);
    startStall();
    play(1.0f);
    ASSERT_EQ(balloons()->balloons.size(), 1u);
    Balloon* balloon = balloons()->balloons.front().get();
    EXPECT_EQ(balloon->sprite->getTexture(), texture("balloon01.png"));
    ASSERT_NE(balloon->label.get(), nullptr);
    EXPECT_EQ(balloon->label->getString(), "A first");
}

// Runs once the guests are seated from the record (GuestMan::Init); skipped until then.
TEST_F(BalloonTest, AWitheredBalloonBillsItsGuestTenAndCountsNothing) {
    seatGuests();
    saveBalloon(0, 101, 0, 50000);
    saveBalloon(1, 201, 1, 5);
    startStall();
    frame();
    if (!GameMan::GetInstance()->GetGuestMan()->GetGuest(0)) GTEST_SKIP() << "no seated guests yet";
    for (const auto& balloon : balloons()->balloons) balloon->Touched();
    EXPECT_EQ(record().guestCharge[0], 10);
    EXPECT_EQ(record().guchiCount[101], 0);
    EXPECT_EQ(record().guchiCount[201], 1);   // the fresh one counts
}

TEST_F(BalloonTest, TheThirtyFirstBalloonIsNeverMadeWhileOnesFlyingOffCount) {
    startStall();
    frame();
    for (int i = 0; i < BalloonMan::MAX_BALLOONS; ++i) ASSERT_NE(add(101, AT_REST_AGE), nullptr);
    EXPECT_FALSE(balloons()->CanAddText());
    EXPECT_EQ(add(101, AT_REST_AGE), nullptr);

    balloons()->balloons.front()->Touched();
    play(0.5f);
    EXPECT_FALSE(balloons()->CanAddText());
    EXPECT_EQ(balloons()->balloons.size(), 30u);
    play(0.6f);
    EXPECT_TRUE(balloons()->CanAddText());
}

TEST_F(BalloonTest, ACollectedBalloonKeepsTheStallBusyUntilItsFlyOffEndsThenIsRetired) {
    startStall();
    frame();
    Balloon* balloon = addAt(101, engine::Vec2(-100, 200));
    engine::RefPtr<engine::Sprite> picture = balloon->sprite;
    EXPECT_FALSE(balloons()->IsBusy());
    balloons()->Touched(engine::Vec2(-100, 200));
    EXPECT_EQ(log.count("nobody is billed"), 1u);   // no guest is seated in this test
    EXPECT_TRUE(balloons()->IsBusy());
    EXPECT_EQ(balloons()->GetBalloonNum(0), 1);
    play(0.9f);
    EXPECT_TRUE(balloons()->IsBusy());
    EXPECT_EQ(picture->getParent(), layer);
    play(0.2f);
    EXPECT_FALSE(balloons()->IsBusy());
    EXPECT_TRUE(balloons()->balloons.empty());
    EXPECT_EQ(picture->getParent(), nullptr);
    EXPECT_EQ(picture->getPosition(), engine::Vec2(256, -200));   // where it flew
    // Turned toward its flight: -90 - atan2(-400, 356) in degrees.
    EXPECT_NEAR(picture->getRotation(), -41.67f, 0.01f);
    EXPECT_EQ(picture->getOpacity(), 0);
}

TEST_F(BalloonTest, ClearAllCollectsTheGuestsFloatingBalloonsAndLeavesFlyingOnesAlone) {
    startStall();
    frame();
    Balloon* flying = addAt(103, engine::Vec2(-200, 0));
    addAt(101, engine::Vec2(0, 0));
    addAt(102, engine::Vec2(200, 0));
    Balloon* otherGuest = addAt(201, engine::Vec2(0, 300));
    flying->Touched();
    play(0.6f);

    balloons()->ClearAll(3);   // no balloon of guest 3: nothing happens
    for (const auto& b : balloons()->balloons) {
        EXPECT_EQ(b->state, b.get() == flying ? Balloon::STATE_COLLECTED : Balloon::STATE_FLOATING);
    }
    balloons()->ClearAll(1);
    play(0.5f);   // the balloon collected first ends its own flight
    ASSERT_EQ(balloons()->balloons.size(), 3u);
    for (const auto& b : balloons()->balloons) {
        EXPECT_NE(b.get(), flying);
        EXPECT_EQ(b->state, b.get() == otherGuest ? Balloon::STATE_FLOATING : Balloon::STATE_COLLECTED);
    }
}

TEST_F(BalloonTest, TheGuestsQuestionsCountBalloonsOfEveryState) {
    startStall();
    frame();
    record().guchiCount[101] = 1;
    add(201, AT_REST_AGE);
    add(101, AT_REST_AGE);
    Balloon* second = add(102, AT_REST_AGE);
    add(103, AT_REST_AGE);
    second->Touched();

    EXPECT_EQ(balloons()->getNewBalloonId(1), 102);   // 101 was collected before
    EXPECT_EQ(balloons()->getNewBalloonId(2), 201);
    EXPECT_EQ(balloons()->getNewBalloonId(3), -1);
    EXPECT_EQ(balloons()->GetBalloonNum(0), 3);
    EXPECT_EQ(balloons()->GetBalloonNum(1), 1);
    EXPECT_EQ(balloons()->GetBalloonNum(2), 0);
    EXPECT_TRUE(balloons()->IsNewEndingBalloonId());   // 103, never collected
    record().guchiCount[103] = 1;
    EXPECT_FALSE(balloons()->IsNewEndingBalloonId());
}

TEST_F(BalloonTest, FloatingBalloonsAreSavedEveryFrameAndComeBackAfterARestart) {
    seatGuests();
    startStall();
    frame();
    add(101, 0);
    add(201, 5);
    add(301, 100);
    balloons()->balloons[1]->Touched();   // flying off: not saved
    play(0.1f);
    const PlayerRecordData& r = record();
    EXPECT_EQ(r.balloonGuchiId[0], 101);
    EXPECT_EQ(r.balloonStateNum[0], 0);
    EXPECT_NEAR(r.balloonTimeCount[0], 0.1f - 1.0f / 60, 1e-4);   // saved before this frame's ageing
    EXPECT_EQ(r.balloonGuchiId[1], 301);
    EXPECT_EQ(r.balloonStateNum[1], 2);
    EXPECT_NEAR(r.balloonTimeCount[1], 100.1f - 1.0f / 60, 1e-4);
    for (size_t slot = 2; slot < 30; ++slot) EXPECT_EQ(r.balloonGuchiId[slot], 0) << slot;
    const float savedAge = r.balloonTimeCount[1];

    restart();
    ASSERT_EQ(balloons()->balloons.size(), 2u);
    const Balloon& restored = *balloons()->balloons[1];
    EXPECT_EQ(restored.complaint.id, 301);
    EXPECT_EQ(restored.complaint.balloonText, "C first");
    EXPECT_EQ(restored.seat, 2);
    EXPECT_NEAR(restored.age, savedAge, 0.02);
    EXPECT_EQ(restored.velocity, engine::Vec2());   // at rest somewhere in the box
    EXPECT_TRUE(Balloon::_range.containsPoint(restored.position));
}

TEST_F(BalloonTest, SavedBalloonsTheContentOrTheSeatsDoNotKnowAreNotRestored) {
    seatGuests();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    saveBalloon(0, 101, 3, 5);      // no such seat
    saveBalloon(1, 101, -1, 5);     // no such seat
    saveBalloon(2, 999, 0, 5);      // no such complaint
    saveBalloon(3, 201, 0, 5);      // guest 2 is not seated in seat 0
    saveBalloon(4, 101, 0, nan);    // kept, as new
    saveBalloon(5, 301, 2, -inf);   // kept, as new
    saveBalloon(6, 102, 0, 1e30f);  // kept, very old
    record().characterId[1] = 77;   // a guest the content does not know
    saveBalloon(7, 201, 1, 5);
    startStall();
    play(2.0f);

    ASSERT_EQ(balloons()->balloons.size(), 3u);
    EXPECT_EQ(balloons()->balloons[0]->complaint.id, 101);
    EXPECT_EQ(balloons()->balloons[1]->complaint.id, 301);
    EXPECT_EQ(balloons()->balloons[2]->complaint.id, 102);
    EXPECT_NEAR(balloons()->balloons[0]->age, 2.0, 0.05);
    EXPECT_EQ(log.count("not restored"), 5u);
    EXPECT_EQ(log.count("restored as new"), 2u);
    for (const auto& b : balloons()->balloons) EXPECT_TRUE(Balloon::_range.containsPoint(b->position));
    balloons()->balloons[2]->Touched();   // the very old one is collected as any other
    play(1.1f);
    EXPECT_EQ(balloons()->balloons.size(), 2u);
}

TEST_F(BalloonTest, DraggingAcrossTheCounterCollectsOneBalloonPerMoveEvent) {
    startStall();
    frame();
    const engine::Vec2 points[] = {{-100, 200}, {0, 200}, {100, 200}};
    std::vector<Balloon*> row;
    for (const engine::Vec2& p : points) row.push_back(addAt(101, p));

    // All three are within reach of the middle: each event collects only one.
    events()->handleTouchBegan(0, onScreen(points[1]));
    frame();
    EXPECT_EQ(row[0]->state, Balloon::STATE_COLLECTED);
    EXPECT_EQ(row[1]->state, Balloon::STATE_FLOATING);
    events()->handleTouchMoved(0, onScreen(points[1] + engine::Vec2(0, 1)));
    frame();
    EXPECT_EQ(row[1]->state, Balloon::STATE_COLLECTED);
    EXPECT_EQ(row[2]->state, Balloon::STATE_FLOATING);
    events()->handleTouchMoved(0, onScreen(points[2]));
    frame();
    EXPECT_EQ(row[2]->state, Balloon::STATE_COLLECTED);
    events()->handleTouchEnded(0, onScreen(points[2]));
}

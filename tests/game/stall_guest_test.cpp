// One guest's visit on the running stall: fading in, the balloon rhythm and
// the pot check, rush and burst, mood and picture, what collecting a balloon
// pays and counts, the check-out and the owner's advice closed by a touch,
// the picture and text helpers, and a seeded catch-up that must agree with
// the same time played frame by frame.
#include "stall_fixture.h"

#include "data/PlayerRecord.h"
#include "monetization/Zelmanager.h"
#include "platform/AssetNames.h"
#include "screens/Food.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int ALICE = 1, BOB = 2, CAROL = 3, DAVE = 4;
constexpr int CHARGE_UNIT = 600;   // the new save's pot: foods 0, 1, 2 sell for 100, 200, 300

GameMan* stall() {
    return GameMan::GetInstance();
}

BalloonMan* balloons() {
    return stall()->GetBalloonMan();
}

int voiced() {
    const auto& pops = PlayerRecord::getInstance()->data.guchiPopCount;
    return std::accumulate(pops.begin(), pops.end(), 0);
}

}  // namespace

class GuestTest : public GuestStallTest {
protected:
    /// The first balloon of `seat`, or null.
    static Balloon* balloonOf(int seat) {
        for (const auto& b : balloons()->balloons) {
            if (b->seat == seat) return b.get();
        }
        return nullptr;
    }
    /// A new save at START_TIME: the stall closes, and its save is removed.
    void startAfresh() {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame(0);
        frame(0);
        PlayerRecord::destroyInstance();
        std::remove((writable() + "user.db").c_str());
        now = START_TIME;
        record().init = 0;
        record().lastTime = START_TIME;
    }
};

TEST_F(GuestTest, AFirstVisitFadesInQueuesTheNewGuestThenVoicesAtSevenAndEvery27Seconds) {
    record().foodStock = {0, Food::EMPTY_SLOT, Food::EMPTY_SLOT};   // only Alice is wanted
    heardEverything();
    startStall();
    frame();
    play(5.1);
    ASSERT_TRUE(guest(0) || guest(1) || guest(2));
    const int seat = guest(0) ? 0 : guest(1) ? 1 : 2;
    Guest* alice = guest(seat);
    EXPECT_EQ(alice->status, Guest::STATUS_FADE_IN);
    EXPECT_EQ(record().regular[ALICE], -1);
    alice->quantity = 30;   // a first visit draws 1 to 9 complaints; enough for the rhythm
    while (alice->status == Guest::STATUS_FADE_IN) play(1.0 / 60);
    EXPECT_EQ(queued(GameMan::WINDOW_NEW_GUEST), 1);
    EXPECT_EQ(record().regular[ALICE], 0);
    ASSERT_TRUE(alice->GetSprite());
    EXPECT_EQ(alice->GetSprite()->getOpacity(), 255);

    const struct {
        double after;   // s since the fade-in ended
        int voiced;
    } rhythm[] = {{6.9, 0}, {7.1, 1}, {33.9, 1}, {34.1, 2}, {60.9, 2}, {61.1, 3}};
    double played = 0;
    for (const auto& r : rhythm) {
        play(r.after - played);
        played = r.after;
        EXPECT_EQ(alice->popCount, r.voiced) << r.after;
    }
    EXPECT_EQ(balloons()->GetBalloonNum(seat), 3);
}

// Saying everything and sitting past three hours only let a guest ask to pay once no balloon
// of its seat is left.
TEST_F(GuestTest, AGuestAsksToPayOnlyWhenItsBalloonsAreGoneAndATouchPaysTheBillOnce) {
    heardEverything();
    for (int other : {BOB, CAROL, DAVE}) record().regular[other] = 0;   // no introduction pops up
    seatGuest(0, ALICE, Guest::STATUS_SEATED, 1);
    startStall();
    frame();
    play(7.1);
    ASSERT_EQ(record().guchiPopCount[0], 1);
    now += 4 * 3600.0;   // away for four hours: the balloon stays, so does Alice
    frame();
    play(1);
    EXPECT_EQ(guest(0)->status, Guest::STATUS_SEATED);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);

    Balloon* balloon = balloonOf(0);
    ASSERT_TRUE(balloon);
    const int bill = (balloon->complaint.guchiType + 1) * CHARGE_UNIT;
    tap(balloon->position);
    EXPECT_EQ(guest(0)->GetCharge(), bill);
    play(1.5);   // the balloon flies off, then the check-out starts
    EXPECT_EQ(guest(0)->status, Guest::STATUS_CHECKOUT);
    EXPECT_EQ(stall()->mode, GameMan::MODE_EVENT);
    EXPECT_EQ(stall()->modeKind, GameMan::EVENT_CHECKOUT);
    EXPECT_EQ(stall()->eventSeat, 0);

    tap(engine::Vec2(0, 400));   // anywhere
    tap(engine::Vec2(0, 400));   // the stall is back in play: this one only looks for balloons
    EXPECT_EQ(record().money, bill);
    EXPECT_EQ(record().characterId[0], -1);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    play(1.1);   // the fade-out
    EXPECT_EQ(guest(0), nullptr);
}

TEST_F(GuestTest, ARushOfTwoAndAQuarterSecondsVoicesAboutSixteenPerGuestAndThirtyInAll) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED, 1);   // would leave after one: a rush ignores that
    startStall();
    frame();
    stall()->fever = true;
    play(2.25);
    EXPECT_GE(record().guchiPopCount[0], 15);
    EXPECT_LE(record().guchiPopCount[0], 17);

    seatGuest(1, BOB, Guest::STATUS_SEATED);
    seatGuest(2, DAVE, Guest::STATUS_SEATED);
    restartStall();
    frame();
    stall()->fever = true;
    play(2.25);
    EXPECT_EQ(balloons()->balloons.size(), size_t(BalloonMan::MAX_BALLOONS));
    EXPECT_EQ(voiced(), BalloonMan::MAX_BALLOONS);
}

TEST_F(GuestTest, TheTenthComplaintChangesTheMoodAndThePicture) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    record().guchiPopCount[0] = 9;
    startStall();
    frame();
    EXPECT_EQ(guest(0)->GetSprite()->getTexture(), texture(asset_names::guestPicture(ALICE, 0)));
    play(7.1);
    EXPECT_EQ(guest(0)->mood, 1);
    EXPECT_EQ(guest(0)->status, Guest::STATUS_SEATED);   // the fade-in after a mood change is at once
    EXPECT_EQ(guest(0)->GetSprite()->getTexture(), texture(asset_names::guestPicture(ALICE, 1)));
}

TEST_F(GuestTest, ACatchUpSliceOfTenSecondsWithFiveSecondsOfPotMakesOnlyTheFirstDueBalloon) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    record().guestInterval[0] = 40;   // 50 after the slice: 7 s and 27 s are both due
    record().foodBalance = 5;
    startStall();
    frame();
    now += 10;
    frame();
    EXPECT_EQ(record().guchiPopCount[0], 1);
    EXPECT_FLOAT_EQ(record().guestInterval[0], 16.0f);   // the second is consumed without a balloon
}

// Alice at mood 0 with nothing heard and her ending balloon, never collected, already up: her
// first complaint waits for that balloon, the second for the first, the ending for the rest.
TEST_F(GuestTest, WhenNothingCanBeVoicedTheStepMakesNoBalloonAndTheFrameGoesOn) {
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    seatGuest(1, BOB, Guest::STATUS_SEATED);
    record().guestInterval = {6.95f, 6.95f, 0};
    startStall();
    frame();
    balloons()->AddText(0, BalloonMan::GetBalloonData(103), 0);
    play(0.1);
    EXPECT_EQ(record().guchiPopCount[0], 0);
    EXPECT_NEAR(record().guestInterval[0], 0.05f, 1e-3f);   // the step was taken all the same
    EXPECT_EQ(record().guchiPopCount[1], 1);                 // Bob, after Alice, still speaks
    EXPECT_NEAR(record().foodBalance, GameMan::FULL_POT - 0.1f, 1e-2f);
    EXPECT_EQ(log.count("a standard exception was caught"), 0u);
}

TEST_F(GuestTest, ABurstVoicesTwentyComplaintsWithoutWaitingThenEnds) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    Zelmanager* zel = Zelmanager::getInstance();
    zel->balloonBurst = true;
    play(0.1);
    EXPECT_EQ(record().guchiPopCount[0], 10);   // the mood changes: a new picture fades in for 1 s
    play(1);
    EXPECT_EQ(record().guchiPopCount[0], Zelmanager::BURST_STEPS);
    EXPECT_FALSE(zel->balloonBurst);
    EXPECT_EQ(zel->balloonBurstCount, 0);
}

TEST_F(GuestTest, ABurstEndingLeavesTheHostsOtherGrantsAndTheCooldownsSceneAlone) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    Zelmanager* zel = Zelmanager::getInstance();
    zel->ownQuitDialog = false;
    zel->tapTapEnabled = true;
    zel->parentNode = layer;
    zel->balloonBurst = true;
    play(1.1);
    ASSERT_FALSE(zel->balloonBurst);
    EXPECT_FALSE(zel->ownQuitDialog);
    EXPECT_TRUE(zel->tapTapEnabled);
    EXPECT_EQ(zel->parentNode, layer);
}

TEST_F(GuestTest, CollectingPaysByThePotAndCountsFirstTimesRegularLevelsAndUpTo9999) {
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    Guest* alice = guest(0);
    const GuchiDTO first = alice->complaints.at(101);    // pay factor 0
    const GuchiDTO second = alice->complaints.at(102);   // pay factor 1
    record().regular[ALICE] = 48;

    alice->CollectBalloon(first, false);   // withered: 10 and nothing else
    EXPECT_EQ(alice->GetCharge(), 10);
    EXPECT_EQ(record().guchiCount[101], 0);
    EXPECT_EQ(record().regular[ALICE], 48);
    EXPECT_TRUE(stall()->windowQueue.empty());

    alice->CollectBalloon(first, true);   // first time: its text, and regular level 1
    EXPECT_EQ(alice->GetCharge(), 10 + CHARGE_UNIT);
    EXPECT_EQ(record().guchiCount[101], 1);
    EXPECT_EQ(record().regular[ALICE], 49);
    alice->CollectBalloon(first, true);
    EXPECT_EQ(record().guchiCount[101], 2);
    EXPECT_EQ(record().regular[ALICE], 50);
    EXPECT_EQ(queued(GameMan::WINDOW_NEW_TEXT), 1);
    EXPECT_EQ(queued(GameMan::WINDOW_GUEST_REGULAR_UP), 1);

    record().guchiCount[102] = 9999;
    record().foodStock = {0, 42, Food::EMPTY_SLOT};   // food 42 is not in the content: it sells nothing
    alice->CollectBalloon(second, true);
    EXPECT_EQ(record().guchiCount[102], 9999);
    EXPECT_EQ(alice->GetCharge(), 10 + 2 * CHARGE_UNIT + 2 * 100);
    EXPECT_EQ(record().regular[ALICE], 52);
}

TEST_F(GuestTest, TheLastEndingComplaintSetsEndAndTheOwnersAdviceFollowsOnlyAfterTwoSeconds) {
    for (int other : {BOB, CAROL, DAVE}) record().endingFlag[other] = true;
    record().guchiCount[101] = record().guchiCount[102] = 1;
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    guest(0)->CollectBalloon(guest(0)->complaints.at(103), true);
    EXPECT_TRUE(record().endingFlag[ALICE]);
    EXPECT_TRUE(record().end);
    EXPECT_EQ(guest(0)->status, Guest::STATUS_ENDING);
    const int bill = guest(0)->GetCharge();

    play(2.0 / 60);   // the guest asks for the advice; the queue serves her new text first
    EXPECT_EQ(guest(0)->status, Guest::STATUS_CHECKOUT);
    for (int i = 0; i < 3 && stall()->mode == GameMan::MODE_EVENT && stall()->modeKind == GameMan::EVENT_POPUP; ++i) {
        stall()->OnBackKey();   // the announcements are closed
        play(2.0 / 60);
    }
    EXPECT_EQ(stall()->mode, GameMan::MODE_EVENT);
    EXPECT_EQ(stall()->modeKind, GameMan::EVENT_OYAJI);
    EXPECT_EQ(stall()->eventSeat, 0);
    tap(engine::Vec2(0, 0));   // too soon
    EXPECT_EQ(stall()->mode, GameMan::MODE_EVENT);
    play(2);
    tap(engine::Vec2(0, 0));
    // Her ending needs nobody's flag; the content has none to show, so the main ending follows.
    EXPECT_EQ(stall()->mode, GameMan::MODE_MAIN_ENDING);
    EXPECT_EQ(record().money, bill);
    EXPECT_EQ(record().characterId[0], -1);
}

TEST_F(GuestTest, PicturesTextsAndLevelsOfTheGuestBook) {
    startStall();
    EXPECT_EQ(Guest::GetGuestFileName(0, 0), "ch1_01_01.png");
    EXPECT_EQ(Guest::GetGuestFileName(1, 5), "ch1_02_04.png");
    for (auto [points, level] : {std::pair{-1, 0}, {49, 0}, {50, 1}, {149, 1}, {150, 2}, {299, 2}, {300, 3}}) {
        EXPECT_EQ(Guest::GetRegularLevel(points), level) << points;
    }
    for (auto [pops, level] : {std::pair{9, 0}, {10, 1}, {29, 2}, {75, 3}}) EXPECT_EQ(Guest::GetFeelLevel(pops), level);
    EXPECT_EQ(Guest::GetPos(1), engine::Vec2(-176, -184));
    EXPECT_EQ(Guest::GetPos(3), std::nullopt);
    EXPECT_EQ(Guest::GetIndexRect(5, 2), engine::Rect(592, 320, 272, 240));

    EXPECT_EQ(Guest::GetName(ALICE), "Alice");
    EXPECT_EQ(Guest::GetIntro(CAROL), "profile C");
    EXPECT_EQ(Guest::GetAppear(ALICE), "hello from Alice");
    EXPECT_EQ(Guest::GetCheck(BOB), "bye from Bob");
    EXPECT_EQ(Guest::GetName(-1), "");

    engine::Sprite* index = Guest::CreateIndexSprite(5, 1);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->getTexture(), texture(asset_names::guestSheet(2)));
    EXPECT_FLOAT_EQ(index->getScale(), 0.853f);
    EXPECT_EQ(Guest::CreateProfileSprite(8, 0), nullptr);   // no third sheet
    EXPECT_EQ(Guest::CreateIconSprite(7)->getTextureRect(), engine::Rect(80, 80, 80, 80));
    EXPECT_EQ(Guest::CreateMainSprite(7, 0), nullptr);
    EXPECT_EQ(log.count("Guest Sprite null: ch1_08_01.png"), 1u);
}

TEST_F(GuestTest, SeatedGuestsAndTheirBalloonsComeBackAfterARestart) {
    heardEverything();
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    play(8);   // one balloon, and the per-second save after it
    ASSERT_EQ(balloons()->balloons.size(), 1u);
    const int complaint = balloons()->balloons[0]->complaint.id;
    restartStall();
    ASSERT_TRUE(guest(0));
    EXPECT_EQ(guest(0)->id, ALICE);
    EXPECT_EQ(guest(0)->status, Guest::STATUS_SEATED);
    EXPECT_EQ(guest(0)->popCount, 1);
    ASSERT_EQ(balloons()->balloons.size(), 1u);
    EXPECT_EQ(balloons()->balloons[0]->complaint.id, complaint);
}

// The same seeded stall, once away for an hour and once played through: the slicing may move
// each guest's balloons by up to one slice, but who came, how much was said and the pot must
// agree. The pot runs dry after 200 s, so a catch-up that ignored the pot draining during the
// absence would keep the guests talking.
TEST_F(GuestTest, ACatchUpAgreesWithTheSameTimePlayedFrameByFrame) {
    struct Outcome {
        std::vector<int> seated;
        int voiced;
        double pot;
    };
    const auto run = [this](bool catchUp) {
        for (int id : {ALICE, BOB, DAVE}) record().regular[id] = 300;   // regulars: 30 complaints or more each
        heardEverything();
        record().foodBalance = 200;
        startStall();
        frame();
        if (catchUp) {
            now += 3600;
            frame();
        } else {
            play(3600, 0.25f);
        }
        Outcome outcome{{}, voiced(), record().foodBalance};
        for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
            if (guest(seat)) outcome.seated.push_back(guest(seat)->id);
        }
        std::sort(outcome.seated.begin(), outcome.seated.end());
        return outcome;
    };
    const Outcome away = run(true);
    startAfresh();   // for the second run
    const Outcome played = run(false);

    EXPECT_EQ(away.seated, (std::vector<int>{ALICE, BOB, DAVE}));
    EXPECT_EQ(away.seated, played.seated);
    EXPECT_GE(played.voiced, 18);   // about seven each in the pot's 200 s
    EXPECT_LE(played.voiced, 24);
    EXPECT_NEAR(away.voiced, played.voiced, 3);   // one slice's worth per guest at most
    EXPECT_EQ(away.pot, 0);
    EXPECT_EQ(played.pot, 0);
}

// Where the catch-up jumps (every guest done and waiting by its balloons, here while a full pot
// drains or once a small one has run dry), it leaves the record that playing the same time at
// 60 frames a second leaves. A 1/60 s frame is not exact in binary: with a float pot, play drained
// 0.39 % slower. Every time must agree within 1e-6 s (the two ways round their sums differently,
// by far less); a balloon voiced during the absence may be up to one slice (10 s) older caught up,
// which counts it from the start of its slice.
TEST_F(GuestTest, WhereTheCatchUpJumpsItLeavesTheRecordThatPlayingAt60FramesASecondLeaves) {
    const struct {
        const char* name;
        int toVoice;   // complaints each guest has left to voice
        double pot;
        bool savedBalloons;   // each guest already waits by one balloon
    } cases[] = {
        {"waiting from the start by a full pot", 0, GameMan::FULL_POT, true},
        {"voicing the last three, then waiting by a dry pot", 3, 200, false},
    };
    constexpr double AWAY = 1200;   // 72000 frames
    constexpr double TIME = 1e-6, SLICE = GuestMan::SLICE_SECONDS;
    const auto run = [this](const auto& c, double away, bool catchUp) {
        startAfresh();
        record().foodBalance = c.pot;
        heardEverything();
        for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
            const int id = std::array<int, 3>{ALICE, BOB, DAVE}[size_t(seat)];
            seatGuest(seat, id, Guest::STATUS_SEATED, c.toVoice);
            if (!c.savedBalloons) continue;
            record().balloonGuchiId[size_t(seat)] = BalloonMan::GetBalloonDataArray(id).begin()->first;
            record().balloonStateNum[size_t(seat)] = seat;
            record().balloonTimeCount[size_t(seat)] = 100.25 + seat;
        }
        startStall();
        frame();
        if (catchUp) {
            now += away;
            frame();
        } else {
            runFrames(away, &now, Drawing::UNDRAWN);
        }
        frame();   // no wall-clock time: the balloons' ages reach the record
        return record();
    };
    /// Balloon ages by seat, oldest first.
    const auto ages = [](const PlayerRecordData& r) {
        std::array<std::vector<double>, GuestMan::SEAT_COUNT> bySeat;
        for (int slot = 0; slot < PlayerRecordData::BALLOON_COUNT; ++slot) {
            if (r.balloonGuchiId[size_t(slot)] == 0) continue;
            bySeat[size_t(r.balloonStateNum[size_t(slot)])].push_back(r.balloonTimeCount[size_t(slot)]);
        }
        for (auto& seat : bySeat) std::sort(seat.rbegin(), seat.rend());
        return bySeat;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayerRecordData played = run(c, AWAY, false);
        const double away = now - START_TIME;   // the frames' sum, which is not quite AWAY
        log.clear();
        const PlayerRecordData caughtUp = run(c, away, true);

        EXPECT_NEAR(played.foodBalance, std::max(c.pot - away, 0.0), TIME);
        EXPECT_NEAR(caughtUp.foodBalance, played.foodBalance, TIME);
        EXPECT_EQ(caughtUp.characterId, played.characterId);
        EXPECT_EQ(caughtUp.status, (std::array<int, 3>{1, 1, 1})) << "every guest still waits";
        EXPECT_EQ(caughtUp.status, played.status);
        EXPECT_EQ(caughtUp.guchiPopCount, played.guchiPopCount);
        EXPECT_EQ(caughtUp.guchiQuantityCount, played.guchiQuantityCount);
        for (size_t seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
            EXPECT_NEAR(caughtUp.guestStateTime[seat], played.guestStateTime[seat], TIME) << seat;
            EXPECT_NEAR(caughtUp.guestInterval[seat], played.guestInterval[seat], TIME) << seat;
        }
        const auto playedAges = ages(played), caughtUpAges = ages(caughtUp);
        for (size_t seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
            ASSERT_EQ(caughtUpAges[seat].size(), playedAges[seat].size()) << seat;
            EXPECT_EQ(playedAges[seat].size(), size_t(c.savedBalloons ? 1 : c.toVoice)) << seat;
            for (size_t k = 0; k < playedAges[seat].size(); ++k) {
                const double allowance = c.savedBalloons ? TIME : SLICE;
                EXPECT_GE(caughtUpAges[seat][k], playedAges[seat][k] - TIME) << seat << " " << k;
                EXPECT_LE(caughtUpAges[seat][k], playedAges[seat][k] + allowance) << seat << " " << k;
            }
        }
    }
}

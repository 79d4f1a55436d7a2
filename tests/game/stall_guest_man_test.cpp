// The three seats on the running stall: when the lottery is tried, who it
// can draw and how often, the 10 s slicing of a long absence, restoring the
// seats of a save, and the seat queries.
#include "stall_fixture.h"

#include "screens/Food.h"
#include "stall/Balloon.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int ALICE = 1, BOB = 2, CAROL = 3, DAVE = 4;

GuestMan* seats() {
    return GameMan::GetInstance()->GetGuestMan();
}

/// How often each result came out of `draws` lottery draws (-1: nobody).
std::map<int, int> drawMany(int draws) {
    std::map<int, int> results;
    for (int i = 0; i < draws; ++i) ++results[seats()->GetAppearGuestNumber(1)];
    return results;
}

template <typename List>
void print(std::ostream& out, const char* name, const List& list) {
    out << name << ":";
    for (const auto& value : list) out << " " << value;
    out << "\n";
}

template <typename Value>
void print(std::ostream& out, const char* name, const std::map<int, Value>& map) {
    out << name << ":";
    for (const auto& entry : map) out << " " << entry.first << "=" << entry.second;
    out << "\n";
}

/// Everything the record holds but the clocks (the last frame's time, the guests' and balloons').
std::string withoutClocks(const PlayerRecordData& r) {
    std::ostringstream out;
    out << "init " << r.init << " money " << r.money << " pot " << r.foodBalance << " foods " << r.foodLevel
        << " end " << r.end << "\n";
    print(out, "seats", r.characterId);
    print(out, "status", r.status);
    print(out, "quantity", r.guchiQuantityCount);
    print(out, "voiced", r.guchiPopCount);
    print(out, "bill", r.guestCharge);
    print(out, "unlocked", r.foodUnlockFlags);
    print(out, "stock", r.foodStock);
    print(out, "balloons", r.balloonGuchiId);
    print(out, "balloon seats", r.balloonStateNum);
    print(out, "regular", r.regular);
    print(out, "profile", r.profileOpenedFlag);
    print(out, "ending", r.endingFlag);
    print(out, "heard", r.guchiCount);
    print(out, "detail", r.guchiDetailOpenedFlag);
    print(out, "note", r.guchiOyajiOpenedFlag);
    return out.str();
}

std::vector<int> seatedIds() {
    std::vector<int> ids;
    for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
        if (Guest* g = seats()->GetGuest(seat)) ids.push_back(g->id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

class GuestManTest : public GuestStallTest {};

TEST_F(GuestManTest, TheFirstArrivalAttemptComesFiveSecondsIntoPlay) {
    startStall();
    frame();   // no wall-clock time yet: no step at all
    EXPECT_FLOAT_EQ(seats()->arrivalTimer, 5.0f);
    play(4.9);
    EXPECT_TRUE(seatedIds().empty());
    play(0.2);
    ASSERT_EQ(seatedIds().size(), 1u);
    const int arrived = seatedIds().front();
    EXPECT_EQ(seats()->recentGuests, std::deque<int>{arrived});
    EXPECT_EQ(std::count(record().characterId.begin(), record().characterId.end(), arrived), 1);
}

TEST_F(GuestManTest, AnEmptyPotBringsNobodyAndTheSeatedGuestStays) {
    record().foodBalance = 0;
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    startStall();
    frame();
    now += 30 * 86400.0;   // a month away in one frame
    frame();
    play(60);
    EXPECT_EQ(seatedIds(), std::vector<int>{ALICE});
    EXPECT_EQ(record().guchiPopCount[0], 0);   // no oden, no complaint
}

TEST_F(GuestManTest, GuestsNeverMetComeOnlyForAFavouriteFood) {
    record().foodStock = {3, 3, 3};   // nobody's favourite
    startStall();
    EXPECT_EQ(drawMany(500), (std::map<int, int>{{-1, 500}}));
    record().regular[BOB] = 0;   // met once: now he may come without his food
    const std::map<int, int> results = drawMany(500);
    EXPECT_GT(results.at(BOB), 0);
    EXPECT_EQ(results.at(BOB) + results.at(-1), 500);
}

// Carol will not sit with Bob; Bob has nothing against Carol.
TEST_F(GuestManTest, TheNgRuleReadsOnlyTheCandidatesOwnList) {
    record().foodStock = {1, 4, Food::EMPTY_SLOT};   // Bob's and Carol's favourites
    seatGuest(0, CAROL, Guest::STATUS_SEATED);
    startStall();
    EXPECT_EQ(drawMany(200), (std::map<int, int>{{BOB, 200}}));   // a seated guest is never drawn

    seats()->seats[0].reset();   // Carol has gone; Bob sits down
    seats()->seats[1] = std::make_unique<Guest>(BOB, 1);
    EXPECT_EQ(drawMany(200), (std::map<int, int>{{-1, 200}}));
}

TEST_F(GuestManTest, ARecentGuestDrawnFailsThatAttemptAndIsForgotten) {
    record().foodStock = {0, Food::EMPTY_SLOT, Food::EMPTY_SLOT};   // only Alice is wanted
    startStall();
    seats()->recentGuests = {ALICE, BOB};
    EXPECT_EQ(seats()->GetAppearGuestNumber(1), -1);
    EXPECT_EQ(seats()->recentGuests, std::deque<int>{BOB});
    EXPECT_EQ(seats()->GetAppearGuestNumber(1), ALICE);
}

// Alice, Bob and Dave find their favourites in the new save's pot (foods 0, 1, 2).
TEST_F(GuestManTest, ANinetyFiveSecondAbsenceWithEmptySeatsPlaysAsTenSlices) {
    startStall();
    frame();
    now += 95;
    frame();
    EXPECT_EQ(seatedIds(), (std::vector<int>{ALICE, BOB, DAVE}));
    // Arrivals in slices 1, 2 and 3, each guest then playing its slices: 95, 85 and 75 s,
    // less the 1 s fade-in.
    std::vector<float> seated;
    for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) seated.push_back(record().guestStateTime[size_t(seat)]);
    std::sort(seated.begin(), seated.end());
    EXPECT_EQ(seated, (std::vector<float>{74, 84, 94}));
    EXPECT_FLOAT_EQ(seats()->arrivalTimer, 0.0f);   // the seats are full
    EXPECT_EQ(queued(GameMan::WINDOW_NEW_GUEST), 3);
    for (int id : {ALICE, BOB, DAVE}) EXPECT_EQ(record().regular[id], 0) << id;
}

// Every guest weighs 100: the draw is even among the candidates, and a guest who is wanted only
// as a known face is a candidate 30 % of the time.
TEST_F(GuestManTest, TheLotteryDrawsInProportionToTheCandidatesChances) {
    const struct {
        std::array<int, 3> stock;
        bool bobMet;
        std::map<int, double> expected;   // share of the draws
    } cases[] = {
        {{0, 1, 2}, false, {{ALICE, 1.0 / 3}, {BOB, 1.0 / 3}, {DAVE, 1.0 / 3}}},
        {{0, Food::EMPTY_SLOT, Food::EMPTY_SLOT}, true, {{ALICE, 0.85}, {BOB, 0.15}}},
    };
    startStall();
    constexpr int DRAWS = 20000;
    for (const auto& c : cases) {
        record().foodStock = c.stock;
        record().regular[BOB] = c.bobMet ? 0 : -1;
        const std::map<int, int> results = drawMany(DRAWS);
        EXPECT_EQ(results.size(), c.expected.size());
        for (const auto& [id, share] : c.expected) {
            const double sigma = std::sqrt(share * (1 - share) / DRAWS);
            EXPECT_NEAR(double(results.count(id) ? results.at(id) : 0) / DRAWS, share, 4 * sigma) << id;
        }
    }
}

TEST_F(GuestManTest, SavedSeatsComeBackAndSeatsItCannotRestoreAreEmptied) {
    seatGuest(0, ALICE, Guest::STATUS_CHECKOUT);
    seatGuest(1, 99, Guest::STATUS_SEATED);   // a character the content lacks
    seatGuest(2, BOB, 7);                     // a status the game never saves
    startStall();
    ASSERT_EQ(seatedIds(), std::vector<int>{ALICE});
    Guest* alice = seats()->GetGuest(0);
    EXPECT_EQ(alice->status, Guest::STATUS_SEATED);   // asks to pay again
    ASSERT_TRUE(alice->GetSprite());
    EXPECT_EQ(alice->GetSprite()->getOpacity(), 255);
    EXPECT_EQ(record().characterId, (std::array<int, 3>{ALICE, -1, -1}));
    EXPECT_EQ(record().status[1], Guest::STATUS_GONE);
    EXPECT_EQ(record().status[2], Guest::STATUS_GONE);
    EXPECT_EQ(log.count("which the game does not know; the seat is emptied"), 2u);
}

TEST_F(GuestManTest, SeatQueriesAndTheOwnerEventsDarkening) {
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    seatGuest(1, BOB, Guest::STATUS_SEATED);
    startStall();
    EXPECT_TRUE(seats()->IsGuestExist(BOB));
    EXPECT_FALSE(seats()->IsGuestExist(CAROL));
    EXPECT_EQ(seats()->GetGuest(3), nullptr);
    EXPECT_EQ(GuestMan::GetFavoriteFood(CAROL), std::vector<int>{4});

    seats()->ChangeColor(true, 0);
    EXPECT_EQ(seats()->GetGuest(0)->GetSprite()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(seats()->GetGuest(1)->GetSprite()->getColor(), engine::Color3B(64, 64, 64));
    seats()->ChangeColor(false, 0);
    EXPECT_EQ(seats()->GetGuest(1)->GetSprite()->getColor(), engine::Color3B::WHITE);
}

// Years away (a clock jumped, a broken saved time) take a while to play, but they end.
TEST_F(GuestManTest, AnAbsenceOfYearsIsPlayedToItsEnd) {
    record().foodBalance = 0;
    startStall();
    frame();
    now += 3.0e8;   // past where ten seconds no longer change a float of the remaining time
    frame();
    EXPECT_TRUE(seatedIds().empty());
    EXPECT_EQ(record().lastTime, now);
}

// From a full pot and empty seats, the longest absence plays everything out: guests come until
// the pot runs dry, voice their complaints and wait by their withered balloons. A longer one (a
// clock jumped a year) ends the same, the slices stopping once the stall is settled, but every
// clock runs on for the whole absence, as the slices would have run it.
TEST_F(GuestManTest, AnAbsenceBeyondTheLongestEndsAsTheLongestWithEveryClockRunOn) {
    const PlayerRecordData start = record();
    const double YEAR = 365 * 86400.0;
    const double longest = GameMan::LONGEST_ABSENCE;
    const struct {
        const char* name;
        double away;
    } cases[] = {{"the longest", longest}, {"a little longer", longest + 600.5}, {"a year", YEAR}};
    std::string outcome;
    std::array<double, GuestMan::SEAT_COUNT> seatedFor{};
    std::array<double, GuestMan::SEAT_COUNT> balloonTimers{};
    std::array<double, PlayerRecordData::BALLOON_COUNT> balloonAges{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame(0);   // the last case's stall goes
        frame(0);
        record() = start;
        now = START_TIME;
        startStall();
        frame();
        log.clear();
        now += c.away;
        frame();
        frame();   // the balloons' ages reach the record at the next frame
        EXPECT_EQ(log.count("caught up as"), 0u);
        EXPECT_EQ(record().lastTime, now);
        EXPECT_EQ(record().foodBalance, 0.0);
        EXPECT_EQ(seatedIds().size(), 3u) << "the guests wait by their balloons";
        if (outcome.empty()) {
            outcome = withoutClocks(record());
            seatedFor = record().guestStateTime;
            balloonTimers = record().guestInterval;
            balloonAges = record().balloonTimeCount;
            continue;
        }
        EXPECT_EQ(withoutClocks(record()), outcome);
        const double more = c.away - longest;
        for (size_t seat = 0; seat < seatedFor.size(); ++seat) {
            EXPECT_NEAR(record().guestStateTime[seat], seatedFor[seat] + more, 1e-6) << seat;
            EXPECT_NEAR(record().guestInterval[seat], balloonTimers[seat] + more, 1e-6) << seat;
        }
        for (size_t slot = 0; slot < balloonAges.size(); ++slot) {
            if (record().balloonGuchiId[slot] == 0) continue;
            EXPECT_NEAR(record().balloonTimeCount[slot], balloonAges[slot] + more, 1e-6) << slot;
        }
    }
    for (size_t slot = 0; slot < balloonAges.size(); ++slot) {
        if (record().balloonGuchiId[slot] == 0) continue;
        EXPECT_GE(balloonAges[slot], Balloon::SPOIL_TIME) << slot;
    }
    EXPECT_NE(outcome.find("heard:"), std::string::npos);
    now += longest;
    frame();
    EXPECT_EQ(withoutClocks(record()), outcome) << "nothing more changes";
}

// A rush keeps its guests voicing, so the stall never settles: a year away during one is played
// as the longest absence, not slice by slice for the year.
TEST_F(GuestManTest, AYearAwayDuringAGuestRushIsCaughtUpAsTheLongestAbsence) {
    startStall();
    frame();
    GameMan::GetInstance()->fever = true;
    now += 365 * 86400.0;
    frame();
    EXPECT_EQ(log.count("during a guest rush; caught up as 64800 s"), 1u);
    EXPECT_EQ(seatedIds().size(), 3u);
    for (int seat = 0; seat < GuestMan::SEAT_COUNT; ++seat) {
        EXPECT_LE(record().guestStateTime[size_t(seat)], GameMan::LONGEST_ABSENCE) << seat;
    }
}

// A balloon timer that subtracting 27 s cannot lower would keep the balloon step going forever.
TEST_F(GuestManTest, SavedGuestClocksThatAreNotTimesRestartAtZero) {
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    seatGuest(1, BOB, Guest::STATUS_SEATED);
    record().guestInterval[0] = std::numeric_limits<float>::infinity();
    record().guestStateTime[1] = std::numeric_limits<float>::quiet_NaN();
    startStall();
    frame();
    play(0.1);
    EXPECT_NEAR(record().guestInterval[0], 0.1f, 1e-3f);
    EXPECT_NEAR(record().guestStateTime[1], 0.1f, 1e-3f);
    EXPECT_EQ(log.count("saved clocks"), 2u);
}

// Values from either database that the game must not trust: a bill, regular
// points or the count of complaints voiced at the ends of the int range in the save, prices,
// pay factors or a guest id at those ends in the content. Each is brought into
// its range at load with a log line, and one visit that uses them (a balloon
// voiced, collected and billed, the guest paying) ends with sane sums.
#include "master_fixture.h"
#include "stall_fixture.h"

#include "data/GameSystemData.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

namespace {

// Two guests with one complaint each, so that the balloon of a visit and its price are known:
// Alice's pays twice the price unit, Bob's once. The pot's three foods sum to a unit of 600.
const char* const CONTENT = R"sql(
insert into character values (1, 'Alice', 'p', 'a', 'o', 0, 0, 1), (2, 'Bob', 'p', 'a', 'o', 0, 0, 2);
insert into food values (0, 'daikon', 'd', 10, 100, 0), (1, 'egg', 'd', 20, 200, 0), (2, 'konbu', 'd', 30, 300, 0);
insert into guchi values (101, 1, 'A', 't', 1, 1, 0, 'd', 'n', -1, -1, 0);
insert into guchi values (201, 2, 'B', 't', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi_level select id, 0 from guchi union all select id, 3 from guchi;
insert into system values ('CHECK_PRE_TEXT', 'that is %d');
)sql";

constexpr int MONEY = 1000;     // held before the visit
constexpr int REGULAR = 10;     // the guest's points before the visit
constexpr int MONEY_MAX = GameMan::MONEY_MAX;

struct HostileValue {
    const char* name;
    const char* saveSql;     // run on the save before the stall starts
    const char* masterSql;   // appended to the content
    int popCount;            // the seat's count once the visit's balloon is voiced
    int regular;             // the guest's points once it is collected
    int money;               // once the guest has paid
};

void PrintTo(const HostileValue& c, std::ostream* out) {
    *out << c.name;
}

const HostileValue HOSTILE_VALUES[] = {
    // The save. A bill is at most what money can hold; regular points -1 (not met) up to the same
    // cap; a visit's count of voiced complaints 0 .. 9999.
    {"BillAtIntMax", "update state set guest_charge = 2147483647;", "", 1, 12, MONEY_MAX},
    {"BillAtIntMin", "update state set guest_charge = -2147483648;", "", 1, 12, MONEY + 1200},
    {"RegularPointsAtIntMax", "update character set regular = 2147483647;", "", 1, 999999999, MONEY + 1200},
    {"RegularPointsAtIntMin", "update character set regular = -2147483648;", "", 1, 1, MONEY + 1200},
    {"VoicedCountAtIntMax", "update state set guchi_pop_count = 2147483647;", "", 10000, 12, MONEY + 1200},
    {"VoicedCountBelowZero", "update state set guchi_pop_count = -5;", "", 1, 12, MONEY + 1200},
    // The content. Prices 0 .. what money can hold, the unit of three of them capped the same;
    // pay factors 0 .. 9; guest ids 0 .. 98, which name pictures "ch1_01_*" .. "ch1_99_*" (Alice
    // is left out of the cast, and Bob sits in her place).
    {"SellPricesAtIntMax", "", "update food set sell_price = 2147483647;", 1, 12, MONEY_MAX},
    {"SellPriceBelowZero", "", "update food set sell_price = -100 where id = 0;", 1, 12, MONEY + 1000},
    {"PayFactorAtIntMax", "", "update guchi set guchi_type = 2147483647;", 1, 20, MONEY + 6000},
    {"PayFactorBelowZero", "", "update guchi set guchi_type = -5;", 1, 11, MONEY + 600},
    {"GuestIdAtIntMax", "",
     "update character set id = 2147483647 where id = 1; update guchi set character_id = 2147483647 where id = 101;",
     1, 11, MONEY + 600},
    {"GuestIdNegative", "",
     "update character set id = -1 where id = 1; update guchi set character_id = -1 where id = 101;", 1, 11,
     MONEY + 600},
};

}  // namespace

class HostileValueTest : public GuestStallTest, public ::testing::WithParamInterface<HostileValue> {
protected:
    const char* masterContent() const override {
        content = std::string(CONTENT) + GetParam().masterSql;
        return content.c_str();
    }
    mutable std::string content;
};

TEST_P(HostileValueTest, IsBroughtIntoRangeAtLoadAndAVisitEndsWithSaneSums) {
    const HostileValue& c = GetParam();
    // The first guest of the cast sits, with one complaint to voice, heard before (no window).
    const int id = GameSystemData::getGuestAllIds().front();
    seatGuest(0, id, Guest::STATUS_SEATED, 1);
    record().regular[id] = REGULAR;
    heardEverything();
    record().money = MONEY;
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    ASSERT_EQ(fixture::runSql(writable() + "user.db", c.saveSql), "");

    GameMan* stall = startStall();
    play(8);   // the visit's first balloon comes after 7 s
    EXPECT_EQ(record().guchiPopCount[0], c.popCount);
    BalloonMan* balloons = stall->GetBalloonMan();
    ASSERT_EQ(balloons->balloons.size(), 1u);
    balloons->balloons.front()->Touched();   // the guest is billed
    EXPECT_EQ(record().regular[id], c.regular);
    play(2);   // it flies off, and the guest, having said everything, asks to pay
    ASSERT_EQ(stall->mode, GameMan::MODE_EVENT);
    ASSERT_EQ(stall->modeKind, GameMan::EVENT_CHECKOUT);
    tap(engine::Vec2(0, 400));
    EXPECT_EQ(record().money, c.money);

    EXPECT_GE(log.count("is outside"), 1u);
    EXPECT_EQ(log.count("Guest Sprite null"), 0u);   // every picture name is one of the cast's
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileValueTest, ::testing::ValuesIn(HOSTILE_VALUES),
                         [](const ::testing::TestParamInfo<HostileValue>& info) { return info.param.name; });

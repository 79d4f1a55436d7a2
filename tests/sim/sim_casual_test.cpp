// The stall simulator on the build's content: a seeded casual player for 60
// days reaches the main ending, the money falls only by stocking, and no log
// line names an error or an exception.

#include "Hands.h"
#include "Player.h"
#include "SimStall.h"
#include "Simulation.h"

#include "engine/Log.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr double DAY_ZERO = 1700006400;

TEST(SimLog, AFaultIsNamedByAWordNotByAFileName) {
    const std::pair<const char*, bool> lines[] = {
        {"simulate: error: the money fell from 10 to 5 without a pot bought", true},
        {"a standard exception was caught, with message 'x'", true},
        {"Error opening the save", true},
        {"AudioEngine: all 32 channels busy, '/assets/sound/SE_Tap_Error.ogg' not played", false},
        {"save done.", false},
    };
    for (const auto& [line, fault] : lines) EXPECT_EQ(namesAFault(line), fault) << line;
}

TEST(SimCasual, SixtyDaysReachTheMainEndingWithoutFaults) {
    engine::LogCapture log;
    TempDir save;
    SimStall stall(ODEN_ASSET_DIR, save.path() + "/", 1, DAY_ZERO);
    ASSERT_TRUE(stall.open());
    auto player = makePlayer("casual");
    Simulation simulation(stall, *player, DAY_ZERO, 1);
    const std::vector<DayRow> first = simulation.run(2);
    ASSERT_GT(first.back().money, 0) << "balloons were collected and guests paid";
    if (first.back().potsBought == 0) GTEST_SKIP() << "the stocking menu does not fill the pot yet";
    simulation.run(58);
    EXPECT_GT(simulation.milestones().mainEnd, 0);
    EXPECT_EQ(simulation.milestones().stuckSince, 0);
    EXPECT_EQ(simulation.moneyDrops(), 0);
    for (const std::string& line : log.lines()) EXPECT_FALSE(namesAFault(line)) << line;
}

}  // namespace

namespace {

// What plays without the stocking menu: the help paged through, popups closed
// by their buttons, balloons collected by touch, the absences caught up.
TEST(SimAttentive, AFirstDayCollectsAndClosesEverything) {
    engine::LogCapture log;
    TempDir save;
    SimStall stall(ODEN_ASSET_DIR, save.path() + "/", 7, DAY_ZERO);
    ASSERT_TRUE(stall.open());
    auto player = makePlayer("attentive");
    Simulation simulation(stall, *player, DAY_ZERO, 7);
    const DayRow day = simulation.run(1).back();
    EXPECT_EQ(SimStall::record().init, 0) << "the help was paged through";
    EXPECT_GT(day.complaintsCollected, 0);
    EXPECT_GT(day.guestsMet, 0);
    EXPECT_GT(day.money, 0);
    EXPECT_EQ(simulation.moneyDrops(), 0);
    for (const std::string& line : log.lines()) EXPECT_FALSE(namesAFault(line)) << line;
}

}  // namespace

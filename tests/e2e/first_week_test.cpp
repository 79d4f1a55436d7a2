// A whole first week, seeded, with the simulator's attentive player on the
// build's content: every day the money (less what stocking paid), the foods
// unlocked and the guests met only grow, reward videos are watched, and no
// log line names an error or an exception.

#include "Player.h"
#include "SimStall.h"
#include "Simulation.h"

#include "engine/Log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double DAY_ZERO = 1700006400;
constexpr uint32_t SEED = 3;

}  // namespace

TEST(FirstWeek, ProgressOnlyGrowsAndNothingFails) {
    engine::LogCapture log;
    TempDir save;
    SimStall stall(ODEN_ASSET_DIR, save.path() + "/", SEED, DAY_ZERO);
    ASSERT_TRUE(stall.open());
    auto player = makePlayer("attentive");
    Simulation simulation(stall, *player, DAY_ZERO, SEED);
    const std::vector<DayRow> days = simulation.run(7);
    ASSERT_EQ(days.size(), 7u);

    EXPECT_GT(days.front().money + days.front().potsBought, 0) << "the first day earned";
    for (size_t d = 1; d < days.size(); ++d) {
        const DayRow& before = days[d - 1];
        const DayRow& row = days[d];
        EXPECT_GE(row.foodLevel, before.foodLevel) << "day " << row.day;
        EXPECT_GE(row.guestsMet, before.guestsMet) << "day " << row.day;
        EXPECT_GE(row.complaintsCollected, before.complaintsCollected) << "day " << row.day;
        if (row.potsBought == before.potsBought) {
            EXPECT_GE(row.money, before.money) << "day " << row.day;
        }
    }
    // Within the days too: the money fell only when a pot was paid for.
    EXPECT_EQ(simulation.moneyDrops(), 0);
    EXPECT_GT(days.back().videosWatched, 0) << "the attentive player watches the videos offered";
    for (const std::string& line : log.lines()) EXPECT_FALSE(namesAFault(line)) << line;
    EXPECT_GT(log.count("callbackAdMovieIncentive start"), 0u) << "a watched video paid its reward";
}

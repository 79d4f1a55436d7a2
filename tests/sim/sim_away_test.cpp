// The simulated app goes to the background as the real one does: the stall is
// saved on the way out, so the file holds the record as it stood when the
// player left, not the last per-second copy before it.

#include "SimStall.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

namespace {

constexpr double DAY_ZERO = 1700006400;

/// system.last_time of the save at `path`; 0 when it cannot be read.
double savedLastTime(const std::string& path) {
    sqlite3* db = nullptr;
    double value = 0;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "select last_time from system", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_double(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return value;
}

TEST(SimAway, GoingAwaySavesTheStallAsItStands) {
    TempDir save;
    SimStall stall(ODEN_ASSET_DIR, save.path() + "/", 5, DAY_ZERO);
    ASSERT_TRUE(stall.open());
    // Into the middle of a second of play, between two per-second copies.
    for (int f = 0; f < 40; ++f) stall.frame();
    const double leftAt = SimStall::record().lastTime;
    ASSERT_GT(leftAt, DAY_ZERO);
    stall.away(3600);
    EXPECT_DOUBLE_EQ(savedLastTime(save.path() + "/user.db"), leftAt);
}

}  // namespace

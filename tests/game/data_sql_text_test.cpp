// Numbers in save scripts are written the same way in every locale.
#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SqlText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

TEST(SqlText, WritesSixDecimalsWithAPointAndAlwaysAValidValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.000000"},
        {1.5, "1.500000"},
        {-2.25, "-2.250000"},
        {10800.0, "10800.000000"},
        {1e-7, "0.000000"},
        {0.0000005, "0.000000"},   // the double is just below one half of a millionth
        {1700000000.123456, "1700000000.123456"},
        {double(10799.63f), "10799.629883"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "1e999"},
        {-std::numeric_limits<double>::infinity(), "-1e999"},
    };
    for (const auto& c : cases) EXPECT_EQ(SqlText::real(c.value), c.text) << c.text;
    EXPECT_EQ(SqlText::format("values ( %d, %f, %s ) %%;", -3, 0.5, "1"), "values ( -3, 0.500000, 1 ) %;");
}

namespace {

/// Switches LC_NUMERIC to a locale with a decimal comma, if one is installed; "" when none.
std::string useCommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) return name;
    }
    return "";
}

}  // namespace

using SqlTextLocaleTest = GameTest;

TEST_F(SqlTextLocaleTest, SaveReadsBackTheSameUnderADecimalCommaLocale) {
    std::string locale = useCommaLocale();
    if (locale.empty()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    char printed[32];
    std::snprintf(printed, sizeof printed, "%f", 1.5);
    EXPECT_STREQ(printed, "1,500000");   // what a printf-built script would have written
    EXPECT_EQ(SqlText::real(1.5), "1.500000");

    shipMaster("jp", fixture::SMALL_CONTENT);
    GameSystemData::initGameSystemData();
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.foodBalance = 1234.5f;
    record->data.lastTime = 1700000000.25;
    record->data.balloonTimeCount[3] = 2.75f;
    record->Save();
    PlayerRecord::destroyInstance();
    const PlayerRecordData& loaded = PlayerRecord::getInstance()->data;
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(log.count("データ保存に成功"), 1u);
    EXPECT_EQ(loaded.foodBalance, 1234.5f);
    EXPECT_EQ(loaded.lastTime, 1700000000.25);
    EXPECT_EQ(loaded.balloonTimeCount[3], 2.75f);
}

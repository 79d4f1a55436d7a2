// Numbers in save scripts are written the same way in every locale.
#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SqlText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

const char* const COMMA_LOCALES[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"};

/// Switches LC_NUMERIC to a locale with a decimal comma; "" when none can be had.
/// Without an installed one, de_DE is compiled into `scratch` with the C library's
/// localedef (its sources come with the locales package) and found through LOCPATH.
std::string useCommaLocale(const std::string& scratch) {
    for (const char* name : COMMA_LOCALES)
        if (std::setlocale(LC_NUMERIC, name)) return name;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + scratch + "de_DE.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) return "";
    setenv("LOCPATH", scratch.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) return "de_DE.UTF-8";
    unsetenv("LOCPATH");
    return "";
}

}  // namespace

using SqlTextLocaleTest = GameTest;

TEST_F(SqlTextLocaleTest, SaveReadsBackTheSameUnderADecimalCommaLocale) {
    std::string locale = useCommaLocale(writable());
    if (locale.empty()) GTEST_SKIP() << "no locale with a decimal comma is installed or can be compiled";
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
    unsetenv("LOCPATH");
    EXPECT_EQ(log.count("データ保存に成功"), 1u);
    EXPECT_EQ(loaded.foodBalance, 1234.5f);
    EXPECT_EQ(loaded.lastTime, 1700000000.25);
    EXPECT_EQ(loaded.balloonTimeCount[3], 2.75f);
}

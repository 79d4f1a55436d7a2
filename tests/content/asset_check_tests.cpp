// The asset check: which names it lists, and where it accepts them.
#include "AssetCheck.h"

#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

namespace {

using asset_check::checkAssets;
using asset_check::CheckResult;

// A master.db with just the columns the check reads: guests 0-4 and 99 (ids past 98 get
// three digits), endings 3 and 12 for guests, 7 the owner's story, 8 the main ending.
void writeMasterDb(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "create table character (id integer, ending_id integer);"
                           "insert into character values (0, 3), (1, 3), (2, 12), (3, 3), (4, 3), (99, 12);"
                           "create table food (id integer);"
                           "insert into food values (0), (1), (2);"
                           "create table ending (id integer, main_end integer);"
                           "insert into ending values (3, 0), (12, 0), (7, 1), (8, 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

std::vector<std::string> names(const CheckResult& result) {
    std::vector<std::string> all;
    for (const auto& entry : result.names) all.push_back(entry.asset.name);
    return all;
}

std::vector<std::string> missing(const CheckResult& result) {
    std::vector<std::string> all;
    for (const auto& name : result.missing()) all.push_back(name.name);
    return all;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class AssetCheck : public ::testing::Test {
protected:
    void SetUp() override { writeMasterDb(tree.file("localize_en/DB/master.db")); }

    CheckResult check(const std::string& lang = "en") const {
        return checkAssets(tree.path(), lang, ASSET_CHECK_DATA_DIR);
    }
    // Creates every listed name in the asset root, which the game searches first.
    void createAll() const {
        for (const std::string& name : names(check())) {
            if (!std::filesystem::exists(tree.file(name))) tree.write(name, "x");
        }
    }

    TempDir tree;
};

TEST_F(AssetCheck, ExpandsTheFormattedNamesFromTheMasterData) {
    const std::vector<std::string> all = names(check());
    const struct {
        const char* name;
        bool listed;
    } cases[] = {
        {"ch1_01_01.png", true},   {"ch1_05_04.png", true},  {"ch1_100_04.png", true},
        {"ch1_01_05.png", false},  {"ch1_06_01.png", false},
        {"ch2_01.png", true},      {"ch2_02.png", true},     {"ch2_03.png", false},   // 6 guests: 6 / 4 + 1 sheets
        {"od1_01_01.png", true},   {"od1_03_02.png", true},  {"od1_01_03.png", false}, {"od1_04_01.png", false},
        {"ending03.png", true},    {"ending12.png", true},   {"ending08.png", true},  {"ending07.png", false},
        {"mark01.png", true},      {"mark03.png", true},     {"mark04.png", false},
        {"index01.png", true},     {"index05.png", true},    {"index06.png", false},
        {"help00.png", true},      {"help04.png", true},     {"help05.png", false},
        {"SourceHanSans.ttf", true}, {"SE_Tap_Fix.ogg", true}, {"Zelres/ZelADBTN.png", true},
        {"localize_en/DB/master.db", true},
    };
    for (const auto& c : cases) EXPECT_EQ(contains(all, c.name), c.listed) << c.name;
    EXPECT_EQ(std::count(all.begin(), all.end(), "ending03.png"), 1);
}

TEST_F(AssetCheck, AcceptsNamesOnlyInTheFoldersTheGameSearches) {
    createAll();
    EXPECT_TRUE(check().ok());

    // The font belongs in a searched folder of the language, not in any folder of that name.
    std::filesystem::remove(tree.file("SourceHanSans.ttf"));
    tree.write("localize_en/fonts/SourceHanSans.ttf", "x");
    EXPECT_EQ(missing(check()), std::vector<std::string>{"SourceHanSans.ttf"});
    tree.write("localize_en/custom-fonts/SourceHanSans.ttf", "x");
    EXPECT_TRUE(check().ok());

    // Another language's folders are not searched, the common ones are.
    std::filesystem::remove(tree.file("win01.png"));
    tree.write("localize_jp/window/win01.png", "x");
    EXPECT_EQ(missing(check()), std::vector<std::string>{"win01.png"});
    tree.write("localize_com/window/win01.png", "x");
    EXPECT_TRUE(check().ok());

    // A folder with the name of a file is not the file.
    std::filesystem::remove(tree.file("ch2_02.png"));
    std::filesystem::create_directories(tree.file("ch2_02.png"));
    EXPECT_EQ(missing(check()), std::vector<std::string>{"ch2_02.png"});
}

TEST_F(AssetCheck, ReportsWhatItCannotRead) {
    createAll();
    // Without master data for the language, the database itself is missing and its names unlisted.
    const CheckResult jp = check("jp");
    EXPECT_FALSE(jp.ok());
    EXPECT_EQ(missing(jp), std::vector<std::string>{"localize_jp/DB/master.db"});
    EXPECT_EQ(jp.errors.size(), 1u);
    EXPECT_FALSE(contains(names(jp), "ch1_01_01.png"));

    // A file that is not master data.
    tree.write("localize_en/DB/master.db", "not a database");
    EXPECT_FALSE(check().ok());
    EXPECT_EQ(check().errors.size(), 1u);

    const CheckResult noLists = checkAssets(tree.path(), "en", tree.file("no-such-folder"));
    EXPECT_FALSE(noLists.ok());
    EXPECT_TRUE(noLists.names.empty());
}

}  // namespace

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

// The picture table of `lang`: shared pictures, one with words in the language's folder, one in
// a folder the game does not search (the video-ad module's, asked for with its folder), one a
// rule builds.
std::string pictureTable(const std::string& lang) {
    return "localize_com/window/win01.png 320 110\n"
           "localize_com/chara/ch1_01_01.png 272 360\n"
           "localize_" + lang + "/system/btn01.png 144 112\n"
           "Zelres/ZelADBTN.png 120 120\n";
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

std::vector<std::string> unlisted(const CheckResult& result) {
    std::vector<std::string> all;
    for (const auto& name : result.unlisted) all.push_back(name.name + " " + name.origin);
    return all;
}

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class AssetCheck : public ::testing::Test {
protected:
    void SetUp() override {
        writeMasterDb(tree.file("localize_en/DB/master.db"));
        for (const char* lang : {"en", "jp"}) lists.write(table(lang), pictureTable(lang));
    }

    static std::string table(const std::string& lang) { return "pictures_" + lang + ".txt"; }
    CheckResult check(const std::string& lang = "en") const {
        return checkAssets(tree.path(), lang, {FIXED_NAMES, lists.file(table(lang)), code.path()});
    }
    // Creates every listed name in the asset root, which the game searches first.
    void createAll() const {
        for (const std::string& name : names(check())) {
            if (!std::filesystem::exists(tree.file(name))) tree.write(name, "x");
        }
    }

    static constexpr const char* FIXED_NAMES = ASSET_CHECK_DATA_DIR "/fixed_names.txt";
    TempDir tree;    // the asset root
    TempDir lists;   // the picture table
    TempDir code;    // the game's code: none unless a test writes it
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
        {"SourceHanSans.ttf", true}, {"SE_Tap_Fix.ogg", true},
        {"localize_en/DB/master.db", true},
        // The table's pictures by the names the game asks for them.
        {"win01.png", true},       {"btn01.png", true},      {"Zelres/ZelADBTN.png", true},
        {"localize_en/system/btn01.png", false}, {"ZelADBTN.png", false}, {"win06.png", false},
    };
    for (const auto& c : cases) EXPECT_EQ(contains(all, c.name), c.listed) << c.name;
    // Once each, though the master data or the table name them twice.
    EXPECT_EQ(std::count(all.begin(), all.end(), "ending03.png"), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), "ch1_01_01.png"), 1);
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
    EXPECT_FALSE(contains(names(jp), "ch1_100_04.png"));

    // Lists and code that cannot be read.
    const std::string noFile = tree.file("no-such-file");
    for (const asset_check::NameSources& sources : {asset_check::NameSources{noFile, lists.file(table("en")), ""},
                                                    asset_check::NameSources{FIXED_NAMES, noFile, ""}}) {
        const CheckResult noLists = checkAssets(tree.path(), "en", sources);
        EXPECT_FALSE(noLists.ok());
        EXPECT_EQ(noLists.errors.size(), 1u);
        EXPECT_TRUE(noLists.names.empty());
    }
    lists.write(table("en"), "localize_com/window/win01.png 320\n");
    EXPECT_EQ(check().errors.size(), 1u);
    lists.write(table("en"), pictureTable("en"));
    const CheckResult noCode = checkAssets(tree.path(), "en", {FIXED_NAMES, lists.file(table("en")), noFile});
    EXPECT_FALSE(noCode.ok());
    EXPECT_EQ(noCode.errors.size(), 1u);

    // A file that is not master data.
    tree.write("localize_en/DB/master.db", "not a database");
    EXPECT_FALSE(check().ok());
    EXPECT_EQ(check().errors.size(), 1u);
}

TEST_F(AssetCheck, FailsWhenTheCodeNamesAPictureOrSoundThatNoListHolds) {
    createAll();
    code.write("stall/Stall.cpp",
               "// \"commented.png\" is no literal\n"
               "show(\"win01.png\"); show(\"Zelres/ZelADBTN.png\"); play(\"SE_Tap_Fix.ogg\");\n"
               "show(\"lost.png\"); /* \"commented.png\n\" */ quote('\"'); show(\"format%02d.png\");\n"
               "show(\"ch1_\" + id + \".png\"); play(\"SE_Lost.ogg\"); show(\"with\\\"quote.png\");\n");
    code.write("stall/Stall.h", "const char* const PICTURE = \"btn01.png\";  // \"lost.png\"\n");
    code.write("stall/notes.txt", "\"lost.png\"\n");
    const CheckResult result = check();
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(result.missing().empty());
    EXPECT_EQ(unlisted(result), (std::vector<std::string>{"lost.png written in stall/Stall.cpp:3",
                                                          "SE_Lost.ogg written in stall/Stall.cpp:5"}));

    // A file of that name in the tree is not enough: the table must list the picture.
    tree.write("lost.png", "x");
    EXPECT_EQ(check().unlisted.size(), 2u);
    lists.write(table("en"), pictureTable("en") + "localize_com/bg/lost.png 8 8\n");
    tree.write("localize_com/bg/lost.png", "x");
    EXPECT_EQ(unlisted(check()), std::vector<std::string>{"SE_Lost.ogg written in stall/Stall.cpp:5"});
}

}  // namespace

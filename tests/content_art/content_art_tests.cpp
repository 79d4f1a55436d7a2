// The generated picture sheets against the cut-out tables the game reads
// them with: every cell inside its sheet, each sheet exactly its grid, and
// the sheets sized for as many guests and foods as the master data holds.
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Size {
    int width = 0, height = 0;
};

// Width and height from a PNG's header; zero when the file is not a PNG.
Size pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || std::memcmp(header, signature, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return {};
    auto big = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    return {big(16), big(20)};
}

int count(const std::filesystem::path& db, const char* table) {
    sqlite3* handle = nullptr;
    int result = -1;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = std::string("select count(*) from ") + table + ";";
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            result = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return result;
}

// A cut-out table: the cell of item i, and the grid the sheet must be.
struct Sheet {
    const char* name;
    int items;
    int cellW, cellH;
    int (*left)(int), (*top)(int);
    Size grid;
};

int blocks(int foods) { return (foods + 5) / 6; }

class SheetSizes : public ::testing::Test {
protected:
    const std::filesystem::path root = ODEN_ASSET_DIR;
    const std::filesystem::path com = root / "localize_com";
    int guests = count(root / ("localize_" ODEN_LANGUAGE) / "DB" / "master.db", "character");
    int foods = count(root / ("localize_" ODEN_LANGUAGE) / "DB" / "master.db", "food");
};

TEST_F(SheetSizes, EveryCellLiesInsideItsSheetAndTheSheetIsItsGrid) {
    ASSERT_GT(guests, 0) << "no master data under " << root;
    ASSERT_GT(foods, 0);
    const int iconRows = (guests + 1 + 5) / 6; // one icon more than guests: the owner's
    const Sheet sheets[] = {
        {"chara/ch4.png", guests + 1, 80, 80, [](int i) { return i % 6 * 80; }, [](int i) { return i / 6 * 80; }, {480, iconRows * 80}},
        {"oden/od0_01.png", foods, 166, 174, [](int i) { return 5 + 544 * (i / 6) + 176 * (i % 3); },
         [](int i) { return 5 + 184 * (i % 6 / 3); }, {544 * blocks(foods), 368}},
        {"oden/od0_02.png", foods, 166, 174, [](int i) { return 5 + 544 * (i / 6) + 176 * (i % 3); },
         [](int i) { return 5 + 184 * (i % 6 / 3); }, {544 * blocks(foods), 368}},
        {"oden/od2_01.png", foods, 200, 200, [](int i) { return 8 + 200 * (i % 3); }, [](int i) { return 8 + 200 * (i / 3); },
         {616, 16 + 200 * ((foods + 2) / 3)}},
        {"oden/od3.png", foods, 120, 120, [](int i) { return 16 + 424 * (i / 6) + 136 * (i % 3); },
         [](int i) { return 16 + 152 * (i % 6 / 3); }, {424 * blocks(foods), 304}},
        {"oden/od4.png", foods, 144, 128, [](int i) { return 8 + 496 * (i / 6) + 160 * (i % 3); },
         [](int i) { return 8 + 144 * (i % 6 / 3); }, {496 * blocks(foods), 288}},
        // Digits: "number01" holds 1..9 then 0, "number02" 0..9.
        {"system/number01.png", 10, 21, 32, [](int d) { return d == 0 ? 189 : 21 * (d - 1); }, [](int) { return 0; }, {210, 32}},
        {"system/number02.png", 10, 16, 28, [](int d) { return 16 * d; }, [](int) { return 0; }, {160, 28}},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const Size size = pngSize(com / sheet.name);
        EXPECT_EQ(size.width, sheet.grid.width);
        EXPECT_EQ(size.height, sheet.grid.height);
        for (int i = 0; i < sheet.items; ++i) {
            EXPECT_LE(sheet.left(i) + sheet.cellW, size.width) << "item " << i;
            EXPECT_LE(sheet.top(i) + sheet.cellH, size.height) << "item " << i;
        }
    }
}

TEST_F(SheetSizes, GuestSheetsHoldFourMoodsOfFourGuestsEach) {
    ASSERT_GT(guests, 0);
    // The game preloads sheets 01 .. guests / 4 + 1 and cuts guest id at mood
    // level from sheet id / 4 at (level * 288 + 16, (id % 4) * 304 + 16, 272, 240).
    for (int sheet = 1; sheet <= guests / 4 + 1; ++sheet) {
        char name[32];
        std::snprintf(name, sizeof name, "chara/ch2_%02d.png", sheet);
        SCOPED_TRACE(name);
        const Size size = pngSize(com / name);
        EXPECT_EQ(size.width, 4 * 288);
        EXPECT_EQ(size.height, 4 * 304);
        EXPECT_LE(3 * 288 + 16 + 272, size.width);
        EXPECT_LE(3 * 304 + 16 + 240, size.height);
    }
}

TEST_F(SheetSizes, LevelStripSplitsIntoFourEqualBands) {
    const Size size = pngSize(com / "chara/level.png");
    EXPECT_GT(size.height, 0);
    EXPECT_EQ(size.height % 4, 0) << "bands of h / 4 would drift by a pixel";
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// art_gen drawing the English tree of dataDir into out/tree, stamped in out/list.txt, with
// the master SQL files given as quoted arguments; its exit status and its log.
struct Drawing {
    int status;
    std::string log;
};

Drawing drawEnglishTree(const std::filesystem::path& out, const std::filesystem::path& dataDir, const std::string& sqlArguments) {
    const std::string command = std::string("\"") + ART_GEN + "\" \"" + (out / "tree").string() + "\" en \"" + dataDir.string() +
                                "\" \"" + ART_FONT + "\" \"" + (out / "list.txt").string() + "\" " + sqlArguments + " 2> \"" +
                                (out / "log.txt").string() + "\"";
    const int status = std::system(command.c_str());
    return {status, fileText(out / "log.txt")};
}

// Without master data the generator still draws a whole set, from its own cast and food lists.
TEST(ArtGenerator, DrawsTheCastFileWhenTheMasterDataDoesNotRun) {
    // A directory of its own: several builds may run this test at once.
    const TempDir scratch("content_art_fallback");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path out = scratch.path();
    std::ofstream(out / "broken.sql") << "insert into nowhere values (1);";
    const Drawing drawing = drawEnglishTree(out, ART_DATA_DIR, "\"" + (out / "broken.sql").string() + "\"");
    ASSERT_EQ(drawing.status, 0);
    EXPECT_NE(drawing.log.find("does not run"), std::string::npos) << drawing.log;
    // cast.txt lists eight guests: nine icons make two rows.
    const Size icons = pngSize(out / "tree/localize_com/chara/ch4.png");
    EXPECT_EQ(icons.width, 480);
    EXPECT_EQ(icons.height, 160);
    EXPECT_GT(pngSize(out / "tree/localize_com/chara/ch1_08_04.png").width, 0);
}

// One key of the English words replaced, and what the generator makes of it.
struct Word {
    const char* key;
    const char* text;     // as in a words file: "\\n" breaks a line
    const char* picture;  // drawn when the word fits
    const char* failure;  // in the log when it does not, or nullptr when it fits
};

class WordsOnPictures : public ::testing::TestWithParam<Word> {};

TEST_P(WordsOnPictures, IsDrawnInItsBoxOrIsAnErrorNamingItsKeyAndLanguage) {
    const Word& word = GetParam();
    const TempDir scratch("content_art_words");
    ASSERT_FALSE(scratch.path().empty());
    const std::filesystem::path out = scratch.path();
    for (const char* file : {"cast.txt", "foods.txt", "words_en.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(ART_DATA_DIR) / file, out / file);
    }
    // A later line of a key replaces the earlier one.
    std::ofstream(out / "words_en.txt", std::ios::app) << word.key << " = " << word.text << "\n";
    std::ofstream(out / "list.txt") << "a stamp of an earlier drawing\n";
    const Drawing drawing = drawEnglishTree(out, out, "");
    const bool drawn = pngSize(out / "tree" / word.picture).width > 0;
    if (!word.failure) {
        EXPECT_EQ(drawing.status, 0) << drawing.log;
        EXPECT_TRUE(drawn);
        return;
    }
    EXPECT_NE(drawing.status, 0);
    EXPECT_NE(drawing.log.find(std::string("'") + word.key + "' (en)"), std::string::npos) << drawing.log;
    EXPECT_NE(drawing.log.find(word.failure), std::string::npos) << drawing.log;
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(std::filesystem::exists(out / "list.txt")) << "a tree with a missing picture keeps its stamp";
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordsOnPictures,
    ::testing::Values(
        // A button's word a little too wide shrinks; one far too wide does not fit its one line.
        Word{"close", "Close it all now", "localize_en/system/btn07_01.png", nullptr},
        Word{"close", "Close the window", "localize_en/system/btn07_01.png", "its box holds 1 of 176 px"},
        // A help page's body is broken into the six lines it holds, and no more.
        Word{"help_1_body", "The stall opens when the city sleeps, and while the pot has oden the tired guests of the night drop by",
             "localize_en/bg/help00.png", nullptr},
        Word{"help_1_body", "1\\n2\\n3\\n4\\n5\\n6\\n7", "localize_en/bg/help00.png", "its box holds 6 of 520 px"},
        // The build's face has no Thai, and no other font stands in for it.
        Word{"menu_stock", "\u0e0b\u0e37\u0e49\u0e2d", "localize_en/system/btn01.png", "has characters the font lacks"}));

} // namespace

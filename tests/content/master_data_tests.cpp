// The master data of every language against the rules the game relies on.
#include "master_db.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>

namespace {

// Checks the master.db of each listed language with SQL, then compares the languages with one
// another. gtest runs the parameterized tests once per language; the fixture opens that language's
// database read-only, and the tests query it through the rows, ints and integer helpers. Those
// helpers report a failed query as an empty result or -1 rather than by throwing, so the exact
// counts expected here also fail when a query does. The plain tests at namespace level use no
// fixture: one exercises the format parser, the other opens its own databases to compare
// languages.
class MasterData : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a missing file gives one clear
    // message with its path instead of a trail of empty query results.
    void SetUp() override { ASSERT_TRUE(db.isOpen()) << languageFile(GetParam(), "DB/master.db"); }

    // Opened afresh for each test, since gtest builds a new fixture object every time. GetParam()
    // already works in a member initializer because gtest sets the parameter before it constructs
    // the fixture.
    MasterDb db{languageFile(GetParam(), "DB/master.db")};
};

// The language code becomes the last part of the test name, as in
// Languages/MasterData.FoodsUnlockOneByOne/en. gtest demands unique suffixes of letters, digits
// and underscores, so the codes in CONTENT_TEST_TREES must keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, MasterData, ::testing::ValuesIn(contentLanguages()),
                         [](const auto& info) { return info.param; });

std::string id(const std::string& prefix, int value) {
    return prefix + " " + std::to_string(value);
}

// The statements the data-access code runs, numeric parameters filled with 1.
TEST_P(MasterData, AnswersEveryStatementTheGameRuns) {
    // These are compiled by SQLite but not run: a missing table or renamed column fails, while the
    // number of rows they would return plays no part.
    const char* const statements[] = {
        "select * from db_version",
        "select character.id, character.name, character.profile, character.advise_text, "
        "character.advise_oyaji_text, character.ending_id, character.advise_revisit_flag, "
        "appear_comments.comment, check_comments.comment from character left join appear_comments on "
        "character.id = appear_comments.character_id left join check_comments on character.id = "
        "check_comments.character_id order by character.list_order_no;",
        "select character_id, ending_flag_character_id from character_ending_flag_character;",
        "select character_id, favorite_food_id from character_favorite_food order by character_id, id;",
        "select character_id, ng_character_id from character_ng_character order by character_id, id;",
        "select id from character order by list_order_no;",
        "select favorite_food_id from character_favorite_food where character_id = 1;",
        "select character_favorite_food.favorite_food_id, food.cost_price from character_favorite_food left "
        "join food on character_favorite_food.favorite_food_id = food.id where character_id = 1 order by "
        "food.cost_price desc;",
        "select ending_flag_character_id from character_ending_flag_character where character_id = 1;",
        "select comment from appear_comments where character_id = 1;",
        "select comment from check_comments where character_id = 1;",
        "select id, character_id, balloon_text, guchi_title, balloon_type, guchi_type, diary_flag, guchi_detail, "
        "diary_comment, need_guchi_id, pop_character_id, ending_flag from guchi where id = 1;",
        "select level from guchi_level where guchi_id = 1;",
        "select id, character_id, balloon_text, guchi_title, balloon_type, guchi_type, diary_flag, guchi_detail, "
        "diary_comment, need_guchi_id, pop_character_id, ending_flag from guchi where character_id = 1 order by id;",
        "select level from guchi_level where guchi_id = 1 order by level;",
        "select id, character_id, balloon_text, guchi_title, balloon_type, guchi_type, diary_flag, guchi_detail, "
        "diary_comment, need_guchi_id, pop_character_id from guchi where diary_flag = 1 order by id;",
        "select character_id, id from guchi order by character_id, id;",
        "select id from guchi where id = 1 and ending_flag = 1;",
        "select id, name, detail, cost_price, sell_price, release_conditions from food order by id;",
        "select max(id) from food where release_conditions = 0;",
        "select id, text_1, text_2, main_end, bgm_id from ending where id = 1;",
        "select id from ending where main_end = 1;",
        "select key, message from system",
    };
    for (const char* sql : statements) {
        std::string error;
        EXPECT_TRUE(db.prepares(sql, error)) << sql << ": " << error;
    }
    // The last row of db_version decides; below 4 the game would replace the file on every start.
    const std::vector<int> versions = db.ints("select * from db_version");
    // back() on an empty vector is undefined, so the test must stop here. ints() keeps just the
    // first column, so with "select *" the version has to be the table's first column.
    ASSERT_FALSE(versions.empty());
    EXPECT_EQ(versions.back(), 4);
}

// Checks the ids first and then walks the guests, so that per-guest messages can name a guest by
// the same number the pictures use.
TEST_P(MasterData, CastIsNumberedFromZeroAndComplete) {
    // Picture sheets and icons are indexed by id, and the owner's icon follows the last guest.
    const std::vector<int> guests = db.ints("select id from character order by id");
    ASSERT_GE(guests.size(), 8u);
    // Sorted ids must equal their positions, which rules out gaps and duplicates at once: 0, 1, 3
    // fails at k = 2.
    for (size_t k = 0; k < guests.size(); ++k) EXPECT_EQ(guests[k], int(k));
    // Equal only when no two guests share a list position and none lacks one, because
    // count(distinct) merges duplicates and skips NULL. The positions themselves may have gaps.
    EXPECT_EQ(db.integer("select count(distinct list_order_no) from character"), int(guests.size()));

    for (int guest : guests) {
        const std::string where = " where character_id = " + std::to_string(guest);
        // Exactly one, because the cast statement joins both comment tables to character: a second
        // comment would return the guest twice, and a missing one would leave its comment NULL.
        EXPECT_EQ(db.integer("select count(*) from appear_comments" + where), 1) << id("guest", guest);
        EXPECT_EQ(db.integer("select count(*) from check_comments" + where), 1) << id("guest", guest);
        const int favourites = db.integer("select count(*) from character_favorite_food" + where);
        EXPECT_TRUE(favourites >= 2 && favourites <= 4) << id("guest", guest) << " has " << favourites << " favourites";
        // The join yields a row only if the guest's ending_id exists in ending and has main_end 0.
        // A dangling id or one of the main endings gives 0.
        EXPECT_EQ(db.integer("select count(*) from character c join ending e on e.id = c.ending_id "
                             "where e.main_end = 0 and c.id = " + std::to_string(guest)),
                  1)
            << id("guest", guest) << " needs an ending of its own";
    }
    // As many different endings as guests means no two share one. With 10 guests, two pointing at
    // the same ending would give 9.
    EXPECT_EQ(db.integer("select count(distinct ending_id) from character"), int(guests.size()));
    // A guest met for the first time comes only for a favourite in the pot: someone must like the
    // foods of a new save, or no guest ever comes and no money is ever made.
    EXPECT_GT(db.integer("select count(*) from character_favorite_food where favorite_food_id in (0, 1, 2)"), 0);
}

TEST_P(MasterData, EveryGuestHasSomethingToSayAtEveryMood) {
    for (int guest : db.ints("select id from character order by id")) {
        const std::string of = " where character_id = " + std::to_string(guest);
        EXPECT_GE(db.integer("select count(*) from guchi" + of), 18) << id("guest", guest);
        // A complaint is tied to moods through rows in guchi_level, so one without such a row
        // could not be picked by mood.
        EXPECT_EQ(db.integer("select count(*) from guchi" + of +
                             " and id not in (select guchi_id from guchi_level)"),
                  0)
            << id("guest", guest) << " has complaints that no mood voices";
        // Complaints with no condition can always be chosen; a mood without one can leave a guest
        // with nothing to voice.
        for (int mood = 0; mood < 4; ++mood) {
            // Here -1 in need_guchi_id or pop_character_id means no condition. Ending complaints
            // are left out as well, so each of the four moods, 0 to 3, needs an ordinary complaint
            // that depends on nothing.
            EXPECT_GE(db.integer("select count(*) from guchi join guchi_level on guchi_id = id" + of +
                                 " and level = " + std::to_string(mood) +
                                 " and need_guchi_id = -1 and pop_character_id = -1 and ending_flag = 0"),
                      1)
                << id("guest", guest) << " at mood " << mood;
        }
        EXPECT_EQ(db.integer("select count(distinct guchi_type) from guchi" + of), 3) << id("guest", guest);
        EXPECT_GE(db.integer("select count(*) from guchi" + of + " and diary_flag = 1"), 1) << id("guest", guest);
    }
    // Counted over the whole table, unlike the guchi_type check above: a single guest need not use
    // all seven balloon types.
    EXPECT_EQ(db.integer("select count(distinct balloon_type) from guchi"), 7);
}

TEST_P(MasterData, EachGuestHasOneEndingComplaintOnceWarmedUp) {
    for (int guest : db.ints("select id from character order by id")) {
        const std::vector<Row> endings = db.rows(
            "select id, need_guchi_id, pop_character_id from guchi where ending_flag = 1 and character_id = " +
            std::to_string(guest));
        // endings[0] is read below, so this has to be fatal. It ends the test for the language,
        // and guests after the failing one are not examined.
        ASSERT_EQ(endings.size(), 1u) << id("guest", guest);
        // Never from a guest who has just sat down, always at the top mood.
        EXPECT_EQ(db.ints("select level from guchi_level where guchi_id = " + endings[0][0] + " order by level"),
                  (std::vector<int>{1, 2, 3}))
            << id("guest", guest);
        // It already waits for every other complaint of the guest; more conditions could block it.
        EXPECT_EQ(endings[0][1], "-1") << id("guest", guest);
        // rows() returns text, hence the comparison with "-1" as a string. A NULL would arrive as
        // an empty string and fail too.
        EXPECT_EQ(endings[0][2], "-1") << id("guest", guest);
    }
}

// Looks at each needed complaint by itself, then at whole chains of needs, and last at the
// companions. A chain can be impossible although its single links look right, which is why the
// second pass exists.
TEST_P(MasterData, ChainsAndCompanionsCanAlwaysBeMet) {
    for (const Row& row : db.rows("select id, character_id, need_guchi_id from guchi where need_guchi_id <> -1")) {
        const std::string needed = row[2];
        const std::vector<Row> target =
            db.rows("select character_id, ending_flag from guchi where id = " + needed);
        EXPECT_EQ(target.size(), 1u) << "complaint " << row[0] << " needs missing complaint " << needed;
        // The size check above does not stop the test, so this skip keeps target[0] from being
        // read when the needed complaint is missing or its id is used twice.
        if (target.size() != 1) continue;
        EXPECT_EQ(target[0][0], row[1]) << "complaint " << row[0] << " needs another guest's complaint";
        EXPECT_EQ(target[0][1], "0") << "complaint " << row[0] << " needs an ending complaint";
        // The needed one must be heard at the same or a lower mood than the highest the needing one has.
        EXPECT_LE(db.integer("select min(level) from guchi_level where guchi_id = " + needed),
                  db.integer("select max(level) from guchi_level where guchi_id = " + row[0]))
            << "complaint " << row[0];
    }
    // Maps a complaint to the one it needs. Complaints without a need are absent, so reaching an
    // id that is not a key means the chain has ended.
    std::map<int, int> needs;
    for (const Row& row : db.rows("select id, need_guchi_id from guchi where need_guchi_id <> -1")) {
        needs[std::stoi(row[0])] = std::stoi(row[1]);
    }
    for (const auto& [start, ignored] : needs) {
        int at = start;
        // A chain without a circle leaves the map within needs.size() moves, so the bound only
        // cuts off circles. With {5: 4, 4: 3}, 5 goes to 4, then to 3, which is no key. With {5:
        // 4, 4: 5} the loop stops after three moves, still on a key. Testing count(at) first also
        // keeps needs[at] from inserting new entries.
        for (size_t steps = 0; needs.count(at) && steps <= needs.size(); ++steps) at = needs[at];
        EXPECT_FALSE(needs.count(at)) << "complaint " << start << "'s chain of needs goes round in a circle";
    }

    // A companion who retires after its ending would leave the other guest's ending out of reach.
    for (const Row& row : db.rows("select g.id, g.character_id, g.pop_character_id, c.advise_revisit_flag from guchi g "
                                  "left join character c on c.id = g.pop_character_id where g.pop_character_id <> -1")) {
        EXPECT_NE(row[1], row[2]) << "complaint " << row[0] << " needs its own guest as company";
        // The left join keeps complaints whose companion does not exist; their flag is NULL, read
        // as an empty string, so this one comparison covers both cases in the message.
        EXPECT_EQ(row[3], "1") << "complaint " << row[0] << " needs guest " << row[2]
                               << ", who is missing or does not come back after its ending";
        // Searches both directions, so a refusal counts whichever of the two guests it is stored
        // under.
        EXPECT_EQ(db.integer("select count(*) from character_ng_character where (character_id = " + row[1] +
                             " and ng_character_id = " + row[2] + ") or (character_id = " + row[2] +
                             " and ng_character_id = " + row[1] + ")"),
                  0)
            << "complaint " << row[0] << " needs company that refuses to sit with its guest";
    }
}

TEST_P(MasterData, RelationsBetweenGuestsHold) {
    // The lottery reads only the arriving guest's list, so a refusal must be listed both ways.
    for (const Row& row : db.rows("select character_id, ng_character_id from character_ng_character")) {
        // Exactly one mirror row: if 2 refuses 5, there must be one row where 5 refuses 2. A
        // duplicated mirror row fails as well.
        EXPECT_EQ(db.integer("select count(*) from character_ng_character where character_id = " + row[1] +
                             " and ng_character_id = " + row[0]),
                  1)
            << "guest " << row[0] << " refuses " << row[1] << " but not the other way round";
    }
    // The game reads only the first prerequisite of a guest's ending; a circle would block both.
    std::map<int, int> waitsFor;
    for (const Row& row : db.rows("select character_id, ending_flag_character_id from character_ending_flag_character")) {
        // emplace does not overwrite, and its second member is false if the guest already has an
        // entry, so a second row for the same guest is caught here.
        EXPECT_TRUE(waitsFor.emplace(std::stoi(row[0]), std::stoi(row[1])).second)
            << "guest " << row[0] << " has more than one ending prerequisite";
    }
    for (const auto& [guest, ignored] : waitsFor) {
        int at = guest;
        // The same bounded walk as for the complaint chains: still standing on a key after
        // waitsFor.size() + 1 moves proves a circle.
        for (size_t steps = 0; waitsFor.count(at) && steps <= waitsFor.size(); ++steps) at = waitsFor[at];
        EXPECT_FALSE(waitsFor.count(at)) << "guest " << guest << "'s ending waits in a circle";
    }
}

// Food ids must equal their row positions, and release conditions must rise strictly from food 3
// on, so that no two later foods share a threshold.
TEST_P(MasterData, FoodsUnlockOneByOne) {
    const std::vector<Row> foods =
        db.rows("select id, cost_price, sell_price, release_conditions from food order by id");
    ASSERT_EQ(foods.size(), 18u);
    int previous = 0;
    for (size_t k = 0; k < foods.size(); ++k) {
        // std::stoi throws on the empty text that rows() returns for NULL, so a missing number
        // ends the test as a failure rather than counting as 0.
        const int cost = std::stoi(foods[k][1]);
        const int release = std::stoi(foods[k][3]);
        EXPECT_EQ(foods[k][0], std::to_string(k));
        EXPECT_GT(std::stoi(foods[k][2]), 0) << id("food", int(k));
        if (k < 3) {
            // A new save stocks foods 0, 1, 2; free to stock, an empty purse can always refill the pot.
            EXPECT_EQ(release, 0) << id("food", int(k));
            EXPECT_EQ(cost, 0) << id("food", int(k));
        } else {
            // previous still holds 0 from food 2 when food 3 is reached, so the first locked food
            // needs a condition above 0. Two foods with equal conditions fail here.
            EXPECT_GT(release, previous) << id("food", int(k));
        }
        previous = release;
    }
    // The highest free food id plus one serves as the number of starting foods. If food 7 also had
    // condition 0, this would give 8 instead of 3.
    EXPECT_EQ(db.integer("select max(id) from food where release_conditions = 0;") + 1, 3);
}

// Covers the three main_end values: exactly one ending with 1, exactly one with 2, and those with
// 0 belong to guests.
TEST_P(MasterData, EndingsHaveTextAndMusic) {
    EXPECT_EQ(db.integer("select count(*) from ending where main_end = 1"), 1);
    EXPECT_EQ(db.integer("select count(*) from ending where main_end = 2"), 1);
    for (const Row& row : db.rows("select id, main_end, bgm_id, text_1, text_2 from ending")) {
        EXPECT_GT(std::stoi(row[0]), 0) << "ending id 0 reads as no ending";
        EXPECT_TRUE(row[2] == "1" || row[2] == "2") << id("ending", std::stoi(row[0])) << " music " << row[2];
        EXPECT_FALSE(row[3].empty()) << id("ending", std::stoi(row[0]));
        // The owner's closing story shows only its first text.
        if (row[1] == "1") {
            EXPECT_TRUE(row[4].empty()) << id("ending", std::stoi(row[0]));
        }
        if (row[1] == "0") {
            // The other half of the pairing checked from the guests' side: there each guest has
            // its own ending, here no guest ending is left over or shared.
            EXPECT_EQ(db.integer("select count(*) from character where ending_id = " + row[0]), 1)
                << id("ending", std::stoi(row[0])) << " belongs to no guest";
        }
    }
}

// The printf conversions of a format text ("d" for "%d"); "?" for a '%' that starts none.
std::vector<std::string> conversions(const std::string& format) {
    std::vector<std::string> found;
    // Each pass resumes the search from at, which the body moves past what it has consumed; at may
    // reach the end of the text, where find returns npos and the loop ends.
    for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at)) {
        size_t end = at + 1;
        if (end < format.size() && format[end] == '%') {
            // An escaped percent sign fills nothing, so both characters are skipped. In "100%%
            // sure" the first sign is at 3, and the search goes on from 5.
            at = end + 1;
            continue;
        }
        while (end < format.size() && std::strchr("-+ #0123456789.hlLzjt", format[end])) ++end;
        // Flags, width, precision and length letters were skipped above, so "%5.2f" yields "f" and
        // "%ld" yields "d". A space is a flag too: an unescaped "50% off" yields "o", much as
        // printf would read it. The cast matters because isalpha is undefined for negative char
        // values, which UTF-8 bytes can be.
        found.push_back(end < format.size() && std::isalpha(static_cast<unsigned char>(format[end]))
                            ? format.substr(end, 1)
                            : "?");
        // Continues at the stopping character, not after it, since that may itself be a percent
        // sign: "%-%d" gives "?" and then "d".
        at = end;
    }
    return found;
}

TEST(MessageFormats, ConversionsAreFound) {
    EXPECT_EQ(conversions("That's %d yen."), std::vector<std::string>{"d"});
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(conversions("100%% sure, %s and %5.2f"), (std::vector<std::string>{"s", "f"}));
    EXPECT_EQ(conversions("half done %"), std::vector<std::string>{"?"});
    EXPECT_TRUE(conversions("no conversion").empty());
}

TEST_P(MasterData, SystemMessagesKeepTheConversionsTheCodeFills) {
    // Conversion letters in the order the arguments are passed; an empty list means the message
    // must hold none. A new key in the system table has to be added here too.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"WELCOM_TEXT", {}},        {"CHECK_PRE_TEXT", {"d"}},     {"GUEST_LEVEL_UP_DETAIL", {}},
        {"OYAJI_TAB_OP_TEXT", {}},  {"OYAJI_TAB_ED1_TEXT", {}},    {"OYAJI_TAB_ED2_TEXT", {}},
        {"OPENING_TEXT", {}},       {"EXIT_TITLE_TEXT", {}},       {"REWARD_MONEY_TEXT", {"d"}},
        {"REWARD_FEVER_TEXT", {}},  {"SAVE_FAILED_TEXT", {}},      {"SAVE_WORKS_TEXT", {}},
    };
    std::map<std::string, int> seen;
    for (const Row& row : db.rows("select key, message from system")) {
        ++seen[row[0]];
        const auto wanted = expected.find(row[0]);
        // Fatal because wanted->second is read below, and following the end iterator would be
        // undefined.
        ASSERT_NE(wanted, expected.end()) << "unknown system key " << row[0];
        EXPECT_FALSE(row[1].empty()) << row[0];
        // Order and number of the conversions must match, while width and flags are free: "%5d"
        // passes where "d" is expected.
        EXPECT_EQ(conversions(row[1]), wanted->second) << row[0] << ": " << row[1];
    }
    // operator[] yields 0 for a key that was not met, so a missing message and a repeated one both
    // differ from 1.
    for (const auto& [key, ignored] : expected) EXPECT_EQ(seen[key], 1) << key;
}

TEST_P(MasterData, ShownTextsAreFilledAndTrimmed) {
    struct Column {
        const char* table;
        const char* column;
        // Placed in the select list as an SQL expression, so each row brings its own verdict as
        // "1" or "0". The constant "1" marks a text that is required in all rows.
        const char* shownWhen;   // condition on the row; the text must be empty otherwise
    };
    const Column columns[] = {
        {"character", "name", "1"},          {"character", "profile", "1"},
        {"character", "advise_text", "1"},   {"character", "advise_oyaji_text", "1"},
        {"appear_comments", "comment", "1"}, {"check_comments", "comment", "1"},
        {"guchi", "balloon_text", "1"},      {"guchi", "guchi_title", "1"},
        {"guchi", "guchi_detail", "1"},      {"guchi", "diary_comment", "diary_flag = 1"},
        {"food", "name", "1"},               {"food", "detail", "1"},
        {"ending", "text_1", "1"},           {"system", "message", "1"},
    };
    for (const Column& c : columns) {
        const std::string table = c.table;
        const std::string column = c.column;
        // rowid identifies the row in the messages for tables whose own key columns differ.
        for (const Row& row : db.rows("select rowid, " + column + ", " + c.shownWhen + " from " + table)) {
            const std::string where = table + "." + column + " of row " + row[0];
            const std::string& text = row[1];
            if (row[2] == "0") {
                EXPECT_TRUE(text.empty()) << where << " is never shown: " << text;
                continue;
            }
            EXPECT_FALSE(text.empty()) << where;
            // The check above does not stop the test, and front() and back() on an empty string
            // are undefined.
            if (text.empty()) continue;
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front())) ||
                         std::isspace(static_cast<unsigned char>(text.back())))
                << where << " starts or ends with blank space: [" << text << "]";
        }
    }
}

// Everything but the words: every language must tell the same story with the same numbers.
TEST(MasterDataLanguages, ShareEveryRowAndNumber) {
    // Rows are compared by position, and SQL promises no order by itself, so the multi-row tables
    // are sorted. For text_2 only the result of the comparison with '' is taken: the wording may
    // differ, but the same endings must go without a second text.
    const char* const dumps[] = {
        "select id, ending_id, advise_revisit_flag, list_order_no from character order by id",
        "select character_id from appear_comments order by character_id",
        "select character_id from check_comments order by character_id",
        "select id, character_id, favorite_food_id from character_favorite_food order by id",
        "select id, character_id, ng_character_id from character_ng_character order by id",
        "select id, character_id, ending_flag_character_id from character_ending_flag_character order by id",
        ("select id, character_id, balloon_type, guchi_type, diary_flag, need_guchi_id, pop_character_id, "
         "ending_flag from guchi order by id"),
        "select guchi_id, level from guchi_level order by guchi_id, level",
        "select id, cost_price, sell_price, release_conditions from food order by id",
        "select id, main_end, bgm_id, text_2 = '' from ending order by id",
        "select key from system order by key",
        "select version from db_version",
    };
    const std::vector<std::string> languages = contentLanguages();
    // With a single language the loop below would compare nothing and pass.
    ASSERT_GE(languages.size(), 2u);
    // The first language is the reference for the rest; if each equals it, they also equal one
    // another.
    const MasterDb first(languageFile(languages[0], "DB/master.db"));
    for (size_t k = 1; k < languages.size(); ++k) {
        const MasterDb other(languageFile(languages[k], "DB/master.db"));
        // A database that did not open returns no rows, so two of them would look identical.
        ASSERT_TRUE(first.isOpen() && other.isOpen());
        for (const char* sql : dumps) {
            const std::vector<Row> expected = first.rows(sql);
            // A statement that fails in both databases would give two equal, empty results;
            // demanding rows from the reference exposes that.
            EXPECT_FALSE(expected.empty()) << sql;
            EXPECT_EQ(other.rows(sql), expected) << languages[k] << " differs from " << languages[0] << ": " << sql;
        }
    }
}

}  // namespace

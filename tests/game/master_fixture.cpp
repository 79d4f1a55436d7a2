/*
 * Builds the SQLite files that tests use as game data, and reads values back out of them. A master
 * database is one script: the schema, then a content script (handwritten or from
 * generatedContent), then the version rows. writeMasterDb joins these and hands them to
 * writeDatabase, which removes the old file and lets runSql execute the whole in one transaction.
 * Each call that touches a file opens and closes its own connection, so nothing is shared between
 * calls. Failures come back as text: the writers return an empty string on success, and
 * queryColumn puts an "error: " entry in its result.
 */
#include "master_fixture.h"

#include <sqlite3.h>

#include <cstdio>

namespace fixture {

// No table has a primary, unique or foreign key, so content may hold duplicates and dangling
// references on purpose, such as the two 'DUP' rows or favourite food 9 in SMALL_CONTENT. The
// content scripts insert by position without naming columns: adding, removing or moving a column
// here means changing those scripts and generatedContent too. The plain "create table" needs a
// database that does not have these tables yet.
const char* const MASTER_SCHEMA = R"sql(
create table character(id integer, name text, profile text, advise_text text, advise_oyaji_text text,
                       ending_id integer, advise_revisit_flag integer, list_order_no integer);
create table appear_comments(character_id integer, comment text);
create table check_comments(character_id integer, comment text);
create table character_favorite_food(id integer, character_id integer, favorite_food_id integer);
create table character_ng_character(id integer, character_id integer, ng_character_id integer);
create table character_ending_flag_character(character_id integer, ending_flag_character_id integer);
create table guchi(id integer, character_id integer, balloon_text text, guchi_title text, balloon_type integer,
                   guchi_type integer, diary_flag integer, guchi_detail text, diary_comment text,
                   need_guchi_id integer, pop_character_id integer, ending_flag integer);
create table guchi_level(guchi_id integer, level integer);
create table food(id integer, name text, detail text, cost_price integer, sell_price integer,
                  release_conditions integer);
create table ending(id integer, text_1 text, text_2 text, main_end integer, bgm_id integer);
create table system(key text, message text);
create table db_version(version integer);
)sql";

// Guests 1 Alice, 2 Bob, 3 Carol, in list order Bob, Alice, Carol; Carol has no comments and
// needs the ending flags of Alice and Bob. Foods 0..4, the first three unlocked from the start.
// Alice's favourites by row id are foods 0, 3 and 9 (no such food).
const char* const SMALL_CONTENT = R"sql(
insert into character values (1, 'Alice', 'profile A', 'advise A', 'oyaji A', 10, 1, 2);
insert into character values (2, 'Bob', 'profile B', 'advise B', 'oyaji B', 20, 0, 1);
insert into character values (3, 'Carol', null, 'advise C', 'oyaji C', 30, 0, 3);
insert into appear_comments values (1, 'hello from Alice'), (2, 'hello from Bob');
insert into check_comments values (1, 'bye from Alice'), (2, 'bye from Bob');
insert into character_favorite_food values (2, 1, 3), (1, 1, 0), (3, 1, 9), (4, 2, 1);
insert into character_ng_character values (2, 3, 1), (1, 1, 2);
insert into character_ending_flag_character values (3, 1), (3, 2);
insert into food values (0, 'daikon', 'radish', 10, 100, 0), (1, 'egg', 'boiled', 20, 200, 0),
                        (2, 'konbu', 'kelp', 30, 300, 0), (3, 'chikuwa', 'tube', 40, 400, 1000),
                        (4, 'tofu', 'fried', 50, 500, 5000);
insert into guchi values (101, 1, 'A first', 'title 101', 1, 1, 0, 'detail 101', 'note 101', -1, -1, 0);
insert into guchi values (102, 1, 'A second', 'title 102', 2, 2, 1, 'detail 102', 'note 102', 101, -1, 0);
insert into guchi values (103, 1, 'A ending', 'title 103', 3, 3, 1, 'detail 103', 'note 103', 102, 2, 1);
insert into guchi values (201, 2, 'B first', 'title 201', 1, 1, 1, null, 'note 201', -1, 1, 0);
insert into guchi values (301, 3, 'C first', 'title 301', 1, 1, 0, 'detail 301', 'note 301', -1, -1, 0);
insert into guchi_level values (101, 3), (101, 1), (101, 2), (102, 1), (201, 2);
insert into ending values (1, 'opening 1', 'opening 2', 1, 5), (2, 'main 1', 'main 2', 2, 6),
                          (10, 'Alice 1', 'Alice 2', 0, 7);
insert into system values ('WELCOM_TEXT', 'welcome'), ('DUP', 'first'), ('DUP', 'second');
)sql";

// Long texts are made line by line: "opening line 1" ... joined by newlines.
const char* const STORY_CONTENT = R"sql(
with recursive n(k) as (select 1 union all select k + 1 from n where k < 40)
insert into system select 'OPENING_TEXT', group_concat('opening line ' || k, char(10)) from n;
with recursive n(k) as (select 1 union all select k + 1 from n where k < 30)
insert into ending select 9, group_concat('closing line ' || k, char(10)), '', 1, 2 from n;
insert into ending values (10, 'main first' || char(10) || 'main second', 'main after' || char(10) || 'main last', 2, 1),
                          (3, 'three first' || char(10) || 'three second', '', 0, 2),
                          (4, 'four first', 'four after', 0, 7);
)sql";

// Guests 1 Alice, 2 Bob, 3 Carol, 4 Dave, in that list order, met by nobody yet. Favourite foods:
// Alice 0, Bob 1, Carol 4, Dave 2; Carol will not sit with Bob. Complaints at every mood 0..3:
// Alice 101, 102 (needs 101 heard), 103 (her ending); Bob 201, 202 (balloon type 6, needs Alice
// seated); Carol 301; Dave 401. Pay factors (guchi_type): 101 0, 102 1, 103 2, others 0.
// Foods as in SMALL_CONTENT (sell prices 100 .. 500).
const char* const GUEST_CONTENT = R"sql(
insert into character values (1, 'Alice', 'profile A', 'advise A', 'oyaji A', 10, 0, 1);
insert into character values (2, 'Bob', 'profile B', 'advise B', 'oyaji B', 20, 0, 2);
insert into character values (3, 'Carol', 'profile C', 'advise C', 'oyaji C', 30, 0, 3);
insert into character values (4, 'Dave', 'profile D', 'advise D', 'oyaji D', 40, 0, 4);
insert into appear_comments values (1, 'hello from Alice'), (2, 'hello from Bob');
insert into check_comments values (1, 'bye from Alice'), (2, 'bye from Bob');
insert into character_favorite_food values (1, 1, 0), (2, 2, 1), (3, 3, 4), (4, 4, 2);
insert into character_ng_character values (1, 3, 2);
insert into food values (0, 'daikon', 'radish', 10, 100, 0), (1, 'egg', 'boiled', 20, 200, 0),
                        (2, 'konbu', 'kelp', 30, 300, 0), (3, 'chikuwa', 'tube', 40, 400, 1000),
                        (4, 'tofu', 'fried', 50, 500, 5000);
insert into guchi values (101, 1, 'A first', 't', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi values (102, 1, 'A second', 't', 2, 1, 0, 'd', 'n', 101, -1, 0);
insert into guchi values (103, 1, 'A ending', 't', 3, 2, 0, 'd', 'n', -1, -1, 1);
insert into guchi values (201, 2, 'B first', 't', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi values (202, 2, 'B with Alice', 't', 6, 0, 0, 'd', 'n', -1, 1, 0);
insert into guchi values (301, 3, 'C first', 't', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi values (401, 4, 'D first', 't', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi_level select id, 0 from guchi;
insert into guchi_level select id, 1 from guchi;
insert into guchi_level select id, 2 from guchi;
insert into guchi_level select id, 3 from guchi;
insert into ending values (1, 'opening 1', 'opening 2', 1, 5), (2, 'main 1', 'main 2', 2, 6);
insert into system values ('WELCOM_TEXT', 'welcome'), ('CHECK_PRE_TEXT', 'that is %d');
)sql";

// Starts from nothing: without the removal, a second write to the same path would run against the
// old tables, and "create table" would fail. The result of the removal is ignored, since a file
// that does not exist yet is the normal case.
std::string writeDatabase(const std::string& path, const std::string& sql) {
    std::remove(path.c_str());
    return runSql(path, sql);
}

// Runs a script against the file at `path`, keeping what is already there, so it can also change a
// database written earlier. SQLite creates a missing file but not a missing folder. The script
// must not contain its own "begin" or "commit", because SQLite does not nest transactions. If one
// statement fails, the whole script is undone: when the third insert is bad, the first two are
// gone as well.
std::string runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        // One transaction: a file of many inserts is then one sync instead of one per insert.
        char* message = nullptr;
        // The chain stops at the first failure, so at most one message is allocated and the commit
        // is reached only after the whole script has succeeded.
        if (sqlite3_exec(db, "begin", nullptr, nullptr, &message) != SQLITE_OK ||
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK ||
            sqlite3_exec(db, "commit", nullptr, nullptr, &message) != SQLITE_OK) {
            // The fallback matters because an empty string means success to the callers.
            error = message ? message : "unknown error";
            sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        }
        // The text was copied into `error` above, so it can be released here; a null message is a
        // no-op.
        sqlite3_free(message);
    }
    // Also needed after a failed open, which usually still leaves a handle holding the error
    // message.
    sqlite3_close(db);
    return error;
}

// The version rows go in after the content, in the order given: {3, 4} adds two rows, and an empty
// list leaves db_version empty. The content has to end with a semicolon, or the first version
// insert would run into its last statement.
std::string writeMasterDb(const std::string& path, const std::string& content, std::vector<int> versions) {
    std::string sql = std::string(MASTER_SCHEMA) + content;
    for (int v : versions) sql += "insert into db_version values (" + std::to_string(v) + ");";
    return writeDatabase(path, sql);
}

// Makes content of any size with predictable ids: foods from 0, guests from 1, complaints from
// guest * 1000. `foods` must be above zero when there are guests, because favourites are picked
// modulo it, and complaintsPerGuest must stay within 1000 to keep complaint ids unique. No ending
// rows are made, although each guest's ending_id is set.
std::string generatedContent(int guests, int complaintsPerGuest, int foods) {
    std::string sql;
    for (int f = 0; f < foods; ++f) {
        std::string id = std::to_string(f);
        // Cost, sell price and release condition follow from the id: food 4 gets 14, 104 and 4000,
        // while foods 0 to 2 have condition 0.
        sql += "insert into food values (" + id + ", 'food " + id + "', 'detail', " + std::to_string(10 + f) + ", " +
               std::to_string(100 + f) + ", " + std::to_string(f < 3 ? 0 : f * 1000) + ");";
    }
    for (int g = 1; g <= guests; ++g) {
        std::string id = std::to_string(g);
        // The guest's id also serves as its ending_id and its place in the list order.
        sql += "insert into character values (" + id + ", 'guest " + id + "', 'profile', 'advise', 'oyaji', " + id +
               ", 0, " + id + ");";
        sql += "insert into appear_comments values (" + id + ", 'hello');";
        sql += "insert into check_comments values (" + id + ", 'bye');";
        // Favourites wrap around the menu: with 5 foods, guest 4 gets food 4, guest 5 food 0 and
        // guest 6 food 1.
        sql += "insert into character_favorite_food values (" + id + ", " + id + ", " + std::to_string(g % foods) + ");";
        for (int k = 0; k < complaintsPerGuest; ++k) {
            // Guest 2's third complaint (k = 2) is 2002. At k = 1000, guest 1 would reach 2000,
            // the first id of guest 2.
            std::string guchi = std::to_string(g * 1000 + k);
            sql += "insert into guchi values (" + guchi + ", " + id +
                   ", 'balloon', 'title', 1, 1, 1, 'detail', 'note', -1, -1, 0);";
            // Two level rows per complaint, for levels 1 and 2 only; GUEST_CONTENT by contrast
            // covers 0 to 3.
            sql += "insert into guchi_level values (" + guchi + ", 1), (" + guchi + ", 2);";
        }
    }
    sql += "insert into system values ('WELCOM_TEXT', 'welcome');";
    return sql;
}

// Returns the first column of each row as text, in the order the query yields them; further
// columns are ignored. Numbers are converted by SQLite, so a sell price of 100 arrives as "100". A
// null becomes "NULL", which looks the same as a stored text of that spelling.
std::vector<std::string> queryColumn(const std::string& path, const std::string& sql) {
    std::vector<std::string> values;
    sqlite3* db = nullptr;
    // Read-only, so a wrong path gives an error entry instead of creating an empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        values.push_back(std::string("error: ") + sqlite3_errmsg(db));
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* statement = nullptr;
    // With no tail pointer passed, only the first statement of `sql` is compiled and run.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        values.push_back(std::string("error: ") + sqlite3_errmsg(db));
    } else {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // Copied at once, because SQLite's pointer is valid only until the next step or
            // finalize.
            values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    // Must come before the close, which refuses to close a connection with an unfinalized
    // statement. After a failed prepare the statement is null, and finalizing that does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

}  // namespace fixture

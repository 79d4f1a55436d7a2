/*
 * Reads SQLite saves into plain text so that tests can compare them with string equality. Queries
 * on a file go through withConnection(), which opens and closes a connection of its own per call,
 * and rowsOf(), which turns rows into lines. Failures come back as text in the same string instead
 * of being thrown, so a caller expecting "ok" or a given dump sees the reason in the mismatch.
 * progress() and lastTime() parse that text back into numbers, where a failure reads as 0.
 */
#include "SaveFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace savefile {

namespace {

// The order is that of the sections in a dump. hostile_files_test.cpp searches for
// "[system]\n[state]" to detect an empty system table, so these two must stay adjacent.
const char* const SAVE_TABLES[] = {"system", "state", "food", "food_stock", "guchi_balloon", "character", "guchi"};

/// Every row of `sql` on `db`, columns separated by '|', one line each; "error: ..." on failure.
std::string rowsOf(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return std::string("error: ") + sqlite3_errmsg(db) + "\n";
    }
    std::string rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            rows += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows += "\n";
    }
    // A step that fails midway keeps the rows already read and adds the error after them.
    if (rc != SQLITE_DONE) rows += std::string("error: ") + sqlite3_errmsg(db) + "\n";
    sqlite3_finalize(statement);
    return rows;
}

/// Runs `read` on a connection to `path` (which must exist); its result.
template <typename Read>
std::string withConnection(const std::string& path, Read read) {
    if (!std::filesystem::exists(path)) return "no file";
    sqlite3* db = nullptr;
    std::string result;
    // Without SQLITE_OPEN_CREATE a missing file is not made. SQLite reads the file lazily, so one
    // that is no database usually opens here and fails in the first query.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        result = read(db);
    }
    // Needed after a failed open too, since SQLite normally hands out a handle even then.
    sqlite3_close_v2(db);
    return result;
}

}  // namespace

std::string integrity(const std::string& path) {
    return withConnection(path, [](sqlite3* db) {
        std::string rows = rowsOf(db, "pragma integrity_check");
        // Drops the last newline so that a whole file gives exactly "ok"; several findings stay on
        // separate lines.
        if (!rows.empty() && rows.back() == '\n') rows.pop_back();
        return rows;
    });
}

/// The save tables of `db` as dump() gives them.
std::string dumpOf(sqlite3* db) {
    // Without this test a file with no tables would give a list of "no such table" errors instead
    // of "".
    if (rowsOf(db, "select name from sqlite_master where name = 'system'").empty()) return std::string();
    std::string text;
    for (const char* table : SAVE_TABLES) {
        const std::string rows = rowsOf(db, std::string("select * from ") + table + " order by rowid");
        text += std::string("[") + table + "]\n" + rows;
    }
    return text;
}

std::string dump(const std::string& path) {
    return withConnection(path, dumpOf);
}

std::string replayed(const std::string& schemaOf, const std::vector<std::string>& statements) {
    const std::string schema = withConnection(schemaOf, [](sqlite3* db) {
        // The added ';' makes the rows one script that sqlite3_exec can run in a single call.
        return rowsOf(db, "select sql || ';' from sqlite_master where type = 'table'");
    });
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    std::string text;
    if (sqlite3_exec(memory, schema.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) text = "schema: " + schema;
    for (const std::string& sql : statements) {
        // An empty `text` means nothing has failed yet: after the first failure the remaining
        // statements are skipped, and so is the dump.
        if (text.empty() && sqlite3_exec(memory, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            text = std::string("cannot replay ") + sql + ": " + sqlite3_errmsg(memory);
        }
    }
    if (text.empty()) text = dumpOf(memory);
    sqlite3_close_v2(memory);
    return text;
}

std::string shape(const std::string& path) {
    return withConnection(path, [](sqlite3* db) {
        std::string text;
        std::string tables = rowsOf(db, "select name from sqlite_master where type = 'table' order by name");
        // Takes one line at a time: in "food\nstate\n" the first `end` is 4, giving "food", and
        // the next `start` is 5.
        for (size_t start = 0, end; (end = tables.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string table = tables.substr(start, end - start);
            // Sorted by name, so tables whose columns were declared in another order still compare
            // equal.
            std::string columns = rowsOf(db, "select name from pragma_table_info('" + table + "') order by name");
            for (char& c : columns) c = c == '\n' ? ' ' : c;
            text += table + ": " + columns + "\n";
        }
        return text;
    });
}

bool Progress::below(const Progress& before) const {
    // A gain in one part does not make up for a loss in another: money from 120 to 90 is below
    // even if `collected` rose.
    return money < before.money || foodLevel < before.foodLevel || guestsMet < before.guestsMet ||
           collected < before.collected;
}

Progress progress(const std::string& path) {
    const std::string row = withConnection(path, [](sqlite3* db) {
        // Subqueries keep this to one row even when a table is empty, that part being NULL. A
        // missing table fails the whole statement, so all four parts read as 0.
        return rowsOf(db, "select (select money from system), (select food_level from system), "
                          "(select count(*) from character where regular >= 0), (select sum(count) from guchi)");
    });
    Progress p;
    long long* parts[] = {&p.money, &p.foodLevel, &p.guestsMet, &p.collected};
    size_t start = 0;
    for (long long* part : parts) {
        *part = std::atoll(row.c_str() + start);   // NULL and errors read as 0
        // With "120|3|5|9\n", `start` goes 0, 4, 6, 8. When no '|' is left, the minimum puts
        // `start` at the end of the text, where atoll reads 0; for an empty row the sum wraps
        // round to 0.
        start = std::min(row.find('|', start), row.size() - 1) + 1;
    }
    return p;
}

double lastTime(const std::string& path) {
    const std::string value =
        withConnection(path, [](sqlite3* db) { return rowsOf(db, "select last_time from system"); });
    return std::atof(value.c_str());
}

int setAside(const std::string& dir) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The dot matters: "user.db" and its own "user.db-wal" are passed over here, while
        // "user.db.1-wal" gets through and is dropped as a companion below.
        if (name.rfind("user.db.", 0) != 0) continue;
        bool companion = false;
        for (const std::string end : {"-wal", "-shm", "-journal"}) {
            companion = companion ||
                        (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0);
        }
        if (!companion) ++n;
    }
    return n;
}

void figure(const char* name, long long count) {
    std::printf("[figure] %s %lld\n", name, count);
    // Flushed at once, so the line is out even if the process dies later.
    std::fflush(stdout);
}

}  // namespace savefile

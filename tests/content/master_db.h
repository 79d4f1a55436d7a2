// Read-only access to the master.db files the content tests build, one per
// language, under CONTENT_TEST_ROOT.
#pragma once

#include <sqlite3.h>

#include <sstream>
#include <string>
#include <vector>

/// The languages with master data ("en", "jp", ...).
inline std::vector<std::string> contentLanguages() {
    std::vector<std::string> languages;
    std::stringstream list(CONTENT_TEST_LANGUAGES);
    for (std::string lang; std::getline(list, lang, ',');) languages.push_back(lang);
    return languages;
}

/// A file of a language folder in the test tree, e.g. languageFile("jp", "DB/master.db").
inline std::string languageFile(const std::string& lang, const std::string& relative) {
    return std::string(CONTENT_TEST_ROOT) + "/localize_" + lang + "/" + relative;
}

using Row = std::vector<std::string>;

class MasterDb {
public:
    explicit MasterDb(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
        }
    }
    ~MasterDb() { sqlite3_close(db); }
    MasterDb(const MasterDb&) = delete;
    MasterDb& operator=(const MasterDb&) = delete;

    bool isOpen() const { return db != nullptr; }

    /// True when `sql` prepares; otherwise `error` says why.
    bool prepares(const std::string& sql, std::string& error) const {
        sqlite3_stmt* statement = nullptr;
        const bool ok = db && sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        if (!ok) error = db ? sqlite3_errmsg(db) : "database not open";
        sqlite3_finalize(statement);
        return ok;
    }

    /// Every row of `sql`, each column as text (NULL as ""); empty when the query fails.
    std::vector<Row> rows(const std::string& sql) const {
        std::vector<Row> result;
        sqlite3_stmt* statement = nullptr;
        if (!db || sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Row row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = sqlite3_column_text(statement, column);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            result.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return result;
    }

    /// The first column of every row of `sql`, as integers.
    std::vector<int> ints(const std::string& sql) const {
        std::vector<int> result;
        for (const Row& row : rows(sql)) result.push_back(row.empty() || row[0].empty() ? 0 : std::stoi(row[0]));
        return result;
    }

    /// The integer in the first column of the first row of `sql`; -1 when there is none.
    int integer(const std::string& sql) const {
        const std::vector<int> values = ints(sql);
        return values.empty() ? -1 : values.front();
    }

private:
    sqlite3* db = nullptr;
};

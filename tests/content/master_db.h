// Read-only access to the master.db files of every language's asset tree,
// listed in CONTENT_TEST_TREES as "en=DIR,jp=DIR".
#pragma once

#include <sqlite3.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

/// Each language with master data ("en", "jp", ...) and the root of its asset tree.
inline std::vector<std::pair<std::string, std::string>> contentTrees() {
    std::vector<std::pair<std::string, std::string>> trees;
    std::stringstream list(CONTENT_TEST_TREES);
    for (std::string entry; std::getline(list, entry, ',');) {
        const size_t equals = entry.find('=');
        trees.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return trees;
}

/// The languages with master data ("en", "jp", ...).
inline std::vector<std::string> contentLanguages() {
    std::vector<std::string> languages;
    for (const auto& tree : contentTrees()) languages.push_back(tree.first);
    return languages;
}

/// A file of a language folder in that language's tree, e.g. languageFile("jp", "DB/master.db");
/// empty for a language without a tree.
inline std::string languageFile(const std::string& lang, const std::string& relative) {
    for (const auto& [name, root] : contentTrees()) {
        if (name == lang) return root + "/localize_" + lang + "/" + relative;
    }
    return "";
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

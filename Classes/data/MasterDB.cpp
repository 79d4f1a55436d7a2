/*
 * Opens the language's working copy of the content database read-only, then decides whether it can
 * stay. The constructor sets name, version, shipped path and open flags before connectDatabase,
 * and only then runs unusableReason on the open connection; a non-empty reason leads to a fresh
 * copy. The comparison covers table and column names, not rows or column types.
 */
#include "data/MasterDB.h"

#include "data/SqlStatement.h"

#include "platform/AssetNames.h"
#include "platform/Util.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <map>
#include <set>

namespace {

constexpr int MASTER_VERSION = 4;

/// The column names of every table of `db`; empty when it cannot be read.
std::map<std::string, std::set<std::string>> tableColumns(sqlite3* db) {
    std::map<std::string, std::set<std::string>> tables;
    for (SqlStatement names(db, "select name from sqlite_master where type = 'table'"); names.step();) {
        tables[names.columnText(0)];
    }
    for (auto& [table, columns] : tables) {
        for (SqlStatement info(db, "pragma table_info(\"" + table + "\")"); info.step();) {
            columns.insert(info.columnText(1));
        }
    }
    return tables;
}

/// "" when `db` passes SQLite's quick check, else what it found.
std::string damage(sqlite3* db) {
    // The argument 1 stops the check at its first finding, so one row tells all. A file that is no
    // database gives no row, and the error message becomes the reason.
    SqlStatement check(db, "pragma quick_check(1)");
    if (!check.step()) return sqlite3_errmsg(db);
    return check.columnText(0) == "ok" ? "" : check.columnText(0);
}

}  // namespace

MasterDB::MasterDB() : language(corva::Util::getLocalizeStr()) {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = asset_names::masterDatabase(asset_names::languageFolder(language));
    openFlags = SQLITE_OPEN_READONLY;   // the game never writes its content
    connectDatabase();
    const std::string reason = unusableReason();
    if (!reason.empty()) {
        engine::log("MasterDB: the working copy cannot serve as content (%s); copying the shipped file again",
                    reason.c_str());
        createDatabase(dbPath);
    }
}

std::string MasterDB::unusableReason() {
    const std::string shipped = engine::FileUtils::getInstance()->fullPathForFilename(baseDbFile);
    if (shipped.empty() || !db) return "";
    sqlite3* original = nullptr;
    std::map<std::string, std::set<std::string>> wanted;
    // SQLite opens a file lazily, so a foreign file may open without error and is turned down only
    // by the check.
    if (sqlite3_open_v2(shipped.c_str(), &original, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        damage(original).empty()) {
        wanted = tableColumns(original);
    }
    // A failed open can still leave a handle to release; closing null does nothing.
    sqlite3_close_v2(original);
    if (wanted.empty()) return "";
    if (std::string found = damage(db); !found.empty()) return found;
    const auto present = tableColumns(db);
    // The comparison runs one way: tables or columns found only in the working copy are accepted.
    for (const auto& [table, columns] : wanted) {
        auto copy = present.find(table);
        if (copy == present.end()) return "no table " + table;
        for (const std::string& column : columns) {
            if (!copy->second.count(column)) return "no column " + table + "." + column;
        }
    }
    return "";
}

bool MasterDB::fitsProcess() {
    return corva::Util::getLocalizeStr() == language;
}

std::string MasterDB::getDatabasePath() {
    engine::log("MasterDB:getDatabasePath");
    return DBHelper::getDatabasePath();
}

int MasterDB::updateDatabase(int) {
    createDatabase(getDatabasePath());
    return 0;
}

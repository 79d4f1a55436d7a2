#include "data/MasterDB.h"

#include "data/DbSession.h"
#include "data/ErrorBox.h"
#include "data/SetAside.h"
#include "data/SqlStatement.h"
#include "data/UserDB.h"

#include "platform/AssetNames.h"
#include "platform/Util.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int MASTER_VERSION = 4;

/// Table name -> its column names.
using Tables = std::map<std::string, std::set<std::string>>;

/// The column names of every table of `db`; empty when it cannot be read.
Tables tableColumns(sqlite3* db) {
    Tables tables;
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

/// Why `db` cannot serve as content: SQLite's quick check finds damage, it holds no table, or it
/// lacks a table or column of `wanted`; "" when it can.
std::string unusable(sqlite3* db, const Tables& wanted) {
    if (!db) return "not open";
    SqlStatement check(db, "pragma quick_check(1)");
    if (!check.step()) return sqlite3_errmsg(db);
    if (check.columnText(0) != "ok") return check.columnText(0);
    const Tables present = tableColumns(db);
    if (present.empty()) return "no tables";
    for (const auto& [table, columns] : wanted) {
        auto copy = present.find(table);
        if (copy == present.end()) return "no table " + table;
        for (const std::string& column : columns) {
            if (!copy->second.count(column)) return "no column " + table + "." + column;
        }
    }
    return "";
}

/// The tables of the shipped file's `bytes` (read through the file device: on a phone it cannot
/// be opened by path); why they cannot serve as content, or "" when they can. SQLite reads them
/// in memory, in place: nothing is written, so the check works on a full disk too.
std::string readShipped(std::vector<unsigned char>& bytes, Tables& tables) {
    if (bytes.empty()) return "missing or unreadable";
    sqlite3* original = nullptr;
    std::string problem;
    if (sqlite3_open_v2(":memory:", &original, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_deserialize(original, "main", bytes.data(), sqlite3_int64(bytes.size()),
                            sqlite3_int64(bytes.size()), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
        problem = sqlite3_errmsg(original);
    } else {
        problem = unusable(original, {});
    }
    if (problem.empty()) tables = tableColumns(original);
    sqlite3_close_v2(original);
    return problem;
}

/// Moves what stands in the working copy's place and is no file (a directory) aside, so that
/// the copy can be made there.
void clearPlaceOf(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    const std::string aside = SetAside::move(path, "not-a-file");
    if (!aside.empty()) {
        engine::logWarning("MasterDB: %s is not a file; moved it to %s", path.c_str(), aside.c_str());
    }
}

/// The game cannot be played without its content: a stall without guests or foods would drop
/// the seated guests from the save. The save is kept as it is, the player is told, and the app
/// ends with a failure status.
void endWithoutContent(const std::string& why) {
    engine::logError("MasterDB: %s; the game cannot go on", why.c_str());
    engine::Scheduler::performFunctionInMainThread([] {
        DbSession<UserDB> save;
        save.connection().keepReadOnly("the game's content cannot be read");
    });
    ErrorBox::showOnMainThread(why + "\nReinstalling the game repairs it.", true);
}

}  // namespace

MasterDB::MasterDB() : language(corva::Util::getLocalizeStr()) {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = asset_names::masterDatabase(asset_names::languageFolder(language));
    openFlags = SQLITE_OPEN_READONLY;   // the game never writes its content
    clearPlaceOf(DBHelper::getDatabasePath());
    connectDatabase();
    std::vector<unsigned char> shipped = engine::FileUtils::getInstance()->getDataFromFile(baseDbFile);
    Tables wanted;
    const std::string shippedProblem = readShipped(shipped, wanted);
    std::string reason = unusable(db, wanted);
    if (!reason.empty() && shippedProblem.empty()) {
        engine::logWarning("MasterDB: the working copy cannot serve as content (%s); copying the shipped file again",
                           reason.c_str());
        writeWorkingFile(shipped, dbPath);
        reason = unusable(db, wanted);
    } else if (reason.empty() && !shippedProblem.empty()) {
        engine::logWarning("MasterDB: the shipped file %s cannot serve to check the working copy (%s); the copy, "
                           "sound on its own, is kept",
                           baseDbFile.c_str(), shippedProblem.c_str());
    }
    // A working copy that serves stays, whatever became of the shipped file.
    if (reason.empty()) return;
    if (!shippedProblem.empty()) {
        endWithoutContent("cannot read the game's content " + baseDbFile + ": " + shippedProblem);
    } else {
        endWithoutContent("cannot make the game's content in " + dbPath + ": " + reason);
    }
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

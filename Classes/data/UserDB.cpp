#include "data/UserDB.h"

#include "data/ErrorBox.h"
#include "data/SaveFileAccess.h"
#include "data/SaveLogCheck.h"
#include "data/SetAside.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

constexpr int USER_VERSION = 1;
/// Log pages after which a commit folds the log back into the file: about one whole save of the
/// game's content (48 KB in 4 KB pages), where SQLite's default waits for 1,000 pages (4 MB).
constexpr int CHECKPOINT_PAGES = 12;

/// `path` as an SQLite URI that opens the file read-only and leaves its companion files alone.
std::string untouchedUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

/// True for results that say the file's bytes cannot be used as a database (not one, damaged,
/// a format this SQLite does not support), as opposed to a failure of the disk, the memory or
/// the permissions, which says nothing about the file.
bool fileUnusable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR: return true;   // e.g. "unsupported file format", a schema that does not parse
        default: return false;
    }
}

/// Why SQLite cannot read the file at `path`, or "" when it can (or cannot tell). The file alone
/// is checked: a read-write probe would roll back or delete a journal or WAL file that does
/// not fit, and those must go aside with the file.
std::string unreadableReason(const std::string& path) {
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(untouchedUri(path).c_str(), &probe, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string reason;
    if (rc != SQLITE_OK) {
        if (fileUnusable(rc)) reason = sqlite3_errstr(rc);
    } else {
        SqlStatement check(probe, "pragma quick_check(1)");
        if (check.step()) {
            if (check.columnText(0) != "ok") reason = check.columnText(0);
        } else if (fileUnusable(sqlite3_errcode(probe))) {
            reason = check.errorMessage();
        }
    }
    sqlite3_close_v2(probe);
    return reason;
}

/// Moves the file at `path` and its journal aside (SetAside); logs what it did and why.
bool moveAside(const std::string& path, const char* label, const std::string& reason) {
    auto* files = engine::FileUtils::getInstance();
    const std::string aside = SetAside::move(path, label);
    if (aside.empty()) {
        engine::logError("UserDB: %s is %s (%s) and could not be moved aside", path.c_str(), label, reason.c_str());
        return false;
    }
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        if (files->isFileAtPath(path + companion)) files->renameFile(path + companion, aside + companion);
    }
    engine::logError("UserDB: %s is %s (%s); moved it to %s and starting a new save", path.c_str(), label,
                     reason.c_str(), aside.c_str());
    return true;
}

/// A new save's identity, never 0 (no identity). From the engine's random source, so that a
/// recorded session played back on a fresh save writes the same file.
int32_t newSaveIdentity() {
    return engine::randomInt(1, INT32_MAX);
}

/// The save tables after "db_version", in the order they are made.
const struct SaveTable {
    const char* name;
    const char* create;
} SAVE_TABLES[] = {
    {"system", "create table system(init int, day int, money int, food_balance real, food_level int, last_time real, "
               "end int);"},
    {"state", "create table state(character_id int, status int, guchi_quantity_count int, guchi_pop_count int, "
              "guest_state_time real, guest_interval real, guest_charge int);"},
    {"guchi", "create table guchi(id int primary key, count int, detail_opened_flag int, oyaji_opened_flag int);"},
    {"guchi_balloon", "create table guchi_balloon(guchi_id int, state_num int, time_count real);"},
    {"food", "create table food(id int primary key, unlock_flag int);"},
    {"food_stock", "create table food_stock(id int);"},
    {"character", "create table character(id int primary key, regular int, profile_opend_flag int, ending_flag int);"},
};

/// "type:name type, ..." of the object `name` in `db`; "" when there is none. `name` is one of
/// the save's own table names.
std::string shapeOf(sqlite3* db, const std::string& name) {
    std::string shape;
    SqlStatement type(db, "select type from sqlite_master where name = '" + name + "'");
    if (!type.step()) return shape;
    shape = type.columnText(0) + ":";
    for (SqlStatement columns(db, "pragma table_info(" + name + ")"); columns.step();) {
        shape += columns.columnText(1) + " " + columns.columnText(2) + ",";
    }
    return shape;
}

/// True when `db` holds every save table with the columns a new save gets.
bool holdsSaveTables(sqlite3* db) {
    sqlite3* fresh = nullptr;
    bool same = sqlite3_open(":memory:", &fresh) == SQLITE_OK;
    for (const SaveTable& table : SAVE_TABLES) {
        same = same && sqlite3_exec(fresh, table.create, nullptr, nullptr, nullptr) == SQLITE_OK &&
               shapeOf(db, table.name) == shapeOf(fresh, table.name);
    }
    sqlite3_close_v2(fresh);
    return same;
}

}  // namespace

std::vector<std::string> UserDB::saveTableNames() {
    std::vector<std::string> names;
    for (const SaveTable& table : SAVE_TABLES) names.push_back(table.name);
    return names;
}

UserDB::UserDB() {
    dbName = "user.db";
    version = USER_VERSION;
    baseDbFile = "user.db";
    const std::string path = getDatabasePath();
    const std::string notWritable = SaveFileAccess::whyNotWritable(path);
    if (!notWritable.empty()) {
        openReadOnly(path, notWritable);
        return;
    }
    setAsideIfUnreadable(path);
    setAsideForeignLog(path);
    connectDatabase();
    useSaveJournal();
}

bool UserDB::outOfSpace(int rc) const {
    return (rc & 0xff) == SQLITE_FULL || ((rc & 0xff) == SQLITE_IOERR && sqlite3_system_errno(db) == ENOSPC);
}

bool UserDB::makeRoom() {
    int logFrames = -1;   // stays -1 when the file has no log
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, nullptr);
    if (rc != SQLITE_OK) engine::logWarning("UserDB: cannot fold the log back into the save: %s", sqlite3_errmsg(db));
    return rc == SQLITE_OK && logFrames >= 0;
}

void UserDB::openReadOnly(const std::string& path, const std::string& why) {
    readOnly = why;
    dbPath = path;
    // Immutable: no journal, log or lock is looked for, so a file beside which nothing can be
    // made still opens; nothing writes to it meanwhile, as no save is written.
    openFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    std::error_code error;
    const bool saveToPlay = std::filesystem::is_regular_file(path, error) &&
                            openDatabase(untouchedUri(path)) == SQLITE_OK && holdsSchema();
    if (saveToPlay) {
        engine::logError("UserDB: %s; playing from the save without saving", why.c_str());
        ErrorBox::showOnMainThread(why + "\nThe game goes on from the save, but nothing will be saved.", false);
    } else {
        engine::logError("UserDB: %s; there is no save to play from", why.c_str());
        tablesMade = false;   // the next session looks again, in case the cause is gone
        ErrorBox::showOnMainThread(why, true);
    }
}

void UserDB::keepReadOnly(const std::string& why) {
    engine::logError("UserDB: %s; no save is written from now on", why.c_str());
    readOnly = why;
}

void UserDB::useSaveJournal() {
    if (!readOnly.empty()) return;
    commitsSynced = true;
    // WAL keeps the file readable by builds that never set it (SQLite reads the mode from the
    // file); the rollback journal stays when the file system cannot share memory for it.
    SqlStatement mode(db, "pragma journal_mode = wal");
    if (!mode.step() || mode.columnText(0) != "wal") engine::log("UserDB: the save stays on the rollback journal");
    sqlite3_exec(db, "pragma synchronous = full", nullptr, nullptr, nullptr);
    sqlite3_exec(db, SqlText::format("pragma wal_autocheckpoint = %d", CHECKPOINT_PAGES).c_str(), nullptr, nullptr,
                 nullptr);
}

SaveStatements& UserDB::saveStatements() {
    if (!statements) {
        SqlStatement stored(db, "pragma application_id");
        const int32_t identity = stored.step() ? int32_t(stored.columnInt64(0)) : 0;
        // A save made before saves had identities gets one with its next commit.
        statements = std::make_unique<SaveStatements>(db, identity != 0 ? identity : newSaveIdentity());
    }
    return *statements;
}

void UserDB::syncCommits(bool synced) {
    if (synced == commitsSynced) return;
    sqlite3_exec(db, synced ? "pragma synchronous = full" : "pragma synchronous = normal", nullptr, nullptr, nullptr);
    commitsSynced = synced;
}

int UserDB::closeDatabase() {
    statements.reset();
    return DBSingleton<UserDB>::closeDatabase();
}

int UserDB::updateDatabase(int oldVersion) {
    engine::log("UserDB::updateDatabase ver=%d", oldVersion);
    if (oldVersion > 0) return 0;
    // A lost, unreadable or negative version on a file whose save tables are all there as made:
    // the progress is kept and only the row is written again.
    if (holdsSaveTables(db) && restoreVersionRow()) return 0;
    createTables();
    return 0;
}

bool UserDB::restoreVersionRow() {
    // The version's table holds nothing else: one of another shape (other columns, a view) is
    // made again as the save's own.
    const std::string kind = shapeOf(db, "db_version");
    std::string clear;
    if (kind.rfind("table:", 0) == 0) {
        clear = "drop table db_version;";
    } else if (kind.rfind("view:", 0) == 0) {
        clear = "drop view db_version;";
    } else if (!kind.empty()) {
        return false;   // an index or a trigger of that name
    }
    clear += "create table db_version(version int);";
    transactionBegin();
    if (sqlite3_exec(db, clear.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, versionRow().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
        transactionCommit() == SQLITE_OK) {
        engine::logWarning(
            "UserDB: the save's version row was lost or unreadable; wrote version %d again and kept the save", version);
        return true;
    }
    engine::logWarning("UserDB: cannot write the save's version row: %s", sqlite3_errmsg(db));
    transactionRollback();
    return false;
}

std::string UserDB::versionRow() const {
    return SqlText::format("insert into db_version (version) values(%d);", version);
}

void UserDB::createTables() {
    std::vector<std::string> statements = {"create table db_version(version int);", versionRow(),
                                           "pragma application_id = " + std::to_string(newSaveIdentity())};
    for (const SaveTable& table : SAVE_TABLES) statements.push_back(table.create);
    // All or nothing: a schema left half made (the disk full, the app killed) would carry
    // version 1, never be completed, and make every later save fail.
    transactionBegin();
    std::string firstError;
    bool noRoom = false;   // the first failure was the disk's
    for (const std::string& sql : statements) {
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) continue;
        engine::logError("UserDB: failed to create table");
        engine::logError("%s", sqlite3_errmsg(db));
        if (firstError.empty()) {   // the remaining statements are still tried
            firstError = sqlite3_errmsg(db);
            noRoom = outOfSpace(rc);
        }
    }
    if (firstError.empty()) {
        const int rc = transactionCommit();
        if (rc != SQLITE_OK) {
            engine::logError("UserDB: failed to create table");
            engine::logError("%s", sqlite3_errmsg(db));
            firstError = sqlite3_errmsg(db);
            noRoom = outOfSpace(rc);
        }
    }
    if (!firstError.empty()) {
        transactionRollback();   // version 0 again: the next connection tries anew
        // A full disk (the version read fails too when the log's shared memory cannot be made)
        // says nothing about the file: it is played from as it is, and nothing is saved.
        if (noRoom) {
            openReadOnly(dbPath, SaveFileAccess::cannotWrite(dbPath, std::strerror(ENOSPC)));
            return;
        }
        // Tables in the way (a lost or changed version row, a foreign file) would fail the
        // same way at every start: such a file is kept aside and the save starts anew.
        if (holdsSchema() && startNewFile("its save tables cannot be made: " + firstError)) return;
        tablesMade = false;
        // One box for the whole schema rather than one per failing statement.
        ErrorBox::showOnMainThread(
            "データベースの作成に失敗しました。\ncannot make the save in " + dbPath + ": " + firstError, true);
    }
}

bool UserDB::startNewFile(const std::string& why) {
    statements.reset();
    DBHelper::closeDatabase();   // the singleton stays; only its file changes
    const bool moved = moveAside(dbPath, "unusable", why);
    if (moved) {
        connectDatabase();
    } else {
        openDatabase(dbPath);
    }
    useSaveJournal();
    return moved;
}

void UserDB::setAsideIfUnreadable(const std::string& path) {
    if (!engine::FileUtils::getInstance()->isFileAtPath(path)) return;
    std::string reason = unreadableReason(path);
    if (!reason.empty()) moveAside(path, "unreadable", reason);
}

void UserDB::setAsideForeignLog(const std::string& path) {
    const std::string log = path + "-wal";
    const std::string reason = SaveLogCheck::whyForeign(path, log);
    if (reason.empty()) return;
    const std::string aside = SetAside::move(log, "foreign");
    if (aside.empty()) {
        engine::logWarning("UserDB: %s does not belong to the save (%s) and could not be moved aside", log.c_str(),
                           reason.c_str());
        return;
    }
    // The index of the log that went; made anew from the file for the next log.
    auto* files = engine::FileUtils::getInstance();
    if (files->isFileAtPath(path + "-shm")) files->removeFile(path + "-shm");
    engine::logWarning("UserDB: %s does not belong to the save (%s); moved it to %s, the save goes on without it",
                       log.c_str(), reason.c_str(), aside.c_str());
}

bool UserDB::holdsSchema() {
    SqlStatement objects(db, "select count(*) from sqlite_master");
    return objects.step() && objects.columnInt(0) > 0;
}

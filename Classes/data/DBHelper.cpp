#include "data/DBHelper.h"

#include "data/SqlStatement.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <mutex>
#include <vector>

void DBHelper::configureSqlite() {
    // Once: SQLite's configuration must not run beside other threads' SQLite calls.
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

DBHelper::~DBHelper() {
    sqlite3_close_v2(db);
}

int DBHelper::connectDatabase() {
    engine::log("DBHelper: db_name=%s, base_db_file=%s", dbName.c_str(), baseDbFile.c_str());
    dbPath = getDatabasePath();
    // The working file is looked for where it is, not through the asset search paths.
    if (!engine::FileUtils::getInstance()->isFileAtPath(dbPath)) {
        createDatabase(dbPath);
    } else {
        openDatabase(dbPath);
    }
    return checkDatabaseVersion();
}

int DBHelper::openDatabase(const std::string& path) {
    engine::log("DBHelper: openDatabase");
    DBHelper::closeDatabase();   // not the subclasses' override, which forgets the singleton
    int rc = sqlite3_open_v2(path.c_str(), &db, openFlags, nullptr);
    if (rc != SQLITE_OK) engine::logError("DBHelper: cannot open %s: %s", path.c_str(), sqlite3_errstr(rc));
    return rc;
}

void DBHelper::createDatabase(const std::string& path) {
    engine::log("DBHelper: createDatabase");
    auto* files = engine::FileUtils::getInstance();
    // The asset is named, never its resolved path: that is the device's own name for it
    // (relative to the resource root, or inside a package) and would be looked up again.
    if (!files->isFileExist(baseDbFile)) {
        engine::log("DBHelper: no asset %s, the database starts empty", baseDbFile.c_str());
        openDatabase(path);   // a writable connection makes the file; a read-only one finds none
        return;
    }
    writeWorkingFile(files->getDataFromFile(baseDbFile), path);
}

void DBHelper::writeWorkingFile(const std::vector<unsigned char>& bytes, const std::string& path) {
    auto* files = engine::FileUtils::getInstance();
    // The file is replaced atomically (a synced temporary file renamed over it), so a failed
    // copy leaves the old file whole and a connection still open on it stays usable.
    const bool written = !bytes.empty() && files->writeDataToFile(bytes, path);
    if (written) {
        openDatabase(path);
        return;
    }
    const char* kept = files->isFileAtPath(path) ? "the old working copy is kept" : "there is no working copy";
    if (bytes.empty()) {
        engine::logError("DBHelper: nothing could be read from %s to copy to %s; %s", baseDbFile.c_str(),
                         path.c_str(), kept);
    } else {
        engine::logError("can not create file %s; %s", path.c_str(), kept);
    }
}

std::string DBHelper::getDatabasePath() {
    return engine::FileUtils::getInstance()->getWritablePath() + dbName;
}

int DBHelper::getDatabaseVersion() {
    int stored = 0;
    for (SqlStatement rows(db, "select * from db_version"); rows.step();) stored = rows.columnInt(0);
    engine::log("DB VERSION: %d", stored);
    return stored;
}

int DBHelper::checkDatabaseVersion() {
    int stored = getDatabaseVersion();
    if (version > stored) return updateDatabase(stored);
    return 0;
}

int DBHelper::updateDatabase(int) {
    return 0;
}

int DBHelper::closeDatabase() {
    // Statements are finalized by their owners; close_v2 also copes with a straggler.
    int rc = sqlite3_close_v2(db);
    db = nullptr;
    return rc;
}

int DBHelper::transactionBegin() {
    return sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
}

int DBHelper::transactionCommit() {
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

int DBHelper::transactionRollback() {
    return sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

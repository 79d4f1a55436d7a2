// Base of the two database singletons: finds or creates the working file in
// the writable directory, opens it, upgrades it when its stored version is
// below the expected one, wraps transactions and closes the connection. Each
// singleton keeps its connection for the process (one per file).
//
// Threads: the main thread and the save writer both reach the databases.
// Each database has a lock of its own (DBSingleton::lockAccess), and every
// data-access operation is one DbSession, which holds it throughout: the
// statements on one connection run one at a time, none runs on a connection
// another thread is opening or closing, and no two saves overlap. A content
// read never waits for a save. No code holds both locks at once.
#pragma once

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <vector>

class DBHelper {
public:
    /// Turns SQLite's memory statistics off for the process; their one process-wide mutex, taken
    /// on every allocation, would make the two databases' threads wait for each other after all.
    /// The first connection of the game calls it; call it earlier when the process opens SQLite
    /// files of its own first (after that SQLite refuses, and nothing changes).
    static void configureSqlite();

    virtual ~DBHelper();
    DBHelper(const DBHelper&) = delete;
    DBHelper& operator=(const DBHelper&) = delete;

    /// Opens the working file (creating it first when missing), then checks its version.
    int connectDatabase();
    /// Opens `path` into `db` with `openFlags`, closing a connection already open; the SQLite result code.
    int openDatabase(const std::string& path);
    /// Writes the working file at `path` from the asset `baseDbFile`, read through the file
    /// device, and opens it; with no such asset, opens `path` as it is (an empty database).
    virtual void createDatabase(const std::string& path);
    /// Replaces the working file at `path` with `bytes` and opens it; when nothing was read or
    /// the write fails, logs it and leaves the old file (and connection) as they were.
    void writeWorkingFile(const std::vector<unsigned char>& bytes, const std::string& path);
    /// The writable directory followed by `dbName`.
    virtual std::string getDatabasePath();
    /// Column 0 of the last row of "db_version"; 0 when there is none.
    int getDatabaseVersion();
    /// Runs updateDatabase when the stored version is below `version`; its result, else 0.
    int checkDatabaseVersion();
    /// Upgrade hook, called with the stored version; the base does nothing.
    virtual int updateDatabase(int oldVersion);
    /// Closes the connection; the SQLite result code.
    virtual int closeDatabase();
    /// False when the connection no longer fits the process (the base: never); the next
    /// getInstance connects anew.
    virtual bool fitsProcess() { return true; }
    /// The raw connection for the data-access classes (null when opening failed).
    sqlite3* getDB() { return db; }

    int transactionBegin();
    int transactionCommit();
    int transactionRollback();

protected:
    DBHelper() { configureSqlite(); }

    sqlite3* db = nullptr;
    std::string dbName;       // working file name, relative to the writable directory
    int version = 0;          // the version the code expects
    std::string baseDbFile;   // asset that createDatabase copies
    std::string dbPath;       // full path of the working file, set by connectDatabase
    int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
};

/// The lazily made, connected singleton of one database file:
/// `class MasterDB : public DBSingleton<MasterDB>` (with DBSingleton<MasterDB> a friend).
template <typename Database>
class DBSingleton : public DBHelper {
public:
    /// The lock of this database (recursive); hold it for a whole data-access operation, and
    /// never together with the other database's.
    static std::unique_lock<std::recursive_mutex> lockAccess() {
        // Never destroyed, so it outlives every static that is torn down at exit.
        static auto* access = new std::recursive_mutex();
        return std::unique_lock<std::recursive_mutex>(*access);
    }
    /// The live connection, or a new one (connected and version-checked) when there is none or
    /// it no longer fits the process. Hold lockAccess().
    static Database* getInstance() {
        auto lock = lockAccess();
        if (instance && !instance->fitsProcess()) instance->closeDatabase();
        if (!instance) instance = new Database();
        return instance;
    }
    /// Closes the live connection, if there is one.
    static void closeIfOpen() {
        auto lock = lockAccess();
        if (instance) instance->closeDatabase();
    }
    /// Closes the connection and deletes the singleton; the next getInstance reconnects.
    int closeDatabase() override {
        auto lock = lockAccess();
        int rc = DBHelper::closeDatabase();
        instance = nullptr;
        delete this;
        return rc;
    }

protected:
    DBSingleton() = default;

private:
    inline static Database* instance = nullptr;   // guarded by this database's lockAccess()
};

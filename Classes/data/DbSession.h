// One piece of database work: holds the lock of `Database` and gets the connection
// of `Database` (MasterDB or UserDB), connecting when there is none. The
// connection stays open for the next session. Declare statements after the
// session so that they are finalized while the lock is held:
//
//     DbSession<MasterDB> session;
//     SqlStatement row(session.db(), "select ...");
//     return row.step() ? row.columnInt(0) : 0;
#pragma once

#include "data/DBHelper.h"

#include <mutex>

template <typename Database>
class DbSession {
public:
    DbSession() : lock(Database::lockAccess()), database(Database::getInstance()) {}
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    /// The raw connection (null when opening failed); valid while the session lasts.
    sqlite3* db() const { return database->getDB(); }
    /// The database itself (transactions and the like); valid while the session lasts.
    Database& connection() const { return *database; }

private:
    std::unique_lock<std::recursive_mutex> lock;   // first made, last released
    Database* database;
};

// One piece of database work: holds the database lock, gets the connection of
// `Database` (MasterDB or UserDB; connecting when there is none) and closes it
// when the session ends, unless the session was asked to leave it open for the
// next one. Declare statements after the session so that they are finalized
// before it closes:
//
//     DbSession<MasterDB> session;
//     SqlStatement row(session.db(), "select ...");
//     return row.step() ? row.columnInt(0) : 0;
#pragma once

#include "data/DBHelper.h"

#include <mutex>

/// What a session does with the connection when it ends.
enum class AfterSession { Close, LeaveOpen };

template <typename Database>
class DbSession {
public:
    explicit DbSession(AfterSession after = AfterSession::Close)
        : lock(DBHelper::lockAccess()), database(Database::getInstance()), after(after) {}
    ~DbSession() {
        if (after == AfterSession::Close) database->closeDatabase();
    }
    DbSession(const DbSession&) = delete;
    DbSession& operator=(const DbSession&) = delete;

    /// The raw connection (null when opening failed); valid while the session lasts.
    sqlite3* db() const { return database->getDB(); }
    /// The database itself (transactions and the like); valid while the session lasts.
    Database& connection() const { return *database; }

private:
    std::unique_lock<std::recursive_mutex> lock;   // first made, last released
    Database* database;
    AfterSession after;
};

// The save database "user.db" in the writable directory. No such file ships:
// the first connection writes an empty file, finds version 0 and creates the
// save tables, all or nothing; a file that keeps its save tables but lost its
// version row keeps its progress. A file that is not a readable database, or
// whose tables cannot be made or used, is moved aside (kept beside it under a
// name with the time) and a new one is started.
#pragma once

#include "data/DBHelper.h"

class UserDB : public DBSingleton<UserDB> {
public:
    /// Logs the old version; from version 0 (or below) creates the tables, or, when the file holds
    /// every save table as made, only writes the version row again.
    int updateDatabase(int oldVersion) override;
    /// The save schema in one transaction; on a failure it logs and rolls back. A file that
    /// holds tables of its own is then started anew; on a new file the main thread shows an
    /// error box and ends the app.
    void createTables();
    /// Moves the working file aside (`why` goes into the log line) and connects to a new one
    /// with fresh tables; false, connected to the old file again, when it cannot be moved.
    bool startNewFile(const std::string& why);

private:
    friend class DBSingleton<UserDB>;
    UserDB();
    /// Moves the working file (and its journal) aside when SQLite cannot read it.
    void setAsideIfUnreadable(const std::string& path);
    /// Writes the version row again (making its table when missing); false, rolled back, when
    /// "db_version" is not a table of one column or cannot be written.
    bool restoreVersionRow();
    /// The statement that stores `version` in "db_version".
    std::string versionRow() const;
    /// True when the open file lists any table, view, index or trigger.
    bool holdsSchema();
};

// The save database "user.db" in the writable directory. No such file ships:
// the first connection writes an empty file, finds version 0 and creates the
// save tables, all or nothing; a file that keeps its save tables but lost its
// version row keeps its progress. A file that is not a readable database, or
// whose tables cannot be made or used, is moved aside (kept beside it under a
// name with the time, with its companion files) and a new one is started.
//
// A save that cannot be written where it lives (a read-only directory, a
// directory in the place of the file or of its log) is opened read-only: the
// game plays from it and nothing is saved; with no save to read, the player
// is told what is wrong and where, and the app ends with a failure status.
//
// The connection is kept for the process: the unreadable-file check runs when
// it opens, and the save's statements are prepared once. A write-ahead log
// that is not the file's own (SaveLogCheck) is moved aside before the file
// opens, as SQLite would apply it. The file is in WAL
// mode: a commit appends to "user.db-wal", so a save killed half-way leaves
// the previous save whole, and a commit need not wait for the disk unless the
// caller asks for it. The log is folded back into the file once it holds about
// one whole save, so the saves of a session need the disk's room for a few
// saves, not for a log of megabytes; with no room at all, the save is opened
// read-only as above.
#pragma once

#include "data/DBHelper.h"
#include "data/SaveStatements.h"

#include <memory>
#include <string>
#include <vector>

class UserDB : public DBSingleton<UserDB> {
public:
    /// The save tables (not "db_version"), in the order they are made.
    static std::vector<std::string> saveTableNames();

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
    /// The save's statements on the open file, prepared at the first call after opening.
    SaveStatements& saveStatements();
    /// true: the next commits return once on disk (survive a power loss); false: once handed
    /// to the system (survive the app being killed). Commits start out synced.
    void syncCommits(bool synced);
    /// True when `rc`, a result on this connection, says the disk had no room: SQLITE_FULL, or an
    /// I/O error whose system error is ENOSPC (a sync, the log's shared memory).
    bool outOfSpace(int rc) const;
    /// Folds the log back into the file and empties it, giving its room back to the disk (for a
    /// save that found none); true when it did.
    bool makeRoom();
    /// Why no save may be written on this connection; "" when saves are written.
    const std::string& readOnlyReason() const { return readOnly; }
    /// Refuses every later save on this connection (`why` is logged), so that the file stays as it is.
    void keepReadOnly(const std::string& why);
    /// False once the save tables could not be made (or, read-only, there was no save to play
    /// from): the next session connects and tries again.
    bool fitsProcess() override { return tablesMade; }
    /// Finalizes the save's statements, then closes and forgets the connection.
    int closeDatabase() override;

private:
    friend class DBSingleton<UserDB>;
    UserDB();
    /// WAL, folded back at about a whole save, and synced commits on the open writable connection.
    void useSaveJournal();
    /// Opens the file at `path` read-only, when there is one, for a save that cannot be written
    /// (`why`); tells the player, and ends the app when there is no save to play from.
    void openReadOnly(const std::string& path, const std::string& why);
    /// Moves the working file (and its journal) aside when SQLite cannot read it.
    void setAsideIfUnreadable(const std::string& path);
    /// Moves the log beside the file at `path` aside when it is another save's.
    void setAsideForeignLog(const std::string& path);
    /// Writes the version row again into a table made anew; false, rolled back, when the name
    /// "db_version" belongs to an index or a trigger or the row cannot be written.
    bool restoreVersionRow();
    /// The statement that stores `version` in "db_version".
    std::string versionRow() const;
    /// True when the open file lists any table, view, index or trigger.
    bool holdsSchema();

    std::unique_ptr<SaveStatements> statements;   // on `db`; null until first needed
    bool commitsSynced = true;
    bool tablesMade = true;
    std::string readOnly;   // why saves are refused; "" when they are written
};

// One prepared SQLite statement, finalized when it goes out of scope. A query
// is stepped through its rows; a statement with parameters is bound and run,
// as often as needed (run resets it for the next values).
//
// A statement that does not prepare (missing table, empty or foreign file, no
// connection) yields no rows: the data-access classes then return their empty
// results, and those that must tell an empty table from an unreadable one ask
// failed(). Every failed preparation, read and run is logged with SQLite's
// message, taken at the failure (a later statement on the connection replaces
// it). Finalize every statement before closing its database.
#pragma once

#include <sqlite3.h>

#include <string>

class SqlStatement {
public:
    /// Prepares `sql` on `db` (which may be null).
    SqlStatement(sqlite3* db, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool isPrepared() const { return statement != nullptr; }
    /// True once the preparation, a read or a run failed (not for a run that later worked).
    bool failed() const { return !error.empty(); }
    /// SQLite's message for the last failure; "" while there was none.
    const std::string& errorMessage() const { return error; }
    /// Binds parameter `index` (from 1) for the next run.
    void bind(int index, int value);
    void bindNull(int index);
    /// Binds text; SQLite converts it as it would the same literal for the column's type.
    void bind(int index, const std::string& value);
    /// Runs the statement to its end with the values bound, then resets it; the SQLite result
    /// (SQLITE_DONE on success, the preparation's error when it did not prepare).
    int run();
    /// Moves to the next row; false at the end, when not prepared, or on a read error (logged).
    bool step();
    /// The column as an int; values beyond the int range read as the nearest int.
    int columnInt(int column) const;
    /// The column as a 64-bit integer, for arithmetic that must not overflow an int.
    long long columnInt64(int column) const;
    double columnDouble(int column) const;
    /// The column as UTF-8 text; NULL reads as "".
    std::string columnText(int column) const;

private:
    /// Keeps SQLite's message for the failure `rc` (the connection's, when it has one).
    void keepError(int rc);

    sqlite3* db;
    std::string sql;   // the text as given, for the log lines of a statement that did not prepare
    sqlite3_stmt* statement = nullptr;
    int prepared;      // SQLite result of the preparation
    std::string error;   // SQLite's message at the last failure; "" when none
};

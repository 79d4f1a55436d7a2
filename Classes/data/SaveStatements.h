// The statements of a save, prepared once on the save connection and reused
// by every save: the seven deletions and one insertion per table. The rows
// are those the game has always written (floats with six decimals, flags as
// 0/1), so files stay readable by every build.
#pragma once

#include "data/SqlStatement.h"

#include <sqlite3.h>

#include <array>
#include <string>

class PlayerRecordData;

class SaveStatements {
public:
    /// Prepares the statements on `db`; finalize them (destroy this) before closing it.
    explicit SaveStatements(sqlite3* db);

    /// Replaces the rows of every save table with `record`, in the caller's transaction;
    /// SQLITE_OK, or the result of the first statement that failed (the rest are not run).
    int write(const PlayerRecordData& record);
    /// SQLite's message for the statement that failed the last write; "" after a success.
    const std::string& failure() const { return failureMessage; }

private:
    std::array<SqlStatement, 7> clear;   // "delete from" each save table
    SqlStatement system;
    SqlStatement seat;
    SqlStatement food;
    SqlStatement stock;
    SqlStatement balloon;
    SqlStatement character;
    SqlStatement guchi;
    std::string failureMessage;
};

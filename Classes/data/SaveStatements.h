// The statements of a save, prepared once on the save connection and reused
// by every save: the seven deletions, one insertion per table, and the file's
// identity stamped into the database header (page 1), so that every commit
// in the write-ahead log says which save it is of (SaveLogCheck). The rows
// are those the game has always written (floats with six decimals, flags as
// 0/1), so files stay readable by every build; the columns a later version
// added keep their values (CarriedColumns).
#pragma once

#include "data/CarriedColumns.h"
#include "data/SqlStatement.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerRecordData;

class SaveStatements {
public:
    /// Prepares the statements on `db`, for the save whose identity is `identity` (not 0);
    /// finalize them (destroy this) before closing it.
    SaveStatements(sqlite3* db, int32_t identity);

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
    SqlStatement identity;   // "pragma application_id = ..."
    std::vector<std::unique_ptr<CarriedColumns>> carried;   // one per save table
    std::string failureMessage;
};

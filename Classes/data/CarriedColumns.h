// The columns of one save table that this build does not know, as a later
// version's save holds them. A save rewrites its tables (every row deleted,
// then written again), so their values are kept from the rows before the
// rewrite and put back into the rows written: by id, or by position in the
// tables whose rows have none. A table of this build's own shape carries
// nothing, and its saves run no statement more.
#pragma once

#include "data/SqlStatement.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

class CarriedColumns {
public:
    /// Looks for columns of `table` in `db` other than `known` (this build's); `byId`: rows are
    /// matched by their "id", else by position. Finalize (destroy) before closing `db`.
    CarriedColumns(sqlite3* db, const std::string& table, const std::vector<std::string>& known, bool byId);
    CarriedColumns(const CarriedColumns&) = delete;
    CarriedColumns& operator=(const CarriedColumns&) = delete;

    /// Statements to run before the table's rows are deleted (they keep the values); none when
    /// nothing is carried.
    const std::vector<SqlStatement*>& beforeRewrite() const { return before; }
    /// Statements to run once the rows are written again (they put the values back).
    const std::vector<SqlStatement*>& afterRewrite() const { return after; }

private:
    std::vector<std::unique_ptr<SqlStatement>> statements;   // owned; finalized first
    std::vector<SqlStatement*> before;
    std::vector<SqlStatement*> after;
};

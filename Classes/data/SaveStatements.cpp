#include "data/SaveStatements.h"

#include "data/PlayerRecordData.h"
#include "data/SqlText.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

/// The value under `key`, or a default-constructed one (the record itself is left alone).
template <typename Map>
typename Map::mapped_type valueOr0(const Map& map, int key) {
    // Uses find because operator[] would insert the missing key and is not available on a const
    // map.
    auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

/// A time or the pot, stored with six decimals as the save always has.
struct SixDecimals {
    double value;
};

void bindValue(SqlStatement& statement, int index, int value) {
    statement.bind(index, value);
}

/// Bound as the text of its six-decimal literal, the value becomes the same REAL that saves
/// written as SQL text held (NULL for NaN).
void bindValue(SqlStatement& statement, int index, SixDecimals real) {
    if (std::isnan(real.value)) {
        statement.bindNull(index);
    } else {
        statement.bind(index, SqlText::real(real.value));
    }
}

/// Binds `values` to parameters 1, 2, ... of `statement` and runs it; the SQLite result.
template <typename... Values>
int runWith(SqlStatement& statement, const Values&... values) {
    // The fold below runs left to right, so the first value gets parameter 1, the second 2, and so
    // on. Callers must therefore pass values in the column order of the insert; a swap of two ints
    // would go unnoticed.
    int index = 0;
    (bindValue(statement, ++index, values), ...);
    return statement.run();
}

/// Accumulates statement results: the first failure stops the rest and keeps its message.
class FirstFailure {
public:
    /// `run` runs `statement`.
    template <typename Run>
    void operator()(const SqlStatement& statement, Run run) {
        if (rc != SQLITE_OK) return;
        int result = run();
        if (result != SQLITE_DONE && result != SQLITE_OK) {
            rc = result;
            message = statement.errorMessage();
        }
    }
    int result() const { return rc; }
    const std::string& failure() const { return message; }

private:
    int rc = SQLITE_OK;
    std::string message;
};

/// A save table as this build writes it.
struct TableShape {
    const char* name;
    std::vector<std::string> columns;     // written, in the order the insertion binds them
    bool byId;                            // rows told apart by "id"; else by their position
    std::vector<std::string> unwritten;   // the save's own columns that no build writes
};

const TableShape SYSTEM{"system", {"init", "money", "food_balance", "food_level", "last_time", "end"}, false, {"day"}};
const TableShape STATE{"state",
                       {"character_id", "status", "guchi_quantity_count", "guchi_pop_count", "guest_state_time",
                        "guest_interval", "guest_charge"},
                       false,
                       {}};
const TableShape FOOD{"food", {"id", "unlock_flag"}, true, {}};
const TableShape FOOD_STOCK{"food_stock", {"id"}, false, {}};
const TableShape GUCHI_BALLOON{"guchi_balloon", {"guchi_id", "state_num", "time_count"}, false, {}};
const TableShape CHARACTER{"character", {"id", "regular", "profile_opend_flag", "ending_flag"}, true, {}};
const TableShape GUCHI{"guchi", {"id", "count", "detail_opened_flag", "oyaji_opened_flag"}, true, {}};

/// "insert into T ( a, b ) values ( ?, ? ) ;" for `table`.
std::string insertInto(const TableShape& table) {
    std::string columns;
    std::string values;
    for (const std::string& column : table.columns) {
        columns += (columns.empty() ? "" : ", ") + column;
        values += values.empty() ? "?" : ", ?";
    }
    return std::string("insert into ") + table.name + " ( " + columns + " ) values ( " + values + " ) ;";
}

}  // namespace

SaveStatements::SaveStatements(sqlite3* db, int32_t saveIdentity)
    : clear{SqlStatement(db, "delete from character;"), SqlStatement(db, "delete from food;"),
            SqlStatement(db, "delete from food_stock;"), SqlStatement(db, "delete from guchi;"),
            SqlStatement(db, "delete from guchi_balloon;"), SqlStatement(db, "delete from state;"),
            SqlStatement(db, "delete from system;")},
      system(db, insertInto(SYSTEM)),
      seat(db, insertInto(STATE)),
      food(db, insertInto(FOOD)),
      stock(db, insertInto(FOOD_STOCK)),
      balloon(db, insertInto(GUCHI_BALLOON)),
      character(db, insertInto(CHARACTER)),
      guchi(db, insertInto(GUCHI)),
      identity(db, "pragma application_id = " + std::to_string(saveIdentity)) {
    for (const TableShape* table : {&SYSTEM, &STATE, &FOOD, &FOOD_STOCK, &GUCHI_BALLOON, &CHARACTER, &GUCHI}) {
        std::vector<std::string> known = table->columns;
        known.insert(known.end(), table->unwritten.begin(), table->unwritten.end());
        carried.push_back(std::make_unique<CarriedColumns>(db, table->name, known, table->byId));
    }
}

int SaveStatements::write(const PlayerRecordData& r) {
    FirstFailure step;
    for (const auto& table : carried) {
        for (SqlStatement* keep : table->beforeRewrite()) step(*keep, [keep] { return keep->run(); });
    }
    for (SqlStatement& table : clear) step(table, [&] { return table.run(); });
    step(system, [&] {
        return runWith(system, r.init, r.money, SixDecimals{r.foodBalance}, r.foodLevel,
                       SixDecimals{r.lastTime}, r.end ? 1 : 0);
    });
    for (size_t s = 0; s < PlayerRecordData::SEAT_COUNT; ++s) {
        step(seat, [&] {
            return runWith(seat, r.characterId[s], r.status[s], r.guchiQuantityCount[s], r.guchiPopCount[s],
                           SixDecimals{r.guestStateTime[s]}, SixDecimals{r.guestInterval[s]},
                           r.guestCharge[s]);
        });
    }
    for (size_t j = 0; j < r.foodUnlockFlags.size(); ++j) {
        step(food, [&] { return runWith(food, int(j), r.foodUnlockFlags[j] ? 1 : 0); });
    }
    for (int id : r.foodStock) step(stock, [&] { return runWith(stock, id); });
    for (size_t b = 0; b < PlayerRecordData::BALLOON_COUNT; ++b) {
        step(balloon, [&] {
            return runWith(balloon, r.balloonGuchiId[b], r.balloonStateNum[b],
                           SixDecimals{r.balloonTimeCount[b]});
        });
    }
    // Structured bindings are copied into the lambdas: C++17 does not let lambdas capture them.
    for (const auto& [id, regular] : r.regular) {
        step(character, [&, id = id, regular = regular] {
            return runWith(character, id, regular, valueOr0(r.profileOpenedFlag, id) ? 1 : 0,
                           valueOr0(r.endingFlag, id) ? 1 : 0);
        });
    }
    for (const auto& [id, count] : r.guchiCount) {
        step(guchi, [&, id = id, count = count] {
            return runWith(guchi, id, count, valueOr0(r.guchiDetailOpenedFlag, id),
                           valueOr0(r.guchiOyajiOpenedFlag, id));
        });
    }
    for (const auto& table : carried) {
        for (SqlStatement* putBack : table->afterRewrite()) step(*putBack, [putBack] { return putBack->run(); });
    }
    step(identity, [&] { return identity.run(); });
    failureMessage = step.failure();
    return step.result();
}

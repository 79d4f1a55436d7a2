#include "data/UserDbDAO.h"

#include "data/DbSession.h"
#include "data/PlayerRecordData.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"
#include "data/UserDB.h"

#include "engine/Log.h"

#include <string>

namespace {

const char* flagText(bool on) {
    return on ? "1" : "0";
}

/// The value under `key`, or a default-constructed one (the record itself is left alone).
template <typename Map>
typename Map::mapped_type valueOr0(const Map& map, int key) {
    auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

std::string saveScript(const PlayerRecordData& r) {
    std::string sql;
    for (const char* table : {"character", "food", "food_stock", "guchi", "guchi_balloon", "state", "system"}) {
        SqlText::append(sql, "delete from %s;", table);
    }
    SqlText::append(sql,
                    "insert into system ( init, money, food_balance, food_level, last_time, end ) values "
                    "( %d, %d, %f, %d, %f, %d ) ;",
                    r.init, r.money, double(r.foodBalance), r.foodLevel, r.lastTime, r.end ? 1 : 0);
    for (size_t seat = 0; seat < PlayerRecordData::SEAT_COUNT; ++seat) {
        SqlText::append(sql,
                        "insert into state ( character_id, status, guchi_quantity_count, guchi_pop_count, "
                        "guest_state_time, guest_interval, guest_charge ) values ( %d, %d, %d, %d, %f, %f, %d ) ;",
                        r.characterId[seat], r.status[seat], r.guchiQuantityCount[seat], r.guchiPopCount[seat],
                        double(r.guestStateTime[seat]), double(r.guestInterval[seat]), r.guestCharge[seat]);
    }
    for (size_t j = 0; j < r.foodUnlockFlags.size(); ++j) {
        SqlText::append(sql, "insert into food ( id, unlock_flag ) values ( %d, %s ) ;", int(j),
                        flagText(r.foodUnlockFlags[j]));
    }
    for (int food : r.foodStock) SqlText::append(sql, "insert into food_stock ( id ) values ( %d );", food);
    for (size_t slot = 0; slot < PlayerRecordData::BALLOON_COUNT; ++slot) {
        SqlText::append(sql, "insert into guchi_balloon ( guchi_id, state_num, time_count ) values ( %d, %d, %f ) ;",
                        r.balloonGuchiId[slot], r.balloonStateNum[slot], double(r.balloonTimeCount[slot]));
    }
    for (const auto& [id, regular] : r.regular) {
        SqlText::append(sql,
                        "insert into character ( id, regular, profile_opend_flag, ending_flag ) values "
                        "( %d, %d, %s, %s ) ;",
                        id, regular, flagText(valueOr0(r.profileOpenedFlag, id)), flagText(valueOr0(r.endingFlag, id)));
    }
    for (const auto& [id, count] : r.guchiCount) {
        SqlText::append(sql,
                        "insert into guchi ( id, count, detail_opened_flag, oyaji_opened_flag ) values "
                        "( %d, %d, %s, %s ) ;",
                        id, count, std::to_string(valueOr0(r.guchiDetailOpenedFlag, id)).c_str(),
                        std::to_string(valueOr0(r.guchiOyajiOpenedFlag, id)).c_str());
    }
    return sql;
}

/// Runs the save script in one transaction on `user`; the SQLite result (logged when not OK).
int runSaveScript(UserDB& user, const std::string& script) {
    user.transactionBegin();
    char* error = nullptr;
    int rc = sqlite3_exec(user.getDB(), script.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        engine::log("UserDbDAO: %s", error ? error : sqlite3_errmsg(user.getDB()));
    } else {
        rc = user.transactionCommit();
        // A commit that fails (disk full, I/O error) must not be reported as a success.
        if (rc != SQLITE_OK) engine::log("UserDbDAO: commit failed: %s", sqlite3_errmsg(user.getDB()));
    }
    sqlite3_free(error);
    if (rc != SQLITE_OK) user.transactionRollback();
    return rc;
}

/// True for failures that come from the file's tables (missing, views, other columns,
/// triggers, damage) rather than from the disk or the connection.
bool tablesUnusable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_CONSTRAINT:
        case SQLITE_MISMATCH:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return true;
        default: return false;
    }
}

}  // namespace

bool UserDbDAO::isSaveData() {
    DbSession<UserDB> session;
    SqlStatement row(session.db(), "select id from character limit 1;");
    return row.step();
}

void UserDbDAO::load(PlayerRecordData& r) {
    DbSession<UserDB> session;
    sqlite3* db = session.db();
    {
        SqlStatement row(db, "select init, money, food_balance, food_level, last_time, end from system;");
        if (row.step()) {
            r.init = row.columnInt(0);
            r.money = row.columnInt(1);
            r.foodBalance = row.columnFloat(2);
            r.foodLevel = row.columnInt(3);
            r.lastTime = row.columnDouble(4);
            r.end = row.columnInt(5) != 0;
            r.endApplied = r.end;
        }
    }
    {
        SqlStatement rows(db, "select character_id, status, guchi_quantity_count, guchi_pop_count, guest_state_time, "
                              "guest_interval, guest_charge from state;");
        for (size_t seat = 0; seat < PlayerRecordData::SEAT_COUNT && rows.step(); ++seat) {
            r.characterId[seat] = rows.columnInt(0);
            r.status[seat] = rows.columnInt(1);
            r.guchiQuantityCount[seat] = rows.columnInt(2);
            r.guchiPopCount[seat] = rows.columnInt(3);
            r.guestStateTime[seat] = rows.columnFloat(4);
            r.guestInterval[seat] = rows.columnFloat(5);
            r.guestCharge[seat] = rows.columnInt(6);
        }
    }
    for (SqlStatement rows(db, "select unlock_flag from food order by id;"); rows.step();) {
        r.foodUnlockFlags.push_back(rows.columnInt(0) != 0);
    }
    {
        SqlStatement rows(db, "select id from food_stock;");
        for (size_t slot = 0; slot < PlayerRecordData::FOOD_STOCK_COUNT && rows.step(); ++slot) {
            r.foodStock[slot] = rows.columnInt(0);
        }
    }
    {
        SqlStatement rows(db, "select guchi_id, state_num, time_count from guchi_balloon;");
        for (size_t slot = 0; slot < PlayerRecordData::BALLOON_COUNT && rows.step(); ++slot) {
            r.balloonGuchiId[slot] = rows.columnInt(0);
            r.balloonStateNum[slot] = rows.columnInt(1);
            r.balloonTimeCount[slot] = rows.columnFloat(2);
        }
    }
    for (SqlStatement rows(db, "select id, regular, profile_opend_flag, ending_flag from character;"); rows.step();) {
        int id = rows.columnInt(0);
        r.regular[id] = rows.columnInt(1);
        r.profileOpenedFlag[id] = rows.columnInt(2) != 0;
        r.endingFlag[id] = rows.columnInt(3) != 0;
    }
    for (SqlStatement rows(db, "select id, count, detail_opened_flag, oyaji_opened_flag from guchi;"); rows.step();) {
        int id = rows.columnInt(0);
        r.guchiCount[id] = rows.columnInt(1);
        r.guchiDetailOpenedFlag[id] = rows.columnInt(2);
        r.guchiOyajiOpenedFlag[id] = rows.columnInt(3);
    }
}

bool UserDbDAO::save(const PlayerRecordData& record) {
    std::string script = saveScript(record);
    DbSession<UserDB> session;
    UserDB& user = session.connection();
    int rc = runSaveScript(user, script);
    // Tables that cannot take a save would fail every later save too: the file is kept
    // aside and the record goes into a new one.
    if (tablesUnusable(rc) && user.startNewFile("its save tables cannot be used")) rc = runSaveScript(user, script);
    bool saved = rc == SQLITE_OK;
    engine::log(saved ? "データ保存に成功" : "データ保存に失敗");
    return saved;
}

#include "data/UserDbDAO.h"

#include "data/DbSession.h"
#include "data/PlayerRecordData.h"
#include "data/SaveNews.h"
#include "data/SaveWriter.h"
#include "data/SqlStatement.h"
#include "data/UserDB.h"

#include "engine/Log.h"

#include <string>

namespace {

/// One save in one transaction on `user`, with its kept statements; the SQLite result
/// (logged when not OK). Rolled back on any failure, so the previous save stays whole.
int writeSave(UserDB& user, const PlayerRecordData& record) {
    int rc = user.transactionBegin();
    if (rc != SQLITE_OK) {
        engine::logWarning("UserDbDAO: cannot begin the save: %s", sqlite3_errmsg(user.getDB()));
    } else if ((rc = user.saveStatements().write(record)) != SQLITE_OK) {
        // The connection's message may be a later statement's by now: the failed one kept its own.
        engine::logWarning("UserDbDAO: %s", user.saveStatements().failure().c_str());
    } else {
        rc = user.transactionCommit();
        // A commit that fails (disk full, I/O error) must not be reported as a success.
        if (rc != SQLITE_OK) engine::logWarning("UserDbDAO: commit failed: %s", sqlite3_errmsg(user.getDB()));
    }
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

/// The save tables a load could not read.
class UnreadTables {
public:
    /// Notes `table` when `rows`, its statement, failed to prepare or to read.
    void check(const char* table, const SqlStatement& rows) {
        if (!rows.failed()) return;
        engine::logWarning("UserDbDAO: cannot read table %s: %s", table, rows.errorMessage().c_str());
        names.push_back(table);
    }
    std::vector<std::string> names;
};

}  // namespace

bool UserDbDAO::isSaveData() {
    SaveWriter::flush();   // what was handed to the writer is read back
    DbSession<UserDB> session;
    // Any table: a save whose characters were lost still holds the player's money and foods.
    for (const std::string& table : UserDB::saveTableNames()) {
        SqlStatement row(session.db(), "select 1 from " + table + " limit 1;");
        if (row.step()) return true;
    }
    return false;
}

std::vector<std::string> UserDbDAO::load(PlayerRecordData& r) {
    SaveWriter::flush();
    DbSession<UserDB> session;
    sqlite3* db = session.db();
    UnreadTables unread;
    {
        SqlStatement row(db, "select init, money, food_balance, food_level, last_time, end from system;");
        if (row.step()) {
            r.init = row.columnInt(0);
            r.money = row.columnInt(1);
            r.foodBalance = row.columnDouble(2);
            r.foodLevel = row.columnInt(3);
            r.lastTime = row.columnDouble(4);
            r.end = row.columnInt(5) != 0;
            r.endApplied = r.end;
        }
        unread.check("system", row);
    }
    {
        SqlStatement rows(db, "select character_id, status, guchi_quantity_count, guchi_pop_count, guest_state_time, "
                              "guest_interval, guest_charge from state;");
        for (size_t seat = 0; seat < PlayerRecordData::SEAT_COUNT && rows.step(); ++seat) {
            r.characterId[seat] = rows.columnInt(0);
            r.status[seat] = rows.columnInt(1);
            r.guchiQuantityCount[seat] = rows.columnInt(2);
            r.guchiPopCount[seat] = rows.columnInt(3);
            r.guestStateTime[seat] = rows.columnDouble(4);
            r.guestInterval[seat] = rows.columnDouble(5);
            r.guestCharge[seat] = rows.columnInt(6);
        }
        unread.check("state", rows);
    }
    {
        SqlStatement rows(db, "select unlock_flag from food order by id;");
        while (rows.step()) {
            r.foodUnlockFlags.push_back(rows.columnInt(0) != 0);
        }
        unread.check("food", rows);
    }
    {
        SqlStatement rows(db, "select id from food_stock;");
        for (size_t slot = 0; slot < PlayerRecordData::FOOD_STOCK_COUNT && rows.step(); ++slot) {
            r.foodStock[slot] = rows.columnInt(0);
        }
        unread.check("food_stock", rows);
    }
    {
        SqlStatement rows(db, "select guchi_id, state_num, time_count from guchi_balloon;");
        for (size_t slot = 0; slot < PlayerRecordData::BALLOON_COUNT && rows.step(); ++slot) {
            r.balloonGuchiId[slot] = rows.columnInt(0);
            r.balloonStateNum[slot] = rows.columnInt(1);
            r.balloonTimeCount[slot] = rows.columnDouble(2);
        }
        unread.check("guchi_balloon", rows);
    }
    {
        SqlStatement rows(db, "select id, regular, profile_opend_flag, ending_flag from character;");
        while (rows.step()) {
            int id = rows.columnInt(0);
            r.regular[id] = rows.columnInt(1);
            r.profileOpenedFlag[id] = rows.columnInt(2) != 0;
            r.endingFlag[id] = rows.columnInt(3) != 0;
        }
        unread.check("character", rows);
    }
    {
        SqlStatement rows(db, "select id, count, detail_opened_flag, oyaji_opened_flag from guchi;");
        while (rows.step()) {
            int id = rows.columnInt(0);
            r.guchiCount[id] = rows.columnInt(1);
            r.guchiDetailOpenedFlag[id] = rows.columnInt(2);
            r.guchiOyajiOpenedFlag[id] = rows.columnInt(3);
        }
        unread.check("guchi", rows);
    }
    return unread.names;
}

bool UserDbDAO::saveInNewFile(const PlayerRecordData& record, const std::string& why) {
    DbSession<UserDB> session;
    UserDB& user = session.connection();
    if (!user.startNewFile(why)) {
        user.keepReadOnly("it was not read whole and could not be moved aside");
        return false;
    }
    return save(record);
}

bool UserDbDAO::save(const PlayerRecordData& record, bool synced) {
    DbSession<UserDB> session;
    UserDB& user = session.connection();
    if (!user.readOnlyReason().empty()) {   // logged when it became so
        engine::log("データ保存に失敗");
        SaveNews::report(false);
        return false;
    }
    user.syncCommits(synced);
    int rc = writeSave(user, record);
    // Tables that cannot take a save would fail every later save too: the file is kept
    // aside and the record goes into a new one.
    if (tablesUnusable(rc) && user.startNewFile("its save tables cannot be used")) {
        user.syncCommits(synced);
        rc = writeSave(user, record);
    }
    // A full disk: the log folded back into the file gives its room to the save.
    if (user.outOfSpace(rc) && user.makeRoom()) {
        engine::logWarning("UserDbDAO: no room for the save; folded the log back into the file and trying again");
        rc = writeSave(user, record);
    }
    const bool saved = rc == SQLITE_OK;
    const bool changed = SaveNews::report(saved);
    if (saved) {
        engine::log("データ保存に成功");
    } else if (changed) {
        engine::logError("データ保存に失敗");   // the first of a run of failures: a full disk says it once
    } else {
        engine::log("データ保存に失敗");
    }
    return saved;
}

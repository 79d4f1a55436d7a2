/*
 * Carries one SQLite statement from preparation to finalization, turning result codes into a kept
 * message and a log line. The constructor decides the rest: with a null handle, step gives false
 * and run the preparation's error. Queries call step before each row's column getters; writes
 * bind, then run.
 */
#include "data/SqlStatement.h"

#include "engine/Log.h"

#include <algorithm>
#include <climits>

SqlStatement::SqlStatement(sqlite3* db_, const std::string& sql_) : db(db_), sql(sql_) {
    prepared = sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr);
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement);
        statement = nullptr;
    } else if (!statement) {
        // Blank or comment-only SQL prepares with SQLITE_OK and a null handle; without this, run()
        // would report success having done nothing.
        prepared = SQLITE_MISUSE;   // no statement in the text
    }
    if (prepared != SQLITE_OK) {
        keepError(prepared);
        engine::log("SQLite: cannot prepare \"%s\": %s", sql.c_str(), error.c_str());
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement);
}

bool SqlStatement::step() {
    if (!statement) return false;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        keepError(rc);
        engine::log("SQLite: reading \"%s\" stopped: %s", sql.c_str(), error.c_str());
    }
    return false;
}

void SqlStatement::bind(int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void SqlStatement::bindNull(int index) {
    sqlite3_bind_null(statement, index);
}

void SqlStatement::bind(int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
}

int SqlStatement::run() {
    if (!statement) {
        engine::log("SQLite: cannot run \"%s\", it did not prepare: %s", sql.c_str(), error.c_str());
        return prepared;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
        error.clear();
    } else {
        keepError(rc);
        engine::log("SQLite: running \"%s\" failed: %s", sql.c_str(), error.c_str());
    }
    // Reset keeps the bindings, so a parameter not bound again runs with its previous value.
    sqlite3_reset(statement);
    return rc;
}

void SqlStatement::keepError(int rc) {
    // The text must not be empty, since failed() tests it: without a connection error, the generic
    // text for rc stands in.
    error = db && sqlite3_errcode(db) != SQLITE_OK ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

int SqlStatement::columnInt(int column) const {
    // sqlite3_column_int keeps only the low 32 bits of a larger value.
    return int(std::clamp<long long>(columnInt64(column), INT_MIN, INT_MAX));
}

long long SqlStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqlStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string SqlStatement::columnText(int column) const {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return std::string();
    // Asked after the text, the byte count is that of its UTF-8 form, so embedded zero bytes are
    // kept.
    return std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(statement, column)));
}

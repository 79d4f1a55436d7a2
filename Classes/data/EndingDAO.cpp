/*
 * Looks up endings by id or by kind with a fresh query per call; no match gives a default ending
 * or 0.
 */
#include "data/EndingDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

EndingDTO EndingDAO::getEnding(int id) {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(),
                     SqlText::format("select id, text_1, text_2, main_end, bgm_id from ending where id = %d;", id));
    if (!row.step()) return EndingDTO();
    return EndingDTO{row.columnInt(0), row.columnText(1), row.columnText(2), row.columnInt(3), row.columnInt(4)};
}

// The query sets no order, so if several endings share a kind, SQLite decides which id comes back.
int EndingDAO::getEndingMainEndId(int mainEnd) {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(), SqlText::format("select id from ending where main_end = %d;", mainEnd));
    return row.step() ? row.columnInt(0) : 0;
}

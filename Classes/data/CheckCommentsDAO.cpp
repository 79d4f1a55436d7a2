/*
 * Looks up one guest's check-out remark with a fresh query per call; the text is returned as the
 * caller's own copy.
 */
#include "data/CheckCommentsDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

std::string CheckCommentsDAO::getComment(int characterId) {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(),
                     SqlText::format("select comment from check_comments where character_id = %d;", characterId));
    return row.step() ? row.columnText(0) : std::string();
}

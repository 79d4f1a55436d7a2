/*
 * Reads one guest's arrival remark straight from the master database and logs the query with its
 * result; a missing row and an empty comment both give an empty string.
 */
#include "data/AppearCommentsDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

#include "engine/Log.h"

std::string AppearCommentsDAO::getComment(int characterId) {
    DbSession<MasterDB> session;
    std::string sql = SqlText::format("select comment from appear_comments where character_id = %d;", characterId);
    SqlStatement row(session.db(), sql);
    std::string comment = row.step() ? row.columnText(0) : std::string();
    engine::log("AppearCommentsDAO sql=%s         %s", sql.c_str(), comment.c_str());
    return comment;
}

#include "data/AppearCommentsDAO.h"

#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

#include "engine/Log.h"

std::string AppearCommentsDAO::getComment(int characterId) {
    auto lock = DBHelper::lockAccess();
    std::string sql = SqlText::format("select comment from appear_comments where character_id = %d;", characterId);
    std::string comment;
    {
        SqlStatement rows(MasterDB::getInstance()->getDB(), sql);
        if (rows.step()) comment = rows.columnText(0);
    }
    engine::log("AppearCommentsDAO sql=%s         %s", sql.c_str(), comment.c_str());
    MasterDB::getInstance()->closeDatabase();
    return comment;
}

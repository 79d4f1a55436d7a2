#include "data/CheckCommentsDAO.h"

#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

std::string CheckCommentsDAO::getComment(int characterId) {
    auto lock = DBHelper::lockAccess();
    std::string comment;
    {
        SqlStatement rows(MasterDB::getInstance()->getDB(),
                          SqlText::format("select comment from check_comments where character_id = %d;", characterId));
        if (rows.step()) comment = rows.columnText(0);
    }
    MasterDB::getInstance()->closeDatabase();
    return comment;
}

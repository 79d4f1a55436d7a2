#include "data/EndingDAO.h"

#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

EndingDTO EndingDAO::getEnding(int id) {
    auto lock = DBHelper::lockAccess();
    EndingDTO ending;
    {
        SqlStatement row(MasterDB::getInstance()->getDB(),
                         SqlText::format("select id, text_1, text_2, main_end, bgm_id from ending where id = %d;", id));
        if (row.step()) {
            ending = EndingDTO{row.columnInt(0), row.columnText(1), row.columnText(2), row.columnInt(3), row.columnInt(4)};
        }
    }
    MasterDB::getInstance()->closeDatabase();
    return ending;
}

int EndingDAO::getEndingMainEndId(int mainEnd) {
    auto lock = DBHelper::lockAccess();
    int id = 0;
    {
        SqlStatement row(MasterDB::getInstance()->getDB(),
                         SqlText::format("select id from ending where main_end = %d;", mainEnd));
        if (row.step()) id = row.columnInt(0);
    }
    MasterDB::getInstance()->closeDatabase();
    return id;
}

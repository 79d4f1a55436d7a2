#include "data/SystemDAO.h"

#include "data/MasterDB.h"
#include "data/SqlStatement.h"

std::map<std::string, std::string> SystemDAO::getAll() {
    auto lock = DBHelper::lockAccess();
    std::map<std::string, std::string> messages;
    for (SqlStatement rows(MasterDB::getInstance()->getDB(), "select key, message from system"); rows.step();) {
        messages[rows.columnText(0)] = rows.columnText(1);
    }
    MasterDB::getInstance()->closeDatabase();
    return messages;
}

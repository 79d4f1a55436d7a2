/*
 * Reads the whole system table into a map sorted by key; a table without rows gives an empty map.
 */
#include "data/SystemDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"

std::map<std::string, std::string> SystemDAO::getAll() {
    DbSession<MasterDB> session;
    std::map<std::string, std::string> messages;
    for (SqlStatement rows(session.db(), "select key, message from system"); rows.step();) {
        messages[rows.columnText(0)] = rows.columnText(1);
    }
    return messages;
}

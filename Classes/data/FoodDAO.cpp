#include "data/FoodDAO.h"

#include "data/MasterDB.h"
#include "data/SqlStatement.h"

std::vector<FoodDTO> FoodDAO::getAllFoods() {
    auto lock = DBHelper::lockAccess();
    std::vector<FoodDTO> foods;
    for (SqlStatement rows(MasterDB::getInstance()->getDB(),
             "select id, name, detail, cost_price, sell_price, release_conditions from food order by id;");
         rows.step();) {
        foods.push_back(FoodDTO{rows.columnInt(0), rows.columnText(1), rows.columnText(2), rows.columnInt(3),
                                rows.columnInt(4), rows.columnInt(5)});
    }
    MasterDB::getInstance()->closeDatabase();
    return foods;
}

int FoodDAO::getFoodInitLevel() {
    auto lock = DBHelper::lockAccess();
    int level = 0;
    {
        SqlStatement row(MasterDB::getInstance()->getDB(), "select max(id) from food where release_conditions = 0;");
        if (row.step()) level = row.columnInt(0) + 1;   // a NULL maximum reads as 0
    }
    MasterDB::getInstance()->closeDatabase();
    return level;
}

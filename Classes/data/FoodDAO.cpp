#include "data/FoodDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"

std::vector<FoodDTO> FoodDAO::getAllFoods() {
    DbSession<MasterDB> session;
    std::vector<FoodDTO> foods;
    for (SqlStatement rows(session.db(),
             "select id, name, detail, cost_price, sell_price, release_conditions from food order by id;");
         rows.step();) {
        foods.push_back(FoodDTO{rows.columnInt(0), rows.columnText(1), rows.columnText(2), rows.columnInt(3),
                                rows.columnInt(4), rows.columnInt(5)});
    }
    return foods;
}

int FoodDAO::getFoodInitLevel() {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(), "select max(id) from food where release_conditions = 0;");
    return row.step() ? row.columnInt(0) + 1 : 0;   // a NULL maximum reads as 0
}

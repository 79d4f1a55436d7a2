/*
 * Reads the food table: the whole list in id order, and how many foods are open from the start.
 */
#include "data/FoodDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"

#include <climits>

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

// Only the highest free id counts: with free foods 0, 1 and 4 the answer is 5. The max() query
// yields one row even when nothing matches, so a failed step means the query itself failed.
int FoodDAO::getFoodInitLevel() {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(), "select max(id) from food where release_conditions = 0;");
    if (!row.step()) return 0;
    // A NULL maximum reads as 0; 64-bit and compared before adding, so that no id overflows.
    const long long largest = row.columnInt64(0);
    return largest >= INT_MAX ? INT_MAX : int(largest + 1);
}

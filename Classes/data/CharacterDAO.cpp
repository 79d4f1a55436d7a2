/*
 * Builds the guest cast from the master database and answers small per-guest queries. getAll runs
 * four queries in one session: the first makes an entry per character and the other three append
 * to its lists, so the character query has to come first. The remaining methods each open their
 * own session and read only what they are asked for.
 */
#include "data/CharacterDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

namespace {
constexpr int LOTTERY_WEIGHT = 100;   // every guest's appearance weight at load
}

std::map<int, CharacterData> CharacterDAO::getAll() {
    DbSession<MasterDB> session;
    sqlite3* db = session.db();
    // Keyed by id, so iterating gives id order and not list_order_no; getCharacterListOrderNo
    // supplies that order.
    std::map<int, CharacterData> characters;
    for (SqlStatement rows(db,
             "select character.id, character.name, character.profile, character.advise_text, "
             "character.advise_oyaji_text, character.ending_id, character.advise_revisit_flag, "
             "appear_comments.comment, check_comments.comment from character "
             "left join appear_comments on character.id = appear_comments.character_id "
             "left join check_comments on character.id = check_comments.character_id "
             "order by character.list_order_no;");
         rows.step();) {
        CharacterData c;
        c.id = rows.columnInt(0);
        c.name = rows.columnText(1);
        c.profile = rows.columnText(2);
        c.adviseText = rows.columnText(3);
        c.adviseOyajiText = rows.columnText(4);
        c.endingId = rows.columnInt(5);
        c.adviseRevisitFlag = rows.columnInt(6) != 0;
        c.appearComment = rows.columnText(7);
        c.checkComment = rows.columnText(8);
        // The own id goes in before the ng query below appends the rest: guest 4 with ng rows 7
        // and 9 ends up with 4, 7, 9.
        c.ngCharacterIds.push_back(c.id);
        c.weight = LOTTERY_WEIGHT;
        // A guest with several comment rows comes up more than once, and the last row read
        // replaces the earlier entry. No list content is lost, because the lists filled by the
        // later queries are still empty here.
        characters[c.id] = std::move(c);
    }
    for (SqlStatement rows(db,
                           "select character_id, ending_flag_character_id from character_ending_flag_character;");
         rows.step();) {
        // The [] creates a default entry, with id 0 and weight 0, if the character table lacks
        // this id.
        characters[rows.columnInt(0)].endingFlagCharacterIds.push_back(rows.columnInt(1));
    }
    for (SqlStatement rows(db,
                           "select character_id, favorite_food_id from character_favorite_food "
                           "order by character_id, id;");
         rows.step();) {
        characters[rows.columnInt(0)].favoriteFoodIds.push_back(rows.columnInt(1));
    }
    for (SqlStatement rows(db,
                           "select character_id, ng_character_id from character_ng_character "
                           "order by character_id, id;");
         rows.step();) {
        characters[rows.columnInt(0)].ngCharacterIds.push_back(rows.columnInt(1));
    }
    return characters;
}

std::vector<int> CharacterDAO::getCharacterListOrderNo() {
    DbSession<MasterDB> session;
    std::vector<int> ids;
    for (SqlStatement rows(session.db(), "select id from character order by list_order_no;"); rows.step();) {
        ids.push_back(rows.columnInt(0));
    }
    return ids;
}

// No order is requested here, unlike the favourite food query in getAll.
std::vector<int> CharacterDAO::getFavFood(int characterId) {
    DbSession<MasterDB> session;
    std::vector<int> ids;
    for (SqlStatement rows(session.db(),
             SqlText::format("select favorite_food_id from character_favorite_food where character_id = %d;",
                             characterId));
         rows.step();) {
        ids.push_back(rows.columnInt(0));
    }
    return ids;
}

// The left join keeps favourites that are missing from the food table. SQLite sorts their NULL
// price as the smallest, so prices 80, NULL and 120 come out as 120, 80, 0.
std::vector<FoodPriceData> CharacterDAO::getFavFoodData(int characterId) {
    DbSession<MasterDB> session;
    std::vector<FoodPriceData> foods;
    for (SqlStatement rows(session.db(),
             SqlText::format("select character_favorite_food.favorite_food_id, food.cost_price from "
                             "character_favorite_food left join food on character_favorite_food.favorite_food_id = "
                             "food.id where character_id = %d order by food.cost_price desc;",
                             characterId));
         rows.step();) {
        foods.push_back(FoodPriceData{rows.columnInt(0), rows.columnInt(1)});
    }
    return foods;
}

std::vector<int> CharacterDAO::getEndingFlagGuestIds(int characterId) {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(), SqlText::format("select ending_flag_character_id from "
                                                   "character_ending_flag_character where character_id = %d;",
                                                   characterId));
    if (!row.step()) return {};
    // The braces make a one-element list holding the id, not a list of that length.
    return {row.columnInt(0)};
}

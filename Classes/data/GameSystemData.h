// The one place the game asks for content: the tables needed again and again
// are cached at start by initGameSystemData (main thread, once per launch,
// before any other content request); a few rare ones go straight to a query.
//
// Lookups by character id or key insert a default entry for an unknown key and
// answer from it. Food getters take ids 0 .. getFoodMax() - 1; an id outside
// that range is a programming error: it is logged and throws std::out_of_range.
#pragma once

#include "data/CharacterData.h"
#include "data/FoodDTO.h"
#include "data/FoodPriceData.h"

#include <map>
#include <string>
#include <vector>

class GameSystemData {
public:
    /// Fills every cache from the master database, replacing what was there.
    static void initGameSystemData();

    // --- Guests (cached) --------------------------------------------------
    static int getGuestMax();
    /// Character ids in list order; owned by the cache.
    static const std::vector<int>& getGuestAllIds();
    static std::string getGuestName(int characterId);
    static std::string getGuestProfile(int characterId);
    static const std::vector<int>& getGuestFavFoodIds(int characterId);
    /// The guest's own id first, then the guests it will not sit with.
    static const std::vector<int>& getGuestNgIds(int characterId);
    static int getGuestWeight(int characterId);
    static int getGuestEndingId(int characterId);
    static bool getIsAdviseRevisit(int characterId);
    static std::string getAdviseText(int characterId);
    static std::string getAdviseOyajiText(int characterId);
    /// The character's complaint ids, ascending.
    static const std::vector<int>& getGuchiIdsForGuestId(int characterId);

    // --- Queries ----------------------------------------------------------
    /// The ending id of kind 1 (opening) or 2 (main ending).
    static int getEndingMainEndId(int mainEnd);
    /// At most one id.
    static std::vector<int> getEndingFlagGuestIds(int characterId);
    static bool isEndingGuchiId(int guchiId);
    static int getFoodInitLevel();
    static std::vector<int> getFavFood(int characterId);
    /// Dearest first.
    static std::vector<FoodPriceData> getFavFoodData(int characterId);

    // --- Foods (cached; ids are positions) ----------------------------------
    static int getFoodMax();
    static std::string getFoodName(int foodId);
    static std::string getFoodDetail(int foodId);
    static int getFoodCostPrice(int foodId);
    static int getFoodSellPrice(int foodId);
    static int getFoodReleaseConditions(int foodId);
    static const std::vector<int>& getAllFoodIds();

    // --- Texts ------------------------------------------------------------
    /// "" for a key missing from the table.
    static std::string getSystemMessage(const std::string& key);

private:
    static const FoodDTO& food(int foodId);

    static std::map<int, CharacterData> characters;
    static std::vector<int> guestAllIds;                       // list order
    static std::map<int, std::vector<int>> guchiIdsByCharacter;
    static std::vector<FoodDTO> foods;                         // position = food id
    static std::vector<int> allFoodIds;
    static std::map<std::string, std::string> systemMessages;
};

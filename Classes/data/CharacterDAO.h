// The cast of guests from the master database.
#pragma once

#include "data/CharacterData.h"
#include "data/FoodPriceData.h"

#include <map>
#include <vector>

class CharacterDAO {
public:
    /// Every character with its comments, ending prerequisites, favourite foods and ng list.
    static std::map<int, CharacterData> getAll();
    /// Character ids in list order.
    static std::vector<int> getCharacterListOrderNo();
    /// The character's favourite food ids.
    static std::vector<int> getFavFood(int characterId);
    /// Favourite foods with their stocking prices, dearest first.
    static std::vector<FoodPriceData> getFavFoodData(int characterId);
    /// The first character whose ending flag this one's ending needs (at most one id).
    static std::vector<int> getEndingFlagGuestIds(int characterId);
};

// One oden ingredient.
#pragma once

#include <string>

struct FoodDTO {
    int id = 0;                  // also its position in the food list
    std::string name;
    std::string detail;
    int costPrice = 0;           // stocking price
    int sellPrice = 0;           // price charged to a guest
    int releaseConditions = 0;   // money at which it unlocks; 0 = from the start
};

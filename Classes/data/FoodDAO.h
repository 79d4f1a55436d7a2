// The oden ingredients of the master database.
#pragma once

#include "data/FoodDTO.h"

#include <vector>

class FoodDAO {
public:
    /// Every food in id order.
    static std::vector<FoodDTO> getAllFoods();
    /// Number of foods unlocked from the start (highest such id + 1; 1 when none); 0 on failure.
    static int getFoodInitLevel();
};

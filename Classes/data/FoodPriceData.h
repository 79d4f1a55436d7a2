// A guest's favourite food with its stocking price.
#pragma once

struct FoodPriceData {
    int foodId = 0;
    int costPrice = 0;   // 0 when the food has no row
};

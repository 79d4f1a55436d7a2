// The ranges of the content's numbers that the game computes with. The content
// is input like the save: the loaders of foods, complaints and the cast bring
// each value into its range here, with a log line, before the game sees it.
#pragma once

#include "data/CharacterData.h"
#include "data/FoodDTO.h"
#include "data/GuchiDTO.h"
#include "data/PlayerRecordData.h"

#include <map>
#include <vector>

class MasterRanges {
public:
    static constexpr int PRICE_MAX = PlayerRecordData::MONEY_MAX;   // a price is at most what money can hold
    // The content's pay factors are 0..2, one guest-book tab each; a higher one still prices its
    // complaint (listed in no tab), at most ten times the price unit and ten regular points.
    static constexpr int PAY_FACTOR_MAX = 9;
    static constexpr int GUEST_ID_MAX = 98;       // pictures carry id + 1 in two digits: 01..99

    /// The sell price within 0 .. PRICE_MAX.
    static void bringIntoRange(FoodDTO& food);
    /// The pay factor (guchiType) within 0 .. PAY_FACTOR_MAX.
    static void bringIntoRange(GuchiDTO& complaint);
    /// Guests whose id is outside 0 .. GUEST_ID_MAX name no picture: they are left out of the
    /// cast (`characters` and the list order `guestIds`), one log line each.
    static void leaveOutUnnameableGuests(std::map<int, CharacterData>& characters, std::vector<int>& guestIds);
};

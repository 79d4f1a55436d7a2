/*
 * Clamps a food's price and a complaint's pay factor in place, but drops a guest with an unusable
 * id whole, since a clamped id could collide with another guest's.
 */
#include "data/MasterRanges.h"

#include "data/KeptWithin.h"

#include "engine/Log.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {
const char* const OWNER = "MasterRanges";
}

void MasterRanges::bringIntoRange(FoodDTO& food) {
    food.sellPrice = keptWithin(OWNER, "food " + std::to_string(food.id) + " sell_price", food.sellPrice, 0, PRICE_MAX);
}

void MasterRanges::bringIntoRange(GuchiDTO& complaint) {
    // A factor of 12 becomes 9 and -1 becomes 0.
    complaint.guchiType =
        keptWithin(OWNER, "complaint " + std::to_string(complaint.id) + " guchi_type", complaint.guchiType, 0,
                   PAY_FACTOR_MAX);
}

void MasterRanges::leaveOutUnnameableGuests(std::map<int, CharacterData>& characters, std::vector<int>& guestIds) {
    const auto unnameable = [](int id) { return id < 0 || id > GUEST_ID_MAX; };
    // Runs before the erase, while the ids are still listed; an id only in `characters` goes
    // unlogged.
    for (int id : guestIds) {
        if (unnameable(id)) {
            engine::logWarning("%s: character id %d is outside 0..%d; the guest is left out", OWNER, id, GUEST_ID_MAX);
        }
    }
    guestIds.erase(std::remove_if(guestIds.begin(), guestIds.end(), unnameable), guestIds.end());
    // An erased iterator cannot be advanced, so erase supplies the next one.
    for (auto it = characters.begin(); it != characters.end();) {
        it = unnameable(it->first) ? characters.erase(it) : std::next(it);
    }
}

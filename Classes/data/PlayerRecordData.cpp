#include "data/PlayerRecordData.h"

#include "data/GameSystemData.h"
#include "data/KeptWithin.h"
#include "data/UserDbDAO.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <string>
#include <vector>

namespace {

constexpr int NO_CHARACTER = -1;
constexpr int STATUS_GONE = 4;
constexpr int NOT_MET = -1;
constexpr int EMPTY_STOCK_SLOT = -1;   // a slot stocked with no food
constexpr double FULL_POT = 10800.0;   // s of selling
// A visit voices at most 39 complaints (three regular levels of ten, and up to nine more); guest
// rushes voice on past that, a few dozen at a time. The voiced count is kept within 0 .. 9999,
// and the count still to voice, which a rush takes below 0, within -9999 .. 39.
constexpr int VOICED_MAX = 9999;
constexpr int TO_VOICE_MAX = 39;
// No save of the game carries a time before 2023-01-01 UTC. An older one (an edited save, a
// device clock that had been reset) would have the start catch up decades in ten-second steps,
// a freeze of minutes; it loads as an absence of thirty days, which, the pot running dry within
// hours, plays out as any long absence does.
constexpr double EARLIEST_SAVE_TIME = 1672531200.0;   // s since the epoch
constexpr double LONG_ABSENCE = 30 * 86400.0;         // s

const char* const OWNER = "PlayerRecordData";   // names the log lines of values brought into range

/// "<name>[<key>]": the field of one seat or guest.
std::string entry(const char* name, int key) {
    return std::string(name) + "[" + std::to_string(key) + "]";
}

/// "a, b, c".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

PlayerRecordData::PlayerRecordData() {
    foodLevel = GameSystemData::getFoodInitLevel();
    resetSeatsStockAndBalloons();
    if (UserDbDAO::isSaveData()) {
        const std::vector<std::string> unread = UserDbDAO::load(*this);
        for (const std::string& table : unread) {
            if (table == "character") fillNewGuests();
            if (table == "guchi") fillNewComplaints();
        }
        bringIntoRange();
        extendFoodUnlockFlags();
        // Saving over the file would delete the rows that could not be read: it is kept as it
        // is, and what was read goes on in a new one.
        if (!unread.empty()) UserDbDAO::saveInNewFile(*this, "its tables " + joined(unread) + " cannot be read");
    } else {
        bringIntoRange();   // the content's initial food level
        fillNewSave();
    }
}

void PlayerRecordData::bringIntoRange() {
    money = keptWithin(OWNER, "money", money, 0, MONEY_MAX);
    // 0 is no time yet; a time ahead (a clock set back) runs nothing and is kept.
    if (lastTime != 0 && lastTime < EARLIEST_SAVE_TIME) {
        const double longAgo = engine::wallClockNow() - LONG_ABSENCE;
        engine::logWarning("PlayerRecordData: lastTime %f is before any save of the game; using %f (thirty days ago)",
                           lastTime, longAgo);
        lastTime = longAgo;
    }
    foodBalance = keptWithin(OWNER, "foodBalance", foodBalance, 0.0, FULL_POT);
    // A bill is paid into the money, so it is at most what money can hold.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        const size_t s = size_t(seat);
        guestCharge[s] = keptWithin(OWNER, entry("guestCharge", seat), guestCharge[s], 0, MONEY_MAX);
        guchiPopCount[s] = keptWithin(OWNER, entry("guchiPopCount", seat), guchiPopCount[s], 0, VOICED_MAX);
        guchiQuantityCount[s] =
            keptWithin(OWNER, entry("guchiQuantityCount", seat), guchiQuantityCount[s], -VOICED_MAX, TO_VOICE_MAX);
    }
    for (auto& [id, points] : regular) points = keptWithin(OWNER, entry("regular", id), points, NOT_MET, REGULAR_MAX);
    if (init != 0 && init != 1) {
        engine::logWarning("PlayerRecordData: init %d is outside 0..1; using 1", init);
        init = 1;
    }
    // Without content (a missing master database) nothing is known about the foods, and
    // a save must not lose its food level to that.
    const int foods = GameSystemData::getFoodMax();
    if (foods == 0) return;
    foodLevel = keptWithin(OWNER, "foodLevel", foodLevel, 0, foods);
    // A pot stocked with fewer than three foods keeps its empty slots.
    for (int slot = 0; slot < FOOD_STOCK_COUNT; ++slot) {
        int& food = foodStock[size_t(slot)];
        if (food == EMPTY_STOCK_SLOT || (food >= 0 && food < foods)) continue;
        int replacement = slot < foods ? slot : 0;   // the new-save stock
        engine::logWarning("PlayerRecordData: food stock %d is outside 0..%d; using %d", food, foods - 1, replacement);
        food = replacement;
    }
}

void PlayerRecordData::resetSeatsStockAndBalloons() {
    characterId.fill(NO_CHARACTER);
    status.fill(STATUS_GONE);
    guchiQuantityCount.fill(0);
    guchiPopCount.fill(0);
    guestStateTime.fill(0);
    guestInterval.fill(0);
    guestCharge.fill(0);
    balloonGuchiId.fill(0);
    balloonStateNum.fill(0);
    balloonTimeCount.fill(0);
    for (int slot = 0; slot < FOOD_STOCK_COUNT; ++slot) foodStock[size_t(slot)] = slot;
}

void PlayerRecordData::fillNewSave() {
    fillNewGuests();
    fillNewComplaints();
    extendFoodUnlockFlags();
}

void PlayerRecordData::fillNewGuests() {
    for (int id : GameSystemData::getGuestAllIds()) {
        regular.emplace(id, NOT_MET);
        profileOpenedFlag.emplace(id, false);
        endingFlag.emplace(id, false);
    }
}

void PlayerRecordData::fillNewComplaints() {
    for (int id : GameSystemData::getGuestAllIds()) {
        for (int guchiId : GameSystemData::getGuchiIdsForGuestId(id)) {
            guchiCount.emplace(guchiId, 0);
            guchiDetailOpenedFlag.emplace(guchiId, 0);
            guchiOyajiOpenedFlag.emplace(guchiId, 0);
        }
    }
}

void PlayerRecordData::extendFoodUnlockFlags() {
    for (int k = int(foodUnlockFlags.size()); k < GameSystemData::getFoodMax(); ++k) {
        foodUnlockFlags.push_back(k < foodLevel);
    }
}

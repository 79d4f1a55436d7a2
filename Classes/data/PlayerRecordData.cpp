#include "data/PlayerRecordData.h"

#include "data/GameSystemData.h"
#include "data/UserDbDAO.h"

namespace {
constexpr int NO_CHARACTER = -1;
constexpr int STATUS_GONE = 4;
constexpr int NOT_MET = -1;
}  // namespace

PlayerRecordData::PlayerRecordData() {
    foodLevel = GameSystemData::getFoodInitLevel();
    resetSeatsStockAndBalloons();
    if (UserDbDAO::isSaveData()) {
        UserDbDAO::load(*this);
        extendFoodUnlockFlags();
    } else {
        fillNewSave();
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
    for (int id : GameSystemData::getGuestAllIds()) {
        regular[id] = NOT_MET;
        profileOpenedFlag[id] = false;
        endingFlag[id] = false;
        for (int guchiId : GameSystemData::getGuchiIdsForGuestId(id)) {
            guchiCount[guchiId] = 0;
            guchiDetailOpenedFlag[guchiId] = 0;
            guchiOyajiOpenedFlag[guchiId] = 0;
        }
    }
    extendFoodUnlockFlags();
}

void PlayerRecordData::extendFoodUnlockFlags() {
    for (int k = int(foodUnlockFlags.size()); k < GameSystemData::getFoodMax(); ++k) {
        foodUnlockFlags.push_back(k < foodLevel);
    }
}

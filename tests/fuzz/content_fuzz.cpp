// The content loader: the input is SQL run on the shipped master database
// (values changed, rows added or removed, tables altered), then the game makes
// its working copy, fills its caches from it and asks every question the
// screens ask of each guest, complaint and food.
#include "fuzz_support.h"

#include "data/GameSystemData.h"
#include "data/MasterDB.h"

#include "engine/Scheduler.h"

#include <cstdint>

namespace {

void askAboutEveryGuest() {
    for (int id : GameSystemData::getGuestAllIds()) {
        GameSystemData::getGuestName(id);
        GameSystemData::getGuestProfile(id);
        GameSystemData::getGuestFavFoodIds(id);
        GameSystemData::getGuestNgIds(id);
        GameSystemData::getGuestWeight(id);
        GameSystemData::getGuestEndingId(id);
        GameSystemData::getIsAdviseRevisit(id);
        GameSystemData::getAdviseText(id);
        GameSystemData::getAdviseOyajiText(id);
        GameSystemData::getEndingFlagGuestIds(id);
        GameSystemData::getFavFood(id);
        GameSystemData::getFavFoodData(id);
        for (int guchiId : GameSystemData::getGuchiIdsForGuestId(id)) GameSystemData::isEndingGuchiId(guchiId);
    }
}

void askAboutEveryFood() {
    for (int id = 0; id < GameSystemData::getFoodMax(); ++id) {
        GameSystemData::getFoodName(id);
        GameSystemData::getFoodDetail(id);
        GameSystemData::getFoodCostPrice(id);
        GameSystemData::getFoodSellPrice(id);
        GameSystemData::getFoodReleaseConditions(id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDirs dirs;
    MasterDB::closeIfOpen();
    dirs.shipContent();
    dirs.removeWritable("master.db");
    runFuzzSql(dirs.shippedContent(), data, size);

    GameSystemData::initGameSystemData();
    askAboutEveryGuest();
    askAboutEveryFood();
    GameSystemData::getEndingMainEndId(1);
    GameSystemData::getEndingMainEndId(2);
    GameSystemData::getFoodInitLevel();
    // What content that cannot serve posts for the main thread (the save kept as it is, an error
    // box) would pile up here: no frame runs it.
    engine::Scheduler::discardMainThreadTasks();
    return 0;
}

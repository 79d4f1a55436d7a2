// The save loader: the input is SQL run on a save with progress (rows added,
// values changed, columns renamed, tables dropped or replaced, triggers), then
// the game loads that file into the player record and saves the record back.
#include "fuzz_support.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"

#include "engine/Scheduler.h"

#include <cstdint>
#include <string>

namespace {

/// The content shipped and loaded, and the bytes of a save that has met every guest and
/// heard every complaint, with a guest seated and the pot stocked.
class SaveWorld {
public:
    SaveWorld() {
        dirs.shipContent();
        GameSystemData::initGameSystemData();
        PlayerRecordData& r = PlayerRecord::getInstance()->data;
        r.init = 0;
        r.money = 10146;
        r.foodLevel = GameSystemData::getFoodMax();
        for (int id : GameSystemData::getGuestAllIds()) {
            r.regular[id] = 3;
            r.profileOpenedFlag[id] = true;
            for (int guchiId : GameSystemData::getGuchiIdsForGuestId(id)) r.guchiCount[guchiId] = 1;
        }
        r.characterId[0] = GameSystemData::getGuestAllIds().front();
        r.status[0] = 1;
        r.guestCharge[0] = 120;
        r.foodStock = {0, 1, 2};
        r.balloonGuchiId[0] = GameSystemData::getGuchiIdsForGuestId(r.characterId[0]).front();
        PlayerRecord::getInstance()->Save();
        PlayerRecord::destroyInstance();
        goodSave = TempDir::read(saveFile());
    }

    std::string saveFile() const { return dirs.writable() + "user.db"; }

    FuzzDirs dirs;
    std::string goodSave;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SaveWorld world;
    world.dirs.removeWritable("user.db");
    world.dirs.writeWritable("user.db", world.goodSave);
    runFuzzSql(world.saveFile(), data, size);

    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    // What a failed file posts for the main thread (an error box) is let run, not piled up.
    engine::Scheduler::runMainThreadTasks();
    return 0;
}

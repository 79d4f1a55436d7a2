#include "data/PlayerRecord.h"

#include "data/SaveWriter.h"
#include "data/UserDB.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <memory>

namespace {
PlayerRecord* instance = nullptr;
constexpr double AUTO_SAVE_SECONDS = 180.0;

/// The copy of `data` that the writer saves while the main thread goes on changing the record.
std::shared_ptr<const PlayerRecordData> copyOf(const PlayerRecordData& data) {
    return std::make_shared<const PlayerRecordData>(data);
}
}  // namespace

PlayerRecord* PlayerRecord::getInstance() {
    if (!instance) instance = new PlayerRecord();
    return instance;
}

void PlayerRecord::destroyInstance() {
    delete instance;
    instance = nullptr;
}

PlayerRecord::~PlayerRecord() {
    SaveWriter::flush();
    // The next record loads as a launch does, from the file as it is then.
    UserDB::closeIfOpen();
}

void PlayerRecord::Save() {
    launchTotalTime = 0;
    SaveWriter::waitFor(SaveWriter::hand(copyOf(data), true));
}

void PlayerRecord::QueueSave() {
    launchTotalTime = 0;
    SaveWriter::hand(copyOf(data), false);
}

void PlayerRecord::AutoSave(double elapsed) {
    launchTotalTime += elapsed;
    if (launchTotalTime < AUTO_SAVE_SECONDS) return;
    engine::log("auto save thread: start");
    launchTotalTime = 0;
    SaveWriter::hand(copyOf(data), false,
                     [] { engine::Scheduler::performFunctionInMainThread([] { engine::log("auto save done."); }); });
    engine::log("auto save thread: done");
}

void PlayerRecord::ResetLaunchTotalTime() {
    engine::log("save total time reset");
    launchTotalTime = 0;
}

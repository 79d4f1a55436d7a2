#include "data/PlayerRecord.h"

#include "data/AutoSaveWorkers.h"
#include "data/DBHelper.h"
#include "data/UserDbDAO.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <memory>

namespace {
PlayerRecord* instance = nullptr;
constexpr double AUTO_SAVE_SECONDS = 180.0;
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
    AutoSaveWorkers::joinAll();   // they write through this record's save order
}

void PlayerRecord::Save() {
    launchTotalTime = 0;
    write(data, ++copiesTaken);
}

void PlayerRecord::write(const PlayerRecordData& record, unsigned long long copy) {
    engine::log("save start.");
    auto lock = DBHelper::lockAccess();
    if (copy < lastWrittenCopy) {
        engine::log("save dropped: copy %llu is older than the saved copy %llu", copy, lastWrittenCopy);
        return;
    }
    if (UserDbDAO::save(record)) lastWrittenCopy = copy;
    engine::log("save done.");
}

void PlayerRecord::AutoSave(double elapsed) {
    launchTotalTime += elapsed;
    if (launchTotalTime < AUTO_SAVE_SECONDS) return;
    engine::log("auto save thread: start");
    launchTotalTime = 0;
    // The worker gets its own copy: the main thread goes on changing the live record.
    // Without a thread, the next one-second save writes the record anyway.
    auto copy = std::make_shared<const PlayerRecordData>(data);
    AutoSaveWorkers::start([this, copy, number = ++copiesTaken] {
        write(*copy, number);
        engine::Scheduler::performFunctionInMainThread([] { engine::log("auto save done."); });
    });
    engine::log("auto save thread: done");
}

void PlayerRecord::ResetLaunchTotalTime() {
    engine::log("save total time reset");
    launchTotalTime = 0;
}

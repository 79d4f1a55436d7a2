#include "data/PlayerRecord.h"

#include "data/UserDbDAO.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <memory>
#include <system_error>
#include <thread>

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

void PlayerRecord::Save() {
    launchTotalTime = 0;
    write(data);
}

void PlayerRecord::write(const PlayerRecordData& record) {
    engine::log("save start.");
    UserDbDAO::save(record);
    engine::log("save done.");
}

void PlayerRecord::AutoSave(double elapsed) {
    launchTotalTime += elapsed;
    if (launchTotalTime < AUTO_SAVE_SECONDS) return;
    engine::log("auto save thread: start");
    launchTotalTime = 0;
    // The worker gets its own copy: the main thread goes on changing the live record.
    auto copy = std::make_shared<const PlayerRecordData>(data);
    try {
        std::thread([copy] {
            write(*copy);
            engine::Scheduler::performFunctionInMainThread([] { engine::log("auto save done."); });
        }).detach();
    } catch (const std::system_error& e) {
        // No thread to be had: the next one-second save writes the record anyway.
        engine::log("auto save thread could not start: %s", e.what());
    }
    engine::log("auto save thread: done");
}

void PlayerRecord::ResetLaunchTotalTime() {
    engine::log("save total time reset");
    launchTotalTime = 0;
}

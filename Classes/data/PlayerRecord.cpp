#include "data/PlayerRecord.h"

#include "data/DBHelper.h"
#include "data/UserDbDAO.h"

#include "engine/Director.h"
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
    engine::Scheduler* mainThread = engine::Director::getInstance()->getScheduler();
    try {
        std::thread([copy, mainThread] {
            // Posting under the data lock: the main thread's own save at teardown waits
            // for it, so the scheduler is still there when the task is queued.
            auto lock = DBHelper::lockAccess();
            write(*copy);
            mainThread->performFunctionInMainThread([] { engine::log("auto save done."); });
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

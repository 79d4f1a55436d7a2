#include "data/AutoSaveWorkers.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

/// The workers started and not yet joined; joins them all when destroyed at exit.
class WorkerSet {
public:
    WorkerSet() {
        // Statics are destroyed in the reverse order of their making: the log and the
        // wall clock the workers use are made first, so they outlive the joins at exit.
        engine::log("auto save: first worker (workers are joined at exit)");
        engine::wallClockNow();
        live = this;
    }
    ~WorkerSet() {
        joinAll();
        live = nullptr;
    }
    static WorkerSet* existing() { return live; }

    void add(Worker worker) { workers.push_back(std::move(worker)); }
    void joinFinished() {
        for (auto it = workers.begin(); it != workers.end();) {
            if (!it->done->load()) {
                ++it;
                continue;
            }
            it->thread.join();
            it = workers.erase(it);
        }
    }
    void joinAll() {
        for (Worker& worker : workers) worker.thread.join();
        workers.clear();
    }

private:
    static inline WorkerSet* live = nullptr;
    std::vector<Worker> workers;
};

WorkerSet& workerSet() {
    static WorkerSet set;
    return set;
}

}  // namespace

bool AutoSaveWorkers::start(std::function<void()> job) {
    WorkerSet& set = workerSet();
    set.joinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
        set.add(Worker{std::thread([job = std::move(job), done] {
                           job();
                           done->store(true);
                       }),
                       done});
    } catch (const std::system_error& e) {
        engine::log("auto save thread could not start: %s", e.what());
        return false;
    }
    return true;
}

void AutoSaveWorkers::joinAll() {
    if (WorkerSet* set = WorkerSet::existing()) set->joinAll();
}

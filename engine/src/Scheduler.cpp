#include "engine/Scheduler.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {
// Frame times are floats; their sum may fall a hair short of a delay or interval.
constexpr double kDueTolerance = 1e-6;   // fraction of the delay or interval
}  // namespace

struct Scheduler::Entry {
    void* target = nullptr;
    std::string key;           // empty for per-frame updates
    bool isUpdate = false;
    int priority = 0;          // updates only; lower runs first
    Callback callback;
    float interval = 0;
    unsigned repeat = 0;       // extra calls after the first (REPEAT_FOREVER = forever)
    float delay = 0;
    bool useDelay = false;
    double elapsed = 0;        // double, as for actions: many small frames keep an accurate sum
    unsigned timesExecuted = 0;
    bool paused = false;
    bool dead = false;         // swept after the frame that removed it

    void tick(float dt);
};

void Scheduler::Entry::tick(float dt) {
    if (isUpdate) {
        callback(dt);
        return;
    }
    elapsed += dt;
    const double due = useDelay ? delay : interval;
    if (elapsed < due * (1 - kDueTolerance)) return;
    const float passed = static_cast<float>(elapsed);
    elapsed = 0;
    useDelay = false;
    ++timesExecuted;
    if (repeat != REPEAT_FOREVER && timesExecuted > repeat) dead = true;
    callback(passed);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->isUpdate = true;
    entry->priority = priority;
    entry->callback = std::move(callback);
    entry->paused = paused || isTargetPaused(target);
    if (updating) {
        pending.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<Entry> entry) {
    auto at = std::upper_bound(updates.begin(), updates.end(), entry->priority,
                               [](int p, const std::unique_ptr<Entry>& e) { return p < e->priority; });
    updates.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    kill(target, [](Entry& e) { return e.isUpdate; });
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    unschedule(key, target);
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = key;
    entry->callback = std::move(callback);
    entry->interval = std::max(0.0f, interval);
    entry->repeat = repeat;
    entry->delay = std::max(0.0f, delay);
    entry->useDelay = delay > 0;
    entry->paused = paused || isTargetPaused(target);
    if (updating) {
        pending.push_back(std::move(entry));
    } else {
        timers.push_back(std::move(entry));
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    kill(target, [&key](Entry& e) { return !e.isUpdate && e.key == key; });
}

void Scheduler::unscheduleAllForTarget(void* target) {
    kill(target, [](Entry&) { return true; });
    pausedTargets.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    bool found = false;
    const_cast<Scheduler*>(this)->forEachLive(
        target, [&key](Entry& e) { return !e.isUpdate && e.key == key; }, [&found](Entry&) { found = true; });
    return found;
}

void Scheduler::pauseTarget(void* target) {
    pausedTargets.insert(target);
    forEachLive(target, [](Entry&) { return true; }, [](Entry& e) { e.paused = true; });
}

void Scheduler::resumeTarget(void* target) {
    pausedTargets.erase(target);
    forEachLive(target, [](Entry&) { return true; }, [](Entry& e) { e.paused = false; });
}

bool Scheduler::isTargetPaused(void* target) const { return pausedTargets.count(target) != 0; }

template <typename Match, typename Fn>
void Scheduler::forEachLive(void* target, Match match, Fn fn) {
    for (auto* list : {&updates, &timers, &pending})
        for (auto& e : *list)
            if (!e->dead && e->target == target && match(*e)) fn(*e);
}

template <typename Match>
void Scheduler::kill(void* target, Match match) {
    // Erasing inside the walk would shift the entries under it and skip the next one.
    forEachLive(target, match, [](Entry& e) { e.dead = true; });
    if (!updating) sweep();
}

void Scheduler::update(float dt) {
    // While the lists are walked, additions wait in `pending` and removals only mark entries dead.
    updating = true;
    tickAll(updates, dt);   // per-frame updates by priority: the director's action step comes first
    tickAll(timers, dt);    // interval and one-shot callbacks
    updating = false;
    admitPending();
    sweep();
}

void Scheduler::tickAll(EntryList& list, float dt) {
    // The count is taken first: entries added meanwhile go to `pending`, never to `list`.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        Entry& e = *list[i];
        if (!e.dead && !e.paused) e.tick(dt);
    }
}

void Scheduler::admitPending() {
    for (auto& entry : pending) {
        if (entry->dead) continue;
        if (entry->isUpdate) {
            insertUpdate(std::move(entry));
        } else {
            timers.push_back(std::move(entry));
        }
    }
    pending.clear();
}

void Scheduler::sweep() {
    auto isDead = [](const std::unique_ptr<Entry>& e) { return e->dead; };
    updates.erase(std::remove_if(updates.begin(), updates.end(), isDead), updates.end());
    timers.erase(std::remove_if(timers.begin(), timers.end(), isDead), timers.end());
    pending.erase(std::remove_if(pending.begin(), pending.end(), isDead), pending.end());
}

namespace {

// The main-thread queue outlives every director and is never destroyed, so a
// worker thread may post to it even while the process shuts down.
struct TaskQueue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;   // guarded by mutex
};

TaskQueue& taskQueue() {
    static TaskQueue* queue = new TaskQueue;
    return *queue;
}

std::vector<std::function<void()>> takeTasks() {
    std::vector<std::function<void()>> ready;
    std::lock_guard<std::mutex> lock(taskQueue().mutex);
    ready.swap(taskQueue().tasks);
    return ready;
}

}  // namespace

void Scheduler::performFunctionInMainThread(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(taskQueue().mutex);
    taskQueue().tasks.push_back(std::move(task));
}

void Scheduler::runMainThreadTasks() {
    for (auto& task : takeTasks()) task();
}

void Scheduler::discardMainThreadTasks() { takeTasks(); }

}  // namespace engine

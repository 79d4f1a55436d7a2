// Per-frame updates, interval callbacks and the main-thread task queue.
//
// Targets are opaque pointers (nodes, action manager). Callbacks added,
// removed or re-scheduled from inside a callback take effect safely: a
// removed callback is not called again, one added is first called next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls `callback(dt)` every frame; lower priority runs first.
    void scheduleUpdate(void* target, int priority, bool paused, Callback callback);
    void unscheduleUpdate(void* target);
    /// Calls `callback(elapsed)` every `interval` s (0 = every frame), first after `delay` s,
    /// `repeat` extra times (REPEAT_FOREVER = forever). A frame longer than the interval
    /// fires once with the whole elapsed time. Same key and target replaces the old one.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    /// One frame of dt seconds: the per-frame updates by priority, then the interval callbacks.
    void update(float dt);

    /// Queues a task for the main thread's next frame; safe from any thread at any time:
    /// the queue lives for the process, so a task posted while no director exists waits
    /// for the next one.
    static void performFunctionInMainThread(std::function<void()> task);
    /// Runs the queued tasks now (main thread; the director does so at the start of each frame).
    static void runMainThreadTasks();
    /// Drops the queued tasks unrun (the director's teardown: they may refer to what it destroyed).
    static void discardMainThreadTasks();

    static constexpr unsigned REPEAT_FOREVER = 0xffffffffu;

private:
    struct Entry;
    using EntryList = std::vector<std::unique_ptr<Entry>>;

    void insertUpdate(std::unique_ptr<Entry> entry);
    /// Ticks the live, unpaused entries that were in `list` when the walk started.
    void tickAll(EntryList& list, float dt);
    /// Moves the entries added during update() into their lists.
    void admitPending();
    template <typename Match, typename Fn>
    void forEachLive(void* target, Match match, Fn fn);
    /// Marks the target's live entries that match dead; they are erased once the walk is over,
    /// or after the frame when updating.
    template <typename Match>
    void kill(void* target, Match match);
    void sweep();

    EntryList updates;                           // per-frame updates, by priority
    EntryList timers;                            // interval and one-shot callbacks
    EntryList pending;                           // added during update; join after it
    std::unordered_set<void*> pausedTargets;
    bool updating = false;                       // inside update(): removals are deferred
};

}  // namespace engine

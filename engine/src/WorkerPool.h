// A few threads that run posted jobs, oldest first.
//
// The threads start with the first job, so a pool nobody posts to costs
// nothing. Jobs must not touch the scene graph (main thread only); they hand
// results back through what they capture (a promise, a queue of their own).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
public:
    /// At most `threadCount` jobs run at once (at least one).
    explicit WorkerPool(unsigned threadCount);
    /// Drops the jobs not started, waits for the running ones.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues `job` for a worker thread.
    void post(std::function<void()> job);
    /// Drops the jobs not started and returns once no job runs.
    void cancelAndWait();

private:
    void work();

    const unsigned threadCount;
    std::mutex mutex;
    std::condition_variable wake;               // a job was queued, or the pool stops
    std::condition_variable idle;               // a job finished
    std::deque<std::function<void()>> jobs;     // guarded by mutex
    std::vector<std::thread> threads;           // started by the first post
    unsigned running = 0;                       // jobs being run; guarded by mutex
    bool stopping = false;                      // guarded by mutex
};

}  // namespace engine

/*
 * Runs posted jobs on threads that share one queue under one mutex, which is released while a job
 * runs. Jobs can therefore post more jobs, and a count of running ones tells a canceller when to
 * go on.
 */
#include "WorkerPool.h"

#include <algorithm>

namespace engine {

WorkerPool::WorkerPool(unsigned count) : threadCount(std::max(1u, count)) {}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        jobs.push_back(std::move(job));
        // Each post adds a thread until the limit is reached, even if an earlier one is idle.
        if (threads.size() < threadCount) threads.emplace_back([this] { work(); });
    }
    wake.notify_one();
}

void WorkerPool::cancelAndWait() {
    std::deque<std::function<void()>> dropped;
    std::unique_lock<std::mutex> lock(mutex);
    dropped.swap(jobs);
    idle.wait(lock, [this] { return running == 0; });
    lock.unlock();   // the dropped jobs' captures are destroyed outside the lock
}

void WorkerPool::work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // Counted under the same lock as the pop, so cancelAndWait cannot miss a job between queue
        // and run.
        ++running;
        lock.unlock();
        job();
        job = nullptr;   // its captures go before the pool counts it done
        lock.lock();
        --running;
        if (running == 0) idle.notify_all();
    }
}

}  // namespace engine

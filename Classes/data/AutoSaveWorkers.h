// The auto-save threads. Each runs one save job; finished ones are joined when
// the next starts, and all are joined at the record's teardown and at process
// exit, so that no worker outlives the log, clock and queues it uses.
//
// Main thread only (the jobs themselves run on their own threads).
#pragma once

#include <functional>

class AutoSaveWorkers {
public:
    /// Runs `job` on a new thread; false and a log line when no thread can be had.
    static bool start(std::function<void()> job);
    /// Waits until every job started so far has finished.
    static void joinAll();
};

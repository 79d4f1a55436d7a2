// The one thread that writes the save. The main thread hands it copies of the
// player record and goes on; the writer saves them in the order handed over,
// and a copy not yet written when a newer one comes is replaced by it (the
// newest wins). The thread starts with the first copy handed over and ends at
// stop() or at process exit, after writing what it still holds and closing the
// save connection; the next copy starts it again.
//
// Any thread may hand over copies or wait; waiting from the writer's own jobs
// (the `written` callbacks) or while holding UserDB::lockAccess() would never end.
#pragma once

#include <functional>
#include <memory>

class PlayerRecordData;

class SaveWriter {
public:
    /// Hands `record` to the writer and returns at once with the copy's number (from 1).
    /// `synced`: the write returns only once on disk. `written` (may be empty) runs on the
    /// writer thread once this copy, or a newer one that replaced it, has been written or failed.
    static unsigned long long hand(std::shared_ptr<const PlayerRecordData> record, bool synced,
                                   std::function<void()> written = {});
    /// Waits until copy `number` or a newer one has been written; true when that save was committed.
    static bool waitFor(unsigned long long number);
    /// Waits until every copy handed over so far has been written (returns at once when idle).
    static void flush();
    /// Writes what is handed over, ends the thread and closes the save connection; for the end of
    /// a launch (a test's). Call it while no other thread uses the writer.
    static void stop();
};

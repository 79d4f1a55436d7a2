#include "data/SaveWriter.h"

#include "data/PlayerRecordData.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

/// A copy waiting for the writer, with what asked for it.
struct Pending {
    std::shared_ptr<const PlayerRecordData> record;
    unsigned long long number = 0;
    bool synced = false;
    std::vector<std::function<void()>> written;
};

class Writer {
public:
    Writer() {
        // Statics are destroyed in the reverse order of their making: the log and the wall
        // clock the writer uses are made first, so they outlive its last save at exit.
        engine::log("save writer: made (it finishes its saves at exit)");
        engine::wallClockNow();
    }
    ~Writer() { stop(); }

    unsigned long long hand(std::shared_ptr<const PlayerRecordData> record, bool synced,
                            std::function<void()> written) {
        std::unique_lock<std::mutex> lock(mutex);
        pending.record = std::move(record);
        pending.number = ++handed;
        pending.synced = pending.synced || synced;   // a replaced copy's wish to be on disk stays
        if (written) pending.written.push_back(std::move(written));
        const unsigned long long number = handed;
        if (!thread.joinable() && !threadless) start();
        if (thread.joinable()) {
            work.notify_one();
        } else {
            writeNext(lock);
        }
        return number;
    }

    bool waitFor(unsigned long long number) {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [&] { return writtenNumber >= number; });
        return lastCommitted;
    }

    void flush() { waitFor(handedSoFar()); }

    void stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        work.notify_one();
        if (thread.joinable()) thread.join();
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = false;
            threadless = false;
        }
        // The last connection to close folds the WAL back into "user.db".
        UserDB::closeIfOpen();
    }

private:
    /// Starts the thread; on failure the saves are written where they are handed over. Hold mutex.
    void start() {
        try {
            thread = std::thread([this] { run(); });
            engine::log("save writer: started");
        } catch (const std::system_error& e) {
            threadless = true;
            engine::logWarning("save writer: no thread (%s); saves are written where they are handed over", e.what());
        }
    }

    unsigned long long handedSoFar() {
        std::lock_guard<std::mutex> lock(mutex);
        return handed;
    }

    void run() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            work.wait(lock, [&] { return pending.record || stopping; });
            if (!pending.record) return;
            writeNext(lock);
        }
    }

    /// Takes the pending copy and writes it with `lock` released.
    void writeNext(std::unique_lock<std::mutex>& lock) {
        Pending job = std::exchange(pending, Pending());
        lock.unlock();
        engine::log("save start.");
        const bool committed = UserDbDAO::save(*job.record, job.synced);
        engine::log("save done.");
        for (auto& written : job.written) written();
        lock.lock();
        writtenNumber = job.number;
        lastCommitted = committed;
        finished.notify_all();
    }

    std::mutex mutex;
    std::condition_variable work;       // a copy is pending, or the writer is to stop
    std::condition_variable finished;   // writtenNumber moved on
    Pending pending;                    // guarded by mutex, as are the fields below
    unsigned long long handed = 0;
    unsigned long long writtenNumber = 0;
    bool lastCommitted = true;
    bool stopping = false;
    bool threadless = false;            // no thread could be had; tried again after stop()
    std::thread thread;                 // not joinable while stopped or threadless
};

Writer& writer() {
    static Writer instance;
    return instance;
}

}  // namespace

unsigned long long SaveWriter::hand(std::shared_ptr<const PlayerRecordData> record, bool synced,
                                    std::function<void()> written) {
    return writer().hand(std::move(record), synced, std::move(written));
}

bool SaveWriter::waitFor(unsigned long long number) {
    return writer().waitFor(number);
}

void SaveWriter::flush() {
    writer().flush();
}

void SaveWriter::stop() {
    writer().stop();
}

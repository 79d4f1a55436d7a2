// Linked into oden_probe, the desktop program as the kill sweep runs it. With
// ODEN_PROBE_LOG set, it appends to that file, unbuffered so that a killed
// process leaves every line it wrote:
// It paces the frames at the screen's 60 a second.
//   "F <clock> <seconds>"  each frame the game plays (not while in the background):
//                the wall clock that frame reads, and the process's steady clock;
//   "S <sql>"    each statement on the save connection, with its values, as it starts;
//   "C"          once a commit on the save connection has returned.
// With ODEN_PROBE_KILL="SAVE EVENT" the process kills itself (SIGKILL) at that event (from 0:
// BEGIN, each statement, COMMIT, then "C") of that transaction (from 1).
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr double SCREEN_FRAME_SECONDS = 1.0 / 60;

int logFile = -1;
long killTransaction = -1;
long killEvent = -1;
std::atomic<long> transactions{0};
std::atomic<long> events{0};
std::atomic<bool> frameHookPosted{false};
int frameHookTarget;

void writeLine(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(logFile, text.data(), text.size()) < 0) std::perror("save probe");
}

/// Counts an event of the current transaction and dies when it is the one asked for.
void event() {
    const long n = events++;
    if (transactions.load() == killTransaction && n == killEvent) ::raise(SIGKILL);
}

int onTrace(unsigned type, void*, void* p, void*) {
    auto* statement = static_cast<sqlite3_stmt*>(p);
    const char* sql = sqlite3_sql(statement);
    if (!sql) return 0;
    const bool commit = std::strncmp(sql, "COMMIT", 6) == 0;
    if (type == SQLITE_TRACE_STMT) {
        if (std::strncmp(sql, "BEGIN", 5) == 0) {
            ++transactions;
            events = 0;
        }
        char* expanded = sqlite3_expanded_sql(statement);
        writeLine(std::string("S ") + (expanded ? expanded : sql));
        sqlite3_free(expanded);
        event();
    } else if (type == SQLITE_TRACE_PROFILE && commit && sqlite3_get_autocommit(sqlite3_db_handle(statement))) {
        writeLine("C");
        event();
    }
    return 0;
}

double steadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void hookFrames() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(&frameHookTarget, INT_MIN, false, [](float) {
        // Frames at the screen's pace, as on a phone: a headless script that draws nothing runs
        // them as fast as it can, and the writer's moment would then span many frames of play.
        static double lastFrame = 0;
        const double due = lastFrame + SCREEN_FRAME_SECONDS;
        if (lastFrame > 0 && steadyNow() < due) {
            std::this_thread::sleep_for(std::chrono::duration<double>(due - steadyNow()));
        }
        const double steady = steadyNow();
        lastFrame = steady;
        char line[96];
        std::snprintf(line, sizeof line, "F %.6f %.6f", engine::wallClockNow(), steady);
        writeLine(line);
    });
}

int onOpen(sqlite3* db, const char**, const sqlite3_api_routines*) {
    const char* path = sqlite3_db_filename(db, "main");
    const size_t length = path ? std::strlen(path) : 0;
    if (length < 8 || std::strcmp(path + length - 8, "/user.db") != 0 || sqlite3_db_readonly(db, "main") != 0) {
        return SQLITE_OK;
    }
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, onTrace, nullptr);
    if (!frameHookPosted.exchange(true)) engine::Scheduler::performFunctionInMainThread(hookFrames);
    return SQLITE_OK;
}

struct Install {
    Install() {
        const char* path = std::getenv("ODEN_PROBE_LOG");
        if (!path) return;
        logFile = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (logFile < 0) {
            std::perror(path);
            std::exit(2);
        }
        if (const char* kill = std::getenv("ODEN_PROBE_KILL")) {
            std::sscanf(kill, "%ld %ld", &killTransaction, &killEvent);
        }
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
    }
} install;

}  // namespace

// Linked into oden_probe, the desktop program as the kill sweep runs it. With
// ODEN_PROBE_LOG set, it appends to that file, unbuffered so that a killed
// process leaves every line it wrote:
//   "F <clock> <seconds>"  each frame the game plays (not while in the background):
//                the wall clock that frame reads, and the process's steady clock;
//   "S <sql>"    each statement on the save connection, with its values, as it starts;
//   "C"          once a commit on the save connection has returned.
// The frames run as fast as the headless script plays them, so that a kill comes after little
// waiting, except around the game's saves: from just before a save is due (the game hands one
// over each second of play, SAVE_FRAMES frames, in step with the last one the writer took) until
// the writer has committed it, they keep the screen's 60 a second, as on a phone, so that the
// frames played while the writer works are as few as there.
// With ODEN_PROBE_KILL="SAVE EVENT" the process kills itself (SIGKILL) at that event of that
// transaction (from 1): a number (from 0: BEGIN, each statement, COMMIT, then "C"), "commit"
// (as the COMMIT starts) or "committed" (once it has returned).
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr long AT_COMMIT = -1;      // killEvent: as the COMMIT starts
constexpr long AT_COMMITTED = -2;   // killEvent: once the commit has returned
constexpr long NOWHERE = -3;

int logFile = -1;
long killTransaction = -1;
long killEvent = NOWHERE;
std::atomic<long> transactions{0};
std::atomic<long> events{0};
std::atomic<bool> frameHookPosted{false};
int frameHookTarget;

constexpr double SCREEN_FRAME_SECONDS = 1.0 / 60;
constexpr long SAVE_FRAMES = 60;   // the frames of a second of play, at the script's fixed step

std::atomic<bool> transactionOpen{false};
std::atomic<long> commitsReturned{0};
std::atomic<double> newestRecord{0};   // system.last_time of the latest save begun, until a frame takes it

/// The value of last_time in an "insert into system ( a, b ) values ( 1, '2' )" statement; 0 when
/// it has none.
double lastTimeIn(const std::string& insert) {
    const size_t values = insert.find(" values ");
    const size_t column = insert.find("last_time");
    if (values == std::string::npos || column == std::string::npos || column > values) return 0;
    long commas = 0;
    for (size_t i = 0; i < column; ++i) commas += insert[i] == ',';
    size_t at = values;
    for (long c = 0; c < commas && at != std::string::npos; ++c) at = insert.find(',', at + 1);
    at = at == std::string::npos ? at : insert.find_first_of("0123456789", at);
    return at == std::string::npos ? 0 : std::atof(insert.c_str() + at);
}

/// Which frames keep the screen's pace: those from just before the next save is due until the
/// writer has committed it (main thread).
class Pacer {
public:
    /// Whether frame `frame` (from 0, with wall clock `clock`) waits for the screen.
    bool paces(long frame, double clock) {
        clocks.push_back(clock);
        const double record = newestRecord.exchange(0);
        if (record != 0) takeStep(record);
        const long commits = commitsReturned.load();
        if (commits != commitsSeen) {
            commitsSeen = commits;
            if (frame >= due - LEAD) due += step;   // the writer has taken the due save
        }
        while (frame > due + SAVE_FRAMES / 2) due += step;   // a due save the writer never saw
        return transactionOpen.load() || frame >= due - LEAD;
    }

private:
    /// Keeps in step with a save whose record is of the frame with wall clock `record`: it was
    /// handed over on the next frame, and the one after comes a second of play later. A save
    /// out of step (the one made on going to the background) leaves the step as it was.
    void takeStep(double record) {
        long handed = -1;
        for (long f = long(clocks.size()); f-- > 0 && handed < 0;) {
            if (std::fabs(clocks[size_t(f)] - record) < 1e-4) handed = f + 1;
        }
        if (handed < 0) return;
        if (lastHanded >= 0) {
            const long since = handed - lastHanded;
            const long off = since % step;
            if (std::min(off, step - off) > 3) return;
            if (std::labs(since - SAVE_FRAMES) <= 2) step = since;
        }
        lastHanded = handed;
        due = handed + step;
    }

    static constexpr long LEAD = 3;   // frames paced before a save is due: the step is known to a frame or two

    std::vector<double> clocks;   // wall clock of each frame played
    long step = SAVE_FRAMES;      // frames from one save handed over to the next
    long lastHanded = -1;         // the frame on which the last save in step was handed over
    long due = SAVE_FRAMES;       // the frame on which the next save is due
    long commitsSeen = 0;
};

void writeLine(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(logFile, text.data(), text.size()) < 0) std::perror("save probe");
}

/// Counts an event of the current transaction (`named`: AT_COMMIT, AT_COMMITTED or NOWHERE) and
/// dies when it is the one asked for.
void event(long named) {
    const long n = events++;
    if (transactions.load() == killTransaction && (n == killEvent || (named != NOWHERE && named == killEvent))) {
        ::raise(SIGKILL);
    }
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
            transactionOpen = true;
        } else if (std::strncmp(sql, "ROLLBACK", 8) == 0) {
            transactionOpen = false;
        }
        char* expanded = sqlite3_expanded_sql(statement);
        const std::string text = expanded ? expanded : sql;
        sqlite3_free(expanded);
        if (text.rfind("insert into system", 0) == 0) newestRecord = lastTimeIn(text);
        writeLine("S " + text);
        event(commit ? AT_COMMIT : NOWHERE);
    } else if (type == SQLITE_TRACE_PROFILE && commit && sqlite3_get_autocommit(sqlite3_db_handle(statement))) {
        writeLine("C");
        transactionOpen = false;
        ++commitsReturned;
        event(AT_COMMITTED);
    }
    return 0;
}

double steadyNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void hookFrames() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(&frameHookTarget, INT_MIN, false, [](float) {
        static Pacer pacer;
        static long frame = 0;
        static double lastFrame = 0;
        const double clock = engine::wallClockNow();
        if (pacer.paces(frame++, clock) && steadyNow() < lastFrame + SCREEN_FRAME_SECONDS) {
            std::this_thread::sleep_for(std::chrono::duration<double>(lastFrame + SCREEN_FRAME_SECONDS - steadyNow()));
        }
        lastFrame = steadyNow();
        char line[96];
        std::snprintf(line, sizeof line, "F %.6f %.6f", clock, lastFrame);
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

/// Reads ODEN_PROBE_KILL ("SAVE EVENT").
void readKillPoint(const char* text) {
    long transaction = 0;
    char where[32] = "";
    if (std::sscanf(text, "%ld %31s", &transaction, where) != 2) return;
    killTransaction = transaction;
    if (std::strcmp(where, "commit") == 0) killEvent = AT_COMMIT;
    else if (std::strcmp(where, "committed") == 0) killEvent = AT_COMMITTED;
    else killEvent = std::strtol(where, nullptr, 10);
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
        if (const char* kill = std::getenv("ODEN_PROBE_KILL")) readKillPoint(kill);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
    }
} install;

}  // namespace

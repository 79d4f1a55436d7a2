// The real program, headless, killed with SIGKILL again and again on the same
// save while it plays a script with saves, background and foreground. After
// each kill the file is whole, holds exactly one of the saves the program began
// to commit (never a mix of two), no older than the last one whose commit
// returned, and at most a second of play is lost; the next start plays on. The
// program is oden with the save probe (save_probe.cpp), which logs the frames
// played and every save's statements; each kill is timed by what that log
// says, so that every chain lands kills during play, among a save's
// statements, as its COMMIT starts, inside the commit and right after it.
#include "Program.h"
#include "SaveFile.h"
#include "Soak.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int CHAINS = 10;
constexpr double FRAME_SECONDS = 1.0 / 60;
// A save is handed over each second of play with the previous frame's record. The writer
// needs a moment to take a copy and write it, so the frames of the last 50 ms before the kill
// are allowed too (around a save the probe plays at the screen's 60 frames a second), up to half
// a second of play: a save lost whole would cost a second more.
constexpr double MOST_PLAY_LOST = 1.0 + 2 * FRAME_SECONDS;
constexpr double WRITER_MOMENT = 0.05;        // s of real time
constexpr size_t MOST_FRAMES_IN_THE_MOMENT = 30;

// Play on the stall: the help pages swiped away (on the first start), balloons collected,
// guests tapped, the app sent away and back, time away to catch up.
const char* const PLAY = R"(wait 0.4
drag 500 600 100 600 10
wait 0.2
drag 500 600 100 600 10
wait 0.2
drag 500 600 100 600 10
wait 0.2
drag 500 600 100 600 10
wait 0.2
drag 500 600 100 600 10
wait 1.1
drag 80 760 560 760 20
touch 320 640
wait 0.6
background
wait 0.3
foreground
wait 1.2
clock +240
wait 1.4
drag 80 620 560 900 25
touch 180 420
wait 0.9
background
clock +900
wait 0.2
foreground
wait 2.3
touch 320 300
drag 560 700 80 700 20
wait 1.7
background
wait 0.1
foreground
clock +60
wait 3
)";

// The start after the last kill: a little play, then the program ends as usual.
const char* const PLAY_ON = R"(wait 1.5
drag 80 760 560 760 20
wait 1
)";

/// One save the program began: its statements, whether its COMMIT started and returned.
struct Save {
    std::vector<std::string> statements;
    bool commitStarted = false;
    bool committed = false;
};

/// Where in the save's cycle a run ended.
enum Landing { BEFORE_ANY_SAVE, AMONG_STATEMENTS, INSIDE_COMMIT, BETWEEN_SAVES, LANDINGS };
const char* const LANDING_NAMES[LANDINGS] = {"before_any_save", "among_statements", "inside_commit",
                                             "between_saves"};

/// What one run's probe log says.
struct RunLog {
    std::vector<double> frames;   // wall clock of each frame played
    std::vector<double> steady;   // the process's steady clock at each
    std::vector<Save> saves;      // the save's own transactions (not the schema's) whose COMMIT started
    Landing end = BEFORE_ANY_SAVE;

    /// Frames played in the writer's moment before the last one (at most MOST_FRAMES_IN_THE_MOMENT).
    size_t framesInTheLastMoment() const {
        size_t n = 0;
        if (steady.empty()) return 0;
        while (n < steady.size() && steady[steady.size() - 1 - n] >= steady.back() - WRITER_MOMENT) ++n;
        return std::min(n, MOST_FRAMES_IN_THE_MOMENT);
    }
};

RunLog readLog(const std::string& path) {
    RunLog run;
    std::ifstream in(path);
    Save current;
    bool open = false;
    auto is = [](const std::string& line, const char* sql) { return line.rfind(std::string("S ") + sql, 0) == 0; };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("F ", 0) == 0) {
            double clock = 0, steady = 0;
            std::sscanf(line.c_str() + 2, "%lf %lf", &clock, &steady);
            run.frames.push_back(clock);
            run.steady.push_back(steady);
        } else if (is(line, "BEGIN")) {
            current = Save();
            open = true;
            run.end = AMONG_STATEMENTS;
        } else if (is(line, "COMMIT") && open) {
            current.commitStarted = true;
            run.saves.push_back(current);
            run.end = INSIDE_COMMIT;
        } else if (line == "C" && open && current.commitStarted) {
            run.saves.back().committed = true;
            open = false;
            run.end = BETWEEN_SAVES;
        } else if (is(line, "ROLLBACK")) {
            open = false;
            run.end = BETWEEN_SAVES;
        } else if (open && line.rfind("S ", 0) == 0) {
            current.statements.push_back(line.substr(2));
        }
    }
    // Only the save's own transactions (not the schema's).
    run.saves.erase(std::remove_if(run.saves.begin(), run.saves.end(),
                                   [](const Save& s) {
                                       return std::none_of(s.statements.begin(), s.statements.end(),
                                                           [](const std::string& sql) {
                                                               return sql.rfind("insert into system", 0) == 0;
                                                           });
                                   }),
                    run.saves.end());
    return run;
}

/// How a run is killed: from outside when the probe's log shows a moment, or by the probe
/// itself at an event of a transaction (the n-th since the start, the schema's on a new file
/// included).
enum KillKind { DURING_PLAY, AMONG_A_SAVES_STATEMENTS, AS_COMMIT_STARTS, INSIDE_A_COMMIT, AS_COMMIT_RETURNS, KINDS };

struct KillPoint {
    KillKind kind = DURING_PLAY;
    int transaction = 1;   // from 1
    int after = 0;         // DURING_PLAY: frames played; AMONG_A_SAVES_STATEMENTS: the statement
                           // (from 1); INSIDE_A_COMMIT: microseconds after its COMMIT started

    /// ODEN_PROBE_KILL for a kill by the probe; "" for one from outside.
    std::string probeKill() const {
        const std::string t = std::to_string(transaction);
        switch (kind) {
        case AMONG_A_SAVES_STATEMENTS: return t + " " + std::to_string(after);
        case AS_COMMIT_STARTS: return t + " commit";
        case AS_COMMIT_RETURNS: return t + " committed";
        default: return "";
        }
    }
    std::string describe() const {
        const std::string probe = probeKill();
        if (!probe.empty()) return "killed by the probe at " + probe;
        if (kind == DURING_PLAY) return "killed after " + std::to_string(after) + " frames";
        return "killed " + std::to_string(after) + " us into the COMMIT of transaction " + std::to_string(transaction);
    }
};

/// A kill of kind `kind` at a point drawn from `random`, within the first seconds of play (the
/// first save of a run comes after a second, each transaction has over 230 statements but a new
/// file's schema).
KillPoint drawKillPoint(KillKind kind, std::mt19937& random) {
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    KillPoint point;
    point.kind = kind;
    point.transaction = draw(kind == AMONG_A_SAVES_STATEMENTS ? 2 : 1, 4);
    if (kind == DURING_PLAY) point.after = draw(0, 240);
    if (kind == AMONG_A_SAVES_STATEMENTS) point.after = draw(1, 229);
    if (kind == INSIDE_A_COMMIT) point.after = draw(0, 200);
    return point;
}

/// Follows a probe log as the program writes it, for kills from outside.
class LogFollower {
public:
    explicit LogFollower(std::string path) : path(std::move(path)) {}

    /// True once the log shows `point` (and, inside a commit, its delay has passed).
    bool reached(const KillPoint& point) {
        readNew();
        if (point.kind == DURING_PLAY) return frames >= size_t(point.after);
        if (commits < size_t(point.transaction)) return false;
        if (commitSeen == Clock::time_point()) commitSeen = Clock::now();
        return Clock::now() - commitSeen >= std::chrono::microseconds(point.after);
    }

private:
    using Clock = std::chrono::steady_clock;

    void readNew() {
        std::ifstream in(path, std::ios::binary);
        in.seekg(std::streamoff(offset));
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t lastLine = chunk.rfind('\n');
        if (lastLine == std::string::npos) return;
        for (size_t start = 0, end; (end = chunk.find('\n', start)) != std::string::npos && start <= lastLine;
             start = end + 1) {
            if (chunk.compare(start, 2, "F ") == 0) ++frames;
            if (chunk.compare(start, 7, "S BEGIN") == 0) ++begins;
            if (chunk.compare(start, 8, "S COMMIT") == 0) commits = begins;
        }
        offset += lastLine + 1;
    }

    std::string path;
    size_t offset = 0;                // bytes read so far, up to a whole line
    size_t frames = 0;
    size_t begins = 0;                // transactions begun
    size_t commits = 0;               // the transaction whose COMMIT was seen last
    Clock::time_point commitSeen;     // when that of the point's transaction was first seen
};

/// Runs oden_probe on `dir`/`script` with its save in `dir`/save/, killed at `point` (null: never).
program::Outcome runProbe(const std::string& dir, const char* script, const std::string& logPath,
                          const std::string& outPath, const KillPoint* point) {
    std::vector<std::string> env = {"ODEN_PROBE_LOG=" + logPath};
    const std::string probeKill = point ? point->probeKill() : "";
    if (!probeKill.empty()) env.push_back("ODEN_PROBE_KILL=" + probeKill);
    LogFollower log(logPath);
    const bool fromOutside = point && probeKill.empty();
    return program::run({ODEN_PROBE, "--headless", "--scene", "game", "--script", dir + script, "--writable",
                         dir + "save/"},
                        env, outPath, [&] { return fromOutside && log.reached(*point); }, 90);
}

/// The saves of every run so far, in order, and which was the last whose commit returned.
struct History {
    std::vector<Save> saves;
    long lastCommitted = -1;

    void add(const RunLog& run) {
        for (const Save& s : run.saves) {
            saves.push_back(s);
            if (s.committed) lastCommitted = long(saves.size()) - 1;
        }
    }
    /// The newest save whose commit started and that the file at `path` holds exactly; -1 when the
    /// file holds no record yet (a new game), -2 when it holds none of the saves.
    long heldBy(const std::string& path) const {
        const std::string onDisk = savefile::dump(path);
        if (onDisk.empty() || onDisk == savefile::replayed(path, {})) return -1;
        for (long i = long(saves.size()) - 1; i >= 0; --i) {
            if (saves[size_t(i)].commitStarted && savefile::replayed(path, saves[size_t(i)].statements) == onDisk) {
                return i;
            }
        }
        return -2;
    }
};

/// Seconds of play (frames played) after the frame whose record the save at `path` holds;
/// every frame of the run when that frame was in an earlier run.
double playLost(const RunLog& run, const std::string& path) {
    const double saved = savefile::lastTime(path);
    size_t after = run.frames.size();
    for (size_t f = run.frames.size(); f-- > 0;) {
        if (std::fabs(run.frames[f] - saved) < 1e-4) {
            after = run.frames.size() - 1 - f;
            break;
        }
    }
    return double(after) * FRAME_SECONDS;
}

}  // namespace

class KillSweepTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        dir = scratch.file("");
        fs::create_directories(dir + "save");
        scratch.write("play.script", PLAY);
        scratch.write("play-on.script", PLAY_ON);
    }
    void TearDown() override {
        if (HasFailure()) scratch.keep();
    }
    TempDir scratch{"oden_kill"};
    std::string dir;   // the scratch folder, ending in '/'
};

TEST_P(KillSweepTest, EveryKillLeavesOneWholeRecentSaveAndTheNextStartPlaysOn) {
    const int kills = reliability::soak() ? 100 : 2 * KINDS;
    std::mt19937 random{unsigned(GetParam() * 7919 + (reliability::soak() ? 1 : 0))};
    const std::string userDb = dir + "save/user.db";
    History history;
    double mostLost = 0;
    size_t mostInTheMoment = 0;
    std::array<int, LANDINGS> landed{};
    int survived = 0;
    // Until the chain has its kills (a run may reach the end of its script first), each kind of
    // kill in turn.
    for (int k = 0; survived < kills && k < 2 * kills; ++k) {
        const std::string logPath = dir + "run-" + std::to_string(k) + ".probe";
        const std::string outPath = dir + "run-" + std::to_string(k) + ".log";
        const KillPoint point = drawKillPoint(KillKind((survived + GetParam()) % KINDS), random);
        SCOPED_TRACE("run " + std::to_string(k) + " in " + dir + ", " + point.describe());
        const program::Outcome outcome = runProbe(dir, "play.script", logPath, outPath, &point);
        ASSERT_FALSE(outcome.hung);
        ASSERT_TRUE(outcome.killed() || outcome.exitedOk()) << "status " << outcome.status;
        const RunLog run = readLog(logPath);
        history.add(run);
        if (fs::exists(userDb)) {
            ASSERT_EQ(savefile::integrity(userDb), "ok");
        }
        // -1: killed before the first save of a new game.
        const long held = fs::exists(userDb) ? history.heldBy(userDb) : -1;
        ASSERT_NE(held, -2) << "the file holds no save the program wrote:\n" << savefile::dump(userDb);
        EXPECT_GE(held, history.lastCommitted) << "a save whose commit returned was lost";
        if (outcome.killed()) {
            const double lost = held == -1 ? double(run.frames.size()) * FRAME_SECONDS : playLost(run, userDb);
            const size_t moment = run.framesInTheLastMoment();
            EXPECT_LE(lost, MOST_PLAY_LOST + double(moment) * FRAME_SECONDS) << moment << " frames in the last moment";
            mostLost = std::max(mostLost, lost);
            mostInTheMoment = std::max(mostInTheMoment, moment);
            std::printf("run %d, %s: landed %s, %.3f s of play lost\n", k, point.describe().c_str(),
                        LANDING_NAMES[run.end], lost);
            ++landed[run.end];
            ++survived;
        }
        ASSERT_EQ(savefile::setAside(dir + "save/"), 0);
    }
    // The next start plays to the end of the script and saves.
    const std::string logPath = dir + "run-last.probe";
    const program::Outcome outcome = runProbe(dir, "play-on.script", logPath, dir + "run-last.log", nullptr);
    ASSERT_TRUE(outcome.exitedOk()) << "status " << outcome.status;
    const RunLog last = readLog(logPath);
    history.add(last);
    ASSERT_FALSE(last.saves.empty());
    EXPECT_GT(last.frames.size(), 60u);
    EXPECT_EQ(savefile::integrity(userDb), "ok");
    EXPECT_EQ(history.heldBy(userDb), long(history.saves.size()) - 1);
    EXPECT_EQ(savefile::setAside(dir + "save/"), 0);
    EXPECT_EQ(survived, kills);
    // The probe's own kills land among a save's statements, inside its commit and after it.
    EXPECT_GT(landed[AMONG_STATEMENTS], 0);
    EXPECT_GT(landed[INSIDE_COMMIT], 0);
    EXPECT_GT(landed[BETWEEN_SAVES], 0);
    savefile::figure("kills_survived", survived);
    for (int l = 0; l < LANDINGS; ++l) savefile::figure((std::string("kills_") + LANDING_NAMES[l]).c_str(), landed[l]);
    std::printf("most play lost at a kill: %.3f s (at most %zu frames in the writer's moment)\n", mostLost,
                mostInTheMoment);
}

INSTANTIATE_TEST_SUITE_P(Chains, KillSweepTest, ::testing::Range(0, CHAINS));

// The program on hostile files: damaged and edited saves, content databases
// and settings (written by corpus.py from a good writable directory with the
// progress of a day of play). On each, the program starts and plays long
// enough for the values to be used (a guest checks out and pays, guests voice
// balloons that are collected and billed, a new guest sits, the screen is
// drawn), and ends without a crash, a hang or a sanitizer report; the start
// after it reaches the stall with its content and saves, and a case that
// leaves the save's progress alone loses none of it. A writable directory that
// takes no file is said so, and the save in it is played from and left as it
// is. Under scripts/test --sanitize this runs the ASan+UBSan program.
#include "Program.h"
#include "SaveFile.h"
#include "Soak.h"
#include "assets_under_test.h"
#include "master_fixture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int SHARDS = 8;
constexpr double MOST_SECONDS = 60;   // a start that takes longer hangs

// A start that uses what the files hold, about 6 s of play. The first touch pays the guest whose
// check-out opens the start (on a new save it turns the first help page); the clock jump has
// every seated guest voice a balloon (a balloon comes at most 27 s after the last) and draws a
// guest for the freed seat; strokes over the balloon box, clear of the video button at the
// right edge, collect what they meet; the screenshot draws the stall and the windows raised.
const char* const PLAY_CASE = R"(wait 0.3
drag 500 600 100 600 10
wait 0.9
clock +30
wait 2
drag 70 960 470 960 10
drag 470 890 70 890 10
drag 70 820 470 820 10
drag 470 750 70 750 10
drag 70 680 470 680 10
drag 470 610 70 610 10
drag 70 540 470 540 10
drag 470 470 70 470 10
wait 1
shot SHOT
)";
// A start of the stall: a swipe (through the help pages when the save is new), a save.
const char* const PLAY = R"(wait 0.3
drag 500 600 100 600 10
wait 0.9
)";
const char* const SHIPPED_MASTER = ODEN_ASSET_DIR "/localize_" ODEN_LANGUAGE "/DB/master.db";

/// A start of the program on the writable directory `dir`, output into `out`.
program::Outcome start(const std::string& script, const std::string& dir, const std::string& out) {
    return program::run({ODEN_EXE, "--headless", "--scene", "game", "--script", script, "--writable", dir,
                         "--assets", assetsUnderTest()},
                        {}, out, -1, MOST_SECONDS);
}

bool sanitizerReport(const std::string& log) {
    for (const char* report : {"runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer"}) {
        if (log.find(report) != std::string::npos) return true;
    }
    return false;
}

/// Cases whose damage is not to the save's progress itself: the content, the settings, and the
/// save's seats, pot stock and balloons.
bool keepsProgress(const std::string& name) {
    for (const char* kept : {"master-", "settings-", "user-state-", "user-food_stock-", "user-guchi_balloon-"}) {
        if (name.rfind(kept, 0) == 0) return true;
    }
    return false;
}

}  // namespace

class HostileFilesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        root = scratch.file("");
        std::string playCase = PLAY_CASE;
        playCase.replace(playCase.find("SHOT"), 4, root + "shot.png");
        caseScript = scratch.write("case.script", playCase);
        script = scratch.write("play.script", PLAY);
    }
    void TearDown() override {
        if (HasFailure()) scratch.keep();
    }
    /// A day of attentive play through the simulator, as the good directory: guests met,
    /// complaints heard, foods unlocked, guests seated. Its clock is moved to now, so that a
    /// start does not catch up the time since the simulated day, and its first seated guest has
    /// said everything, so that a start opens with that guest's check-out.
    std::string goodDirectory() {
        const std::string sim = root + "sim/";
        const program::Outcome day = program::run(
            {ODEN_SIMULATE, "--days", "1", "--seed", "1", "--player", "attentive", "--out", sim}, {},
            root + "sim.log", -1, MOST_SECONDS);
        EXPECT_TRUE(day.exitedOk()) << program::readText(root + "sim.log");
        const std::string good = sim + "save/";
        EXPECT_EQ(fixture::runSql(good + "user.db",
                                  "update system set last_time = " + std::to_string(std::time(nullptr)) + ";"
                                  "update state set guchi_quantity_count = 0 where rowid = "
                                  "(select min(rowid) from state where character_id >= 0);"),
                  "");
        EXPECT_GE(fixture::queryColumn(good + "user.db", "select count(*) from state where character_id >= 0"),
                  std::vector<std::string>{"2"})
            << "the day should end with guests seated";
        return good;
    }
    TempDir scratch{"oden_hostile"};
    std::string root;        // the scratch folder, ending in '/'
    std::string caseScript;  // the first start on a case
    std::string script;      // the start after it
};

TEST_P(HostileFilesTest, NoFileCrashesHangsLocksThePlayerOutOrLosesProgress) {
    const std::string good = goodDirectory();
    ASSERT_FALSE(HasFailure());
    // The play itself on the good files: the guest pays, balloons are collected.
    const std::string played = root + "played/";
    fs::copy(good, played, fs::copy_options::recursive);
    ASSERT_TRUE(start(caseScript, played, root + "played.log").exitedOk()) << program::readText(root + "played.log");
    const savefile::Progress before = savefile::progress(good + "user.db");
    const savefile::Progress after = savefile::progress(played + "user.db");
    EXPECT_GT(after.money, before.money) << "no guest paid";
    EXPECT_GT(after.collected, before.collected) << "no balloon was collected";

    const std::string corpus = root + "corpus/";
    const std::string command = "python3 " CORPUS_PY " " + good + " " + corpus + " --shard " +
                                std::to_string(GetParam()) + "/" + std::to_string(SHARDS) + " --every " +
                                (reliability::soak() ? "1" : "24") + " > " + root + "corpus.count";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int tried = 0, crashed = 0, reports = 0, lost = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const std::string dir = entry.path().string() + "/";
        SCOPED_TRACE(name + " in " + dir);
        const std::string firstLog = root + name + ".first.log";
        const program::Outcome first = start(caseScript, dir, firstLog);
        EXPECT_TRUE(first.exitedOk()) << "status " << first.status << (first.hung ? " (hung)" : "") << "\n"
                                      << program::readText(firstLog);
        const std::string secondLog = root + name + ".second.log";
        const program::Outcome second = start(script, dir, secondLog);
        EXPECT_TRUE(second.exitedOk()) << "status " << second.status << (second.hung ? " (hung)" : "");
        crashed += !first.exitedOk() || !second.exitedOk();
        const std::string log = program::readText(secondLog);
        reports += sanitizerReport(program::readText(firstLog)) || sanitizerReport(log);
        ++tried;
        if (!second.exitedOk()) continue;
        EXPECT_NE(log.find("new GameMan"), std::string::npos) << log;
        EXPECT_NE(log.find("データ保存に成功"), std::string::npos) << log;
        EXPECT_EQ(log.find("データ保存に失敗"), std::string::npos) << log;
        EXPECT_EQ(savefile::integrity(dir + "user.db"), "ok");
        EXPECT_EQ(savefile::dump(dir + "user.db").find("[system]\n[state]"), std::string::npos) << "nothing saved";
        EXPECT_EQ(savefile::integrity(dir + "master.db"), "ok");
        EXPECT_EQ(savefile::shape(dir + "master.db"), savefile::shape(SHIPPED_MASTER)) << "the content is gone";
        if (keepsProgress(name)) {
            const bool fell = savefile::progress(dir + "user.db").below(before);
            EXPECT_FALSE(fell) << "progress lost";
            lost += fell;
        }
        if (!HasFailure()) fs::remove_all(dir);
    }
    EXPECT_GT(tried, 0);
    savefile::figure("hostile_files_tried", tried);
    savefile::figure("hostile_files_crashed", crashed);
    savefile::figure("hostile_files_sanitizer_reports", reports);
    savefile::figure("hostile_files_progress_lost", lost);
}

INSTANTIATE_TEST_SUITE_P(Shards, HostileFilesTest, ::testing::Range(0, SHARDS));

// Without its content the stall would play with no guests or foods, drop the seated guests
// from the save and save that. A working copy that is no file is made again; a shipped file
// that cannot serve (here cut short) ends the start with a failure, the save as it was.
TEST_F(HostileFilesTest, ContentThatCannotBeReadNeverEmptiesTheSave) {
    const std::string good = root + "good/";
    fs::create_directories(good);
    ASSERT_TRUE(start(script, good, root + "good.log").exitedOk()) << program::readText(root + "good.log");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((good + "user.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, ("attach '" + good + "master.db' as content; update state set character_id = "
                                "(select min(id) from content.character), status = 1 where rowid = "
                                "(select min(rowid) from state);")
                                   .c_str(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
    const std::string seated = savefile::dump(good + "user.db");

    const std::string noFile = root + "no-file/";
    fs::copy(good, noFile);
    fs::remove(noFile + "master.db");
    fs::create_directories(noFile + "master.db/inside");
    ASSERT_TRUE(start(script, noFile, root + "no-file.log").exitedOk()) << program::readText(root + "no-file.log");
    EXPECT_EQ(savefile::shape(noFile + "master.db"), savefile::shape(SHIPPED_MASTER));
    // "character_id|status" of the first seat: the guest sits on.
    auto firstSeat = [](const std::string& rows) {
        const size_t row = rows.find("[state]\n") + 8;
        return rows.substr(row, rows.find('|', rows.find('|', row) + 1) - row);
    };
    EXPECT_EQ(firstSeat(savefile::dump(noFile + "user.db")), firstSeat(seated));
    EXPECT_NE(firstSeat(seated).rfind("-1|", 0), 0u);

    const std::string assets = root + "assets/";
    ASSERT_EQ(std::system(("cp -rs '" ODEN_ASSET_DIR "/.' '" + assets + "'").c_str()), 0);
    const std::string shipped = assets + "localize_" ODEN_LANGUAGE "/DB/master.db";
    const std::string bytes = program::readText(SHIPPED_MASTER);
    fs::remove(shipped);
    std::ofstream(shipped, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    fs::remove(good + "master.db");
    const program::Outcome cut = program::run({ODEN_EXE, "--headless", "--scene", "game", "--script", script,
                                               "--writable", good, "--assets", assets},
                                              {}, root + "cut.log", -1, MOST_SECONDS);
    const std::string log = program::readText(root + "cut.log");
    EXPECT_TRUE(WIFEXITED(cut.status) && WEXITSTATUS(cut.status) != 0) << cut.status << "\n" << log;
    EXPECT_NE(log.find("cannot read the game's content localize_" ODEN_LANGUAGE "/DB/master.db"), std::string::npos)
        << log;
    EXPECT_EQ(savefile::dump(good + "user.db"), seated);
}

namespace {

/// The program's arguments for a start on `dir` with that directory read-only for it alone: a
/// private read-only mount as root, the directory's permissions otherwise. Empty when this
/// machine allows neither.
std::vector<std::string> readOnlyStart(const std::string& script, const std::string& dir) {
    const std::vector<std::string> program = {ODEN_EXE, "--headless", "--scene", "game", "--script", script,
                                              "--writable", dir};
    if (geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        return program;
    }
    const std::string mount = "mount --bind '" + dir + "' '" + dir + "' && mount -o remount,ro,bind '" + dir +
                              "' '" + dir + "'";
    if (std::system(("unshare -m sh -c \"" + mount + "\" 2>/dev/null").c_str()) != 0) return {};
    std::vector<std::string> args = {"/usr/bin/unshare", "-m", "/bin/sh", "-c", mount + " && exec \"$0\" \"$@\""};
    args.insert(args.end(), program.begin(), program.end());
    return args;
}

}  // namespace

TEST_F(HostileFilesTest, ReadOnlyDirectoryPlaysFromTheSaveUntouchedOrSaysWhyAndFails) {
    const std::string good = root + "good/";
    const std::string empty = root + "empty/";
    fs::create_directories(good);
    fs::create_directories(empty);
    ASSERT_TRUE(start(script, good, root + "good.log").exitedOk()) << program::readText(root + "good.log");
    const std::string saved = program::readText(good + "user.db");
    const struct {
        std::string dir;
        bool plays;   // there is a save to play from
    } cases[] = {{good, true}, {empty, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        const std::vector<std::string> args = readOnlyStart(script, c.dir);
        if (args.empty()) GTEST_SKIP() << "no way to make a directory read-only here";
        const std::string out = root + (c.plays ? "good" : "empty") + ".read-only.log";
        const program::Outcome outcome = program::run(args, {}, out, -1, MOST_SECONDS);
        fs::permissions(c.dir, fs::perms::owner_all);
        const std::string log = program::readText(out);
        EXPECT_FALSE(outcome.hung);
        EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) != 0) << outcome.status << "\n" << log;
        EXPECT_NE(log.find("cannot write the save in " + c.dir), std::string::npos) << log;
        EXPECT_EQ(log.find("データベースの作成に失敗しました。"), std::string::npos) << log;
        EXPECT_EQ(log.find("there is no save to play from") == std::string::npos, c.plays) << log;
        if (c.plays) {
            EXPECT_NE(log.find("new GameMan"), std::string::npos) << log;
        }
    }
    EXPECT_EQ(program::readText(good + "user.db"), saved);
}

// The program on hostile files: damaged and edited saves, content databases
// and settings (written by corpus.py from a good writable directory). On each,
// the program starts, plays a little and ends without a crash, a hang or a
// sanitizer report; the start after it reaches the stall with its content and
// saves. A writable directory that takes no file is said so, and the save in
// it is played from and left as it is. Under scripts/test --sanitize this runs
// the ASan+UBSan program.
#include "Program.h"
#include "SaveFile.h"
#include "Soak.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int SHARDS = 8;
constexpr double MOST_SECONDS = 60;   // a start that takes longer hangs

// A start of the stall: a swipe (through the help pages when the save is new), a save.
const char* const PLAY = R"(wait 0.3
drag 500 600 100 600 10
wait 0.9
)";
const char* const SHIPPED_MASTER = ODEN_ASSET_DIR "/localize_" ODEN_LANGUAGE "/DB/master.db";

/// A start of the program on the writable directory `dir`, output into `out`.
program::Outcome start(const std::string& script, const std::string& dir, const std::string& out) {
    return program::run({ODEN_EXE, "--headless", "--scene", "game", "--script", script, "--writable", dir}, {}, out,
                        -1, MOST_SECONDS);
}

}  // namespace

class HostileFilesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        root = scratch.file("");
        script = scratch.write("play.script", PLAY);
    }
    void TearDown() override {
        if (HasFailure()) scratch.keep();
    }
    TempDir scratch{"oden_hostile"};
    std::string root;   // the scratch folder, ending in '/'
    std::string script;
};

TEST_P(HostileFilesTest, NoFileCrashesHangsOrLocksThePlayerOut) {
    // The good directory: a few seconds of play on a new save.
    const std::string good = root + "good/";
    fs::create_directories(good);
    ASSERT_TRUE(start(script, good, root + "good.log").exitedOk()) << program::readText(root + "good.log");
    const std::string corpus = root + "corpus/";
    const std::string command = "python3 " CORPUS_PY " " + good + " " + corpus + " --shard " +
                                std::to_string(GetParam()) + "/" + std::to_string(SHARDS) + " --every " +
                                (reliability::soak() ? "1" : "24") + " > " + root + "corpus.count";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    int tried = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const std::string dir = entry.path().string() + "/";
        SCOPED_TRACE(name + " in " + dir);
        const program::Outcome first = start(script, dir, root + name + ".first.log");
        EXPECT_TRUE(first.exitedOk()) << "status " << first.status << (first.hung ? " (hung)" : "") << "\n"
                                      << program::readText(root + name + ".first.log");
        const std::string secondLog = root + name + ".second.log";
        const program::Outcome second = start(script, dir, secondLog);
        ASSERT_TRUE(second.exitedOk()) << "status " << second.status << (second.hung ? " (hung)" : "");
        const std::string log = program::readText(secondLog);
        EXPECT_NE(log.find("new GameMan"), std::string::npos) << log;
        EXPECT_NE(log.find("データ保存に成功"), std::string::npos) << log;
        EXPECT_EQ(log.find("データ保存に失敗"), std::string::npos) << log;
        EXPECT_EQ(savefile::integrity(dir + "user.db"), "ok");
        EXPECT_EQ(savefile::dump(dir + "user.db").find("[system]\n[state]"), std::string::npos) << "nothing saved";
        EXPECT_EQ(savefile::integrity(dir + "master.db"), "ok");
        EXPECT_EQ(savefile::shape(dir + "master.db"), savefile::shape(SHIPPED_MASTER)) << "the content is gone";
        ++tried;
        if (!HasFailure()) fs::remove_all(dir);
    }
    EXPECT_GT(tried, 0);
    savefile::figure("hostile_files_tried", tried);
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

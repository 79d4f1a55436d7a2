// The save on a nearly full disk, through the fault VFS's space limit: the
// saves of a session go on with a megabyte free, a save that finds no room
// folds the log back into the file and tries again, and with nothing free the
// game plays from the save it has without writing it. A real small file
// system (tmpfs, as root where mounts are allowed) checks the same end to end.
#include "FaultVfs.h"
#include "Program.h"
#include "SaveFile.h"

#include "game_test.h"
#include "master_fixture.h"

#include "data/DbSession.h"
#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SaveNews.h"
#include "data/SaveWriter.h"
#include "data/UserDB.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr long long NEARLY_FULL = 1100 * 1000;   // bytes free: what a busy phone may have left

}  // namespace

class FullDiskTest : public GameTest {
protected:
    void SetUp() override {
        faultvfs::install();
        GameTest::SetUp();
        // The shape of the game's own content: eight guests, 160 complaints, 18 foods (a save
        // of about 48 KB).
        shipMaster("jp", fixture::generatedContent(8, 20, 18));
        GameSystemData::initGameSystemData();
    }
    void TearDown() override {
        faultvfs::limitSpace(-1);
        GameTest::TearDown();
        faultvfs::forgetFiles();
    }

    std::string userDb() const { return writable() + "user.db"; }

    /// The record, given `money`, saved as a synced save or as the once-a-second one (written
    /// before this returns, so that no copy replaces another).
    static void save(int money, bool synced) {
        PlayerRecord* record = PlayerRecord::getInstance();
        record->data.init = 0;
        record->data.money = money;
        if (synced) {
            record->Save();
        } else {
            record->QueueSave();
            SaveWriter::flush();
        }
    }
};

TEST_F(FullDiskTest, EverySaveOfASessionWorksWithAMegabyteFreeAndTheLogStaysSmall) {
    const struct {
        const char* kind;
        bool synced;
    } kinds[] = {{"per-second saves", false}, {"synced saves", true}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        save(1, kind.synced);
        PlayerRecord::destroyInstance();
        log.clear();
        faultvfs::limitSpace(NEARLY_FULL);
        constexpr int SAVES = 100;
        for (int money = 1; money <= SAVES; ++money) save(money, kind.synced);
        const long long usedByTheSession = NEARLY_FULL - faultvfs::freeSpace();
        PlayerRecord::destroyInstance();   // the exit: the log folded back into the file

        EXPECT_EQ(log.count("データ保存に成功"), size_t(SAVES));
        EXPECT_EQ(log.count("データ保存に失敗"), 0u);
        EXPECT_EQ(fixture::queryColumn(userDb(), "select money from system"),
                  std::vector<std::string>{std::to_string(SAVES)});
        EXPECT_EQ(savefile::integrity(userDb()), "ok");
        // Room for a few whole saves, not for a log of hundreds.
        EXPECT_LT(usedByTheSession, 4 * fs::file_size(userDb()) + 64 * 1024);
        faultvfs::limitSpace(-1);
    }
}

TEST_F(FullDiskTest, ASaveThatFindsNoRoomFoldsTheLogBackAndSavesAgain) {
    save(1, true);
    {
        // A long log, as a session that could not fold it back leaves it.
        DbSession<UserDB> session;
        sqlite3_exec(session.db(), "pragma wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    }
    for (int money = 2; money <= 20; ++money) save(money, false);
    ASSERT_GT(fs::file_size(userDb() + "-wal"), 10 * fs::file_size(userDb()));
    log.clear();
    faultvfs::limitSpace(0);

    save(21, true);
    EXPECT_EQ(log.count("データ保存に成功"), 1u);
    EXPECT_EQ(log.count("データ保存に失敗"), 0u);
    EXPECT_EQ(log.count("no room for the save; folded the log back into the file and trying again"), 1u);
    EXPECT_EQ(SaveNews::take(), SaveNews::News::NONE);
    PlayerRecord::destroyInstance();
    EXPECT_EQ(fixture::queryColumn(userDb(), "select money from system"), std::vector<std::string>{"21"});
}

TEST_F(FullDiskTest, WithNothingFreeTheGamePlaysFromItsSaveWithoutWritingIt) {
    save(77, true);
    PlayerRecord::destroyInstance();
    const std::string saved = readFile(userDb());
    log.clear();
    faultvfs::limitSpace(0);

    PlayerRecord* record = PlayerRecord::getInstance();
    EXPECT_EQ(record->data.money, 77);
    save(500, true);
    save(600, true);
    // The save is read-only from the start, which reaches the terminal once; the saves that
    // fail after it are only logged.
    EXPECT_EQ(log.count("playing from the save without saving", engine::LogLevel::ERROR), 1u);
    EXPECT_EQ(log.count("データ保存に失敗"), 2u);
    EXPECT_EQ(log.count("データ保存に失敗", engine::LogLevel::ERROR), 0u);
    EXPECT_EQ(log.count("データベースの作成に失敗しました。"), 0u);
    EXPECT_EQ(SaveNews::take(), SaveNews::News::FAILING);
    engine::Scheduler::runMainThreadTasks();
    EXPECT_EQ(log.count("Message box 'エラー': cannot write the save in " + writable() +
                            ": No space left on device\nThe game goes on from the save, but nothing will be saved.",
                        engine::LogLevel::ERROR),
              1u);
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    PlayerRecord::destroyInstance();
    EXPECT_EQ(readFile(userDb()), saved);
    EXPECT_EQ(savefile::setAside(writable()), 0);
}

TEST_F(FullDiskTest, WithNothingFreeAndNoSaveTheGameSaysWhyAndEnds) {
    faultvfs::limitSpace(0);
    PlayerRecord::getInstance();
    engine::Scheduler::runMainThreadTasks();
    EXPECT_EQ(log.count("Message box 'エラー': cannot write the save in " + writable() + ": No space left on device"),
              1u);
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

namespace {

/// A private tmpfs of `kilobytes` at `dir` for the program run by `args` alone: the arguments
/// that run it there; empty when this machine allows no such mount.
std::vector<std::string> onSmallDisk(const std::string& dir, int kilobytes, const std::vector<std::string>& program,
                                     const std::string& before) {
    if (geteuid() != 0) return {};
    const std::string mount = "mount -t tmpfs -o size=" + std::to_string(kilobytes) + "k tmpfs '" + dir + "'";
    if (std::system(("unshare -m sh -c \"" + mount + "\" 2>/dev/null").c_str()) != 0) return {};
    std::vector<std::string> args = {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
                                     mount + " && " + before + " && exec \"$0\" \"$@\""};
    args.insert(args.end(), program.begin(), program.end());
    return args;
}

}  // namespace

TEST_F(FullDiskTest, TheProgramPlaysASessionOnASmallFileSystem) {
    // A first session makes the save and is copied in; what the mount leaves free after it is
    // filled up to NEARLY_FULL, or to nothing, is what the second session has.
    const std::string script = writable() + "play.script";
    std::ofstream(script) << "wait 120\n";
    const std::string made = writable() + "made/";
    fs::create_directories(made);
    const std::vector<std::string> first = {ODEN_EXE, "--headless", "--scene", "game", "--script", script,
                                            "--writable", made};
    ASSERT_TRUE(program::run(first, {}, writable() + "first.log", -1, 60).exitedOk())
        << program::readText(writable() + "first.log");
    const struct {
        const char* name;
        long long freeBytes;
        bool saves;
    } cases[] = {{"nearly-full", NEARLY_FULL, true}, {"full", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = writable() + c.name + "/";
        fs::create_directories(dir);
        const std::string fill = "cp " + made + "* '" + dir + "' && avail=$(df -B1 --output=avail '" + dir +
                                 "' | tail -1) && { head -c $((avail - " + std::to_string(c.freeBytes) +
                                 ")) /dev/zero > '" + dir + "fill' || true; }";
        const std::vector<std::string> args =
            onSmallDisk(dir, 8 * 1024,
                        {ODEN_EXE, "--headless", "--scene", "game", "--script", script, "--writable", dir}, fill);
        if (args.empty()) GTEST_SKIP() << "no tmpfs mount allowed here";
        const std::string out = writable() + c.name + ".log";
        const program::Outcome outcome = program::run(args, {}, out, -1, 100);
        const std::string log = program::readText(out);
        EXPECT_TRUE(WIFEXITED(outcome.status)) << outcome.status;
        EXPECT_NE(log.find("new GameMan"), std::string::npos) << log;
        EXPECT_EQ(log.find("データベースの作成に失敗しました。"), std::string::npos) << log;
        EXPECT_EQ(log.find("データ保存に失敗") == std::string::npos, c.saves) << log;
        EXPECT_EQ(log.find("データ保存に成功") != std::string::npos, c.saves) << log;
        // The log file leaves the room to the save, and says so once.
        EXPECT_NE(log.find("oden: cannot write the log file " + dir + "log.txt (its disk is nearly full"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("stopped writing the log file"), std::string::npos) << log;
    }
}

// The two database files: first launch (also out of a package), the master
// replacement by version, a failed copy, one kept connection each, a missing
// shipped file, and a save database SQLite cannot read.
#include "data_connections.h"
#include "game_test.h"
#include "master_fixture.h"
#include "packaged_assets.h"

#include "data/DbSession.h"
#include "data/FoodDAO.h"
#include "data/GameSystemData.h"
#include "data/MasterDB.h"
#include "data/PlayerRecord.h"
#include "data/SqlStatement.h"
#include "data/SystemDAO.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// Names of the files in `dir` that start with `prefix`.
std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
    // The names come in directory order, which is unspecified, so callers may not rely on which
    // one is first.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start of the name, so this is
        // a prefix test.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    return names;
}

/// Files written while it lives cannot grow past `bytes` (a write beyond fails, as on a full
/// disk); RLIM_INFINITY sets no limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);   // the write fails instead of ending the process
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousSignal)(int);
};

}  // namespace

using DatabaseTest = GameTest;

// Nothing exists in the writable directory yet. The first food query makes the working master and
// stores the language setting; the first question about a save makes user.db.
TEST_F(DatabaseTest, FirstLaunchCopiesTheShippedMasterAndCreatesAnEmptySave) {
    shipMaster("en", fixture::SMALL_CONTENT);
    EXPECT_EQ(FoodDAO::getAllFoods().size(), 5u);
    // The working copy is the shipped file byte for byte, not a rebuilt database.
    EXPECT_EQ(readFile(writable() + "master.db"), readFile(assets() + "localize_en/DB/master.db"));
    EXPECT_EQ(engine::Settings::getInstance()->getIntForKey("LocalizeType", -1), 4);

    // Asking creates the tables but no progress rows, so the answer stays false even though the
    // file now exists.
    EXPECT_FALSE(UserDbDAO::isSaveData());
    std::string user = writable() + "user.db";
    EXPECT_EQ(fixture::queryColumn(user, "select name from sqlite_master where type = 'table' order by name"),
              (std::vector<std::string>{"character", "db_version", "food", "food_stock", "guchi", "guchi_balloon",
                                        "state", "system"}));
    EXPECT_EQ(fixture::queryColumn(user, "select version from db_version"), std::vector<std::string>{"1"});
    // db_version is left out of this list because it alone starts with a row.
    for (const char* table : {"character", "food", "food_stock", "guchi", "guchi_balloon", "state", "system"}) {
        EXPECT_EQ(fixture::queryColumn(user, std::string("select count(*) from ") + table),
                  std::vector<std::string>{"0"})
            << table;
    }
}

TEST_F(DatabaseTest, WorkingMasterIsReplacedOnlyWhenItsLastVersionRowIsBelowFour) {
    const struct {
        std::vector<int> working;   // db_version rows of the working copy, in order
        bool replaced;
    } cases[] = {
        {{3}, true}, {{4}, false}, {{5}, false}, {{5, 3}, true}, {{3, 4}, false}, {{}, true},
    };
    shipMaster("jp", fixture::SMALL_CONTENT);
    // From the asset folder, then out of a package that cannot be opened by path.
    for (const bool packaged : {false, true}) {
        if (packaged) PackagedAssets::install(assets());
        for (const auto& c : cases) {
            std::string note = packaged ? "packaged, working versions:" : "working versions:";
            for (int v : c.working) note += " " + std::to_string(v);
            // The working copy holds other content, so a replacement shows in the query results.
            closeConnections();   // the file is checked when a launch opens it
            ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db",
                                             "insert into food values (0, 'old', '', 1, 1, 0);", c.working),
                      "");
            EXPECT_EQ(FoodDAO::getAllFoods().size(), c.replaced ? 5u : 1u) << note;
            EXPECT_EQ(readFile(writable() + "master.db") == readFile(assets() + "localize_jp/DB/master.db"),
                      c.replaced)
                << note;
        }
    }
}

TEST_F(DatabaseTest, FirstLaunchCopiesTheMasterOutOfAPackage) {
    shipMaster("en", fixture::SMALL_CONTENT);
    PackagedAssets::install(assets());
    EXPECT_EQ(FoodDAO::getAllFoods().size(), 5u);
    const std::string copy = readFile(writable() + "master.db");
    EXPECT_FALSE(copy.empty());
    EXPECT_TRUE(copy == readFile(assets() + "localize_en/DB/master.db"));
    EXPECT_EQ(log.count("cannot find"), 0u);
}

// The copy is written beside the working one and renamed over it once whole.
TEST_F(DatabaseTest, AFailedMasterCopyKeepsTheOldWorkingCopyAndLeavesNoEmptyOrPartOne) {
    const struct {
        const char* name;
        bool unreadable;   // the package finds the shipped file but cannot read it
        bool diskFull;     // else the disk fills up half-way through the copy
        bool oldCopy;      // a working copy of version 3 is there (else none)
    } cases[] = {
        {"unreadable, old copy", true, false, true},
        {"unreadable, no copy", true, false, false},
        {"disk full, old copy", false, true, true},
        {"disk full, no copy", false, true, false},
    };
    shipMaster("jp", fixture::SMALL_CONTENT);
    const std::string copy = writable() + "master.db";
    const std::string shipped = readFile(assets() + "localize_jp/DB/master.db");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeConnections();
        fs::remove(copy);
        if (c.oldCopy) {
            ASSERT_EQ(fixture::writeMasterDb(copy, "insert into food values (0, 'old', '', 1, 1, 0);", {3}), "");
        }
        const std::string old = readFile(copy);
        PackagedAssets::install(assets(), c.unreadable ? std::set<std::string>{"localize_jp/DB/master.db"}
                                                       : std::set<std::string>{});
        log.clear();
        {
            FileSizeLimit full(c.diskFull ? shipped.size() / 2 : RLIM_INFINITY);
            EXPECT_EQ(FoodDAO::getAllFoods().size(), c.oldCopy ? 1u : 0u);
        }
        EXPECT_EQ(fs::exists(copy), c.oldCopy);
        EXPECT_TRUE(readFile(copy) == old);
        EXPECT_FALSE(fs::exists(copy + ".tmp"));
        EXPECT_GE(log.count(c.oldCopy ? "the old working copy is kept" : "there is no working copy"), 1u);
        engine::Scheduler::discardMainThreadTasks();   // the error box of a launch without content
    }
}

TEST_F(DatabaseTest, MasterIsOpenedOnceForTheLaunchAndAgainWhenTheLanguageChanges) {
    shipMaster("jp", "insert into system values ('WELCOM_TEXT', 'jp');");
    shipMaster("en", "insert into system values ('WELCOM_TEXT', 'en');");
    GameSystemData::initGameSystemData();   // the launch's queries
    EXPECT_TRUE(FoodDAO::getAllFoods().empty());
    // The name is logged at each opening, so one line after several queries shows that they shared
    // a connection.
    EXPECT_EQ(log.count("DBHelper: db_name=master.db"), 1u);
    EXPECT_EQ(log.count("DB VERSION: 4"), 1u);

    // Changing the setting closes nothing by itself; the next query notices it and opens the
    // master again with the other language's file as its base. The working copy has version 4, so
    // it is not replaced and its text remains "jp".
    engine::Settings::getInstance()->setIntForKey("LocalizeType", 4);
    EXPECT_EQ(SystemDAO::getAll()["WELCOM_TEXT"], "jp");   // the working copy stays
    EXPECT_EQ(log.count("base_db_file=localize_en/DB/master.db"), 1u);
    // A further query in the same language must reuse the second connection, which keeps the count
    // below at two.
    EXPECT_EQ(SystemDAO::getAll().size(), 1u);
    EXPECT_EQ(log.count("DBHelper: db_name=master.db"), 2u);
}

TEST_F(DatabaseTest, MasterConnectionIsReadOnly) {
    shipMaster("jp", fixture::SMALL_CONTENT);
    DbSession<MasterDB> session;
    EXPECT_NE(sqlite3_exec(session.db(), "delete from food", nullptr, nullptr, nullptr), SQLITE_OK);
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name. This
    // shows that the delete failed for want of write access and not because of a missing table.
    EXPECT_EQ(sqlite3_db_readonly(session.db(), "main"), 1);
}

// The language is fixed when the working copy is made. Neither a new setting nor another shipped
// file changes it; only a replacement by version does.
TEST_F(DatabaseTest, WorkingMasterKeepsTheLanguageOfTheLaunchThatMadeIt) {
    shipMaster("jp", "insert into system values ('WELCOM_TEXT', 'jp');");
    EXPECT_EQ(SystemDAO::getAll()["WELCOM_TEXT"], "jp");
    engine::Settings::getInstance()->setIntForKey("LocalizeType", 4);
    shipMaster("en", "insert into system values ('WELCOM_TEXT', 'en');");
    EXPECT_EQ(SystemDAO::getAll()["WELCOM_TEXT"], "jp");
    // The version is checked when the file is opened, so the connection must be closed before the
    // older copy is put in place.
    closeConnections();
    shipMaster("en", "insert into system values ('WELCOM_TEXT', 'en');", {5});
    // Version 3 is below four, so the next opening copies the shipped file of the language now
    // set, and the text turns to "en".
    ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db", "", {3}), "");
    EXPECT_EQ(SystemDAO::getAll()["WELCOM_TEXT"], "en");
}

// A broken master must not stop the game: queries give empty lists or 0, whether the shipped file
// is absent or is no database.
TEST_F(DatabaseTest, MissingOrForeignMasterGivesEmptyResults) {
    makeAssetFolder("localize_en");
    EXPECT_TRUE(FoodDAO::getAllFoods().empty());
    EXPECT_EQ(log.count("no asset localize_en/DB/master.db"), 2u);   // created, then replaced (version 0)
    EXPECT_EQ(FoodDAO::getFoodInitLevel(), 0);

    writeAsset("localize_en/DB/master.db", "this is not an SQLite file at all, just some text");
    // Both files are now foreign, so replacing the working copy with the shipped one cannot help
    // either.
    writeFile(writable() + "master.db", "neither is this one");
    EXPECT_TRUE(SystemDAO::getAll().empty());
}

// SQLite applies any whole log beside the file: one from another save would mix that save's
// pages into this one, and SQLite would find the result whole. Such a log is set aside; the
// save's own log is applied.
TEST_F(DatabaseTest, ALogOfAnotherSaveIsSetAsideAndTheSavesOwnIsApplied) {
    shipMaster("jp", fixture::SMALL_CONTENT);
    const std::string here = writable();
    const std::string other = writable() + "other/";
    fs::create_directory(other);
    // Saves `money` in the save of `dir` and ends the launch leaving that commit in the log, as
    // a killed program does.
    auto saveLeavingTheLog = [](const std::string& dir, int money) {
        engine::FileUtils::getInstance()->setWritablePath(dir);
        PlayerRecordData record;
        record.money = money;
        ASSERT_TRUE(UserDbDAO::save(record));
        sqlite3* reader = nullptr;   // the last to close, and it does not fold the log in
        ASSERT_EQ(sqlite3_open((dir + "user.db").c_str(), &reader), SQLITE_OK);
        sqlite3_db_config(reader, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(reader, "select count(*) from system", nullptr, nullptr, nullptr), SQLITE_OK);
        closeConnections();
        sqlite3_close(reader);
        ASSERT_TRUE(fs::exists(dir + "user.db-wal"));
    };
    auto moneyHere = [&] {
        engine::FileUtils::getInstance()->setWritablePath(here);
        PlayerRecordData loaded;
        closeConnections();
        return loaded.money;
    };

    PlayerRecordData first;
    first.money = 111;
    ASSERT_TRUE(UserDbDAO::save(first));
    closeConnections();   // folded into the file: no log
    saveLeavingTheLog(other, 222);
    fs::copy_file(other + "user.db-wal", here + "user.db-wal");
    log.clear();
    EXPECT_EQ(moneyHere(), 111);
    EXPECT_EQ(log.count("user.db-wal does not belong to the save (it is the log of save "), 1u);
    EXPECT_EQ(filesStartingWith(here, "user.db-wal.foreign-").size(), 1u);
    EXPECT_EQ(fixture::queryColumn(here + "user.db", "pragma integrity_check"), std::vector<std::string>{"ok"});

    saveLeavingTheLog(here, 333);
    log.clear();
    EXPECT_EQ(moneyHere(), 333);
    EXPECT_EQ(log.count("does not belong"), 0u);
}

TEST_F(DatabaseTest, UnreadableSaveIsMovedAsideAndANewSaveStarts) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"text", "these are not the bytes of a database"},
        {"damaged", ""},              // filled below: a real save with its table pages overwritten
        {"unsupported format", ""},   // filled below: a real save with schema format 5
    };
    for (const auto& c : cases) {
        std::string user = writable() + "user.db";
        std::string bytes = c.bytes;
        if (bytes.empty()) {
            ASSERT_EQ(fixture::writeDatabase(user, "create table character(id int primary key, regular int, "
                                                   "profile_opend_flag int, ending_flag int);"
                                                   "create table db_version(version int);"
                                                   "insert into db_version values (1);"
                                                   "insert into character values (1, 5, 0, 0);"),
                      "");
            bytes = readFile(user);
            ASSERT_GE(bytes.size(), 3u * 4096);
            if (std::string(c.name) == "damaged") {
                for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = char(0xA5);
            } else {
                bytes.replace(44, 4, std::string("\0\0\0\5", 4));
            }
        }
        writeFile(user, bytes);

        EXPECT_FALSE(UserDbDAO::isSaveData()) << c.name;
        EXPECT_EQ(log.count("is unreadable"), 1u) << c.name;
        EXPECT_EQ(log.count("UserDB: failed to create table"), 0u) << c.name;
        EXPECT_FALSE(engine::Director::getInstance()->isEnding()) << c.name;
        std::vector<std::string> aside = filesStartingWith(writable(), "user.db.unreadable-");
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(readFile(writable() + aside[0]), bytes) << c.name;
        EXPECT_EQ(fixture::queryColumn(user, "select version from db_version"), std::vector<std::string>{"1"});

        fs::remove(writable() + aside[0]);
        closeConnections();
        log.clear();
    }
}

TEST_F(DatabaseTest, TwoUnreadableSavesInOneSecondAreBothKept) {
    // With the clock held still, a name made from the time alone would come out the same twice,
    // and the second save would replace the first.
    engine::setWallClock([] { return 1700000000.25; });
    for (const char* bytes : {"first broken save", "second broken save"}) {
        writeFile(writable() + "user.db", bytes);
        UserDbDAO::isSaveData();
        closeConnections();
    }
    std::vector<std::string> aside = filesStartingWith(writable(), "user.db.unreadable-");
    ASSERT_EQ(aside.size(), 2u);
    // Either file may be listed first, so their contents are joined and searched.
    std::string kept = readFile(writable() + aside[0]) + readFile(writable() + aside[1]);
    EXPECT_NE(kept.find("first broken save"), std::string::npos);
    EXPECT_NE(kept.find("second broken save"), std::string::npos);
}

TEST_F(DatabaseTest, SaveThatCannotBeWrittenOrReadShowsWhyAndWhereOnceAndEndsTheAppWithAFailure) {
    // A directory where the save file belongs: no save can be written or read, and there is
    // no file to move aside.
    fs::create_directory(writable() + "user.db");
    EXPECT_FALSE(UserDbDAO::isSaveData());
    EXPECT_EQ(log.count("UserDB: failed to create table"), 0u);
    engine::Scheduler::runMainThreadTasks();   // the box comes with the next frame
    EXPECT_EQ(log.count("Message box 'エラー': cannot write the save in " + writable() + ": user.db: Is a directory"),
              1u);
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    EXPECT_EQ(engine::Director::getInstance()->getExitStatus(), 1);
    EXPECT_TRUE(filesStartingWith(writable(), "user.db.").empty());
}

// A failure is not remembered for the rest of the launch: once the directory is gone, the next
// save connects again, makes the tables and succeeds.
TEST_F(DatabaseTest, SaveTablesThatCouldNotBeCreatedAreMadeOnceTheCauseIsGone) {
    const std::string userDb = writable() + "user.db";
    fs::create_directory(userDb);
    EXPECT_FALSE(UserDbDAO::isSaveData());
    fs::remove(userDb);
    PlayerRecordData record;
    EXPECT_TRUE(UserDbDAO::save(record));
    EXPECT_EQ(fixture::queryColumn(userDb, "select version from db_version"), std::vector<std::string>{"1"});
}

TEST_F(DatabaseTest, SaveTablesFailingInTheSaveWriterAreReportedOnTheMainThread) {
    shipMaster("jp", fixture::SMALL_CONTENT);
    PlayerRecord* record = PlayerRecord::getInstance();
    // The save file gives way to a directory before the writer connects, so the writer has
    // to try to create the tables.
    closeConnections();
    fs::remove(writable() + "user.db");
    fs::create_directory(writable() + "user.db");
    std::thread::id shownOn;
    engine::setMessageBoxPresenter([&](const std::string&, const std::string&) { shownOn = std::this_thread::get_id(); });

    record->AutoSave(200.0);
    ASSERT_TRUE(pumpUntil([&] { return log.count("auto save done.") == 1 && shownOn != std::thread::id(); }));
    engine::setMessageBoxPresenter({});
    EXPECT_EQ(log.count("user.db: Is a directory; there is no save to play from"), 1u);
    EXPECT_EQ(shownOn, std::this_thread::get_id());
    EXPECT_TRUE(engine::Director::getInstance()->isEnding());
    fs::remove(writable() + "user.db");
}

TEST_F(DatabaseTest, SaveWhoseLogCannotBeMadePlaysFromTheSaveWithoutSavingAndSaysWhy) {
    shipMaster("jp", fixture::SMALL_CONTENT);
    GameSystemData::initGameSystemData();
    PlayerRecord::getInstance()->data.money = 77;
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    const std::string saved = readFile(writable() + "user.db");
    fs::create_directory(writable() + "user.db-wal");
    log.clear();

    PlayerRecord* record = PlayerRecord::getInstance();
    EXPECT_EQ(record->data.money, 77);
    record->data.money = 500;
    record->Save();
    EXPECT_EQ(log.count("データ保存に失敗"), 1u);
    engine::Scheduler::runMainThreadTasks();
    EXPECT_EQ(log.count("Message box 'エラー': cannot write the save in " + writable() +
                        ": user.db-wal: Is a directory\nThe game goes on from the save, but nothing will be saved."),
              1u);
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());
    EXPECT_EQ(engine::Director::getInstance()->getExitStatus(), 1);
    PlayerRecord::destroyInstance();
    EXPECT_EQ(readFile(writable() + "user.db"), saved);
    EXPECT_TRUE(filesStartingWith(writable(), "user.db.").empty());
}

TEST_F(DatabaseTest, StatementKeepsSQLiteMessageOfItsOwnFailure) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "create table t(a int unique);", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SqlStatement missing(db, "select b from t;");
        SqlStatement insert(db, "insert into t values (1);");   // prepares after the failure
        EXPECT_FALSE(missing.step());
        EXPECT_TRUE(missing.failed());
        EXPECT_EQ(missing.errorMessage(), "no such column: b");
        EXPECT_EQ(missing.run(), SQLITE_ERROR);
        EXPECT_EQ(log.count("SQLite: cannot run \"select b from t;\", it did not prepare: no such column: b"), 1u);
        EXPECT_EQ(insert.run(), SQLITE_DONE);
        EXPECT_FALSE(insert.failed());
        EXPECT_EQ(insert.run(), SQLITE_CONSTRAINT);
        EXPECT_EQ(insert.errorMessage(), "UNIQUE constraint failed: t.a");
    }
    EXPECT_EQ(log.count("SQLite: cannot prepare \"select b from t;\": no such column: b"), 1u);
    EXPECT_EQ(log.count("SQLite: running \"insert into t values (1);\" failed: UNIQUE constraint failed: t.a"), 1u);
    sqlite3_close(db);
}

/// The writable directory given relative to the working directory, as a host may set it.
class RelativeWritableTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        previous = fs::current_path();
        // writable() ends with a separator, so the first parent_path() only strips that and the
        // second goes up: "/a/writable/" gives "/a/writable", then "/a". From there "writable/"
        // names the same directory.
        fs::current_path(fs::path(writable()).parent_path().parent_path());
        engine::FileUtils::getInstance()->setWritablePath("writable/");
    }
    void TearDown() override {
        // The base class cleans up first, while the relative path still leads to the right
        // directory; only then is the old working directory restored.
        DatabaseTest::TearDown();
        fs::current_path(previous);
    }
    fs::path previous;
};

TEST_F(RelativeWritableTest, SaveIsKeptAcrossConnections) {
    PlayerRecordData record;
    record.regular[1] = 5;
    ASSERT_TRUE(UserDbDAO::save(record));
    EXPECT_TRUE(UserDbDAO::isSaveData());   // the second connection opens the file it finds
    EXPECT_EQ(fixture::queryColumn(writable() + "user.db", "select regular from character"),
              std::vector<std::string>{"5"});
}

// Repeats the DatabaseTest case for a relative path, where looking for a free name must also find
// the first file. The count is enough here, as the contents are compared there.
TEST_F(RelativeWritableTest, TwoUnreadableSavesInOneSecondAreBothKept) {
    engine::setWallClock([] { return 1700000000.25; });
    for (const char* bytes : {"first broken save", "second broken save"}) {
        writeFile(writable() + "user.db", bytes);
        UserDbDAO::isSaveData();
        closeConnections();
    }
    EXPECT_EQ(filesStartingWith(writable(), "user.db.unreadable-").size(), 2u);
}

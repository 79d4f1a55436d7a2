// The save writer: the frame thread hands copies to one writer thread on a
// kept connection. The newest copy wins, the waiting saves are on disk when
// they return, the load waits for the writer, and the file stays in the row
// format every build reads.
#include "data_connections.h"
#include "game_test.h"
#include "master_fixture.h"

#include "data/FoodDAO.h"
#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/SaveWriter.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include "engine/Scheduler.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using std::vector;

namespace {

/// Holds the save database's lock on a thread of its own for `ms`, as a slow disk holds the writer.
class BusyDatabase {
public:
    explicit BusyDatabase(int ms)
        : thread([this, ms] {
              auto lock = UserDB::lockAccess();
              taken = true;
              std::this_thread::sleep_for(std::chrono::milliseconds(ms));
          }) {
        while (!taken) std::this_thread::yield();
    }
    ~BusyDatabase() { thread.join(); }

private:
    std::atomic<bool> taken{false};
    std::thread thread;
};

}  // namespace

class SaveWriterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Scheduler::discardMainThreadTasks();   // posts of earlier tests' saves
        shipMaster("jp", fixture::SMALL_CONTENT);
        GameSystemData::initGameSystemData();
    }
    std::string userDb() const { return writable() + "user.db"; }
    /// Read through a connection of its own, as a process started after a kill would.
    vector<std::string> money() const { return fixture::queryColumn(userDb(), "select money from system"); }
    /// Every row of every save table with each value's type: the file as another build reads it.
    vector<std::string> dump(const std::string& path) const {
        vector<std::string> all;
        const char* tables[][2] = {
            {"system", "init, day, money, food_balance, food_level, last_time, end"},
            {"state", "character_id, status, guchi_quantity_count, guchi_pop_count, guest_state_time, "
                      "guest_interval, guest_charge"},
            {"food", "id, unlock_flag"},
            {"food_stock", "id"},
            {"guchi_balloon", "guchi_id, state_num, time_count"},
            {"character", "id, regular, profile_opend_flag, ending_flag"},
            {"guchi", "id, count, detail_opened_flag, oyaji_opened_flag"},
            {"db_version", "version"},
        };
        for (const auto& [table, columns] : tables) {
            std::string typed;
            for (std::string rest = columns; !rest.empty();) {
                size_t comma = rest.find(", ");
                std::string column = rest.substr(0, comma);
                rest = comma == std::string::npos ? "" : rest.substr(comma + 2);
                typed += std::string(typed.empty() ? "" : " || ' ' || ") + "typeof(" + column + ") || ':' || quote(" +
                         column + ")";
            }
            for (const std::string& row : fixture::queryColumn(path, "select " + typed + " from " + table)) {
                all.push_back(std::string(table) + " " + row);
            }
        }
        return all;
    }
};

TEST_F(SaveWriterTest, TheNewestCopyWinsAndCopiesAreWrittenInOrder) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 1;
    {
        BusyDatabase busy(100);
        record->QueueSave();   // the writer takes it and waits for the database
        while (log.count("save start.") == 0) std::this_thread::yield();
        for (int m : {2, 3, 4}) {
            record->data.money = m;
            record->QueueSave();   // 2 and 3 are replaced before the writer is free
        }
    }
    SaveWriter::flush();
    EXPECT_EQ(money(), vector<std::string>{"4"});
    EXPECT_EQ(log.count("save start."), 2u);
    EXPECT_EQ(log.count("データ保存に成功"), 2u);

    // An auto-save replaced by a newer copy still reports, once that copy is written.
    {
        BusyDatabase busy(50);
        record->data.money = 5;
        record->QueueSave();
        while (log.count("save start.") == 2) std::this_thread::yield();
        record->AutoSave(200.0);
        record->data.money = 6;
        record->QueueSave();
    }
    ASSERT_TRUE(pumpUntil([&] { return log.count("auto save done.") == 1; }));
    EXPECT_EQ(money(), vector<std::string>{"6"});
    EXPECT_EQ(log.count("save start."), 4u);
}

TEST_F(SaveWriterTest, WaitingSavesAreReadableByAFreshConnectionWhenTheyReturn) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 41;
    record->QueueSave();
    record->data.money = 42;
    {
        BusyDatabase busy(60);
        record->Save();   // going to the background, or quitting
        EXPECT_EQ(money(), vector<std::string>{"42"});
    }
    // The record's end (the app's) waits for the copies handed over before it.
    record->data.money = 43;
    record->QueueSave();
    {
        BusyDatabase busy(60);
        PlayerRecord::destroyInstance();
        EXPECT_EQ(money(), vector<std::string>{"43"});
    }
}

TEST_F(SaveWriterTest, TheLoadWaitsForTheWriter) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 70;
    record->Save();
    record->data.money = 71;
    {
        BusyDatabase busy(60);
        record->QueueSave();
        PlayerRecordData loaded;   // a second reader: it must not read past the writer
        EXPECT_EQ(loaded.money, 71);
    }
}

TEST_F(SaveWriterTest, StopWritesWhatItHoldsAndTheNextCopyStartsTheWriterAgain) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 10;
    {
        BusyDatabase busy(60);
        record->QueueSave();
        SaveWriter::stop();   // the copy still waiting for the database is written first
        EXPECT_FALSE(fs::exists(userDb() + "-wal")) << "the save connection was closed";
        EXPECT_EQ(money(), vector<std::string>{"10"});
    }
    record->data.money = 11;
    record->Save();
    EXPECT_EQ(money(), vector<std::string>{"11"});
    EXPECT_EQ(log.count("save writer: started"), 2u);
    EXPECT_EQ(log.count("DBHelper: db_name=user.db"), 2u);
}

TEST_F(SaveWriterTest, AContentReadDoesNotWaitForTheSaveDatabase) {
    std::mutex mutex;
    std::condition_variable readDone;
    bool read = false;
    bool timedOut = false;
    std::atomic<bool> taken{false};
    std::thread save([&] {
        auto lock = UserDB::lockAccess();   // as the writer holds it through a commit
        taken = true;
        std::unique_lock<std::mutex> wait(mutex);
        timedOut = !readDone.wait_for(wait, std::chrono::seconds(5), [&] { return read; });
    });
    while (!taken) std::this_thread::yield();
    const size_t foods = FoodDAO::getAllFoods().size();   // a content read on the frame thread
    {
        std::lock_guard<std::mutex> done(mutex);
        read = true;
    }
    readDone.notify_one();
    save.join();
    EXPECT_FALSE(timedOut) << "the content read waited until the save database was free";
    EXPECT_GT(foods, 0u);
}

TEST_F(SaveWriterTest, TheSaveConnectionOpensOnceForTheLaunch) {
    PlayerRecord* record = PlayerRecord::getInstance();
    for (int m = 1; m <= 5; ++m) {
        record->data.money = m;
        record->QueueSave();
        record->Save();
    }
    record->AutoSave(200.0);
    ASSERT_TRUE(pumpUntil([&] { return log.count("auto save done.") == 1; }));
    EXPECT_EQ(log.count("DBHelper: db_name=user.db"), 1u);
    EXPECT_EQ(money(), vector<std::string>{"5"});
}

TEST_F(SaveWriterTest, AFileFromAnEarlierBuildLoadsAndIsRewrittenInItsOwnRowFormat) {
    // The schema and rows as the save script of earlier builds wrote them.
    std::string old = "create table db_version(version int); insert into db_version (version) values(1);"
                      "create table system(init int, day int, money int, food_balance real, food_level int, "
                      "last_time real, end int);"
                      "create table state(character_id int, status int, guchi_quantity_count int, guchi_pop_count "
                      "int, guest_state_time real, guest_interval real, guest_charge int);"
                      "create table guchi(id int primary key, count int, detail_opened_flag int, oyaji_opened_flag "
                      "int);"
                      "create table guchi_balloon(guchi_id int, state_num int, time_count real);"
                      "create table food(id int primary key, unlock_flag int);"
                      "create table food_stock(id int);"
                      "create table character(id int primary key, regular int, profile_opend_flag int, ending_flag "
                      "int);"
                      "insert into system ( init, money, food_balance, food_level, last_time, end ) values "
                      "( 0, 4321, 10799.630859, 4, 1700000000.123456, 0 ) ;";
    for (int seat = 0; seat < 3; ++seat) {
        old += "insert into state ( character_id, status, guchi_quantity_count, guchi_pop_count, guest_state_time, "
               "guest_interval, guest_charge ) values ( " +
               std::to_string(seat == 1 ? -1 : seat + 1) + ", 2, 5, 1, 12.345678, 0.100000, 300 ) ;";
    }
    for (int food = 0; food < 5; ++food) {
        old += "insert into food ( id, unlock_flag ) values ( " + std::to_string(food) + ", " +
               (food < 4 ? "1" : "0") + " ) ;";
    }
    for (int id : {2, 0, 3}) old += "insert into food_stock ( id ) values ( " + std::to_string(id) + " );";
    for (int slot = 0; slot < 30; ++slot) {
        old += "insert into guchi_balloon ( guchi_id, state_num, time_count ) values ( " +
               std::string(slot == 4 ? "102, 1, 3.500000" : "0, 0, 0.000000") + " ) ;";
    }
    old += "insert into character ( id, regular, profile_opend_flag, ending_flag ) values ( 1, 12, 1, 0 ) ;"
           "insert into character ( id, regular, profile_opend_flag, ending_flag ) values ( 2, -1, 0, 0 ) ;"
           "insert into character ( id, regular, profile_opend_flag, ending_flag ) values ( 3, 3, 0, 1 ) ;";
    for (int id : {101, 102, 103, 201, 301}) {
        old += "insert into guchi ( id, count, detail_opened_flag, oyaji_opened_flag ) values ( " +
               std::to_string(id) + ", " + std::to_string(id % 7) + ", 1, 0 ) ;";
    }
    ASSERT_EQ(fixture::writeDatabase(userDb(), old), "");
    const std::string earlier = writable() + "earlier.db";
    fs::copy_file(userDb(), earlier);

    PlayerRecord* record = PlayerRecord::getInstance();
    EXPECT_EQ(record->data.money, 4321);
    EXPECT_EQ(record->data.foodStock, (std::array<int, 3>{2, 0, 3}));
    EXPECT_EQ(record->data.balloonGuchiId[4], 102);
    record->Save();
    EXPECT_EQ(dump(userDb()), dump(earlier));

    // After the launch the file alone holds the save, for a build that reads only "user.db".
    PlayerRecord::destroyInstance();
    closeConnections();
    const std::string alone = writable() + "alone.db";
    fs::copy_file(userDb(), alone);
    EXPECT_EQ(dump(alone), dump(earlier));
}

TEST_F(SaveWriterTest, AnUnreadableSaveIsSetAsideOnceWithItsCompanions) {
    writeFile(userDb(), "not a database");
    for (const char* companion : {"-journal", "-wal", "-shm"}) writeFile(userDb() + companion, companion);
    PlayerRecord::getInstance()->Save();
    EXPECT_EQ(log.count("is unreadable"), 1u);
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(writable())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("user.db.unreadable-", 0) == 0) aside.push_back(name);
    }
    ASSERT_EQ(aside.size(), 4u);
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(readFile(writable() + aside[0]), "not a database");
    EXPECT_EQ(readFile(writable() + aside[1]), "-journal");
    EXPECT_EQ(readFile(writable() + aside[2]), "-shm");
    EXPECT_EQ(readFile(writable() + aside[3]), "-wal");

    PlayerRecord::destroyInstance();   // the next launch finds the new save readable
    EXPECT_TRUE(UserDbDAO::isSaveData());
    EXPECT_EQ(log.count("is unreadable"), 1u);
}

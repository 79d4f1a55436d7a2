// The player record and its save database: new-save defaults, the round trip
// of every field, the row format, older or damaged saves, the auto-save.
#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include <chrono>
#include <cmath>
#include <thread>

using std::vector;

namespace {

/// Every saved field set from `n`, with awkward fractions for the floats and doubles.
void stamp(PlayerRecordData& r, int n) {
    // With n = 12 this gives 0, which differs from the 1 of a new save, so a load that fell back
    // to the defaults would show.
    r.init = n % 2;
    r.money = 1000 * n + 7;
    // The fraction depends on n: n = 12 gives about 10795.56, a value that a column cut to whole
    // numbers could not give back.
    r.foodBalance = 10800.0f - float(n) * 0.37f;
    r.foodLevel = 1 + n % 5;
    r.lastTime = 1700000000.123456 + n;
    r.end = n % 3 == 0;
    for (size_t s = 0; s < PlayerRecordData::SEAT_COUNT; ++s) {
        // The seat is part of the number, so neighbouring seats get different values and a swap of
        // rows shows: n = 12 gives 120, 121 and 122.
        int k = n * 10 + int(s);
        // The middle seat holds -1, the value a new save has in its seats, so that a negative id
        // goes through the round trip too. The others stay within 1 to 3: for n = 12, seats 0 and
        // 2 get 1 and 3.
        r.characterId[s] = s == 1 ? -1 : 1 + k % 3;
        r.status[s] = k % 6;
        r.guchiQuantityCount[s] = k % 7;
        r.guchiPopCount[s] = k % 5;
        r.guestStateTime[s] = float(k) * 1.013f;
        r.guestInterval[s] = float(k) * 0.061f;
        r.guestCharge[s] = k * 40;
    }
    r.foodUnlockFlags.assign(5, false);
    // Neighbours alternate and the parity of n flips the pattern, so n = 12 gives true, false,
    // true, false, true.
    for (size_t f = 0; f < 5; ++f) r.foodUnlockFlags[f] = (size_t(n) + f) % 2 == 0;
    for (size_t i = 0; i < PlayerRecordData::FOOD_STOCK_COUNT; ++i) r.foodStock[i] = (n + int(i)) % 5;
    for (size_t b = 0; b < PlayerRecordData::BALLOON_COUNT; ++b) {
        // Every fourth slot, from slot 0, holds 0 as in a new save; the rest cycle through 101 to
        // 103, so slots 1, 2 and 3 get 102, 103 and 101.
        r.balloonGuchiId[b] = b % 4 == 0 ? 0 : 101 + int(b) % 3;
        r.balloonStateNum[b] = int(b) % 3;
        r.balloonTimeCount[b] = float(n) * 0.5f + float(b) * 0.333f;
    }
    // Assigns these keys without clearing the maps, so keys added elsewhere survive a stamp. The
    // auto-save test with the growing maps depends on this.
    for (int id : {1, 2, 3}) {
        r.regular[id] = n * 3 + id;
        r.profileOpenedFlag[id] = (n + id) % 2 == 0;
        r.endingFlag[id] = (n + id) % 3 == 0;
    }
    for (int id : {101, 102, 103, 201, 301}) {
        // The remainder keeps the count below 9999 for large n: 1040 * 301 = 313040 becomes 3071.
        r.guchiCount[id] = (n * id) % 9999;
        r.guchiDetailOpenedFlag[id] = (n + id) % 2;
        // Has the opposite parity to the detail flag, so a save or load that mixed up the two
        // columns would fail for every id here.
        r.guchiOyajiOpenedFlag[id] = (n + id + 1) % 2;
    }
}

// Compares field by field, so a failure names the field. endApplied is left out because it is not
// a stored value of its own: the load derives it from `end`.
void expectSameSave(const PlayerRecordData& a, const PlayerRecordData& b) {
    EXPECT_EQ(a.init, b.init);
    EXPECT_EQ(a.money, b.money);
    // Near 10800 neighbouring floats lie about 0.001 apart, so this tolerance accepts nothing but
    // the same float there.
    EXPECT_NEAR(a.foodBalance, b.foodBalance, 1e-6);
    EXPECT_EQ(a.foodLevel, b.foodLevel);
    // At about 1.7 billion a double moves in steps of roughly 0.00000024, so the tolerance leaves
    // room for a few steps of rounding.
    EXPECT_NEAR(a.lastTime, b.lastTime, 1e-6);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.characterId, b.characterId);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.guchiQuantityCount, b.guchiQuantityCount);
    EXPECT_EQ(a.guchiPopCount, b.guchiPopCount);
    for (size_t s = 0; s < PlayerRecordData::SEAT_COUNT; ++s) {
        EXPECT_NEAR(a.guestStateTime[s], b.guestStateTime[s], 1e-6) << s;
        EXPECT_NEAR(a.guestInterval[s], b.guestInterval[s], 1e-6) << s;
    }
    EXPECT_EQ(a.guestCharge, b.guestCharge);
    EXPECT_EQ(a.foodUnlockFlags, b.foodUnlockFlags);
    EXPECT_EQ(a.foodStock, b.foodStock);
    EXPECT_EQ(a.balloonGuchiId, b.balloonGuchiId);
    EXPECT_EQ(a.balloonStateNum, b.balloonStateNum);
    for (size_t i = 0; i < PlayerRecordData::BALLOON_COUNT; ++i) {
        EXPECT_NEAR(a.balloonTimeCount[i], b.balloonTimeCount[i], 1e-6) << i;
    }
    EXPECT_EQ(a.regular, b.regular);
    EXPECT_EQ(a.profileOpenedFlag, b.profileOpenedFlag);
    EXPECT_EQ(a.endingFlag, b.endingFlag);
    EXPECT_EQ(a.guchiCount, b.guchiCount);
    EXPECT_EQ(a.guchiDetailOpenedFlag, b.guchiDetailOpenedFlag);
    EXPECT_EQ(a.guchiOyajiOpenedFlag, b.guchiOyajiOpenedFlag);
}

}  // namespace

// Gives each test freshly set up content and two ways to look at a save: through the game's own
// load with reload(), and through plain SQL on the file with rows(). The second catches errors
// that writing and reading would make alike and so hide from each other.
class PlayerRecordTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // New-save defaults come from this content, which the tests count on: three guests (1 to
        // 3), five foods and five guchi ids (101, 102, 103, 201, 301).
        shipMaster("jp", fixture::SMALL_CONTENT);
        GameSystemData::initGameSystemData();
    }
    /// The record as the next launch loads it.
    PlayerRecordData& reload() {
        // Without this, getInstance() would hand back the live record and nothing would be read
        // from the file. Pointers and references taken from the old record must not be used
        // afterwards.
        PlayerRecord::destroyInstance();
        return PlayerRecord::getInstance()->data;
    }
    std::string userDb() const { return writable() + "user.db"; }
    // Values come back as text, with an SQL null as "NULL", so expectations are written as
    // strings.
    std::vector<std::string> rows(const std::string& sql) const { return fixture::queryColumn(userDb(), sql); }
};

TEST_F(PlayerRecordTest, FirstLaunchStartsANewSaveFromTheContent) {
    const PlayerRecordData& r = PlayerRecord::getInstance()->data;
    EXPECT_EQ(r.init, 1);
    EXPECT_EQ(r.money, 0);
    EXPECT_EQ(r.foodBalance, 0.0f);
    EXPECT_EQ(r.foodLevel, 3);
    EXPECT_EQ(r.lastTime, 0.0);
    EXPECT_FALSE(r.end);
    EXPECT_FALSE(r.endApplied);
    EXPECT_EQ(r.characterId, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(r.status, (std::array<int, 3>{4, 4, 4}));
    EXPECT_EQ(r.guestCharge, (std::array<int, 3>{0, 0, 0}));
    // The level of 3 above goes with the first three foods being unlocked and the other two
    // locked.
    EXPECT_EQ(r.foodUnlockFlags, (vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(r.foodStock, (std::array<int, 3>{0, 1, 2}));
    // Index 29 is the last of the 30 slots, so this also checks that the defaults reach the end of
    // the array.
    EXPECT_EQ(r.balloonGuchiId[29], 0);
    EXPECT_EQ(r.regular, (std::map<int, int>{{1, -1}, {2, -1}, {3, -1}}));
    EXPECT_EQ(r.endingFlag.size(), 3u);
    EXPECT_EQ(r.guchiCount, (std::map<int, int>{{101, 0}, {102, 0}, {103, 0}, {201, 0}, {301, 0}}));
    EXPECT_EQ(r.guchiOyajiOpenedFlag.size(), 5u);
    EXPECT_FALSE(UserDbDAO::isSaveData());   // written by the first Save only
}

TEST_F(PlayerRecordTest, SaveThenLoadGivesBackEveryField) {
    PlayerRecord* record = PlayerRecord::getInstance();
    // 12 divides by 3, so `end` is true, which the check of endApplied after the load needs.
    stamp(record->data, 12);
    // Cleared before the save, so a true value after the load can come from nowhere but the load.
    record->data.endApplied = false;
    record->Save();
    EXPECT_EQ(log.count("データ保存に成功"), 1u);
    // A copy, because reload() destroys the record that `record` points to.
    PlayerRecordData saved = record->data;

    const PlayerRecordData& loaded = reload();
    expectSameSave(loaded, saved);
    EXPECT_TRUE(loaded.end);
    EXPECT_TRUE(loaded.endApplied);   // follows `end` on load
}

TEST_F(PlayerRecordTest, SavingTwiceKeepsOneRowSetAndTheRowFormat) {
    PlayerRecord* record = PlayerRecord::getInstance();
    // More flags than the five foods of the content, to show that the save follows the length of
    // the vector and that the load does not cut it back to five.
    record->data.foodUnlockFlags.assign(12, true);
    record->Save();
    record->data.money = 55;
    record->Save();
    EXPECT_EQ(rows("select count(*) from system"), vector<std::string>{"1"});
    EXPECT_EQ(rows("select count(*) from state"), vector<std::string>{"3"});
    EXPECT_EQ(rows("select count(*) from food_stock"), vector<std::string>{"3"});
    EXPECT_EQ(rows("select count(*) from guchi_balloon"), vector<std::string>{"30"});
    EXPECT_EQ(rows("select money from system"), vector<std::string>{"55"});
    // The save gives this column no value, yet it stays part of the table.
    EXPECT_EQ(rows("select day from system"), vector<std::string>{"NULL"});
    EXPECT_EQ(rows("select group_concat(id) from food"), vector<std::string>{"0,1,2,3,4,5,6,7,8,9,10,11"});
    EXPECT_EQ(rows("select group_concat(id) from food_stock"), vector<std::string>{"0,1,2"});
    EXPECT_EQ(rows("select group_concat(regular) from character"), vector<std::string>{"-1,-1,-1"});
    EXPECT_EQ(rows("select version from db_version"), vector<std::string>{"1"});
    EXPECT_EQ(reload().foodUnlockFlags.size(), 12u);
}

TEST_F(PlayerRecordTest, FlagsMissingFromTheirMapsAreWrittenAsZero) {
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    // Guest 7 is in `regular` but in neither flag map, so the save has to supply both flags for
    // the row itself.
    r.regular[7] = 12;
    r.guchiCount[555] = 3;
    PlayerRecord::getInstance()->Save();
    // Joining the two columns checks both at once: in SQL a null on either side makes the whole
    // result null, so "00" proves two real zeros.
    EXPECT_EQ(rows("select profile_opend_flag || ending_flag from character where id = 7"), vector<std::string>{"00"});
    EXPECT_EQ(rows("select detail_opened_flag || oyaji_opened_flag from guchi where id = 555"),
              vector<std::string>{"00"});
    // at() throws on an absent key, so this also shows that the load put the flag in the map.
    EXPECT_EQ(reload().endingFlag.at(7), false);
}

TEST_F(PlayerRecordTest, SaveFromOlderContentFillsWhatItLacks) {
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.foodLevel = 3;
    r.foodUnlockFlags = {true, false};   // content of that save had two foods
    r.regular.erase(3);
    PlayerRecord::getInstance()->Save();

    PlayerRecordData& loaded = reload();
    // The first two flags come from the save, and the second stays false although a new save would
    // unlock it. The other three are filled in: true for the third, false for the last two, as in
    // a new save at level 3.
    EXPECT_EQ(loaded.foodUnlockFlags, (vector<bool>{true, false, true, false, false}));
    // Must come before the indexing below, which would insert the key and make the count 1.
    EXPECT_EQ(loaded.regular.count(3), 0u);
    EXPECT_EQ(loaded.regular[3], 0);   // a missing guest reads 0, not -1, and is inserted
    EXPECT_EQ(loaded.regular.count(3), 1u);
}

TEST_F(PlayerRecordTest, SaveWithMissingTablesKeepsTheDefaultsOfThoseFields) {
    PlayerRecord::getInstance()->data.money = 77;
    PlayerRecord::getInstance()->Save();
    // Drop the seat and stock tables behind the game's back.
    ASSERT_EQ(fixture::runSql(userDb(), "drop table state; drop table food_stock;"), "");

    // Such a file is not read whole: it is set aside at load and the record goes into a new file.
    log.clear();
    PlayerRecordData& loaded = reload();
    // The table that holds the money was not dropped, so its value is rescued although the file as
    // a whole is set aside.
    EXPECT_EQ(loaded.money, 77);
    EXPECT_EQ(loaded.characterId, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(loaded.status, (std::array<int, 3>{4, 4, 4}));
    EXPECT_EQ(loaded.foodStock, (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(log.count("is unusable"), 1u);
    // The test has not called Save() since the log was cleared, so this one success is the load
    // writing the record to the new file.
    EXPECT_EQ(log.count("データ保存に成功"), 1u);

    log.clear();
    loaded.money = 78;
    PlayerRecord::getInstance()->Save();
    EXPECT_EQ(log.count("データ保存に成功"), 1u);
    EXPECT_EQ(rows("select money from system"), vector<std::string>{"78"});
    // The dropped table is back with one row per seat.
    EXPECT_EQ(rows("select count(*) from state"), vector<std::string>{"3"});
}

// A later version's save: version 2, a column of its own in every table. Saved by this build,
// those values stay with their rows (by id, or by position in tables without one).
TEST_F(PlayerRecordTest, ColumnsOfALaterVersionKeepTheirValuesThroughASave) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 10;
    record->Save();
    // db_version is left out, as it gets no extra column, just the new number.
    const char* const tables[] = {"system", "state", "food", "food_stock", "guchi_balloon", "character", "guchi"};
    std::string later = "update db_version set version = 2;";
    // Tags each row with its table and rowid, such as 'state2' for the second seat, so a value
    // that moved to another row or got lost would be noticed.
    for (const char* table : tables) {
        later += std::string("alter table ") + table + " add column later_" + table + " text;" + "update " + table +
                 " set later_" + table + " = '" + table + "' || rowid;";
    }
    ASSERT_EQ(fixture::runSql(userDb(), later), "");
    // Rows of the later version's own, and of a guest this content lacks.
    ASSERT_EQ(fixture::runSql(userDb(), "insert into character (id, regular, later_character) values (9, 3, 'nine');"),
              "");
    auto laterValues = [&] {
        std::string all;
        for (const char* table : tables) {
            // food_stock has an id column too, but it holds the stocked food, which a save may
            // change. Its rows are therefore told apart by position, like those of the other
            // tables without a key.
            const std::string key = std::string(table) == "character" || std::string(table) == "guchi" ||
                                            std::string(table) == "food"
                                        ? "id"
                                        : "rowid";
            for (const std::string& row :
                 rows(std::string("select ") + key + " || ':' || later_" + table + " from " + table + " order by " + key)) {
                all += std::string(table) + " " + row + "\n";
            }
        }
        return all;
    };
    // Taken before the load, so a change made by loading would be caught as well as one made by
    // saving.
    const std::string before = laterValues();

    PlayerRecordData& loaded = reload();
    loaded.money = 20;
    loaded.guchiCount[101] = 4;
    // Changes the id inside the second stock row; the later version's value must stay with that
    // position, not follow the id.
    loaded.foodStock[1] = 3;
    PlayerRecord::getInstance()->Save();
    EXPECT_EQ(laterValues(), before);
    EXPECT_EQ(rows("select money || ' ' || init from system"), vector<std::string>{"20 1"});
    EXPECT_EQ(rows("select count from guchi where id = 101"), vector<std::string>{"4"});
    EXPECT_EQ(rows("select group_concat(id) from food_stock"), vector<std::string>{"0,3,2"});
    // Guest 9 is not in this content, yet the row must outlive the save with its own count.
    EXPECT_EQ(rows("select regular from character where id = 9"), vector<std::string>{"3"});
    // The save must not set the number back to 1, the version it writes in a new file.
    EXPECT_EQ(rows("select version from db_version"), vector<std::string>{"2"});
}

TEST_F(PlayerRecordTest, AutoSaveHandsOneCopyPer180SecondsWithoutASave) {
    PlayerRecord* record = PlayerRecord::getInstance();
    // 359 steps of 0.5 add up to 179.5, one step short of the interval.
    for (int i = 0; i < 359; ++i) record->AutoSave(0.5);
    EXPECT_EQ(log.count("auto save thread: start"), 0u);
    record->AutoSave(0.5);
    EXPECT_EQ(log.count("auto save thread: start"), 1u);
    // The hand-over starts the count again at zero.
    EXPECT_EQ(record->launchTotalTime, 0.0);

    record->AutoSave(100.0);
    record->Save();   // restarts the interval
    // Without the restart by Save() the total would be 200 here and a second auto-save would
    // begin.
    record->AutoSave(100.0);
    EXPECT_EQ(log.count("auto save thread: start"), 1u);
    record->ResetLaunchTotalTime();
    EXPECT_EQ(log.count("save total time reset"), 1u);
    // Passes the interval in a single step, and still gives one auto-save.
    record->AutoSave(200.0);
    EXPECT_EQ(log.count("auto save thread: start"), 2u);
    // Checked without a wait: this line is logged during the hand-over, whereas the end of the
    // write is reported by "auto save done." later.
    EXPECT_EQ(log.count("auto save thread: done"), 2u);

    // The writer saves, then the main thread logs its task on a later frame.
    EXPECT_TRUE(pumpUntil([&] { return log.count("auto save done.") == 2; }));
    EXPECT_TRUE(UserDbDAO::isSaveData());
}

TEST_F(PlayerRecordTest, AutoSavesWriteACopyWhileTheMainThreadGoesOn) {
    // The writer saves each copy of the record as it was when handed over, while the main
    // thread keeps changing the live record and saving it. Under ThreadSanitizer any
    // shared access without the copy or the database lock is reported.
    PlayerRecord* record = PlayerRecord::getInstance();
    const int rounds = 40;
    size_t autoSaves = 0;
    for (int n = 1; n <= rounds; ++n) {
        stamp(record->data, n);
        if (n % 3 == 0) {
            // One call with the full interval is enough, whatever total the saves before it left.
            record->AutoSave(180.0);
            ++autoSaves;
        }
        // Adding 1000 keeps these values apart from the ones handed over: in round 3 the money
        // goes from 3007 to 1003007.
        stamp(record->data, n + 1000);   // changed at once, while the writer saves
        // Inserting keys changes the structure of the map, not just its values, which a writer
        // walking the live map could not survive.
        record->data.regular[100 + n] = n;   // and the maps grow
        if (n % 2 == 0) {
            record->QueueSave();
        } else {
            record->Save();
        }
    }
    // There are 13 auto-saves, at rounds 3 to 39. One replaced by a newer copy before it was
    // written still reports, so the numbers do meet.
    ASSERT_TRUE(pumpUntil([&] { return log.count("auto save done.") == autoSaves; }));
    EXPECT_EQ(log.count("データ保存に失敗"), 0u);

    // Whoever wrote last, the file holds one complete save from a single moment.
    EXPECT_EQ(rows("select count(*) from system"), vector<std::string>{"1"});
    EXPECT_EQ(rows("select count(*) from state"), vector<std::string>{"3"});
    EXPECT_EQ(rows("select count(*) from guchi_balloon"), vector<std::string>{"30"});
    PlayerRecordData& loaded = reload();
    // Undoes the money formula of stamp() to learn which round's values the file holds: 1040007
    // gives 1040.
    int n = (loaded.money - 7) / 1000;
    // Starts from the loaded record to keep the extra keys of `regular`, which stamp() does not
    // set. Every field that stamp() sets is then recomputed from n, so a file mixed from two
    // moments would differ somewhere.
    PlayerRecordData expected = loaded;
    stamp(expected, n);
    expectSameSave(loaded, expected);
}

TEST_F(PlayerRecordTest, TeardownWaitsForTheAutoSave) {
    PlayerRecord* record = PlayerRecord::getInstance();
    record->data.money = 300;
    // Holds the database lock for 100 ms, so the auto-save below cannot finish before the teardown
    // begins.
    std::thread slowDisk([] {
        auto lock = UserDB::lockAccess();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));   // let it take the lock
    record->AutoSave(200.0);
    // Has to block until the handed-over copy is written. If it returned early, the count on the
    // next line would still be 0.
    PlayerRecord::destroyInstance();
    EXPECT_EQ(log.count("データ保存に成功"), 1u);   // the writer had finished
    // A std::thread that is destroyed while joinable ends the program, so the join is needed even
    // though the lock is free by now.
    slowDisk.join();
    EXPECT_EQ(rows("select money from system"), vector<std::string>{"300"});
}

// Save files changed behind the game's back: tables that cannot be made,
// read or used are set aside and the session's record, with everything that
// could be read, goes into a new file.
#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <filesystem>

namespace fs = std::filesystem;
using std::vector;

namespace {

// One way of changing a good save and what must follow. The two expectations are independent:
// TablesDropped has its file set aside, yet money still loads as 77 because the system table
// stayed readable.
struct HostileSave {
    const char* name;
    const char* sql;      // run on a good save (or, with `wholeFile`, the file's only content)
    bool wholeFile;
    bool setAside;        // false: the file stays in use
    int loadedMoney;      // 77 when the progress still loads, 0 when the game starts anew
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside the
// struct; a failing case is then reported by its name instead of its raw bytes.
void PrintTo(const HostileSave& c, std::ostream* out) {
    *out << c.name;
}

// The names become part of the test names, so each must be unique and made of letters and digits.
// The 77 is the money the test body saves before it runs the SQL, so the two must change together.
const HostileSave HOSTILE_SAVES[] = {
    // Found when connecting: a lost version row on good tables is written again; tables that
    // are not the save's cannot be made again.
    {"VersionZero", "update db_version set version = 0;", false, false, 77},
    {"VersionNull", "update db_version set version = null;", false, false, 77},
    {"VersionText", "update db_version set version = 'one';", false, false, 77},
    {"VersionRowDeleted", "delete from db_version;", false, false, 77},
    {"VersionTableDropped", "drop table db_version;", false, false, 77},
    {"VersionTableReplacedByAView", "drop table db_version; create view db_version as select 0 as version;", false,
     false, 77},
    {"VersionTableWithOtherColumns", "drop table db_version; create table db_version(x text, y blob);", false, false,
     77},
    {"VersionLostAndATableChanged", "delete from db_version; drop table food; create table food(id int);", false,
     true, 0},
    {"ForeignTablesInTheWay", "create table system(x int); create table food(y int);", true, true, 0},
    {"VersionNegative", "update db_version set version = -3;", false, false, 77},
    // Found at load (tables that cannot be read) or at the first save (tables that cannot be written).
    {"TablesDropped", "drop table state; drop table food_stock;", false, true, 77},
    {"TableReplacedByAView", "drop table food; create view food as select 0 as id, 1 as unlock_flag;", false, true,
     77},
    {"TableWithOtherColumns", "drop table character; create table character(id int primary key, name text);", false,
     true, 77},
    {"TriggerAbortsInserts", "create trigger refuse before insert on guchi begin select raise(abort, 'no'); end;",
     false, true, 77},
    {"CharacterColumnRenamed", "alter table character rename column ending_flag to ending_flg;", false, true, 77},
    {"CharacterTableDropped", "drop table character;", false, true, 77},
    {"CharactersDeleted", "delete from character;", false, false, 77},
};

}  // namespace

/// The small content loaded, and the save file at hand.
class SaveFileTest : public GameTest {
protected:
    // The content is loaded before a test first asks for the player record, because loading a save
    // checks some values against it: with its five foods, a stock id of 7 is refused.
    void SetUp() override {
        GameTest::SetUp();
        shipMaster("jp", fixture::SMALL_CONTENT);
        GameSystemData::initGameSystemData();
    }
    std::string userDb() const { return writable() + "user.db"; }
    // Counts names that begin with "user.db.", including the last dot, so the save itself and a
    // log such as user.db-wal are left out.
    size_t filesSetAside() const {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(writable())) {
            if (entry.path().filename().string().rfind("user.db.", 0) == 0) ++n;
        }
        return n;
    }
};

class HostileSaveTest : public SaveFileTest, public ::testing::WithParamInterface<HostileSave> {};

TEST_P(HostileSaveTest, SessionGoesOnInANewFileAndTheNextSavesWork) {
    const HostileSave& c = GetParam();
    // Makes the good save. Destroying the record afterwards forces the next getInstance() to load
    // from the file, so the SQL below acts as a change made between two launches.
    PlayerRecord::getInstance()->data.money = 77;
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    if (c.wholeFile) {
        ASSERT_EQ(fixture::writeDatabase(userDb(), c.sql), "");
    } else {
        // An empty string means that the SQL ran. Without this check a mistyped statement would
        // leave the save good, and a case that expects 77 could pass without testing anything.
        ASSERT_EQ(fixture::runSql(userDb(), c.sql), "");
    }
    log.clear();

    PlayerRecord* record = PlayerRecord::getInstance();
    EXPECT_EQ(record->data.money, c.loadedMoney);
    EXPECT_EQ(log.count("データ保存に失敗"), 0u);
    log.clear();   // a save that was not read whole is written into its new file at load
    // Two saves with different amounts: the first may be the one that meets a table it cannot
    // write, as with TriggerAbortsInserts, and must still end in success; the second shows that
    // the file now in use keeps working.
    record->data.money = 500;
    record->Save();
    record->data.money = 501;
    record->Save();
    EXPECT_EQ(log.count("データ保存に成功"), 2u);
    EXPECT_EQ(log.count("データ保存に失敗"), 0u);
    EXPECT_EQ(filesSetAside(), c.setAside ? 1u : 0u);
    // An error box and the ending of the app wait in the main thread's tasks, so these have to run
    // before isEnding() can tell anything.
    engine::Scheduler::runMainThreadTasks();
    EXPECT_FALSE(engine::Director::getInstance()->isEnding());

    // Drops the record in memory, so that the 501 below can come only from the file.
    PlayerRecord::destroyInstance();
    EXPECT_EQ(PlayerRecord::getInstance()->data.money, 501);
    // The version must be 1 both after a repair in place, as when VersionZero's 0 is written
    // again, and in a new file that took over from one set aside.
    if (c.loadedMoney == 77 || c.setAside) {
        EXPECT_EQ(fixture::queryColumn(userDb(), "select version from db_version"), vector<std::string>{"1"});
    }
}

// The lambda makes the case name the last part of the test name, so one case can be run alone with
// a filter ending in /VersionZero.
INSTANTIATE_TEST_SUITE_P(Cases, HostileSaveTest, ::testing::ValuesIn(HOSTILE_SAVES),
                         [](const ::testing::TestParamInfo<HostileSave>& info) { return info.param.name; });

namespace {

// The function pointer lets one test body check different members, array elements included. Values
// are compared as double, which holds 999999999 exactly where a float would not.
struct OutOfRange {
    const char* name;
    const char* sql;                          // run on a good save
    double (*field)(const PlayerRecordData&);
    double loaded;                            // the value the game gets
};

double money(const PlayerRecordData& r) { return r.money; }
double pot(const PlayerRecordData& r) { return r.foodBalance; }
double foodLevel(const PlayerRecordData& r) { return r.foodLevel; }
double init(const PlayerRecordData& r) { return r.init; }
// The array index is one less than the rowid that the SQL changes: rowid 2 is foodStock[1] and
// rowid 3 is foodStock[2].
double secondStock(const PlayerRecordData& r) { return r.foodStock[1]; }
double thirdStock(const PlayerRecordData& r) { return r.foodStock[2]; }
double firstSeatToVoice(const PlayerRecordData& r) { return r.guchiQuantityCount[0]; }

void PrintTo(const OutOfRange& c, std::ostream* out) {
    *out << c.name;
}

// Most numbers go to the nearest limit, but init becomes 1 even from -1, and a bad stock id
// becomes its slot's own index: 7 in slot 1 gives 1, -5 in slot 2 gives 2. MoneyBeyondInt guards
// against narrowing too early: 5000000000 cut to 32 bits is 705032704, which would pass as a valid
// amount. SQLite reads 1e999 as infinity.
const OutOfRange OUT_OF_RANGE[] = {
    {"MoneyBelowZero", "update system set money = -5;", money, 0},
    {"MoneyAboveTheCap", "update system set money = 1000000000;", money, 999999999},
    {"MoneyBeyondInt", "update system set money = 5000000000;", money, 999999999},
    {"PotBelowEmpty", "update system set food_balance = -0.5;", pot, 0},
    {"PotAboveFull", "update system set food_balance = 20000;", pot, 10800},
    {"PotInfinite", "update system set food_balance = 1e999;", pot, 10800},
    {"FoodLevelBelowZero", "update system set food_level = -1;", foodLevel, 0},
    {"FoodLevelAboveTheFoods", "update system set food_level = 9;", foodLevel, 5},
    {"InitTwo", "update system set init = 2;", init, 1},
    {"InitNegative", "update system set init = -1;", init, 1},
    {"StockIdTheContentLacks", "update food_stock set id = 7 where rowid = 2;", secondStock, 1},
    {"StockIdNegative", "update food_stock set id = -5 where rowid = 3;", thirdStock, 2},
    // A rush's balloons take it below 0, and it could then overflow.
    {"ComplaintsToVoiceAboveAnyVisit", "update state set guchi_quantity_count = 40 where rowid = 1;", firstSeatToVoice,
     39},
    {"ComplaintsToVoiceAtIntMin", "update state set guchi_quantity_count = -2147483648 where rowid = 1;",
     firstSeatToVoice, -9999},
};

}  // namespace

class OutOfRangeSaveTest : public SaveFileTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeSaveTest, ValueIsBroughtIntoRangeOnceAtLoad) {
    const OutOfRange& c = GetParam();
    // Saved as 0, so the 1 that both init cases expect has to come from the correction at load and
    // not from the good save.
    PlayerRecord::getInstance()->data.init = 0;
    PlayerRecord::getInstance()->data.money = 77;
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    ASSERT_EQ(fixture::runSql(userDb(), c.sql), "");
    log.clear();

    EXPECT_EQ(c.field(PlayerRecord::getInstance()->data), c.loaded);
    // One line for the one changed value, which also shows that the rest of the save was in range.
    EXPECT_EQ(log.count("is outside"), 1u);
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    EXPECT_EQ(c.field(PlayerRecord::getInstance()->data), c.loaded);   // saved back in range
    // The log was not cleared since the first load, so a count still at 1 means that the second
    // load found nothing to correct.
    EXPECT_EQ(log.count("is outside"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutOfRangeSaveTest, ::testing::ValuesIn(OUT_OF_RANGE),
                         [](const ::testing::TestParamInfo<OutOfRange>& info) { return info.param.name; });

namespace {

/// Every row of `table` in the file at `path`, each as its values quoted and joined, in rowid order.
vector<std::string> dumpTable(const std::string& path, const std::string& table) {
    // Builds one SQL expression from the file's own columns: for a and b it is quote("a") || '|'
    // || quote("b"). quote() turns null into the text NULL, since a bare null would make the whole
    // joined row null, and it keeps the text '1' apart from the number 1.
    std::string values;
    for (const std::string& column :
         fixture::queryColumn(path, "select name from pragma_table_info('" + table + "')")) {
        values += (values.empty() ? "quote(\"" : " || '|' || quote(\"") + column + "\")";
    }
    return fixture::queryColumn(path, "select " + values + " from " + table + " order by rowid");
}

}  // namespace

TEST_F(SaveFileTest, ColumnThatCannotBeReadSetsTheFileAsideAndEveryOtherTableComesBack) {
    // A save with progress in every table.
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    r.init = 0;
    r.money = 10146;
    r.foodBalance = 5400.5f;
    r.foodLevel = 4;
    r.foodUnlockFlags = {true, true, true, true, false};
    r.characterId = {1, -1, 2};
    r.status = {1, 4, 1};
    r.guestCharge = {120, 0, 80};
    r.foodStock = {3, 1, 2};
    r.balloonGuchiId[0] = 101;
    r.balloonTimeCount[0] = 4.5f;
    // Values that depend on the id make mixed-up or reset rows show in the dumps: id 2 gets 5
    // here, and complaint 101 gets 101 % 7 = 3 below.
    for (auto& [id, regular] : r.regular) regular = 3 + id;
    r.endingFlag[2] = true;
    for (auto& [id, count] : r.guchiCount) count = id % 7;
    PlayerRecord::getInstance()->Save();
    PlayerRecord::destroyInstance();
    // The name must not begin with "user.db", or the clean-up in the loop would delete this
    // reference copy.
    const std::string good = writable() + "good.db";
    fs::copy_file(userDb(), good);
    const vector<std::string> tables = {"system", "state", "food", "food_stock", "guchi_balloon", "character", "guchi"};

    size_t cases = 0;
    for (const std::string& table : tables) {
        // The columns come from the schema of the untouched copy, so a column added to one of
        // these tables is tested without a change here.
        for (const std::string& column : fixture::queryColumn(good, "select name from pragma_table_info('" + table + "')")) {
            if (column == "day") continue;   // never read
            SCOPED_TRACE(table + "." + column);
            ++cases;
            // Removes the previous round's save, any log beside it and the file set aside; a
            // leftover would spoil the count of one or be applied to the fresh copy.
            for (const auto& entry : fs::directory_iterator(writable())) {
                if (entry.path().filename().string().rfind("user.db", 0) == 0) fs::remove(entry.path());
            }
            fs::copy_file(good, userDb());
            // Renaming keeps the rows and takes away just the name that the game's query asks for.
            ASSERT_EQ(fixture::runSql(userDb(), "alter table " + table + " rename column " + column + " to renamed;"),
                      "");
            log.clear();

            // Two starts, each with a save.
            for (int start = 0; start < 2; ++start) {
                // getInstance() loads and Save() writes back. The first start meets the renamed
                // column; the second must find a sound file, so the error and the file set aside
                // are each counted once over both.
                PlayerRecord::getInstance()->Save();
                PlayerRecord::destroyInstance();
            }
            EXPECT_EQ(log.count("UserDbDAO: cannot read table " + table + ": no such column: " + column), 1u);
            EXPECT_EQ(log.count("データ保存に失敗"), 0u);
            EXPECT_EQ(filesSetAside(), 1u);
            for (const std::string& other : tables) {
                if (other == table) continue;
                EXPECT_EQ(dumpTable(userDb(), other), dumpTable(good, other)) << other;
            }
            // The file set aside is the one found, with all its rows.
            for (const auto& entry : fs::directory_iterator(writable())) {
                const std::string name = entry.path().filename().string();
                if (name.rfind("user.db.unusable-", 0) != 0) continue;
                for (const std::string& kept : tables) {
                    // dumpTable() asks the file for its column names, so it can also dump the
                    // table whose column was renamed.
                    EXPECT_EQ(dumpTable(entry.path().string(), kept).size(), dumpTable(good, kept).size()) << kept;
                }
            }
        }
    }
    // Guards the loops themselves: a misspelt table has no columns and would be passed over
    // silently. Adding or removing a column that is read changes this number.
    EXPECT_EQ(cases, 27u);
}

// Saving, loading and the content cache on a master database of 20 guests
// and 500 complaints. Run with --benchmark_repetitions=5 and read the medians.
//
// BM_SaveWithPreparedStatements writes the same rows as PlayerRecord::Save with
// statements prepared once and reused inside one transaction, to weigh that
// form against the one-script save the game uses.
#include "master_fixture.h"

#include "data/DBHelper.h"
#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "data/UserDB.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int GUESTS = 20;
constexpr int COMPLAINTS_PER_GUEST = 25;
constexpr int FOODS = 12;

/// A temporary asset tree and writable directory with the content, the caches loaded
/// and a record saved once.
class DataWorld {
public:
    DataWorld() {
        engine::setLogSink([](const std::string&) {});   // the lines are still formatted
        std::string pattern = (fs::temp_directory_path() / "oden_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern + "/";
        fs::create_directories(root + "assets/localize_jp/DB");
        fs::create_directories(root + "writable");
        std::string error = fixture::writeMasterDb(root + "assets/localize_jp/DB/master.db",
                                                   fixture::generatedContent(GUESTS, COMPLAINTS_PER_GUEST, FOODS));
        if (!error.empty()) {
            std::fprintf(stderr, "master.db: %s\n", error.c_str());
            std::abort();
        }
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(root + "assets/");
        files->setWritablePath(root + "writable/");
        GameSystemData::initGameSystemData();
        PlayerRecord::getInstance()->Save();
    }
    ~DataWorld() {
        PlayerRecord::destroyInstance();
        engine::Settings::destroyInstance();
        fs::remove_all(root);
    }

private:
    std::string root;
};

DataWorld& world() {
    static DataWorld w;
    return w;
}

void BM_PlayerRecordSave(benchmark::State& state) {
    world();
    PlayerRecord* record = PlayerRecord::getInstance();
    for (auto _ : state) record->Save();
}
BENCHMARK(BM_PlayerRecordSave)->Unit(benchmark::kMillisecond);

void BM_PlayerRecordLoad(benchmark::State& state) {
    world();
    for (auto _ : state) {
        PlayerRecord::destroyInstance();
        benchmark::DoNotOptimize(PlayerRecord::getInstance());
    }
}
BENCHMARK(BM_PlayerRecordLoad)->Unit(benchmark::kMillisecond);

void BM_InitGameSystemData(benchmark::State& state) {
    world();
    for (auto _ : state) GameSystemData::initGameSystemData();
}
BENCHMARK(BM_InitGameSystemData)->Unit(benchmark::kMillisecond);

/// One prepared statement, reset and rebound for every row.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
    ~Insert() { sqlite3_finalize(statement); }
    template <typename... Values>
    bool row(Values... values) {
        int column = 0;
        (bind(++column, values), ...);
        bool ok = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_reset(statement);
        return ok;
    }

private:
    void bind(int column, int value) { sqlite3_bind_int(statement, column, value); }
    void bind(int column, double value) { sqlite3_bind_double(statement, column, value); }
    sqlite3_stmt* statement = nullptr;
};

bool savePrepared(const PlayerRecordData& r) {
    auto lock = DBHelper::lockAccess();
    UserDB* user = UserDB::getInstance();
    sqlite3* db = user->getDB();
    user->transactionBegin();
    bool ok = sqlite3_exec(db,
                           "delete from character; delete from food; delete from food_stock; delete from guchi;"
                           "delete from guchi_balloon; delete from state; delete from system;",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    {
        Insert system(db, "insert into system (init, money, food_balance, food_level, last_time, end) "
                          "values (?, ?, ?, ?, ?, ?)");
        ok &= system.row(r.init, r.money, double(r.foodBalance), r.foodLevel, r.lastTime, r.end ? 1 : 0);
        Insert seat(db, "insert into state (character_id, status, guchi_quantity_count, guchi_pop_count, "
                        "guest_state_time, guest_interval, guest_charge) values (?, ?, ?, ?, ?, ?, ?)");
        for (size_t s = 0; s < PlayerRecordData::SEAT_COUNT; ++s) {
            ok &= seat.row(r.characterId[s], r.status[s], r.guchiQuantityCount[s], r.guchiPopCount[s],
                           double(r.guestStateTime[s]), double(r.guestInterval[s]), r.guestCharge[s]);
        }
        Insert food(db, "insert into food (id, unlock_flag) values (?, ?)");
        for (size_t j = 0; j < r.foodUnlockFlags.size(); ++j) ok &= food.row(int(j), r.foodUnlockFlags[j] ? 1 : 0);
        Insert stock(db, "insert into food_stock (id) values (?)");
        for (int id : r.foodStock) ok &= stock.row(id);
        Insert balloon(db, "insert into guchi_balloon (guchi_id, state_num, time_count) values (?, ?, ?)");
        for (size_t b = 0; b < PlayerRecordData::BALLOON_COUNT; ++b) {
            ok &= balloon.row(r.balloonGuchiId[b], r.balloonStateNum[b], double(r.balloonTimeCount[b]));
        }
        Insert character(db, "insert into character (id, regular, profile_opend_flag, ending_flag) values (?, ?, ?, ?)");
        for (const auto& [id, regular] : r.regular) {
            ok &= character.row(id, regular, r.profileOpenedFlag.count(id) ? int(r.profileOpenedFlag.at(id)) : 0,
                                r.endingFlag.count(id) ? int(r.endingFlag.at(id)) : 0);
        }
        Insert guchi(db, "insert into guchi (id, count, detail_opened_flag, oyaji_opened_flag) values (?, ?, ?, ?)");
        for (const auto& [id, count] : r.guchiCount) {
            ok &= guchi.row(id, count, r.guchiDetailOpenedFlag.count(id) ? r.guchiDetailOpenedFlag.at(id) : 0,
                            r.guchiOyajiOpenedFlag.count(id) ? r.guchiOyajiOpenedFlag.at(id) : 0);
        }
    }
    ok = ok && user->transactionCommit() == SQLITE_OK;
    if (!ok) user->transactionRollback();
    user->closeDatabase();
    return ok;
}

void BM_SaveWithPreparedStatements(benchmark::State& state) {
    world();
    const PlayerRecordData& record = PlayerRecord::getInstance()->data;
    for (auto _ : state) {
        if (!savePrepared(record)) state.SkipWithError("the prepared save failed");
    }
}
BENCHMARK(BM_SaveWithPreparedStatements)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

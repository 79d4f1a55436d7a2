// Saving, loading and the content cache on a master database the size of the
// shipped content (8 guests, 160 complaints, 18 foods: 230 statements a save).
// Run with --benchmark_repetitions=5 and read the medians; the frame-thread
// case repeats itself 60 times (one save a second for a minute) and reports
// its median and its worst.
//
// BM_ContentReadBesideWriter is a guest's complaints read on the frame thread,
// one a millisecond, its argument the writer: 0 idle, 1 committing synced
// saves back to back.
//
// BM_SqliteFloor is the least SQLite needs for the same rows: a kept connection,
// statements prepared once and reused in one transaction. Its argument and
// that of BM_WriterSave is the journal: 0 the default journal with synchronous
// FULL, 1 WAL with synchronous NORMAL, 2 WAL with synchronous FULL.
#include "master_fixture.h"
#include "temp_dir.h"

#include "data/DBHelper.h"
#include "data/DbSession.h"
#include "data/GameSystemData.h"
#include "data/GuchiDAO.h"
#include "data/PlayerRecord.h"
#include "data/SaveWriter.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int GUESTS = 8;
constexpr int COMPLAINTS_PER_GUEST = 20;
constexpr int FOODS = 18;

/// A temporary asset tree and writable directory with the content, the caches loaded
/// and a record saved once.
class DataWorld {
public:
    DataWorld() {
        engine::setLogSink([](engine::LogLevel, const std::string&) {});   // the lines are still formatted
        DBHelper::configureSqlite();   // as the game's first connection does, before the fixture's own
        if (scratch.path().empty()) std::abort();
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
    }
    const std::string& directory() const { return root; }

private:
    TempDir scratch{"oden_bench"};
    std::string root = scratch.file("");   // ends in '/'
};

DataWorld& world() {
    static DataWorld w;
    return w;
}

/// Sets the journal of `db` as the benchmarks' argument names it.
void useJournal(sqlite3* db, int64_t journal) {
    const char* pragmas[] = {"pragma journal_mode = delete; pragma synchronous = full;",
                             "pragma journal_mode = wal; pragma synchronous = normal;",
                             "pragma journal_mode = wal; pragma synchronous = full;"};
    sqlite3_exec(db, pragmas[journal], nullptr, nullptr, nullptr);
}

const char* journalName(int64_t journal) {
    const char* names[] = {"default journal, synchronous FULL", "WAL, synchronous NORMAL", "WAL, synchronous FULL"};
    return names[journal];
}

void BM_FrameThreadSecondSave(benchmark::State& state) {
    world();
    PlayerRecord* record = PlayerRecord::getInstance();
    for (auto _ : state) {
        ++record->data.money;
        auto start = std::chrono::steady_clock::now();
        record->QueueSave();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // the game saves once a second
    }
}
BENCHMARK(BM_FrameThreadSecondSave)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(60)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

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

/// Hands the writer synced copies of the record back to back, on a thread of its own, until destroyed.
class BusyWriter {
public:
    BusyWriter()
        : record(std::make_shared<const PlayerRecordData>(PlayerRecord::getInstance()->data)),
          thread([this] {
              while (!stopping) SaveWriter::waitFor(SaveWriter::hand(record, true));
          }) {}
    ~BusyWriter() {
        stopping = true;
        thread.join();
    }

private:
    std::shared_ptr<const PlayerRecordData> record;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

void BM_ContentReadBesideWriter(benchmark::State& state) {
    world();
    std::unique_ptr<BusyWriter> writer;
    if (state.range(0) == 1) writer = std::make_unique<BusyWriter>();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(GuchiDAO::getGuchiChara(1));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // The rest of the frame: a read back to back with the last would keep the writer out.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.reset();
    state.SetLabel(state.range(0) == 1 ? "writer committing synced saves" : "writer idle");
}
BENCHMARK(BM_ContentReadBesideWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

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

/// The save's statements prepared once on a connection of its own to a copy of the save file.
class FloorSave {
public:
    explicit FloorSave(sqlite3* db)
        : db(db),
          system(db, "insert into system (init, money, food_balance, food_level, last_time, end) "
                     "values (?, ?, ?, ?, ?, ?)"),
          seat(db, "insert into state (character_id, status, guchi_quantity_count, guchi_pop_count, "
                   "guest_state_time, guest_interval, guest_charge) values (?, ?, ?, ?, ?, ?, ?)"),
          food(db, "insert into food (id, unlock_flag) values (?, ?)"),
          stock(db, "insert into food_stock (id) values (?)"),
          balloon(db, "insert into guchi_balloon (guchi_id, state_num, time_count) values (?, ?, ?)"),
          character(db, "insert into character (id, regular, profile_opend_flag, ending_flag) values (?, ?, ?, ?)"),
          guchi(db, "insert into guchi (id, count, detail_opened_flag, oyaji_opened_flag) values (?, ?, ?, ?)") {}

    bool write(const PlayerRecordData& r) {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        bool ok = sqlite3_exec(db, "delete from character; delete from food; delete from food_stock;"
                                   "delete from guchi; delete from guchi_balloon; delete from state;"
                                   "delete from system;",
                               nullptr, nullptr, nullptr) == SQLITE_OK;
        ok &= system.row(r.init, r.money, double(r.foodBalance), r.foodLevel, r.lastTime, r.end ? 1 : 0);
        for (size_t s = 0; s < PlayerRecordData::SEAT_COUNT; ++s) {
            ok &= seat.row(r.characterId[s], r.status[s], r.guchiQuantityCount[s], r.guchiPopCount[s],
                           double(r.guestStateTime[s]), double(r.guestInterval[s]), r.guestCharge[s]);
        }
        for (size_t j = 0; j < r.foodUnlockFlags.size(); ++j) ok &= food.row(int(j), r.foodUnlockFlags[j] ? 1 : 0);
        for (int id : r.foodStock) ok &= stock.row(id);
        for (size_t b = 0; b < PlayerRecordData::BALLOON_COUNT; ++b) {
            ok &= balloon.row(r.balloonGuchiId[b], r.balloonStateNum[b], double(r.balloonTimeCount[b]));
        }
        for (const auto& [id, regular] : r.regular) {
            ok &= character.row(id, regular, int(r.profileOpenedFlag.at(id)), int(r.endingFlag.at(id)));
        }
        for (const auto& [id, count] : r.guchiCount) {
            ok &= guchi.row(id, count, r.guchiDetailOpenedFlag.at(id), r.guchiOyajiOpenedFlag.at(id));
        }
        ok = ok && sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
        return ok;
    }

private:
    sqlite3* db;
    Insert system, seat, food, stock, balloon, character, guchi;
};

void BM_SqliteFloor(benchmark::State& state) {
    const std::string copy = world().directory() + "floor.db";
    fs::copy_file(world().directory() + "writable/user.db", copy, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    sqlite3_open(copy.c_str(), &db);
    useJournal(db, state.range(0));
    const PlayerRecordData& record = PlayerRecord::getInstance()->data;
    {
        FloorSave save(db);
        for (auto _ : state) {
            if (!save.write(record)) state.SkipWithError("the floor save failed");
        }
    }
    sqlite3_close(db);
    state.SetLabel(journalName(state.range(0)));
}
BENCHMARK(BM_SqliteFloor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

/// What the writer thread does for one save, on the game's own kept connection.
void BM_WriterSave(benchmark::State& state) {
    world();
    const PlayerRecordData& record = PlayerRecord::getInstance()->data;
    {
        DbSession<UserDB> session;
        useJournal(session.db(), state.range(0));
    }
    for (auto _ : state) {
        if (!UserDbDAO::save(record)) state.SkipWithError("the save failed");
    }
    state.SetLabel(journalName(state.range(0)));
}
BENCHMARK(BM_WriterSave)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

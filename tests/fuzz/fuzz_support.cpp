/*
 * Gives the fuzz targets their directories and a content database, and runs fuzz input on it as
 * SQL. FuzzDirs points FileUtils at a scratch tree; shipContent then places the database there,
 * and runFuzzSql alters it under a step limit. The database is built from SQL sources once per
 * process and kept as bytes, so that each input can start from the same copy.
 */
#include "fuzz_support.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int PROGRESS_STEP = 1000;        // virtual machine steps between progress checks
constexpr int MAX_PROGRESS_CHECKS = 5000;  // so about five million steps per input

// SQLite asks this while preparing a statement; denying ATTACH makes that statement fail, so the
// input cannot open a further database that way.
int refuseOtherFiles(void*, int action, const char*, const char*, const char*, const char*) {
    return action == SQLITE_ATTACH ? SQLITE_DENY : SQLITE_OK;
}

int stopWhenLong(void* checks) {
    // A non-zero result interrupts the query. That happens at check 5001, and the count runs on
    // across all statements of one input.
    return ++*static_cast<int*>(checks) > MAX_PROGRESS_CHECKS;
}

/// Memory-backed when the system has it: the game syncs its saves, and a sync to a disk
/// would set the pace of the whole run.
fs::path scratchBase() {
    std::error_code error;
    // The overload with an error code returns false, instead of throwing, where the directory does
    // not exist.
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

}  // namespace

FuzzDirs::FuzzDirs() : root("oden-fuzz", scratchBase()) {
    if (root.path().empty()) {
        std::fprintf(stderr, "fuzz: cannot make a temporary directory\n");
        std::abort();
    }
    assetDir = root.file("assets/");
    writableDir = root.file("writable/");
    fs::create_directories(assetDir);
    fs::create_directories(writableDir);
    engine::setLogSink([](engine::LogLevel, const std::string&) {});
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(assetDir);
    files->setSearchPaths({});
    files->setWritablePath(writableDir);
}

void FuzzDirs::writeWritable(const std::string& name, const std::string& bytes) const {
    root.write("writable/" + name, bytes);
}

void FuzzDirs::removeWritable(const std::string& prefix) const {
    for (const auto& entry : fs::directory_iterator(writableDir)) {
        // Matches names that start with the prefix, so "master.db" also takes a
        // "master.db-journal" beside it.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(entry.path());
    }
}

void FuzzDirs::shipContent() const {
    root.write("assets/localize_en/DB/master.db", contentDatabase());
}

std::string FuzzDirs::shippedContent() const {
    return assetDir + "localize_en/DB/master.db";
}

void runFuzzSql(const std::string& path, const uint8_t* data, size_t size) {
    sqlite3* db = nullptr;
    // Without the create flag, a missing file is an error and no empty database appears.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        int checks = 0;
        sqlite3_set_authorizer(db, refuseOtherFiles, nullptr);
        sqlite3_progress_handler(db, PROGRESS_STEP, stopWhenLong, &checks);
        // sqlite3_exec needs a terminated string, which the raw input is not; it stops at the
        // first NUL byte.
        const std::string sql(reinterpret_cast<const char*>(data), size);
        // The result is ignored: a failing statement ends the run, and changes already committed
        // stay.
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Also needed after a failed open, which usually still leaves a handle to free.
    sqlite3_close(db);
}

const std::string& contentDatabase() {
    static const std::string bytes = [] {
        const TempDir scratch("oden-fuzz-content");
        const std::string path = scratch.file("master.db");
        sqlite3* db = nullptr;
        bool built = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
        // The schema goes first because the other parts need its tables.
        for (const char* part : {"schema.sql", "shared.sql", "en.sql"}) {
            const std::string sql = TempDir::read(std::string(ODEN_CONTENT_SQL_DIR "/") + part);
            built = built && !sql.empty() && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        // Closes even when a step failed, and before the file is read back below.
        built = sqlite3_close(db) == SQLITE_OK && built;
        if (!built) {
            std::fprintf(stderr, "fuzz: cannot build the content from %s\n", ODEN_CONTENT_SQL_DIR);
            std::abort();
        }
        return TempDir::read(path);
    }();
    return bytes;
}

// End to end: paths given on the command line relative to the working
// directory, a missing or damaged asset tree, and a save kept from one run to the next.

#include "scenarios/run_oden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

// A working directory of its own for oden, with the build's asset tree linked in as "tree".
class PathsScenario : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        std::filesystem::create_directory_symlink(ODEN_ASSET_DIR, dir.file("tree"));
    }
    /// Runs oden headless in the working directory on a script named by a relative path.
    RunResult runHere(const std::string& script, const std::string& arguments) {
        dir.write("run.script", script);
        return runOden("--headless --script run.script " + arguments, "", dir.path());
    }
};

// Runs one statement on an existing database file: the first column of the
// first row for a query, the rows changed for an update; -1 on any error.
int runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    int result = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW) result = sqlite3_column_int(statement, 0);
            if (rc == SQLITE_DONE) result = sqlite3_changes(db);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

}  // namespace

TEST_F(PathsScenario, RelativePathsAreTakenFromTheWorkingDirectory) {
    const RunResult run = runHere("wait 0.1\nshot shot.png\n", "--demo --assets tree --writable save");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("not found"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("demo/pinwheel.png"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("SourceHanSans.ttf"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("shot.png")));
}

TEST_F(PathsScenario, AMissingOrDamagedAssetTreeStopsTheProgram) {
    const std::string archive = TempDir::read(ODEN_ASSET_ARCHIVE);
    dir.write("truncated.zip", archive.substr(0, archive.size() / 2));
    const struct {
        const char* tree;
        std::string says;
    } cases[] = {
        {"no-tree", dir.file("no-tree") + " not found"},
        {"run.script", "cannot open the archive " + dir.file("run.script") + " (Not a zip archive)"},
        {"truncated.zip", "cannot open the archive " + dir.file("truncated.zip")},
    };
    for (const auto& c : cases) {
        const RunResult run = runHere("shot never.png\n", std::string("--demo --writable save --assets ") + c.tree);
        EXPECT_EQ(run.exitCode, 1) << c.tree << ": " << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir.file("never.png")));
    }
}

TEST_F(PathsScenario, TheSaveOutlivesTheRunWithARelativeWritableDirectory) {
    // Going to the background saves the stall.
    const std::string script = "wait 1\nbackground\nquit\n";
    const RunResult first = runHere(script, "--scene game --writable save");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string save = dir.file("save/user.db");
    ASSERT_EQ(runSql(save, "update system set money = 12345;"), 1) << "no saved stall after the first run";

    const RunResult second = runHere(script, "--scene game --writable save");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(runSql(save, "select money from system;"), 12345) << second.output;
}

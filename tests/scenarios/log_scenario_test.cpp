// The program's terminal and its log file: the terminal gets one start line,
// the warnings and the errors (everything when verbose); log.txt in the
// writable directory gets every line, the previous run's kept beside it; a
// log file that cannot be written costs one line and the game plays on.

#include "scenarios/run_oden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr const char* QUIET = "ODEN_VERBOSE=0";

class LogScenario : public ::testing::Test {
protected:
    TempDir dir;

    std::string writable() const { return dir.file("writable"); }
    std::string logFile(const char* name = "log.txt") const { return TempDir::read(writable() + "/" + name); }
    RunResult playTheStall(const std::string& environment, const std::string& extra = "") {
        const std::string script = dir.write("run.script", "wait 3\n");
        return runOden("--headless --scene game --writable '" + writable() + "' --script '" + script + "' " + extra,
                       environment);
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(LogScenario, TheTerminalGetsTheStartLineAndTheWarningsTheFileEveryLine) {
    // A damaged settings file: a warning, which both get.
    dir.write("writable/settings.txt", "not settings\n");
    const RunResult run = playTheStall(QUIET);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "oden: playing the script "), 1u) << run.output;
    EXPECT_NE(run.output.find("log in " + writable() + "/log.txt"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Settings: '" + writable() + "/settings.txt' is corrupt"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("save start."), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("new GameMan"), std::string::npos) << run.output;

    const std::string log = logFile();
    EXPECT_NE(log.find("warning: Settings: '" + writable() + "/settings.txt' is corrupt"), std::string::npos) << log;
    EXPECT_NE(log.find("new GameMan"), std::string::npos) << log;
    EXPECT_NE(log.find("データ保存に成功"), std::string::npos) << log;
}

TEST_F(LogScenario, VerboseSaysEverythingAndTheNextRunKeepsThisOnesFile) {
    for (const auto& [environment, option] : {std::pair<const char*, const char*>{QUIET, "--verbose"},
                                              std::pair<const char*, const char*>{"ODEN_VERBOSE=1", ""}}) {
        const RunResult run = playTheStall(environment, option);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("new GameMan"), std::string::npos) << environment << " " << option;
        EXPECT_NE(run.output.find("save start."), std::string::npos) << environment << " " << option;
    }
    EXPECT_EQ(count(logFile("log.1.txt"), "new GameMan"), 1u) << "the first run's whole log";
    EXPECT_EQ(count(logFile(), "new GameMan"), 1u);
}

TEST_F(LogScenario, ALogFileThatCannotBeWrittenCostsOneLineAndTheGamePlaysOn) {
    // The place of the file and of the previous run's is taken by folders that cannot go.
    std::filesystem::create_directories(writable() + "/log.txt");
    dir.write("writable/log.1.txt/kept", "");
    const RunResult run = playTheStall(QUIET);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(count(run.output, "oden: cannot write the log file " + writable() + "/log.txt"), 1u) << run.output;
    EXPECT_EQ(count(run.output, "log file"), 2u) << "that line and the start line's 'no log file'\n" << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(writable() + "/user.db")) << "the stall played and saved";
}

TEST_F(LogScenario, HeadlessWithoutAScriptSaysItPlaysUntilInterrupted) {
    const RunResult run =
        runOden("--headless --writable '" + writable() + "'", std::string("timeout -s INT 3 env ") + QUIET);
    EXPECT_NE(run.output.find("oden: headless with no script: playing until interrupted; log in "),
              std::string::npos)
        << run.output;
}

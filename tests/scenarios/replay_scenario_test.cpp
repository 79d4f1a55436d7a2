// Deterministic replay: a session recorded with --record, played back from
// its recording on a fresh save, leaves the same saved record byte for byte.

#include "scenarios/run_oden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Through the help, a drag across the counter, time away with the app in the
// background: guests arrive, talk and pay by the stall's chance and clock.
constexpr const char* SESSION =
    "wait 1\n"
    "drag 500 600 100 600 10\nwait 1\ndrag 500 600 100 600 10\nwait 1\ndrag 500 600 100 600 10\nwait 1\n"
    "drag 500 600 100 600 10\nwait 1\ndrag 500 600 100 600 10\nwait 2\n"
    "clock +900\nwait 2\ndrag 40 760 600 760 20\nwait 1\ntouch 320 600\n"
    "background\nclock +3000\nforeground\nwait 2\ndrag 600 700 40 700 20\nwait 1\n";

TEST(ReplayScenario, ARecordedSessionPlaysBackToTheSameSave) {
    TempDir dir;
    const std::string input = dir.write("session.script", SESSION);
    const std::string recording = dir.file("recorded.script");
    const RunResult recorded = runOden("--headless --scene game --script '" + input + "' --record '" + recording + "' --writable '" +
                                       dir.file("first") + "'");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const std::string script = TempDir::read(recording);
    EXPECT_EQ(script.find("seed "), script.find('\n') + 1) << "the seed follows the header line";
    for (const char* line : {"\ndown ", "\nmove ", "\nup ", "\nbackground\n", "\nforeground\n"}) {
        EXPECT_NE(script.find(line), std::string::npos) << line;
    }

    const RunResult replayed = runOden("--headless --scene game --script '" + recording + "' --writable '" + dir.file("second") + "'");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const std::string first = TempDir::read(dir.file("first/user.db"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == TempDir::read(dir.file("second/user.db"))) << "the replay saved another record";

    // The same input played again without its recording meets another clock and other chance.
    ASSERT_EQ(runOden("--headless --scene game --script '" + input + "' --writable '" + dir.file("third") + "'").exitCode, 0);
    EXPECT_FALSE(first == TempDir::read(dir.file("third/user.db")));
}

}  // namespace

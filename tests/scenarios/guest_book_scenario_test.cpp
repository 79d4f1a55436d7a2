// End to end: the guest book of the desktop program shows the guests'
// pictures, which come from the guest sheets loaded at launch.

#include "scenarios/run_oden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

TEST(GuestBookScenario, TheBookFindsTheGuestSheets) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    // Through the five help pages of a fresh save, then the guest book's button on the menu bar.
    std::string script;
    for (int page = 0; page < 5; ++page) script += "drag 500 600 100 600 10\nwait 1\n";
    script += "touch 400 156\nwait 1\nshot book.png\n";
    dir.write("run.script", script);
    const RunResult run = runOden("--headless --scene game --script run.script --writable save", "", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("new GameMan"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no guest sheet"), std::string::npos) << run.output;
}

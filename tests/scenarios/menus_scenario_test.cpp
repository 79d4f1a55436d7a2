// End to end: the stall's menus on the build's asset tree (its folder, or its
// archive under ODEN_TEST_ASSETS), opened by touches on the menu bar.

#include "scenarios/run_oden.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five swipes through the help of a fresh save, then the owner-notes button of the menu bar.
const char* const OPEN_NOTES = R"(wait 1
drag 500 600 100 600 10
wait 1
drag 500 600 100 600 10
wait 1
drag 500 600 100 600 10
wait 1
drag 500 600 100 600 10
wait 1
drag 500 600 100 600 10
wait 1.5
touch 560 156
wait 1
quit
)";

}  // namespace

TEST(MenusScenario, TheOwnerNotesShowTheOwnersIconFromTheIconSheet) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    dir.write("run.script", OPEN_NOTES);
    const RunResult run = runOden("--headless --scene game --script '" + dir.file("run.script") + "' --writable '" +
                                  dir.file("save") + "' --assets '" + assetsUnderTest() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("no icon sheet"), std::string::npos) << run.output;
}

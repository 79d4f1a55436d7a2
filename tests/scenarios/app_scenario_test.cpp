// End to end: the program from launch as a player meets it. The splash shows
// the maker's logo and moves on; on the title a touch opens the stall, which
// going to the background saves (the title alone saves nothing).

#include "scenarios/run_oden.h"
#include "scenarios/screenshot.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AppScenario : public ::testing::Test {
protected:
    TempDir dir;

    RunResult runScript(const std::string& script, const std::string& extra = "") {
        const std::string file = dir.write("run.script", script);
        return runOden("--headless --writable '" + dir.file("writable") + "' --script '" + file + "' " + extra);
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(AppScenario, TheLaunchShowsTheSplashLogoForAMomentThenMovesOn) {
    const RunResult run = runScript("wait 1\nshot " + dir.file("splash.png") + "\nwait 1\nshot " +
                                    dir.file("after.png") + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture logo = loadPicture(std::string(ODEN_ASSET_DIR) + "/localize_com/bg/splash_logobg.jpg");
    const Picture splash = loadPicture(dir.file("splash.png"));
    const Picture after = loadPicture(dir.file("after.png"));
    ASSERT_TRUE(logo && splash && after) << IMG_GetError();
    const engine::Vec2 lantern(320, 656);
    EXPECT_TRUE(colorNear(pixelAt(*splash, lantern), pixelAt(*logo, lantern)));
    EXPECT_TRUE(colorNear(pixelAt(*splash, engine::Vec2(100, 100)), pixelAt(*logo, engine::Vec2(100, 100))));
    EXPECT_FALSE(colorNear(pixelAt(*after, lantern), pixelAt(*logo, lantern)));
}

TEST_F(AppScenario, OnTheTitleATouchOpensTheStallWhichTheBackgroundSaves) {
    const RunResult idle = runScript("wait 3\nbackground\nquit\n", "--scene title");
    ASSERT_EQ(idle.exitCode, 0) << idle.output;
    EXPECT_EQ(count(idle.output, "save start."), 0u) << idle.output;

    const RunResult played = runScript("wait 2\ntouch 320 568\nwait 1\nbackground\nquit\n", "--scene title");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    // Once on the trip away; the stall's own last save follows when the program ends.
    const std::string beforeTheEnd = played.output.substr(0, played.output.find("delete GameMan"));
    EXPECT_EQ(count(beforeTheEnd, "save start."), 1u) << played.output;
}

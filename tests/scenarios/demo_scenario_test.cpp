// End to end: the real program, headless, driven by scripts; screenshots are
// checked at pixels where the demo scene holds still.

#include "desktop/DemoScene.h"
#include "scenarios/run_oden.h"
#include "scenarios/screenshot.h"
#include "temp_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Each test gets a `dir` of its own, since gtest builds a new fixture object per test. A test
// writes its script there, runs the real program on it through a shell, and then judges the run by
// the exit code, the combined output and the pictures that the script's `shot` lines left behind.
class DemoScenario : public ::testing::Test {
protected:
    TempDir dir;

    // The paths stand in single quotes for the shell, so a space in them does no harm but a single
    // quote would end the argument. `extra` goes in as it is, so the caller quotes it. Two calls
    // in one test share the script's name and the writable directory.
    RunResult runScript(const std::string& script, const std::string& extra = "") {
        const std::string file = dir.write("run.script", script);
        return runOden("--demo --headless --writable '" + dir.file("writable") + "' --script '" + file + "' " + extra);
    }
};

const engine::Vec2 CORNER{4, 4};

}  // namespace

TEST_F(DemoScenario, ShowsTheDemoThenFadesToTheSecondScene) {
    // The shots fall 0.5 s into the script, 0.25 s after the touch, and 1.25 s after the touch,
    // when the fade must be over.
    const RunResult run = runScript(
        "wait 0.5\n"
        "shot " + dir.file("first.png") + "\n"
        "touch 320 250   # the button\n"
        "wait 0.25\n"
        "shot " + dir.file("fading.png") + "\n"
        "wait 1\n"
        "shot " + dir.file("shots/second.png") + "\n");   // a missing directory is made
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const Picture first = loadPicture(dir.file("first.png"));
    // An assertion, not an expectation: the lines below dereference the picture, so the test has
    // to stop here when it did not load.
    ASSERT_TRUE(first) << IMG_GetError();
    EXPECT_EQ(first->w, 640);
    EXPECT_EQ(first->h, 1136);
    EXPECT_TRUE(colorNear(pixelAt(*first, CORNER), demo::FIRST_BACKGROUND));
    EXPECT_TRUE(colorNear(pixelAt(*first, demo::POLYGON_CENTER), demo::POLYGON_COLOR));
    // A point 8 short of the radius, straight right of the centre, shows that the polygon has its
    // full extent there and is not just a spot in the middle.
    EXPECT_TRUE(colorNear(pixelAt(*first, demo::POLYGON_CENTER + engine::Vec2(demo::POLYGON_RADIUS - 8, 0)),
                          demo::POLYGON_COLOR));
    // The button's face, away from its title, is neither background nor polygon.
    const engine::Vec2 face = demo::BUTTON_CENTER - engine::Vec2(demo::BUTTON_SIZE.width / 2 - 30, 0);
    // The point lies 30 in from the button's left edge, at half its height.
    EXPECT_FALSE(colorNear(pixelAt(*first, face), demo::FIRST_BACKGROUND));

    // Half way through the fade the screen is close to black.
    const Picture fading = loadPicture(dir.file("fading.png"));
    ASSERT_TRUE(fading);
    const engine::Color4B dark = pixelAt(*fading, demo::POLYGON_CENTER);
    // The three channels add up to 765 for white, so a sum below 120 means under 40 a channel on
    // average.
    EXPECT_LT(dark.r + dark.g + dark.b, 120) << int(dark.r) << "," << int(dark.g) << "," << int(dark.b);

    const Picture second = loadPicture(dir.file("shots/second.png"));
    ASSERT_TRUE(second);
    EXPECT_TRUE(colorNear(pixelAt(*second, CORNER), demo::SECOND_BACKGROUND));
    // The polygon's centre has the second background, so nothing of the first scene is left there.
    EXPECT_TRUE(colorNear(pixelAt(*second, demo::POLYGON_CENTER), demo::SECOND_BACKGROUND));
}

TEST_F(DemoScenario, QuitAndTheBackKeyEndTheRun) {
    const RunResult quit = runScript("quit\nshot " + dir.file("never.png") + "\n");
    EXPECT_EQ(quit.exitCode, 0) << quit.output;
    const RunResult back = runScript("key back\nwait 0.1\nshot " + dir.file("never.png") + "\n");
    EXPECT_EQ(back.exitCode, 0) << back.output;
    // Both runs name the same picture, so this one check covers them: neither got as far as its
    // `shot` line.
    EXPECT_FALSE(std::ifstream(dir.file("never.png")).good());
}

TEST_F(DemoScenario, MissingAssetsAreLoggedAndTheRunGoesOn) {
    // The directory exists but holds nothing. A tree that is not there at all stops the program
    // instead, with exit code 1.
    std::filesystem::create_directories(dir.file("empty-tree"));
    const RunResult run = runScript("wait 0.1\nshot " + dir.file("bare.png") + "\n",
                              "--assets '" + dir.file("empty-tree") + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("demo/pinwheel.png"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("SourceHanSans.ttf"), std::string::npos) << run.output;
    const Picture bare = loadPicture(dir.file("bare.png"));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(colorNear(pixelAt(*bare, CORNER), demo::FIRST_BACKGROUND));
    EXPECT_TRUE(colorNear(pixelAt(*bare, demo::POLYGON_CENTER), demo::POLYGON_COLOR));
}

TEST_F(DemoScenario, BadScriptsAndArgumentsStopBeforeRunning) {
    const RunResult badLine = runScript("wait 0.1\n\ntouch 3\nshot " + dir.file("never.png") + "\n");
    EXPECT_EQ(badLine.exitCode, 1);
    EXPECT_NE(badLine.output.find("line 3: touch expects X Y"), std::string::npos) << badLine.output;
    EXPECT_FALSE(std::ifstream(dir.file("never.png")).good());

    const RunResult missing = runOden("--headless --script '" + dir.file("absent.script") + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("absent.script"), std::string::npos) << missing.output;

    // Bad arguments exit with 2, unlike the 1 of a bad or absent script. In `--assets --headless`
    // the second option is not taken as the first one's value.
    const struct {
        const char* arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--help", 0, "usage: oden"},
        {"--fullscreen", 2, "unknown argument --fullscreen"},
        {"--script", 2, "--script needs a value"},
        {"--assets --headless", 2, "--assets needs a value"},
        {"--scene menu", 2, "--scene needs splash, title or game"},
        {"--scene", 2, "--scene needs splash, title or game"},
        {"--window", 2, "--window needs WIDTHxHEIGHT, each 120 to 16384"},
        {"--window 640", 2, "--window needs WIDTHxHEIGHT"},
        {"--window 0x640", 2, "--window needs WIDTHxHEIGHT"},
        {"--window 640x1136 --headless", 2, "--headless always draws at 640 x 1136"},
    };
    for (const auto& c : cases) {
        const RunResult run = runOden(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find("usage: oden"), std::string::npos) << c.arguments;
    }
}

// The `env` prefix runs the program without a display: first with SDL held to x11, then with SDL
// free to choose its driver.
TEST(DemoWithoutDisplay, SaysToUseHeadless) {
    // Whether SDL finds no driver at all or falls back to one that shows nothing.
    for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11",
                                    "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"}) {
        const RunResult run = runOden("", environment);
        EXPECT_EQ(run.exitCode, 1) << environment << ": " << run.output;
        EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    }
}

/*
 * Checks how a window size is read from text, chosen for a display and applied when an application
 * opens. Parsing and choosing are tested as plain functions; the last test goes through a settings
 * file and a real Application, and reads the result from the director's frame size.
 */
#include "engine/WindowSize.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Settings.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::WindowSize;

namespace {

const WindowSize DESIGN{640, 1136};

}  // namespace

TEST(WindowSizeTest, ReadsOnlyWidthXHeightInRange) {
    EXPECT_EQ(engine::parseWindowSize("360x640"), (WindowSize{360, 640}));
    EXPECT_EQ(engine::parseWindowSize("120x16384"), (WindowSize{120, 16384}));
    // 119 and 16385 lie just outside the limits accepted above, and the eleven-digit width must be
    // refused rather than wrap around.
    for (const char* bad : {"", "x", "360x", "x640", "360 x 640", "360X640", "-360x640", "+360x640", "119x640",
                            "360x16385", "360x640x2", "360x640 ", "99999999999x640"}) {
        EXPECT_EQ(engine::parseWindowSize(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(engine::formatWindowSize({517, 918}), "517x918");
}

TEST(WindowSizeTest, FitsTheDisplayOrTakesTheKeptSizeClampedToIt) {
    const struct {
        const char* name;
        WindowSize usable;
        const char* stored;
        WindowSize expected;
    } cases[] = {
        {"full HD, nothing kept", {1920, 1080}, "", {517, 918}},
        {"a laptop under its panel", {1366, 728}, "", {348, 618}},
        {"a narrow tall display: the width decides", {400, 1600}, "", {400, 710}},
        {"a tiny display", {100, 100}, "", {120, 120}},
        {"kept", {1920, 1080}, "420x760", {420, 760}},
        {"kept, larger than this display", {1920, 1080}, "5000x5000", {1920, 1080}},
        {"kept, not a size", {1920, 1080}, "big", {517, 918}},
    };
    // In the first case the height is 85 % of 1080, which is 918, and the width 918 * 640 / 1136 =
    // 517. On the 400 wide display the width limits instead: 400 * 1136 / 640 = 710. The minimum
    // of 120 holds even where the display is smaller, and a kept size is clamped on each axis
    // without keeping the design's shape.
    for (const auto& c : cases) {
        EXPECT_EQ(engine::chooseWindowSize(c.usable, DESIGN, c.stored), c.expected) << c.name;
    }
}

TEST(WindowSizeTest, AWindowOpensAtTheSizeTheSettingsKeep) {
    // SDL's dummy video driver (the tests' own) opens real, unseen windows.
    TempDir dir;
    dir.write("writable/settings.txt", std::string("#settings 1\n") + engine::WINDOW_SIZE_SETTING + "=300x500\n");
    engine::ApplicationConfig config;
    config.assetRoot = dir.path();
    config.writablePath = dir.file("writable");
    {
        // The scope ends this application before the next one opens, as both work through the one
        // director.
        engine::Application app(config);
        ASSERT_TRUE(app.open());
        const engine::Size frame = engine::Director::getInstance()->getFrameSize();
        EXPECT_EQ(frame.width, 300);
        EXPECT_EQ(frame.height, 500);
    }
    config.windowSize = WindowSize{240, 400};
    engine::Application app(config);
    ASSERT_TRUE(app.open());
    EXPECT_EQ(engine::Director::getInstance()->getFrameSize().width, 240) << "--window wins";
}

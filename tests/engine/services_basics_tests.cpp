/*
 * Checks the log, clock, random and message box services through free functions that share
 * process-wide state. A test installs its own sink, time source, seed or presenter, drives the
 * service, and compares what comes out. Where a replacement would affect later tests, it is undone
 * before the test ends. LogCapture stands in as the sink for its scope, which is also how the
 * message box test sees its fallback.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"

#include "SdlMessageBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>
#include <thread>
#include <vector>

using engine::LogCapture;

TEST(LogTest, OneLinePerCallAtItsLevelCapturedAndRestored) {
    std::vector<std::pair<engine::LogLevel, std::string>> outer;
    // The sink holds a reference to `outer`, so the previous one has to be put back before this
    // test returns.
    engine::LogSink previous =
        engine::setLogSink([&](engine::LogLevel level, const std::string& line) { outer.emplace_back(level, line); });
    {
        // While it lives, the capture takes the lines instead of `outer`. Its destructor
        // reinstates the outer sink, so only "after" arrives there.
        LogCapture capture;
        engine::log("missing %s (%d bytes)", "a.png", 12);
        engine::logWarning("trailing newline\n");
        engine::logError("cannot write %s", "a.png");
        EXPECT_EQ(capture.lines(),
                  (std::vector<std::string>{"missing a.png (12 bytes)", "trailing newline", "cannot write a.png"}));
        EXPECT_EQ(capture.count("a.png"), 2u);
        EXPECT_EQ(capture.count("a.png", engine::LogLevel::INFO), 1u);
        EXPECT_EQ(capture.count("a.png", engine::LogLevel::ERROR), 1u);
        EXPECT_EQ(capture.count("newline", engine::LogLevel::WARNING), 1u);
        EXPECT_EQ(capture.count("newline", engine::LogLevel::ERROR), 0u);
    }
    engine::logWarning("after");
    engine::setLogSink(std::move(previous));
    EXPECT_EQ(outer, (std::vector<std::pair<engine::LogLevel, std::string>>{{engine::LogLevel::WARNING, "after"}}));
}

TEST(LogTest, LinesFromManyThreadsArriveWhole) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // `t` is captured by value because the loop changes it while earlier threads are still
        // running.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) engine::log("thread %d line %d end", t, i);
        });
    }
    for (std::thread& thread : threads) thread.join();
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), 800u);
    // 4 threads of 200 lines give 800 distinct texts. A line lost, doubled or mixed with another
    // would lower the size of the set.
    const std::set<std::string> unique(lines.begin(), lines.end());
    EXPECT_EQ(unique.size(), 800u);
    EXPECT_EQ(capture.count(" end"), 800u);
}

TEST(ClockTest, ReplacedAdvancedAndReset) {
    const double system = engine::wallClockNow();
    const double expectedNow = static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count());
    EXPECT_NEAR(system, expectedNow, 5.0) << "seconds since the epoch";

    engine::setWallClock([] { return 1000.5; });
    EXPECT_EQ(engine::wallClockNow(), 1000.5);
    engine::advanceWallClock(3600);
    engine::advanceWallClock(0.25);
    // 1000.5 + 3600 + 0.25: advances add up, and these fractions are exact in binary, so plain
    // equality holds.
    EXPECT_EQ(engine::wallClockNow(), 4600.75);
    engine::setWallClock([] { return 2000.0; });
    // 2000 + 3600.25, the sum of both earlier advances.
    EXPECT_EQ(engine::wallClockNow(), 5600.25) << "the offset outlives a new source";

    engine::resetWallClock();
    EXPECT_NEAR(engine::wallClockNow(), system, 5.0);

    engine::advanceWallClock(86400);   // an app away for a day
    EXPECT_NEAR(engine::wallClockNow() - system, 86400, 5.0);
    engine::resetWallClock();
}

TEST(RandomTest, ReseedingRepeatsTheSequence) {
    // Alternates the two functions, so a repeat needs both to follow the seed.
    auto draw = [] {
        std::vector<double> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(engine::random01());
            values.push_back(engine::randomInt(-3, 1000));
        }
        return values;
    };
    engine::seedRandom(42);
    const std::vector<double> first = draw();
    engine::seedRandom(42);
    EXPECT_EQ(draw(), first);
    engine::seedRandom(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesIncludeBothEndsAndNothingElse) {
    engine::seedRandom(7);
    // With 2000 rolls a missing face is practically impossible, and the fixed seed keeps the
    // outcome the same in each run.
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = engine::randomInt(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen.insert(v);
        ASSERT_EQ(engine::randomInt(4, 4), 4);
        // Reversed bounds are accepted and mean the range -2 to 2.
        const int swapped = engine::randomInt(2, -2);
        ASSERT_GE(swapped, -2);
        ASSERT_LE(swapped, 2);
        const float f = engine::random01();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 6u);
    (void)engine::randomInt(INT_MIN, INT_MAX);   // the whole range neither overflows nor hangs
}

TEST(MessageBoxTest, WithoutAScreenTheMessageIsLogged) {
    LogCapture capture;
    engine::showMessageBox("No network", "Oops");   // no presenter installed
    engine::setMessageBoxPresenter(engine::showSdlMessageBox);
    engine::showMessageBox("Still no network", "Oops");   // the dummy video driver: no box
    // An empty presenter uninstalls the SDL one, which would otherwise stay for later tests.
    engine::setMessageBoxPresenter({});
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.count("No network"), 1u);
    EXPECT_EQ(capture.count("Still no network"), 1u);
    // The title is logged with the text, once per call.
    EXPECT_EQ(capture.count("Oops"), 2u);
}

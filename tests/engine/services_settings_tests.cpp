/*
 * Checks the settings store, which keeps values in memory and writes them to settings.txt in the
 * writable directory. Setters only change memory; a flush, the end of a frame after a request, or
 * destroying the instance brings the changes to disk. Most tests follow that path: set through
 * settings(), then restart() to drop the instance and read the file again. The others plant a
 * damaged, blocked or oversized file and check that defaults come back, with a log line to say
 * why.
 */
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

using engine::FileUtils;
using engine::LogCapture;
using engine::Settings;

namespace {

// Gives each test an empty writable directory and fresh singletons. The directory is a member, so
// it still exists when TearDown destroys Settings and pending changes are flushed.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        // Has to come before the first settings() call, which loads the file from this directory.
        FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        Settings::destroyInstance();
        FileUtils::destroyInstance();
    }
    static Settings* settings() { return Settings::getInstance(); }
    /// What a new run of the app would read.
    static Settings* restart() {
        // Destroying flushes what is pending, then the next getInstance loads from disk. Pointers
        // obtained earlier dangle after this, which is why tests call settings() anew.
        Settings::destroyInstance();
        return Settings::getInstance();
    }
    std::string filePath() const { return dir.file("settings.txt"); }

    TempDir dir;
};

// Text that could break a file of key=value lines: separators, escapes, line breaks and multi-byte
// characters. The last one needs its explicit length of 10, as a plain literal would end at the
// NUL.
const std::string kAwkwardStrings[] = {
    "", "plain", "a=b=c", "line\nbreak\r\n", "back\\slash\\n", "\\", "=", "おでん屋台", std::string("nul\0inside", 10),
};

// Stores the extremes of each type and values such as 0.1 that have no exact binary form, so a
// text format with too few digits shows up as a mismatch.
void writeEveryType(Settings* s) {
    s->setBoolForKey("bool.true", true);
    s->setBoolForKey("bool.false", false);
    s->setIntForKey("int.min", INT_MIN);
    s->setIntForKey("int.max", INT_MAX);
    s->setInt64ForKey("int64.min", INT64_MIN);
    s->setInt64ForKey("int64.max", INT64_MAX);
    s->setFloatForKey("float.tenth", 0.1f);
    s->setFloatForKey("float.max", FLT_MAX);
    s->setDoubleForKey("double.tenth", 0.1);
    s->setDoubleForKey("double.tiny", 4.9e-324);
    s->setDoubleForKey("double.epoch", 1734900000.123456);
    for (size_t i = 0; i < std::size(kAwkwardStrings); ++i) {
        s->setStringForKey("string." + std::to_string(i), kAwkwardStrings[i]);
        // The same strings serve as keys too, since a "=" or a line break in a key must be escaped
        // just as in a value.
        s->setStringForKey(kAwkwardStrings[i] + ".as.key", "key " + std::to_string(i));
    }
}

// Each default differs from the stored value, so a lost key cannot pass as a correct read.
// Floating-point values are compared exactly.
void expectEveryType(Settings* s) {
    EXPECT_TRUE(s->getBoolForKey("bool.true", false));
    EXPECT_FALSE(s->getBoolForKey("bool.false", true));
    EXPECT_EQ(s->getIntForKey("int.min", 0), INT_MIN);
    EXPECT_EQ(s->getIntForKey("int.max", 0), INT_MAX);
    EXPECT_EQ(s->getInt64ForKey("int64.min", 0), INT64_MIN);
    EXPECT_EQ(s->getInt64ForKey("int64.max", 0), INT64_MAX);
    EXPECT_EQ(s->getInt64ForKey("int.min", 0), INT_MIN) << "an int reads as a 64-bit int";
    EXPECT_EQ(s->getFloatForKey("float.tenth", 0), 0.1f);
    EXPECT_EQ(s->getFloatForKey("float.max", 0), FLT_MAX);
    EXPECT_EQ(s->getDoubleForKey("double.tenth", 0), 0.1);
    EXPECT_EQ(s->getDoubleForKey("double.tiny", 0), 4.9e-324);
    EXPECT_EQ(s->getDoubleForKey("double.epoch", 0), 1734900000.123456);
    for (size_t i = 0; i < std::size(kAwkwardStrings); ++i) {
        EXPECT_EQ(s->getStringForKey("string." + std::to_string(i), "?"), kAwkwardStrings[i]) << i;
        EXPECT_EQ(s->getStringForKey(kAwkwardStrings[i] + ".as.key", "?"), "key " + std::to_string(i)) << i;
    }
}

}  // namespace

TEST_F(SettingsTest, EveryTypeSurvivesARestart) {
    writeEveryType(settings());
    // First from memory, then from the file, which tells a getter problem from a storage problem.
    expectEveryType(settings());
    expectEveryType(restart());   // destroyInstance flushed
    EXPECT_EQ(settings()->getFilePath(), filePath());
}

TEST_F(SettingsTest, MissingKeysGiveTheDefaults) {
    LogCapture capture;
    EXPECT_TRUE(settings()->getBoolForKey("none", true));
    EXPECT_EQ(settings()->getIntForKey("none", -7), -7);
    EXPECT_EQ(settings()->getFloatForKey("none", 2.5f), 2.5f);
    EXPECT_EQ(settings()->getDoubleForKey("none", -0.25), -0.25);
    EXPECT_EQ(settings()->getStringForKey("none", "fallback"), "fallback");
    EXPECT_TRUE(capture.lines().empty()) << "no file yet is no error";
}

TEST_F(SettingsTest, SettersWaitForFlush) {
    settings()->setIntForKey("coins", 5);
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    ASSERT_TRUE(settings()->flush());
    EXPECT_TRUE(std::filesystem::exists(filePath()));
    // Never flushed by hand: the 6 reaches the file when restart() destroys the instance.
    settings()->setIntForKey("coins", 6);
    EXPECT_EQ(restart()->getIntForKey("coins", 0), 6);
}

TEST_F(SettingsTest, AValueOfAnotherTypeGivesTheDefaultAndALogLine) {
    settings()->setStringForKey("name", "daikon");
    settings()->setIntForKey("count", 3);
    settings()->setStringForKey("big", "99999999999");
    // Begins after the setters, so only lines caused by the getters are counted.
    LogCapture capture;
    EXPECT_EQ(settings()->getIntForKey("name", 4), 4);
    EXPECT_TRUE(settings()->getBoolForKey("count", true));
    // 99999999999 is above INT_MAX (2147483647); the result is the default, not a wrapped or
    // clamped number.
    EXPECT_EQ(settings()->getIntForKey("big", 1), 1);
    EXPECT_EQ(settings()->getDoubleForKey("count", 0), 3.0);   // an int reads as a number
    // One line each for "name", "count" as a bool, and "big"; reading "count" as a double is no
    // mismatch.
    EXPECT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.count("'name'"), 1u);
}

// A crash while writing leaves a half-written temporary file beside the old one.
TEST_F(SettingsTest, AHalfWrittenTemporaryFileLeavesTheOldValues) {
    writeEveryType(settings());
    ASSERT_TRUE(settings()->flush());
    dir.write("settings.txt.tmp", "#settings 1\nbool.true=fal");
    expectEveryType(restart());

    // The leftover must not block the next flush, which has to get past a temporary file that
    // already exists.
    settings()->setIntForKey("after", 1);
    EXPECT_TRUE(settings()->flush());
    EXPECT_EQ(restart()->getIntForKey("after", 0), 1);
}

TEST_F(SettingsTest, AFailedWriteKeepsTheOldFileAndThePendingChanges) {
    settings()->setIntForKey("level", 1);
    ASSERT_TRUE(settings()->flush());
    // A directory under the temporary name keeps the flush from creating its file there, so it
    // fails before settings.txt is touched.
    std::filesystem::create_directory(filePath() + ".tmp");

    settings()->setIntForKey("level", 2);
    {
        LogCapture capture;
        EXPECT_FALSE(settings()->flush());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(settings()->getIntForKey("level", 0), 2);

    std::filesystem::remove(filePath() + ".tmp");
    // No setter ran since the failure, so this writes 2 only if the failed flush left the change
    // marked as pending.
    EXPECT_TRUE(settings()->flush()) << "still pending";
    EXPECT_EQ(restart()->getIntForKey("level", 0), 2);
}

TEST_F(SettingsTest, ACorruptFileGivesDefaultsAndOneLogLine) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"empty", ""},
        {"no header", "level=3\n"},
        {"line without separator", "#settings 1\nlevel\n"},
        {"bad escape", "#settings 1\nlevel=\\q\n"},
        {"two separators", "#settings 1\nlevel=3=4\n"},
        {"truncated line", "#settings 1\nname=x\nlevel=3"},
    };
    for (const auto& c : cases) {
        // Nothing is pending in the old instance at this point, so the flush in restart() does not
        // overwrite the planted content.
        dir.write("settings.txt", c.content);
        LogCapture capture;
        EXPECT_EQ(restart()->getIntForKey("level", -1), -1) << c.what;
        // In the truncated case "name=x" is a complete line, yet it is not used: one bad line
        // discards the whole file.
        EXPECT_EQ(settings()->getStringForKey("name", "default"), "default") << c.what;
        // Two reads but one line: the problem is reported on loading, not for each getter.
        ASSERT_EQ(capture.lines().size(), 1u) << c.what;
        EXPECT_EQ(capture.count(filePath()), 1u) << c.what;
    }

    settings()->setIntForKey("level", 9);   // the next flush replaces the bad file
    ASSERT_TRUE(settings()->flush());
    EXPECT_EQ(restart()->getIntForKey("level", 0), 9);
}

TEST_F(SettingsTest, AnUnreadableFileGivesDefaultsAndOneLogLine) {
    // A directory in place of the file exists but cannot be read as one, unlike a missing file,
    // which is silent.
    std::filesystem::create_directory(filePath());
    LogCapture capture;
    EXPECT_EQ(settings()->getIntForKey("level", 5), 5);
    EXPECT_EQ(capture.count(filePath()), 1u);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// Many changes a frame (a host answering thousands of times) write the file once, when the frame
// ends; a frame without a request writes nothing.
TEST_F(SettingsTest, RequestedFlushesWaitForTheEndOfTheFrame) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 1; i <= 1000; ++i) {
        settings()->setIntForKey("answer", i);
        settings()->requestFlush();
    }
    // A thousand requests have written nothing yet; mainLoop does the write, with the last value
    // set.
    EXPECT_FALSE(std::filesystem::exists(filePath()));
    director->mainLoop(1.0f / 60);
    EXPECT_NE(TempDir::read(filePath()).find("answer=1000\n"), std::string::npos);

    settings()->setIntForKey("answer", 1001);
    director->mainLoop(1.0f / 60);
    EXPECT_NE(TempDir::read(filePath()).find("answer=1000\n"), std::string::npos) << "no request, no write";
    EXPECT_EQ(restart()->getIntForKey("answer", 0), 1001) << "the exit flush still writes it";
}

// A settings file holds a few hundred bytes; one far larger is not ours to load whole: it is kept
// aside as "<name>.bad" with a log line, the store starts with defaults and the next flush writes
// a sane file.
TEST_F(SettingsTest, AFileAboveTheSizeLimitIsKeptAsideAndDefaultsUsed) {
    const std::string head = "#settings 1\nlevel=3\npad=";
    // Makes a valid file of exactly `bytes` bytes: the header part, padding, and one byte for the
    // final newline.
    const auto fileOf = [&](size_t bytes) { return head + std::string(bytes - head.size() - 1, 'x') + "\n"; };
    const struct {
        size_t bytes;
        // Whether the file is loaded: the limit itself is still accepted, one byte more is not.
        bool read;
    } cases[] = {{Settings::MAX_FILE_BYTES, true}, {Settings::MAX_FILE_BYTES + 1, false}, {8u << 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Clears what the previous case set aside, so the check below speaks for this case alone.
        std::filesystem::remove(filePath() + ".bad");
        dir.write("settings.txt", fileOf(c.bytes));
        LogCapture capture;
        EXPECT_EQ(restart()->getIntForKey("level", -1), c.read ? 3 : -1);
        EXPECT_EQ(std::filesystem::exists(filePath() + ".bad"), !c.read);
        if (c.read) {
            EXPECT_TRUE(capture.lines().empty());
            continue;
        }
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.count(filePath() + ".bad"), 1u);
        EXPECT_EQ(std::filesystem::file_size(filePath() + ".bad"), c.bytes) << "kept whole";
        // The file was moved, not copied, which leaves the name free for the next flush.
        EXPECT_FALSE(std::filesystem::exists(filePath()));

        settings()->setIntForKey("level", 9);
        ASSERT_TRUE(settings()->flush());
        EXPECT_EQ(restart()->getIntForKey("level", 0), 9);
    }
}

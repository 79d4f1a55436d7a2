/*
 * Checks the log file on a real disk: how it rolls an older file aside, bounds its size, and
 * refuses to open. Each test works in its own TempDir and reads the files back through separate
 * streams, so it sees what has really left the program's buffers. A log is at most two files, the
 * current one and the one rolled before it.
 */
#include "engine/LogFile.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

using engine::LogFile;

namespace {

// Counts newline characters, so a last line without its newline is not included.
size_t lineCount(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

}  // namespace

TEST(LogFileTest, ARunKeepsThePreviousRunsFile) {
    TempDir dir;
    const std::string path = dir.file("log.txt");
    {
        // The inner scope destroys the first log before the second opens the same path, as happens
        // between two runs.
        LogFile first;
        ASSERT_TRUE(first.open(path));
        EXPECT_TRUE(first.write("first run"));
        // Flushed at once: a program killed now leaves the line on disk.
        EXPECT_EQ(TempDir::read(path), "first run\n");
    }
    LogFile second;
    // Opening moves the existing log.txt to log.1.txt and starts an empty log.txt.
    ASSERT_TRUE(second.open(path));
    EXPECT_TRUE(second.write("second run"));
    EXPECT_EQ(TempDir::read(dir.file("log.1.txt")), "first run\n");
    EXPECT_EQ(TempDir::read(path), "second run\n");
}

TEST(LogFileTest, AFilePastItsLimitIsRolledSoTheTwoStayBounded) {
    TempDir dir;
    const std::string path = dir.file("log.txt");
    const std::string line(99, 'x');   // 100 bytes with its newline
    LogFile file;
    ASSERT_TRUE(file.open(path, 1000));
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(file.write(line)) << i;
    // 2500 bytes written: two full files went by, the last full one is kept.
    EXPECT_EQ(lineCount(TempDir::read(dir.file("log.1.txt"))), 10u);
    EXPECT_EQ(lineCount(TempDir::read(path)), 5u);
    EXPECT_TRUE(file.isOpen());
}

TEST(LogFileTest, NoFileWhereItCannotBeMadeOrWouldTakeTheDisksLastRoom) {
    TempDir dir;
    dir.write("log.txt", "the last run\n");
    dir.write("plain-file", "");
    const struct {
        const char* name;
        std::string path;
        // Free space that open demands; no disk can offer ULLONG_MAX, which forces the refusal.
        unsigned long long minFree;
        const char* says;
    } cases[] = {
        {"no such directory", dir.file("missing/log.txt"), 0, "No such file or directory"},
        {"inside a file", dir.file("plain-file/log.txt"), 0, "Not a directory"},
        {"disk nearly full", dir.file("log.txt"), ULLONG_MAX, "its disk is nearly full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogFile file;
        EXPECT_FALSE(file.open(c.path, LogFile::DEFAULT_LIMIT, c.minFree));
        EXPECT_FALSE(file.isOpen());
        EXPECT_NE(file.failure().find(c.says), std::string::npos) << file.failure();
        EXPECT_FALSE(file.write("dropped"));
    }
    // The file that would not fit is left as the last run wrote it, not rolled away.
    EXPECT_EQ(TempDir::read(dir.file("log.txt")), "the last run\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("log.1.txt")));
}

TEST(LogFileTest, TheRolledNameGoesBeforeTheExtension) {
    // Only a dot inside the last path component, and not at its start, begins an extension. The
    // dot in "/w.d" and the leading one in ".log" therefore leave ".1" at the end.
    EXPECT_EQ(LogFile::rolledPath("/w/log.txt"), "/w/log.1.txt");
    EXPECT_EQ(LogFile::rolledPath("/w.d/log"), "/w.d/log.1");
    EXPECT_EQ(LogFile::rolledPath("/w/.log"), "/w/.log.1");
}

// A log file that stays small, for a log sink to write lines into.
//
// Opening it keeps the previous run's file as "<name>.1<extension>"
// ("log.txt" -> "log.1.txt") and starts an empty one; a file that passes its
// limit is moved there the same way and started again, so the two together
// hold about twice the limit at most. Every line is flushed as it is written,
// so the file is whole when the program dies. The file never takes the last
// room of its disk (the program's saves need it): it stops while less than
// its minimum is free, checked as it opens and every FREE_CHECK_BYTES. A write
// that fails (a full disk) or a disk that fills closes the file for good and
// failure() says why: the caller goes on without it. Not thread-safe: the
// caller's lock (the log's) serialises the calls.
#pragma once

#include <cstdio>
#include <string>

namespace engine {

class LogFile {
public:
    /// The size past which the file is rolled, in bytes.
    static constexpr long DEFAULT_LIMIT = 1L << 20;
    /// The free space below which the file stops, in bytes.
    static constexpr unsigned long long DEFAULT_MIN_FREE = 8ULL << 20;
    /// How often the free space is looked at, in bytes written.
    static constexpr long FREE_CHECK_BYTES = 16L << 10;

    LogFile() = default;
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Opens `path` for this run (see above); false, with failure() set, when it cannot be created
    /// or its disk has less than `minFreeBytes` free.
    bool open(const std::string& path, long limitBytes = DEFAULT_LIMIT,
              unsigned long long minFreeBytes = DEFAULT_MIN_FREE);
    /// Appends `line` and a newline; false when the file is not open or the write failed (it is then closed).
    bool write(const std::string& line);
    bool isOpen() const { return file != nullptr; }
    /// Why the file is not open ("" while it is, or before open()).
    const std::string& failure() const { return problem; }
    const std::string& path() const { return filePath; }
    /// Where a full file and the previous run's go: "dir/log.1.txt" for "dir/log.txt".
    static std::string rolledPath(const std::string& path);

private:
    /// Moves the current file to rolledPath and creates an empty one; false with `problem` set.
    bool start();
    /// False, with `problem` set, when the disk has less than `minFree` free.
    bool roomLeft();
    void fail(const std::string& why);

    std::FILE* file = nullptr;
    std::string filePath;
    std::string problem;
    long limit = DEFAULT_LIMIT;
    unsigned long long minFree = DEFAULT_MIN_FREE;
    long written = 0;       // bytes in the current file
    long sinceCheck = 0;    // bytes written since the free space was looked at
};

}  // namespace engine

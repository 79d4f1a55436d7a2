// Log lines, printf-style, one line per call, each at a level.
//
// Lines go to stderr unless a sink is installed (the desktop program sends
// them to its log file and the warnings and errors to the terminal; the
// Android app to the system log; tests capture them with LogCapture). Safe
// from any thread.
//
// Levels: log() for what happens (the trace a developer reads); logWarning()
// for something wrong that the program works around (a missing picture, a
// damaged setting replaced by its default, a broken expectation of the code);
// logError() for a failure the player must know about (a save that cannot be
// written, content or assets that cannot be read, no display).
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARNING, ERROR };

/// Formats one line (a trailing newline in `format` is dropped) and writes it at INFO.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// As log(), at WARNING.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// As log(), at ERROR.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// "info", "warning" or "error".
const char* logLevelName(LogLevel level);

using LogSink = std::function<void(LogLevel level, const std::string& line)>;

/// Sends every line to `sink` (empty: stderr); returns the previous sink.
/// The sink runs under the log lock, in the logging thread: it must not log.
LogSink setLogSink(LogSink sink);

/// Collects the lines logged while it lives (tests), then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    /// Number of captured lines that contain `text`.
    size_t count(const std::string& text) const;
    /// Number of captured lines at `level` that contain `text`.
    size_t count(const std::string& text, LogLevel level) const;
    void clear();

private:
    /// Lines containing `text`, at `level` when one is given.
    size_t countAt(const std::string& text, std::optional<LogLevel> level) const;

    struct Line {
        LogLevel level;
        std::string text;
    };
    mutable std::mutex mutex;
    std::vector<Line> captured;   // guarded by mutex
    LogSink previous;
};

}  // namespace engine

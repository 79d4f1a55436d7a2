// Log lines, printf-style, one line per call.
//
// Lines go to stderr unless a sink is installed (the Android app sends them to
// the system log; tests capture them with LogCapture). Safe from any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Formats one line (a trailing newline in `format` is dropped) and writes it.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;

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
    void clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> captured;   // guarded by mutex
    LogSink previous;
};

}  // namespace engine

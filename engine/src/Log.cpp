/*
 * Formats printf-style messages and hands each one to an installed sink, or to stderr when there
 * is none. One mutex guards the sink and stays held while the sink runs, so a sink must not log or
 * install another sink itself. LogCapture installs a sink that stores the lines for later
 * counting, and puts the previous sink back when it is destroyed.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::string format(const char* fmt, va_list args) {
    va_list sizing;
    // The first vsnprintf uses up the list it reads, so the measuring works on a copy and args
    // stays fresh for the real write.
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, sizing);
    va_end(sizing);
    if (length < 0) return fmt;
    // The extra byte takes the terminator that vsnprintf writes: "hi" needs a buffer of 3, which
    // is then cut back to 2.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    text.resize(static_cast<size_t>(length));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

void write(LogLevel level, const char* fmt, va_list args) {
    const std::string line = format(fmt, args);
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (currentSink()) {
        currentSink()(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::INFO, fmt, args);
    va_end(args);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::WARNING, fmt, args);
    va_end(args);
}

void logError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    write(LogLevel::ERROR, fmt, args);
    va_end(args);
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::WARNING:
        return "warning";
    case LogLevel::ERROR:
        return "error";
    case LogLevel::INFO:
        break;
    }
    return "info";
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    std::swap(currentSink(), sink);
    return sink;
}

// The sink holds this, so a capture has to stay alive while installed, and nested captures have to
// end in reverse order for the right sink to return.
LogCapture::LogCapture() {
    previous = setLogSink([this](LogLevel level, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        captured.push_back({level, line});
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> texts;
    texts.reserve(captured.size());
    for (const Line& line : captured) texts.push_back(line.text);
    return texts;
}

size_t LogCapture::count(const std::string& text) const { return countAt(text, std::nullopt); }

size_t LogCapture::count(const std::string& text, LogLevel level) const { return countAt(text, level); }

// Counts lines, not occurrences: searching "a" in the line "banana" adds 1. Without a level, a
// line of any level can match.
size_t LogCapture::countAt(const std::string& text, std::optional<LogLevel> level) const {
    std::lock_guard<std::mutex> lock(mutex);
    size_t n = 0;
    for (const Line& line : captured) {
        if ((!level || line.level == *level) && line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    captured.clear();
}

}  // namespace engine

/*
 * Formats a message into one line and passes it to the installed sink, or to stderr when there is
 * none. LogCapture installs a sink that collects lines and puts the previous one back when
 * destroyed, so nested captures must end in reverse order.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

std::mutex& sinkMutex() {
    // Created on first use, so logging works even while other globals are still being set up.
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::string format(const char* fmt, va_list args) {
    // Measuring uses up a va_list, so it works on a copy and leaves args for the second pass.
    va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, sizing);
    va_end(sizing);
    if (length < 0) return fmt;
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), fmt, args);
    text.resize(static_cast<size_t>(length));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string line = format(fmt, args);
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    // The sink runs with the lock held and so must not call log() or setLogSink() itself.
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    std::swap(currentSink(), sink);
    return sink;
}

LogCapture::LogCapture() {
    previous = setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        captured.push_back(line);
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(previous));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex);
    return captured;
}

size_t LogCapture::count(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex);
    size_t n = 0;
    for (const std::string& line : captured) {
        if (line.find(text) != std::string::npos) ++n;
    }
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex);
    captured.clear();
}

}  // namespace engine

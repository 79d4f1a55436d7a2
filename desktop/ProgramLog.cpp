/*
 * Passes the engine's log lines, from whatever thread logs them, to the terminal and the log file.
 * Until openFile runs, lines for the file wait in held; afterwards they are written directly, or
 * dropped if the file is not open. One mutex covers both paths, so held lines reach the file
 * before newer ones.
 */
#include "ProgramLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace desktop {

namespace {

/// "2027-01-02 06:40:01.123 ", local time.
std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long millis = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    const size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // The milliseconds go where strftime stopped: 19 characters for a four-digit year, which
    // leaves 13 bytes for text such as ".123 ".
    std::snprintf(text + n, sizeof text - n, ".%03ld ", millis);
    return text;
}

/// The line as the file keeps it: its time, its level above INFO, the text.
std::string fileLine(engine::LogLevel level, const std::string& line) {
    std::string out = timeStamp();
    if (level != engine::LogLevel::INFO) out += std::string(engine::logLevelName(level)) + ": ";
    return out + line;
}

}  // namespace

ProgramLog::ProgramLog(bool verbose_) : verbose(verbose_) {
    engine::setLogSink([this](engine::LogLevel level, const std::string& line) { write(level, line); });
}

ProgramLog::~ProgramLog() { engine::setLogSink({}); }

bool ProgramLog::openFile(const std::string& directory) {
    std::lock_guard<std::mutex> lock(mutex);
    // Set even if opening fails, so that write stops filling held.
    fileTried = true;
    if (!file.open(directory + FILE_NAME)) {
        // Straight to stderr: a log call would come back to write, which needs the mutex held
        // here.
        std::fprintf(stderr, "oden: cannot write the log file %s (%s); playing without it\n", file.path().c_str(),
                     file.failure().c_str());
        held.clear();
        return false;
    }
    for (const std::string& line : held) writeToFile(line);
    held.clear();
    // Asked again because writing the held lines may have failed.
    return file.isOpen();
}

std::string ProgramLog::whereTheLogGoes() {
    std::lock_guard<std::mutex> lock(mutex);
    if (file.isOpen()) return "log in " + file.path();
    if (file.path().empty()) return "no log file (no writable directory)";
    return "no log file (" + file.failure() + ")";
}

void ProgramLog::write(engine::LogLevel level, const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    if (verbose || level != engine::LogLevel::INFO) std::fprintf(stderr, "%s\n", line.c_str());
    if (!fileTried) {
        // When held is full the newest lines are dropped, so the start of the run is kept.
        if (held.size() < MAX_HELD) held.push_back(fileLine(level, line));
    } else {
        writeToFile(fileLine(level, line));
    }
}

void ProgramLog::writeToFile(const std::string& line) {
    if (!file.isOpen()) return;
    if (!file.write(line)) {
        std::fprintf(stderr, "oden: stopped writing the log file %s (%s); the game plays on\n", file.path().c_str(),
                     file.failure().c_str());
    }
}

}  // namespace desktop

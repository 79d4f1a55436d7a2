/*
 * Writes log lines to a file that is moved aside and begun again once it reaches its size limit,
 * so at most the current and one earlier file remain. open() stores the settings and start() does
 * the opening, both at first and at each roll. A failure closes the file and keeps the reason in
 * problem; from then on write() returns false until open() succeeds.
 */
#include "engine/LogFile.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

namespace engine {

LogFile::~LogFile() {
    if (file) std::fclose(file);
}

// Puts ".1" before the extension: "logs/game.log" becomes "logs/game.1.log". A dot in a directory
// name or at the start of the name after a slash is no extension, so "a.d/log" becomes
// "a.d/log.1".
std::string LogFile::rolledPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return hasExtension ? path.substr(0, dot) + ".1" + path.substr(dot) : path + ".1";
}

bool LogFile::open(const std::string& path, long limitBytes, unsigned long long minFreeBytes) {
    filePath = path;
    limit = limitBytes;
    minFree = minFreeBytes;
    problem.clear();
    return start();
}

bool LogFile::start() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!roomLeft()) return false;
    // A missing file has nothing to keep; any other failure to move it aside is reported
    // rather than writing over the file.
    if (std::rename(filePath.c_str(), rolledPath(filePath).c_str()) != 0 && errno != ENOENT) {
        fail(std::string("cannot keep it as ") + rolledPath(filePath) + ": " + std::strerror(errno));
        return false;
    }
    file = std::fopen(filePath.c_str(), "w");
    if (!file) {
        fail(std::strerror(errno));
        return false;
    }
    written = 0;
    sinceCheck = 0;
    return true;
}

bool LogFile::roomLeft() {
    const size_t slash = filePath.find_last_of('/');
    const std::string directory = slash == std::string::npos ? "." : filePath.substr(0, slash + 1);
    struct statvfs disk;
    if (statvfs(directory.c_str(), &disk) != 0) return true;   // no answer: the writes will tell
    // Widened before multiplying, so that the product of blocks and block size is computed in 64
    // bits.
    const unsigned long long freeBytes = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    if (freeBytes >= minFree) return true;
    fail("its disk is nearly full: " + std::to_string(freeBytes) + " bytes free");
    return false;
}

bool LogFile::write(const std::string& line) {
    if (!file) return false;
    // The limit is tested before writing, so a line is never split and the last one may carry the
    // file past the limit.
    if (written >= limit && !start()) return false;
    if (sinceCheck >= FREE_CHECK_BYTES) {
        sinceCheck = 0;
        if (!roomLeft()) return false;
    }
    const bool ok = std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF && std::fflush(file) == 0;
    if (!ok) {
        fail(std::strerror(errno));
        return false;
    }
    written += static_cast<long>(line.size()) + 1;
    sinceCheck += static_cast<long>(line.size()) + 1;
    return true;
}

// The reason arrives as a finished string, so closing the file cannot change the errno text it was
// made from.
void LogFile::fail(const std::string& why) {
    if (file) std::fclose(file);
    file = nullptr;
    problem = why;
}

}  // namespace engine

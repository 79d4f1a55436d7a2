#include "data/SaveFileAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The system's reason why the existing file at `path` cannot be written; "" when it can.
std::string fileRefuses(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "";
    if (fs::is_directory(status)) return std::strerror(EISDIR);
    if (!fs::is_regular_file(status)) return "not a regular file";
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return "";
}

/// The system's reason why `dir` takes no new file; "" when it does. The probe file is removed.
std::string directoryRefuses(const fs::path& dir) {
    const fs::path probe = dir / "save-write-check.tmp";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

}  // namespace

std::string SaveFileAccess::whyNotWritable(const std::string& path) {
    const fs::path file(path);
    std::string reason = directoryRefuses(file.parent_path());
    if (!reason.empty()) return cannotWrite(path, reason);
    for (const char* companion : {"", "-journal", "-wal", "-shm"}) {
        const fs::path name = file.string() + companion;
        reason = fileRefuses(name);
        if (!reason.empty()) return cannotWrite(path, name.filename().string() + ": " + reason);
    }
    return "";
}

std::string SaveFileAccess::cannotWrite(const std::string& path, const std::string& reason) {
    return "cannot write the save in " + fs::path(path).parent_path().string() + "/: " + reason;
}

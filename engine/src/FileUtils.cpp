/*
 * Finds, reads and writes files. A relative name is looked up by putting it behind each search
 * path in turn, and the first hit on the current device wins. Reads go through that device, while
 * writes, renames and removals act on the real file system with the path as given. Saving replaces
 * the target by renaming a flushed temporary file. One mutex guards the device and the stored
 * paths; it is held to copy or change them, not during file access.
 */
#include "engine/FileUtils.h"

#include "engine/FileSystemDevice.h"
#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

FileUtils* instance = nullptr;

// Directories are stored with a final '/' so that names can simply be appended. Empty stays empty:
// a lone '/' would turn relative names into paths from the root.
std::string withSeparator(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + '/';
}

/// Makes a finished rename durable: the directory entry is flushed too.
void syncDirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash is kept so that '/a.txt' yields '/' and not an empty name; a bare 'a.txt' yields
    // '.'.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!instance) instance = new FileUtils();
    return instance;
}

void FileUtils::destroyInstance() {
    delete instance;
    instance = nullptr;
}

FileUtils::FileUtils() : device(std::make_shared<PosixFileSystem>()) {}

FileUtils::~FileUtils() = default;

// A null argument restores the POSIX device, so `device` is never left null. Readers that copied
// the old shared pointer finish their work with it.
void FileUtils::setFileSystemDevice(std::unique_ptr<FileSystemDevice> newDevice) {
    std::lock_guard<std::mutex> lock(mutex);
    if (newDevice) {
        device = std::move(newDevice);
    } else {
        device = std::make_shared<PosixFileSystem>();
    }
}

std::shared_ptr<FileSystemDevice> FileUtils::currentDevice() const {
    std::lock_guard<std::mutex> lock(mutex);
    return device;
}

// --- Lookup --------------------------------------------------------------

void FileUtils::setDefaultResourceRootPath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex);
    resourceRoot = withSeparator(dir);
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(mutex);
    return resourceRoot;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex);
    searchPaths.clear();
    for (const std::string& path : paths) searchPaths.push_back(withSeparator(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string entry = withSeparator(path);
    std::lock_guard<std::mutex> lock(mutex);
    // An existing entry keeps its place, even when `front` is set. The separator is added before
    // comparing, so 'a' and 'a/' count as the same.
    if (std::find(searchPaths.begin(), searchPaths.end(), entry) != searchPaths.end()) return;
    searchPaths.insert(front ? searchPaths.begin() : searchPaths.end(), entry);
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex);
    return resolvedSearchPaths();
}

// The caller must hold the mutex, which is not recursive. With root 'res/', the paths 'img/' and
// '/sd/' become 'res/img/' and '/sd/'; with no paths set, the root alone is searched.
std::vector<std::string> FileUtils::resolvedSearchPaths() const {
    if (searchPaths.empty()) return {resourceRoot};
    std::vector<std::string> resolved;
    for (const std::string& path : searchPaths) {
        resolved.push_back(isAbsolutePath(path) ? path : resourceRoot + path);
    }
    return resolved;
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    std::vector<std::string> paths;
    std::shared_ptr<FileSystemDevice> dev;
    {
        // Paths and device are copied together so they belong to the same moment, and the lock is
        // released before the slower file checks.
        std::lock_guard<std::mutex> lock(mutex);
        paths = resolvedSearchPaths();
        dev = device;
    }
    if (isAbsolutePath(filename)) return dev->fileExists(filename) ? filename : "";
    for (const std::string& dir : paths) {
        std::string candidate = dir + filename;
        if (dev->fileExists(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code error;
    if (path.empty()) return false;
    if (isAbsolutePath(path)) return std::filesystem::is_directory(path, error);
    for (const std::string& dir : getSearchPaths()) {
        if (std::filesystem::is_directory(dir + path, error)) return true;
    }
    return false;
}

// --- Reading -------------------------------------------------------------

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    // A file that is missing, unreadable or empty gives an empty result in each case; only the log
    // tells them apart. Data from a failed read is discarded.
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) {
        logWarning("FileUtils: cannot find '%s'", filename.c_str());
        return {};
    }
    std::vector<unsigned char> data;
    if (!currentDevice()->readFile(fullPath, data)) {
        logWarning("FileUtils: cannot read '%s'", fullPath.c_str());
        data.clear();
    }
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

// --- Writable directory --------------------------------------------------

void FileUtils::setWritablePath(const std::string& dir) {
    // Taken against the working directory now: lookups of saved files go through the
    // search paths unless their path is absolute.
    std::string absolute = dir;
    if (!dir.empty() && !isAbsolutePath(dir)) {
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::absolute(dir, error);
        if (error) {
            logError("FileUtils: cannot resolve the writable directory '%s' (%s)", dir.c_str(),
                     error.message().c_str());
        } else {
            absolute = resolved.lexically_normal().string();
        }
    }
    std::lock_guard<std::mutex> lock(mutex);
    // An empty path stays empty and makes getWritablePath fall back to the working directory at
    // the time of the call. If resolving failed, the path is stored as given.
    writablePath = withSeparator(absolute);
}

std::string FileUtils::getWritablePath() const {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!writablePath.empty()) return writablePath;
    }
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).string();
    return error ? "./" : withSeparator(cwd);
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& path) const {
    return writeBytes(content.data(), content.size(), path);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), path);
}

bool FileUtils::writeBytes(const char* bytes, size_t size, const std::string& path) const {
    // The data goes to a sibling file first, in the same directory so that the rename stays within
    // one file system. A failure before the rename leaves the old contents of `path` untouched.
    const std::string temp = path + ".tmp";
    auto fail = [&](const char* step, int fd) {
        // Saved first because close and unlink may overwrite errno.
        const int error = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        logWarning("FileUtils: cannot write '%s' (%s: %s)", path.c_str(), step, std::strerror(error));
        return false;
    };

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        logWarning("FileUtils: cannot write '%s' (create %s: %s)", path.c_str(), temp.c_str(), std::strerror(error));
        return false;
    }
    size_t written = 0;
    while (written < size) {
        // write may take fewer bytes than asked: of 100 bytes, 60 may go first and the next pass
        // sends the other 40. A call interrupted by a signal is repeated.
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("write", fd);
        written += static_cast<size_t>(n);
    }
    // Flushed before the rename, or a power loss could leave the final name pointing at incomplete
    // data.
    if (::fsync(fd) != 0) return fail("flush", fd);
    // Passes -1 on failure because the descriptor must not be closed a second time, even after a
    // failed close.
    if (::close(fd) != 0) return fail("close", -1);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", -1);
    syncDirectoryOf(path);
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories returns false for a directory that already exists, so the outcome is
    // judged by what is there now.
    if (std::filesystem::is_directory(path, error)) return true;
    logWarning("FileUtils: cannot create directory '%s'", path.c_str());
    return false;
}

bool FileUtils::removeFile(const std::string& path) const {
    std::error_code error;
    // A missing file gives false without an error, so it is not logged.
    const bool removed = std::filesystem::remove(path, error);
    if (error) logWarning("FileUtils: cannot remove '%s' (%s)", path.c_str(), error.message().c_str());
    return removed;
}

bool FileUtils::isFileAtPath(const std::string& path) const {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    const int error = errno;
    logWarning("FileUtils: cannot rename '%s' to '%s' (%s)", from.c_str(), to.c_str(), std::strerror(error));
    return false;
}

}  // namespace engine

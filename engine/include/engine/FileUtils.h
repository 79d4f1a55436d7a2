// Files: ordered search paths, full-path lookup, whole-file reads and the
// writable directory.
//
// Relative names are looked up in each search path in order; relative search
// paths live under the default resource root (the asset root). Reads and
// existence tests go through a FileSystemDevice; writes are atomic (a temporary
// file `path + ".tmp"`, flushed to disk, then renamed over `path`), so a crash
// mid-write leaves the old file. Safe from any thread; configure it on the
// main thread at start-up.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileSystemDevice;

class FileUtils {
public:
    static FileUtils* getInstance();
    /// Deletes the instance; the next getInstance starts from defaults (tests).
    static void destroyInstance();

    /// Reads and existence tests go through `device` from now on; nullptr restores the POSIX default.
    void setFileSystemDevice(std::unique_ptr<FileSystemDevice> device);

    // --- Lookup ---------------------------------------------------------
    /// The directory relative search paths resolve under ("" = as given).
    void setDefaultResourceRootPath(const std::string& dir);
    std::string getDefaultResourceRootPath() const;
    /// Replaces the search paths; an empty list searches the resource root alone.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds a search path at the end (or the front); one already present is left where it is.
    void addSearchPath(const std::string& path, bool front = false);
    /// The search paths as resolved: absolute or under the root, each ending in '/'.
    std::vector<std::string> getSearchPaths() const;
    /// The first search path holding `filename` joined with it; an existing absolute path as
    /// given; "" when not found (no log line: callers say what was missing).
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    /// An absolute path, or a relative one under any search path (local file system only).
    bool isDirectoryExist(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path);

    // --- Reading --------------------------------------------------------
    /// The whole file, looked up like fullPathForFilename; empty and one log line naming it on failure.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;

    // --- Writable directory ---------------------------------------------
    /// Set by the app at start-up (the desktop uses SDL's pref path); a relative `dir` is taken
    /// against the working directory at this call; a '/' is appended if missing.
    void setWritablePath(const std::string& dir);
    /// Ends in '/'; the current directory until the app sets one.
    std::string getWritablePath() const;
    /// Atomic whole-file writes to a full path; false and one log line on failure.
    bool writeStringToFile(const std::string& content, const std::string& path) const;
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) const;
    /// Creates the directory and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    /// True when a file was removed; a missing file is no error.
    bool removeFile(const std::string& path) const;
    /// True when something exists at exactly `path` (absolute or relative to the working
    /// directory) on the local file system: no search-path lookup. For the writable directory.
    bool isFileAtPath(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;

private:
    FileUtils();
    ~FileUtils();
    std::shared_ptr<FileSystemDevice> currentDevice() const;
    std::vector<std::string> resolvedSearchPaths() const;   // caller holds mutex
    bool writeBytes(const char* bytes, size_t size, const std::string& path) const;

    mutable std::mutex mutex;
    std::shared_ptr<FileSystemDevice> device;   // shared so a read in flight survives a swap
    std::string resourceRoot;                   // "" or ending in '/'
    std::vector<std::string> searchPaths;       // as given, each ending in '/' (or "")
    std::string writablePath;                   // "" until set
};

}  // namespace engine

// The seam through which FileUtils reads files and tests that they exist.
//
// The default reads the local file system with POSIX calls; the SDL backend
// reads through SDL's RW functions, which on Android also reach the packaged
// assets; ZipFileSystem (ZipFileSystem.h) reads the tree packed as one archive.
// Writing always uses the local file system (the writable directory).
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileSystemDevice {
public:
    virtual ~FileSystemDevice() = default;
    /// True when `path` names a regular file that can be opened for reading. Thread-safe.
    virtual bool fileExists(const std::string& path) = 0;
    /// Replaces `out` with the whole file; false (and `out` empty) when it cannot be read. Thread-safe.
    virtual bool readFile(const std::string& path, std::vector<unsigned char>& out) = 0;
};

/// The local file system through POSIX calls: FileUtils' default, and the reader of the writable directory.
class PosixFileSystem final : public FileSystemDevice {
public:
    bool fileExists(const std::string& path) override;
    bool readFile(const std::string& path, std::vector<unsigned char>& out) override;
};

}  // namespace engine

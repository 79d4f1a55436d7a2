// Reads the asset tree from one zip archive, as a phone's package holds it,
// without extracting anything to disk.
//
// The archive stands where the tree's folder would: a path "<archive>/<entry>"
// names an entry, so the archive's path is the resource root. Every other path
// (the writable directory) goes to the device for the local file system.
// Safe from any thread: reads of entries take turns on the one archive handle.
#pragma once

#include "engine/FileSystemDevice.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class ZipFileSystem final : public FileSystemDevice {
public:
    /// The archive at `archivePath` over `local`; nullptr and one log line when it is missing,
    /// not a zip archive, or damaged (a truncated file lacks its central directory).
    static std::unique_ptr<ZipFileSystem> open(const std::string& archivePath,
                                               std::unique_ptr<FileSystemDevice> local);
    ~ZipFileSystem() override;

    /// An entry that is a file (a directory is not one, as on a folder); other paths: `local`'s answer.
    bool fileExists(const std::string& path) override;
    /// The entry's bytes, inflated in memory and checked against its CRC; other paths: `local`'s read.
    bool readFile(const std::string& path, std::vector<unsigned char>& out) override;

    /// `name` with "." parts and repeated separators dropped; nothing for "", an absolute
    /// name or one with a ".." part.
    static std::optional<std::string> normalisedEntryName(const std::string& name);

private:
    ZipFileSystem(std::string archivePath, zip* archive, std::unique_ptr<FileSystemDevice> local);
    /// True when `path` lies in the archive; `index` is then its file entry's, or nothing.
    bool lookUp(const std::string& path, std::optional<uint64_t>& index) const;

    const std::string prefix;                          // the archive's path and '/'
    zip* const archive;                                // open for reading, guarded by `reading`
    std::mutex reading;                                // libzip reads one entry at a time
    std::unordered_map<std::string, uint64_t> files;   // normalised entry name -> index
    std::unique_ptr<FileSystemDevice> local;           // everything outside the archive
};

}  // namespace engine

/*
 * Serves files out of a zip archive as if it were a directory: paths that begin with the archive's
 * path and a slash are looked up inside it, others go to the local device. The constructor indexes
 * the entries by normalised name, and lookups normalise the asked path the same way, so both
 * spellings meet. Reads share one archive handle and take turns on a mutex.
 */
#include "engine/ZipFileSystem.h"

#include "engine/Log.h"

#include <zip.h>

#include <utility>

namespace engine {

namespace {

/// No asset comes near this; a damaged or hostile entry may claim any size.
constexpr zip_uint64_t kLargestEntry = 256u << 20;

/// libzip's words for an error code.
std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied out before the error is finished, as the words may be freed with it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::unique_ptr<ZipFileSystem> ZipFileSystem::open(const std::string& archivePath,
                                                   std::unique_ptr<FileSystemDevice> local) {
    int code = 0;
    // ZIP_CHECKCONS also compares each entry's local header with the central directory.
    zip* archive = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        logError("ZipFileSystem: cannot open the archive %s (%s)", archivePath.c_str(), zipErrorText(code).c_str());
        return nullptr;
    }
    return std::unique_ptr<ZipFileSystem>(new ZipFileSystem(archivePath, archive, std::move(local)));
}

ZipFileSystem::ZipFileSystem(std::string archivePath, zip* opened, std::unique_ptr<FileSystemDevice> localDevice)
    : prefix(std::move(archivePath) + '/'), archive(opened), local(std::move(localDevice)) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive, zip_uint64_t(i), 0);
        if (!raw || std::string(raw).back() == '/') continue;   // a directory entry
        const std::optional<std::string> name = normalisedEntryName(raw);
        if (!name) {
            logWarning("ZipFileSystem: %s: the entry '%s' is left out (a name outside the archive)", prefix.c_str(),
                       raw);
            continue;
        }
        // If two entries normalise to the same name, the first in the archive is kept.
        files.emplace(*name, zip_uint64_t(i));
    }
}

// Closes the archive without writing anything back; it was opened only for reading.
ZipFileSystem::~ZipFileSystem() { zip_discard(archive); }

// Drops empty and "." parts, so "./img//a.png" becomes "img/a.png". An absolute name, a ".." part
// anywhere, or a name with nothing left gives no result.
std::optional<std::string> ZipFileSystem::normalisedEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::string normal;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") normal += (normal.empty() ? "" : "/") + part;
        start = end + 1;
    }
    if (normal.empty()) return std::nullopt;
    return normal;
}

bool ZipFileSystem::lookUp(const std::string& path, std::optional<uint64_t>& index) const {
    // The prefix ends in a slash, so for "data.zip" the path "data.zip/a" matches but
    // "data.zip2/a" does not.
    if (path.compare(0, prefix.size(), prefix) != 0) return false;
    index.reset();
    const std::string asked = path.substr(prefix.size());
    const std::optional<std::string> name = normalisedEntryName(asked);
    if (!name) {
        logWarning("ZipFileSystem: refused the entry name '%s' of %s", asked.c_str(), prefix.c_str());
        // True means the path belongs to the archive, found or not; with the index left empty the
        // callers report a missing file and do not try the local device.
        return true;
    }
    const auto it = files.find(*name);
    if (it != files.end()) index = it->second;
    return true;
}

bool ZipFileSystem::fileExists(const std::string& path) {
    std::optional<uint64_t> index;
    if (!lookUp(path, index)) return local->fileExists(path);
    return index.has_value();
}

bool ZipFileSystem::readFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    std::optional<uint64_t> index;
    if (!lookUp(path, index)) return local->readFile(path, out);
    if (!index) return false;

    // Held to the end of the read, because the entry and the error texts hang on the shared
    // handle.
    std::lock_guard<std::mutex> lock(reading);
    zip_stat_t stat;
    if (zip_stat_index(archive, *index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        logWarning("ZipFileSystem: cannot read '%s' (%s)", path.c_str(), zip_strerror(archive));
        return false;
    }
    // Checked before the buffer is sized, so a false claim cannot cause a huge allocation.
    if (stat.size > kLargestEntry) {
        logWarning("ZipFileSystem: cannot read '%s' (it claims %llu bytes)", path.c_str(),
                   static_cast<unsigned long long>(stat.size));
        return false;
    }
    zip_file_t* entry = zip_fopen_index(archive, *index, 0);
    if (!entry) {
        logWarning("ZipFileSystem: cannot read '%s' (%s)", path.c_str(), zip_strerror(archive));
        return false;
    }
    out.resize(size_t(stat.size));
    // One read more than the size: libzip checks the CRC when it reaches the entry's end.
    unsigned char probe;
    // An empty entry skips this read and rests on the probe alone.
    const zip_int64_t n = stat.size ? zip_fread(entry, out.data(), stat.size) : 0;
    // For 10 bytes the first read must give 10 and the probe 0. A further byte gives 1 and a
    // failed check -1, and both reject the entry.
    const bool ok = n == zip_int64_t(stat.size) && zip_fread(entry, &probe, 1) == 0;
    // The error text belongs to the open entry, so it is logged before the close.
    if (!ok) logWarning("ZipFileSystem: cannot read '%s' (%s)", path.c_str(), zip_file_strerror(entry));
    zip_fclose(entry);
    // A failed read hands back no partial data.
    if (!ok) out.clear();
    return ok;
}

}  // namespace engine

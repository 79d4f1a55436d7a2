// What the harnesses that read files share: one scratch asset root and
// writable directory for the process, wired into the engine's FileUtils, with
// the engine's log lines dropped (a fuzzer runs millions of inputs); SQL from
// the fuzzer run on a database file, kept to that file; and the shipped
// content built from content/master.
#pragma once

#include "temp_dir.h"

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzDirs {
public:
    FuzzDirs();

    /// Absolute paths, each ending in '/'.
    const std::string& assets() const { return assetDir; }
    const std::string& writable() const { return writableDir; }
    /// Writes `bytes` to writable()/<name>.
    void writeWritable(const std::string& name, const std::string& bytes) const;
    /// Removes the files of the writable directory whose names start with `prefix` (the
    /// previous input's database, its journal and the copies the game set aside).
    void removeWritable(const std::string& prefix) const;
    /// Writes the English content database where the game looks for the shipped one.
    void shipContent() const;
    /// assets()/localize_en/DB/master.db.
    std::string shippedContent() const;

private:
    TempDir root;
    std::string assetDir;
    std::string writableDir;
};

/// Runs `size` bytes of fuzz input as SQL on the database file at `path`, statement by
/// statement until one fails. No statement may reach another file (attach, vacuum into), and
/// a run is cut off after a few million steps so an input cannot grow the file without bound.
void runFuzzSql(const std::string& path, const uint8_t* data, size_t size);

/// The English master database as the build makes it (content/master's schema, shared rows
/// and words), as the bytes of a SQLite file; built once.
const std::string& contentDatabase();

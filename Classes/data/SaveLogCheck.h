// Whether the write-ahead log beside the save belongs to it, asked before the
// save is opened. SQLite's salts and checksums tell only whether a log's
// frames are whole, not whose they are: the log of another save (copied over,
// restored with another file) would be applied to this one, its pages mixed
// into ours. Each save stamps the file's own identity into the database
// header (SQLite's application id, in page 1), so the last commit of a log
// of this file carries it in its image of page 1.
#pragma once

#include <cstdint>
#include <string>

namespace SaveLogCheck {

/// Why the log at `logPath` is not that of the database at `dbPath`: another page size, or the
/// identity of another save in its last committed page 1. "" when it is, or when nothing tells
/// (no log, no whole commit, no page 1 in it, a database without an identity).
std::string whyForeign(const std::string& dbPath, const std::string& logPath);

}  // namespace SaveLogCheck

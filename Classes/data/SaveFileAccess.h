// Whether the save can be written where it lives, asked before the save file
// is opened: SQLite makes its journal and log beside the file, so the
// directory must take new files, and the file and its companions, where they
// are, must be files that open for writing.
#pragma once

#include <string>

namespace SaveFileAccess {

/// "" when the save at `path` can be written; else what is wrong and where, with the system's
/// reason: "cannot write the save in DIR: Read-only file system", "... DIR: user.db-wal: Is a
/// directory".
std::string whyNotWritable(const std::string& path);
/// What is wrong and where when the save at `path` cannot be written for `reason` (the system's):
/// "cannot write the save in DIR/: No space left on device".
std::string cannotWrite(const std::string& path, const std::string& reason);

}  // namespace SaveFileAccess

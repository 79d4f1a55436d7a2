// Names for files the game moves out of its way instead of deleting them (a
// save it cannot read, a log that is not the save's, a directory where the
// content's copy belongs): they stay beside the original, stamped with the
// time, so that nothing the player had is lost.
#pragma once

#include <string>

namespace SetAside {

/// `path` followed by ".<label>-YYYYMMDD-HHMMSS" (UTC, the engine's wall clock), with "-2",
/// "-3", ... when that name is taken.
std::string nameFor(const std::string& path, const char* label);
/// Renames what is at `path` to nameFor(path, label); the new name, or "" when it stays.
std::string move(const std::string& path, const char* label);

}  // namespace SetAside

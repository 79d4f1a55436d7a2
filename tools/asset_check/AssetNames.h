// The file names the game can ask for: the fixed names kept in a list file
// and the names the game's rules (platform/AssetNames.h) build from the master
// data and from counts.
#pragma once

#include <string>
#include <vector>

namespace asset_check {

/// One file name the game may ask for, and what asks for it.
struct AssetName {
    std::string name;     ///< as the code passes it to the file lookup, e.g. "ch1_03_02.png"
    std::string origin;   ///< shown when the file is missing, e.g. "guest 2 at mood 1 (ch1_%s_%s.png)"
};

/// The entries of a list file, one a line, with blank lines and '#' comments skipped. False
/// with `error` set when the file cannot be read.
bool readList(const std::string& path, std::vector<std::string>& entries, std::string& error);

/// Appends the names built from counts alone (title banners, help pages, stocking marks).
void appendCountedNames(std::vector<AssetName>& names);

/// Appends the names built from the master data at `dbPath` (guest pictures and sheets, pot
/// pictures, ending pictures). False with `error` set when the database cannot be read;
/// `names` then holds what was built before the failure.
bool appendContentNames(const std::string& dbPath, std::vector<AssetName>& names, std::string& error);

}  // namespace asset_check

// The file names the game can ask for: the fixed names kept in a list file
// and the names the code builds from the master data.
#pragma once

#include <string>
#include <vector>

namespace asset_check {

/// One file name the game may ask for, and what asks for it.
struct AssetName {
    std::string name;     ///< as the code passes it to the file lookup, e.g. "ch1_03_02.png"
    std::string origin;   ///< shown when the file is missing, e.g. "guest 2 at mood 1 (ch1_%s_%s.png)"
};

/// The entries of a list file, one a line, with blank lines and '#' comments
/// skipped and "{lang}" replaced by `lang`. False with `error` set when the file cannot be read.
bool readList(const std::string& path, const std::string& lang, std::vector<std::string>& entries,
              std::string& error);

/// Appends the names built from the master data at `dbPath` (guest pictures and sheets, pot
/// pictures, ending pictures) and from counters (stocking marks). False with `error` set when
/// the database cannot be read; `names` then holds what was built before the failure.
bool appendContentNames(const std::string& dbPath, std::vector<AssetName>& names, std::string& error);

/// `value` in decimal, padded on the left with '0' to `width` characters; longer numbers are not cut.
std::string zeroPadded(int value, int width);

}  // namespace asset_check

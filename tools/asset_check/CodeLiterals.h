// The picture and sound names the game's code writes out in full: string
// literals, outside comments, that are a file name ending in .png, .jpg or
// .ogg (no format, no pattern, not just an extension).
#pragma once

#include "AssetNames.h"

#include <string>
#include <vector>

namespace asset_check {

/// Appends every such literal of the .cpp and .h files below `codeDir`, files in path order,
/// with its origin "written in <file below codeDir>:<line>". False with `error` set when the
/// folder cannot be read.
bool appendCodeLiterals(const std::string& codeDir, std::vector<AssetName>& names, std::string& error);

/// True when `text` is a picture or sound file name as the code passes it to the lookup.
bool isAssetFileName(const std::string& text);

}  // namespace asset_check

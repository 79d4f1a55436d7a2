// The asset check: every name the game can ask for, looked up in an asset tree.
#pragma once

#include "AssetNames.h"

#include <string>
#include <vector>

namespace asset_check {

/// One name and the file it resolves to ("" = missing).
struct Resolved {
    AssetName asset;
    std::string path;
};

struct CheckResult {
    std::vector<Resolved> names;        ///< every name: the master data, the fixed ones in list order, then the built ones
    std::vector<std::string> errors;    ///< lists or master data that could not be read
    /// True when nothing is missing and nothing failed to read.
    bool ok() const;
    /// The names that resolve to no file.
    std::vector<AssetName> missing() const;
};

/// Checks the tree at `assetRoot` for language `lang` ("en", "jp") in the folders the game
/// searches, with the fixed names kept in `dataDir` (fixed_names.txt).
CheckResult checkAssets(const std::string& assetRoot, const std::string& lang, const std::string& dataDir);

}  // namespace asset_check

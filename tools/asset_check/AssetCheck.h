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

/// Where the names come from besides the game's rules.
struct NameSources {
    std::string fixedNames;     ///< the list of the names that are no picture, e.g. fixed_names.txt
    std::string pictureTable;   ///< the picture table of the language (art_gen --table)
    std::string codeDir;        ///< the game's code, whose picture and sound literals must be listed ("" = not read)
};

struct CheckResult {
    std::vector<Resolved> names;        ///< every name once: the master data, the fixed ones in list order, the
                                        ///< built ones, then the table's pictures not built by a rule
    std::vector<AssetName> unlisted;    ///< the code's literals that neither the fixed names nor the table hold
    std::vector<std::string> errors;    ///< lists, code or master data that could not be read
    /// True when nothing is missing or unlisted and nothing failed to read.
    bool ok() const;
    /// The names that resolve to no file.
    std::vector<AssetName> missing() const;
};

/// Checks the tree at `assetRoot` for language `lang` ("en", "jp") in the folders the game
/// searches, with the names of `sources`.
CheckResult checkAssets(const std::string& assetRoot, const std::string& lang, const NameSources& sources);

}  // namespace asset_check

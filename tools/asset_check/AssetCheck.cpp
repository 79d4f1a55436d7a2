/*
 * Gathers the file names the game can ask for and looks them up in one asset tree for one
 * language. The two lists are read first, and when either fails the check stops there with that
 * error. Names from the master data, the fixed list, the rules and the picture table are then
 * resolved through the tree. When a code folder is given, the literals in the code are compared
 * with the two lists, not with the tree.
 */
#include "AssetCheck.h"

#include "AssetTree.h"
#include "CodeLiterals.h"
#include "PictureTable.h"

#include "platform/AssetNames.h"

#include <set>

namespace asset_check {

// The errors test matters by itself: after an unreadable list, names is empty and missing() finds
// nothing.
bool CheckResult::ok() const {
    return errors.empty() && unlisted.empty() && missing().empty();
}

std::vector<AssetName> CheckResult::missing() const {
    std::vector<AssetName> result;
    for (const Resolved& entry : names) {
        if (entry.path.empty()) result.push_back(entry.asset);
    }
    return result;
}

CheckResult checkAssets(const std::string& assetRoot, const std::string& lang, const NameSources& sources) {
    CheckResult result;
    std::string error;
    std::vector<std::string> fixed;
    std::vector<TablePicture> pictures;
    if (!readList(sources.fixedNames, fixed, error) || !readPictureTable(sources.pictureTable, lang, pictures, error)) {
        result.errors.push_back(error);
        return result;
    }
    // The engine's own search path, the asset root, comes first; the game appends its folders.
    std::vector<std::string> folders = {"."};
    for (std::string& folder : asset_names::searchFolders(lang)) folders.push_back(std::move(folder));
    const AssetTree tree(assetRoot, folders);

    const std::string masterName = asset_names::masterDatabase(asset_names::languageFolder(lang));
    std::vector<AssetName> names = {{masterName, "master data"}};
    for (const std::string& name : fixed) names.push_back({name, "fixed name"});
    appendCountedNames(names);
    const std::string masterPath = tree.find(masterName);
    if (masterPath.empty()) {
        result.errors.push_back("no " + masterName + ": the names made from the master data are not listed");
    } else if (!appendContentNames(masterPath, names, error)) {
        // Names built before the failure stay in the list and are still looked up.
        result.errors.push_back(error);
    }
    for (const TablePicture& picture : pictures) names.push_back({picture.name, "picture table"});

    std::set<std::string> listed;
    for (AssetName& name : names) {
        // The first origin wins. A guest picture that the table also holds keeps the origin given
        // by the rule, because the table's pictures come last.
        if (!listed.insert(name.name).second) continue;
        std::string path = tree.find(name.name);
        result.names.push_back({std::move(name), std::move(path)});
    }
    if (sources.codeDir.empty()) return result;
    // What the code asks for by a literal must be a listed file, not only one the tree happens to hold.
    std::set<std::string> declared(fixed.begin(), fixed.end());
    for (const TablePicture& picture : pictures) declared.insert(picture.name);
    std::vector<AssetName> literals;
    if (!appendCodeLiterals(sources.codeDir, literals, error)) result.errors.push_back(error);
    for (AssetName& literal : literals) {
        // A name known only from the rules counts as unlisted here, and a literal written twice is
        // reported twice.
        if (!declared.count(literal.name)) result.unlisted.push_back(std::move(literal));
    }
    return result;
}

}  // namespace asset_check

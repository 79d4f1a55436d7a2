/*
 * Gathers the asset names the game uses for one language and looks each of them up in an asset
 * tree. The names come from a fixed list, a counted set and the master database, and a single pass
 * at the end resolves them all. A name with an empty path is what missing() reports.
 */
#include "AssetCheck.h"

#include "AssetTree.h"

#include "platform/AssetNames.h"

namespace asset_check {

// Both parts are needed: an unreadable fixed list returns before any name is resolved, so
// missing() is empty and only errors shows the failure.
bool CheckResult::ok() const {
    return errors.empty() && missing().empty();
}

std::vector<AssetName> CheckResult::missing() const {
    std::vector<AssetName> result;
    for (const Resolved& entry : names) {
        if (entry.path.empty()) result.push_back(entry.asset);
    }
    return result;
}

CheckResult checkAssets(const std::string& assetRoot, const std::string& lang, const std::string& dataDir) {
    CheckResult result;
    std::string error;
    std::vector<std::string> fixed;
    if (!readList(dataDir + "/fixed_names.txt", fixed, error)) {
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
        result.errors.push_back(error);
    }
    for (AssetName& name : names) {
        std::string path = tree.find(name.name);
        result.names.push_back({std::move(name), std::move(path)});
    }
    return result;
}

}  // namespace asset_check

#include "AssetCheck.h"

#include "AssetTree.h"

namespace asset_check {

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
    std::vector<std::string> folders;
    std::vector<std::string> fixed;
    if (!readList(dataDir + "/search_paths.txt", lang, folders, error) ||
        !readList(dataDir + "/fixed_names.txt", lang, fixed, error)) {
        result.errors.push_back(error);
        return result;
    }
    const AssetTree tree(assetRoot, folders);

    std::vector<AssetName> names;
    for (const std::string& name : fixed) names.push_back({name, "fixed name"});
    const std::string masterName = "localize_" + lang + "/DB/master.db";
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

// An asset tree as the game looks into it: a root and folders searched in order.
#pragma once

#include <string>
#include <vector>

namespace asset_check {

class AssetTree {
public:
    /// `folders` are relative to `root` ("." is the root itself) and searched in the given order.
    AssetTree(std::string root, std::vector<std::string> folders);
    /// The path of `name` in the first folder holding it as a regular file, or "" when none does.
    std::string find(const std::string& name) const;

private:
    std::string root;
    std::vector<std::string> folders;
};

}  // namespace asset_check

/*
 * Resolves a name to a path by trying the folders in order, so a file in an earlier folder hides
 * its namesake in a later one.
 */
#include "AssetTree.h"

#include <filesystem>
#include <system_error>

namespace asset_check {

AssetTree::AssetTree(std::string root, std::vector<std::string> folders)
    : root(std::move(root)), folders(std::move(folders)) {}

std::string AssetTree::find(const std::string& name) const {
    for (const std::string& folder : folders) {
        const std::filesystem::path candidate = std::filesystem::path(root) / folder / name;
        std::error_code error;
        // The error_code overload makes a missing folder count as no match instead of throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
    }
    return "";
}

}  // namespace asset_check

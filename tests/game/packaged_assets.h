// The asset tree as a phone's package shows it: its files are named under a
// root that neither the C library nor SQLite can open ("apk/", a folder the
// working directory lacks), and their bytes come through the device alone,
// from the test's asset directory.
#pragma once

#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

class PackagedAssets final : public engine::FileSystemDevice {
public:
    /// Makes the files of `assetDir` (ending in '/') the package's, under the resource root
    /// "apk/"; the assets named in `unreadable` are found but cannot be read.
    static void install(const std::string& assetDir, std::set<std::string> unreadable = {}) {
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(ROOT);
        files->setFileSystemDevice(std::make_unique<PackagedAssets>(assetDir, std::move(unreadable)));
    }

    PackagedAssets(std::string assetDir, std::set<std::string> unreadable)
        : assetDir(std::move(assetDir)), unreadable(std::move(unreadable)) {}

    bool fileExists(const std::string& path) override {
        std::error_code error;
        return inPackage(path) && std::filesystem::is_regular_file(assetDir + asset(path), error);
    }
    bool readFile(const std::string& path, std::vector<unsigned char>& out) override {
        out.clear();
        if (!fileExists(path) || unreadable.count(asset(path))) return false;
        std::ifstream in(assetDir + asset(path), std::ios::binary);
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }

private:
    static constexpr const char* ROOT = "apk/";
    static bool inPackage(const std::string& path) { return path.rfind(ROOT, 0) == 0; }
    static std::string asset(const std::string& path) { return path.substr(std::string(ROOT).size()); }

    std::string assetDir;
    std::set<std::string> unreadable;   // asset names, relative to the root
};

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!root.empty()) std::filesystem::remove_all(root, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The directory, without a trailing separator.
    const std::string& path() const { return root; }
    /// `path()/relative`.
    std::string file(const std::string& relative) const { return root + "/" + relative; }
    /// Writes `content` to `path()/relative`, creating parent directories; returns the full path.
    std::string write(const std::string& relative, const std::string& content) const {
        const std::filesystem::path full = file(relative);
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full.string();
    }
    static std::string read(const std::string& fullPath) {
        std::ifstream in(fullPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string root;
};

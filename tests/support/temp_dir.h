// A fresh directory under the system's temporary directory (or another base),
// removed with everything in it when the object goes, unless kept. Tests,
// benches and the simulator make their scratch folders with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDir {
public:
    /// Makes `base`/`prefix`-XXXXXX; path() is "" when that fails.
    explicit TempDir(const std::string& prefix = "oden-test",
                     const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) root = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        if (!root.empty() && !kept) std::filesystem::remove_all(root, ignored);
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
    /// Leaves the directory in place when the object goes (what a failed test leaves to look at).
    void keep() { kept = true; }

private:
    std::string root;
    bool kept = false;
};

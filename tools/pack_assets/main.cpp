// pack_assets TREE ARCHIVE: writes the asset tree TREE as the zip archive
// ARCHIVE, the form a phone's package gives it. Pictures and sounds are
// stored (they are compressed already), everything else deflated. Build
// stamps (names starting with '.') stay out. An archive newer than everything
// in the tree is left alone; otherwise the new one is written under a name of
// its own, then renamed over ARCHIVE, so parallel builds never see half of one.

#include <zip.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// The tree's files, as entry names relative to `tree`, sorted (the archive's order).
std::vector<std::string> entriesOf(const fs::path& tree) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(tree, fs::directory_options::follow_directory_symlink)) {
        if (!item.is_regular_file() || item.path().filename().string().front() == '.') continue;
        names.push_back(item.path().lexically_relative(tree).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// True when `archive` exists and nothing in `tree` (file or folder) changed after it.
bool upToDate(const fs::path& tree, const fs::path& archive) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(archive, error);
    if (error || fs::last_write_time(tree) > written) return false;
    for (const auto& item : fs::recursive_directory_iterator(tree, fs::directory_options::follow_directory_symlink)) {
        if (item.last_write_time() > written) return false;
    }
    return true;
}

bool isCompressedAlready(const std::string& name) {
    const std::string extension = fs::path(name).extension().string();
    return extension == ".png" || extension == ".jpg" || extension == ".ogg";
}

/// Writes every entry of `tree` into a new archive at `path`; false after a message.
bool writeArchive(const fs::path& tree, const std::vector<std::string>& names, const std::string& path) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        std::fprintf(stderr, "pack_assets: cannot create %s (libzip error %d)\n", path.c_str(), code);
        return false;
    }
    for (const std::string& name : names) {
        const std::string file = (tree / name).string();
        zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            std::fprintf(stderr, "pack_assets: cannot add %s (%s)\n", file.c_str(), zip_strerror(archive));
            if (source) zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), isCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "pack_assets: cannot write %s (%s)\n", path.c_str(), zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: pack_assets TREE ARCHIVE\n", stderr);
        return 2;
    }
    const fs::path tree = argv[1];
    const fs::path archive = argv[2];
    std::error_code error;
    if (!fs::is_directory(tree, error)) {
        std::fprintf(stderr, "pack_assets: no asset tree at %s\n", tree.c_str());
        return 1;
    }
    if (upToDate(tree, archive)) return 0;
    const std::vector<std::string> names = entriesOf(tree);
    const std::string temporary = archive.string() + ".tmp-" + std::to_string(::getpid());
    if (!writeArchive(tree, names, temporary)) {
        fs::remove(temporary, error);
        return 1;
    }
    fs::rename(temporary, archive, error);
    if (error) {
        std::fprintf(stderr, "pack_assets: cannot rename %s to %s (%s)\n", temporary.c_str(), archive.c_str(),
                     error.message().c_str());
        fs::remove(temporary, error);
        return 1;
    }
    std::printf("pack_assets: %zu entries in %s\n", names.size(), archive.c_str());
    return 0;
}

// asset_check: lists every picture, sound, font and data file the game can ask
// for and fails, naming each, when the asset tree lacks one or when the game's
// code names a picture or sound that no list holds.
#include "AssetCheck.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The ASSET_CHECK_ macros have to be string literals, because they are joined to the text around
// them at compile time.
const char* const usage =
    "usage: asset_check --assets DIR --lang LANG [--data DIR] [--pictures FILE] [--code DIR] [--list]\n"
    "  Checks that the asset tree DIR holds every file the game can ask for, in a\n"
    "  folder the game looks in, for the language folder localize_LANG, and that\n"
    "  every picture and sound name the code writes out is listed.\n"
    "  --data DIR       folder of fixed_names.txt, the names that are no picture\n"
    "                   (default: " ASSET_CHECK_DATA_DIR ")\n"
    "  --pictures FILE  the picture table of LANG\n"
    "                   (default: " ASSET_CHECK_PICTURE_TABLE_DIR "/pictures_LANG.txt)\n"
    "  --code DIR       the game's code (default: " ASSET_CHECK_CODE_DIR ")\n"
    "  --list           also print every name with the file it resolves to\n"
    "Exit status: 0 everything found, 1 something missing, unlisted or unreadable, 2 bad usage.\n";

}  // namespace

// Bad arguments end with status 2 before anything is checked. After that every problem is printed
// before the exit status is chosen, so one run shows them all. Problems go to stderr, the list and
// the closing count to stdout.
int main(int argc, char** argv) {
    std::string assets;
    std::string lang;
    std::string data = ASSET_CHECK_DATA_DIR;
    std::string pictures;
    std::string code = ASSET_CHECK_CODE_DIR;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        // An option that needs a value but stands last matches no branch below and ends in the
        // usage text. The next argument is taken as the value whatever it looks like, so "--lang
        // --list" sets the language to "--list".
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
            assets = argv[++i];
        } else if (std::strcmp(argv[i], "--lang") == 0 && hasValue) {
            lang = argv[++i];
        } else if (std::strcmp(argv[i], "--data") == 0 && hasValue) {
            data = argv[++i];
        } else if (std::strcmp(argv[i], "--pictures") == 0 && hasValue) {
            pictures = argv[++i];
        } else if (std::strcmp(argv[i], "--code") == 0 && hasValue) {
            code = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0) {
            list = true;
        } else {
            std::fputs(usage, stderr);
            return 2;
        }
    }
    if (assets.empty() || lang.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }

    // The default depends on the language, so it can be filled in only after the whole command
    // line is read: "--lang en" gives pictures_en.txt, wherever the option stood.
    if (pictures.empty()) pictures = ASSET_CHECK_PICTURE_TABLE_DIR "/pictures_" + lang + ".txt";
    const asset_check::CheckResult result = asset_check::checkAssets(assets, lang, {data + "/fixed_names.txt", pictures, code});
    if (list) {
        for (const asset_check::Resolved& entry : result.names) {
            // An empty path marks a name that resolved to no file.
            std::printf("%-32s %s\n", entry.asset.name.c_str(), entry.path.empty() ? "MISSING" : entry.path.c_str());
        }
    }
    for (const std::string& error : result.errors) std::fprintf(stderr, "asset_check: %s\n", error.c_str());
    for (const asset_check::AssetName& name : result.unlisted) {
        std::fprintf(stderr, "asset_check: %s is in no list (%s)\n", name.name.c_str(), name.origin.c_str());
    }
    // Kept in a variable because both the messages and the count in the closing line use it.
    const auto missing = result.missing();
    for (const asset_check::AssetName& name : missing) {
        std::fprintf(stderr, "asset_check: missing %s (%s)\n", name.name.c_str(), name.origin.c_str());
    }
    std::printf("asset_check: %zu names for localize_%s in %s, %zu missing, %zu unlisted\n", result.names.size(),
                lang.c_str(), assets.c_str(), missing.size(), result.unlisted.size());
    return result.ok() ? 0 : 1;
}

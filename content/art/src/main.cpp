// Draws every picture of the game into the asset tree, or lists them.
//
// usage: art_gen ASSET_DIR LANGUAGE DATA_DIR FONT_FILE STAMP_FILE [MASTER_SQL...]
//        art_gen --table TABLE_FILE LANGUAGE DATA_DIR [MASTER_SQL...]
// DATA_DIR holds cast.txt, foods.txt and words_LANGUAGE.txt; the master data's
// SQL texts, run in order, give the number of guests, foods and endings. The
// stamp file receives the pictures written, one "path width height" a line;
// --table writes the same lines, the picture table, without drawing anything.

#include "Catalogue.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

// The picture table: one "path width height" a line.
bool writeTable(const std::vector<art::Picture>& pictures, const std::string& file) {
    std::ofstream out(file);
    for (const art::Picture& picture : pictures) out << picture.path << ' ' << picture.width << ' ' << picture.height << '\n';
    return static_cast<bool>(out);
}

// The pictures of the content in DATA_DIR and the master SQL texts, or none when it has no
// guests or no foods to draw.
std::vector<art::Picture> cataloguePictures(const char* language, const char* dataDir, char** sqlBegin, char** sqlEnd,
                                            art::Content& content) {
    content = art::loadContent(dataDir, std::vector<std::string>(sqlBegin, sqlEnd), language);
    if (content.guests.empty() || content.foods.empty()) {
        std::fprintf(stderr, "art: no guests or no foods to draw\n");
        return {};
    }
    return art::catalogue(content);
}

bool render(const art::Picture& picture, const art::Studio& studio, const std::filesystem::path& root) {
    const std::filesystem::path path = root / picture.path;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    art::Canvas canvas(picture.width, picture.height);
    try {
        picture.draw(canvas.cr(), studio);
    } catch (const art::UndrawableText& error) {
        std::fprintf(stderr, "art: %s: %s\n", picture.path.c_str(), error.what());
        return false;
    }
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art: drawing %s failed: %s\n", picture.path.c_str(), cairo_status_to_string(cairo_status(canvas.cr())));
        return false;
    }
    return path.extension() == ".jpg" ? canvas.saveJpeg(path.string(), 90) : canvas.savePng(path.string());
}

} // namespace

int main(int argc, char** argv) {
    const bool table = argc >= 2 && std::string(argv[1]) == "--table";
    if (argc < (table ? 5 : 6)) {
        std::fprintf(stderr,
                     "usage: art_gen ASSET_DIR LANGUAGE DATA_DIR FONT_FILE STAMP_FILE [MASTER_SQL...]\n"
                     "       art_gen --table TABLE_FILE LANGUAGE DATA_DIR [MASTER_SQL...]\n");
        return 2;
    }
    art::Content content;
    if (table) {
        const std::vector<art::Picture> pictures = cataloguePictures(argv[3], argv[4], argv + 5, argv + argc, content);
        return !pictures.empty() && writeTable(pictures, argv[2]) ? 0 : 1;
    }
    const std::filesystem::path root = argv[1];
    const std::vector<art::Picture> pictures = cataloguePictures(argv[2], argv[3], argv + 6, argv + argc, content);
    if (pictures.empty()) return 1;
    const std::string fontPath = argv[4];

    // Each worker has its own typeface: Pango's font maps are not shared across threads.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            const art::Typeface typeface(fontPath, content.language);
            if (!typeface.valid()) {
                ++failures;
                return;
            }
            const art::Studio studio{content, typeface};
            for (size_t i = next++; i < pictures.size(); i = next++) {
                if (!render(pictures[i], studio, root)) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    // No stamp unless every picture is drawn, so that the build draws the tree again.
    if (failures > 0) {
        std::error_code ignored;
        std::filesystem::remove(argv[5], ignored);
        return 1;
    }
    const bool stamped = writeTable(pictures, argv[5]);
    std::printf("art: %zu pictures for %zu guests and %zu foods (%s)\n", pictures.size(), content.guests.size(),
                content.foods.size(), content.language.c_str());
    return stamped ? 0 : 1;
}

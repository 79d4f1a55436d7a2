// Draws every picture of the game into the asset tree.
//
// usage: art_gen ASSET_DIR LANGUAGE DATA_DIR FONT_FILE STAMP_FILE [MASTER_SQL...]
// DATA_DIR holds cast.txt, foods.txt and words_LANGUAGE.txt; the master data's
// SQL texts, run in order, give the number of guests, foods and endings. The
// stamp file receives the pictures written, one "path width height" a line.

#include "Catalogue.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

bool render(const art::Picture& picture, const art::Studio& studio, const std::filesystem::path& root) {
    const std::filesystem::path path = root / picture.path;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    art::Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.cr(), studio);
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art: drawing %s failed: %s\n", picture.path.c_str(), cairo_status_to_string(cairo_status(canvas.cr())));
        return false;
    }
    return path.extension() == ".jpg" ? canvas.saveJpeg(path.string(), 90) : canvas.savePng(path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: art_gen ASSET_DIR LANGUAGE DATA_DIR FONT_FILE STAMP_FILE [MASTER_SQL...]\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const art::Content content = art::loadContent(argv[3], std::vector<std::string>(argv + 6, argv + argc), argv[2]);
    if (content.guests.empty() || content.foods.empty()) {
        std::fprintf(stderr, "art: no guests or no foods to draw\n");
        return 1;
    }
    const std::vector<art::Picture> pictures = art::catalogue(content);
    const std::string fontPath = argv[4];

    // Each worker has its own face: cairo and FreeType faces are not shared across threads.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&] {
            const art::Font font(fontPath, 0);
            const art::Studio studio{content, font};
            for (size_t i = next++; i < pictures.size(); i = next++) {
                if (!render(pictures[i], studio, root)) ++failures;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();

    std::ofstream stamp(argv[5]);
    for (const art::Picture& picture : pictures) {
        stamp << picture.path << ' ' << picture.width << ' ' << picture.height << '\n';
    }
    std::printf("art: %zu pictures for %zu guests and %zu foods (%s)\n", pictures.size(), content.guests.size(),
                content.foods.size(), content.language.c_str());
    return failures == 0 && stamp ? 0 : 1;
}

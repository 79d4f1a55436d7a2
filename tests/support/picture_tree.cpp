// Writes the pictures of a picture table as opaque white pictures of their
// sizes, under the names the game asks for them by, into one folder: the
// pictures the stall tests look up after their own asset folder, made once per
// build. The table is the shipped content's; the tests' contents are smaller,
// so the guest and pot pictures stop at their guests and foods, and a guest
// past them has no picture, as in a content that lacks it.
//
// Beside them, an empty file for every sound the names file lists: the tests
// play sounds on a recording device, which only needs them found.
//
// usage: picture_tree TABLE_FILE LANGUAGE OUT_DIR GUESTS FOODS NAMES_FILE
// OUT_DIR is emptied first; its last file, ".pictures", lists the pictures
// written ("name width height" a line).

#include "PictureTable.h"
#include "white_png.h"

#include "platform/AssetNames.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// PNGs with their pixels stored uncompressed, so that each test decodes them at about the speed
// of a copy; the splash's JPEG through SDL_image.
bool writeWhite(const asset_check::TablePicture& picture, const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (file.extension() != ".jpg") {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << whitePng(picture.width, picture.height);
        return bool(out);
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface || SDL_FillRect(surface.get(), nullptr, 0xffffffffu) != 0) return false;
    return IMG_SaveJPG(surface.get(), file.c_str(), 90) == 0;
}

// The names the table holds for guests from `guests` on and foods from `foods` on (zero-based
// ids): their pictures, pot pictures and the guest sheets past those of `guests` guests.
std::set<std::string> pastTheContent(const std::vector<asset_check::TablePicture>& pictures, int guests, int foods) {
    std::set<std::string> table;
    for (const asset_check::TablePicture& picture : pictures) table.insert(picture.name);
    std::set<std::string> past;
    const auto collect = [&](const std::string& name) {
        if (!table.count(name)) return false;
        past.insert(name);
        return true;
    };
    for (int id = guests; collect(asset_names::guestPicture(id, 0)); ++id) {
        for (int mood = 1; mood < asset_names::GUEST_MOODS; ++mood) collect(asset_names::guestPicture(id, mood));
    }
    // The game loads sheets 1 .. guests / 4 + 1.
    int sheet = guests / 4 + 2;
    while (collect(asset_names::guestSheet(sheet))) ++sheet;
    for (int food = foods; collect(asset_names::potPicture(food, 0)); ++food) {
        for (int variant = 1; variant < asset_names::POT_VARIANTS; ++variant) collect(asset_names::potPicture(food, variant));
    }
    return past;
}

// Empty files for the ".ogg" lines of the names file (the font and comments are skipped).
bool writeSounds(const fs::path& namesFile, const fs::path& root) {
    std::ifstream names(namesFile);
    if (!names) return false;
    for (std::string line; std::getline(names, line);) {
        if (line.size() > 4 && line.compare(line.size() - 4, 4, ".ogg") == 0 && line[0] != '#') {
            if (!std::ofstream(root / line)) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: picture_tree TABLE_FILE LANGUAGE OUT_DIR GUESTS FOODS NAMES_FILE\n");
        return 2;
    }
    std::vector<asset_check::TablePicture> table;
    std::string error;
    if (!asset_check::readPictureTable(argv[1], argv[2], table, error)) {
        std::fprintf(stderr, "picture_tree: %s\n", error.c_str());
        return 1;
    }
    const std::set<std::string> past = pastTheContent(table, std::stoi(argv[4]), std::stoi(argv[5]));
    std::vector<asset_check::TablePicture> pictures;
    for (const asset_check::TablePicture& picture : table) {
        if (!past.count(picture.name)) pictures.push_back(picture);
    }
    const fs::path root = argv[3];
    std::error_code ignored;
    fs::remove_all(root, ignored);
    IMG_Init(IMG_INIT_JPG);
    std::ofstream stamp;
    bool ok = true;
    for (const asset_check::TablePicture& picture : pictures) {
        if (!writeWhite(picture, root / picture.name)) {
            std::fprintf(stderr, "picture_tree: cannot write %s: %s\n", picture.name.c_str(), SDL_GetError());
            ok = false;
        }
    }
    IMG_Quit();
    if (!writeSounds(argv[6], root)) {
        std::fprintf(stderr, "picture_tree: cannot write the sounds of %s\n", argv[6]);
        ok = false;
    }
    stamp.open(root / ".pictures");
    for (const asset_check::TablePicture& picture : pictures) {
        stamp << picture.name << ' ' << picture.width << ' ' << picture.height << '\n';
    }
    return ok && stamp ? 0 : 1;
}

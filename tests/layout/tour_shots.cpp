// Writes a picture of every screen of the walk (ScreenTour.h) on one asset
// tree, in walk order: OUT_DIR/NN-screen-name.png.
//
// usage: tour_shots ASSET_DIR OUT_DIR
#include "ScreenTour.h"

#include "temp_dir.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// "owner's notes, bottom" -> "owners-notes-bottom".
std::string fileName(const std::string& screen) {
    std::string name;
    for (const char c : screen) {
        // Other punctuation is dropped without a break, so "owner's" gives "owners" and ", "
        // leaves one dash. A dash is never first and never doubled.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == ' ' && !name.empty() && name.back() != '-') {
            name += '-';
        }
    }
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tour_shots ASSET_DIR OUT_DIR\n");
        return 2;
    }
    // The 0 keeps a driver already set in the environment. Both are set before the tour is built,
    // as SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);
    // Declared before the tour, so it is destroyed after it.
    const TempDir writable("oden-tour");
    ScreenTour tour(std::filesystem::absolute(argv[1]).string(), writable.path() + "/");
    int shots = 0;
    bool written = true;
    const bool walked = tour.walk([&](const TourStop& stop) {
        char number[16];
        // Counting before printing makes the first picture "01-", and two digits keep names sorted
        // in walk order up to 99.
        std::snprintf(number, sizeof number, "%02d-", ++shots);
        // shoot() stands left of the &&, so one failed picture doesn't stop later ones from being
        // taken, yet still fails the run.
        written = tour.shoot((out / (number + fileName(stop.name) + ".png")).string()) && written;
    });
    if (!walked) std::fprintf(stderr, "tour_shots: %s\n", tour.failure().c_str());
    std::printf("tour_shots: %d screens in %s\n", shots, out.c_str());
    return walked && written ? 0 : 1;
}

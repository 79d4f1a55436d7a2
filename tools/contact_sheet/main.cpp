// Lays every PNG under a folder out on one contact sheet, each picture scaled
// into its cell over a checkerboard (so transparency shows), with its path and
// size underneath: the pictures of an asset tree, or (with --screens) the
// screenshots of a walk through the game in larger, screen-shaped cells.
//
// usage: make_contact_sheet [--screens] DIR OUTPUT.png

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// How the cells are cut.
struct Grid {
    int columns;
    int thumbWidth;    // a picture is scaled down to fit, never up
    int thumbHeight;
    // The 20 extra pixels leave 10 on each side of a picture of full thumbnail width.
    int cellWidth() const { return thumbWidth + 20; }
    // The 50 extra pixels hold 8 above the picture and the two caption lines, whose baselines
    // place puts 26 and 42 below y + thumbHeight. Change them together with the offsets there.
    int cellHeight() const { return thumbHeight + 50; }
};

// Ten columns of 260 make a sheet 2600 pixels wide; the eight columns of 340 for screens make
// 2720.
constexpr Grid PICTURES{10, 240, 200};
constexpr Grid SCREENS{8, 320, 568};   // half of a 640 x 1136 screen
constexpr int header = 60;

// Whole squares are drawn from the top left corner, so the last row and column can overrun: a
// width of 25 takes three squares, reaching 30. The clip cuts them off at the rectangle, and the
// restore at the end lifts it again for later drawing.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    const double square = 10;
    for (int row = 0; row * square < h; ++row) {
        for (int col = 0; col * square < w; ++col) {
            const double shade = (row + col) % 2 ? 0.78 : 0.9;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Centres the text on x with its baseline at y. Text wider than maxWidth gets a font smaller in
// proportion: at size 13, a width of 500 for a limit of 250 gives size 6.5. It is then measured
// again, because the centring needs the width at the new size.
void caption(cairo_t* cr, const std::string& text, double x, double y, double size, double maxWidth) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.x_advance > maxWidth) {
        cairo_set_font_size(cr, size * maxWidth / extents.x_advance);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    cairo_move_to(cr, x - extents.x_advance / 2, y);
    cairo_show_text(cr, text.c_str());
}

// Draws one picture into the cell at x, y; false when the file does not read as a PNG.
bool place(cairo_t* cr, const Grid& grid, const std::filesystem::path& file, const std::string& name, double x,
           double y) {
    const int cellWidth = grid.cellWidth();
    const int thumbWidth = grid.thumbWidth;
    const int thumbHeight = grid.thumbHeight;
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked, and the surface is destroyed in both cases.
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    const bool ok = cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS;
    const int w = ok ? cairo_image_surface_get_width(picture) : 0;
    const int h = ok ? cairo_image_surface_get_height(picture) : 0;
    // The smallest ratio wins, and the 1.0 prevents enlarging. A 480 x 200 picture in a 240 x 200
    // thumbnail gets min(1, 0.5, 1) = 0.5 and is drawn 240 x 100, at x + 10 and y + 58.
    const double scale = ok ? std::min({1.0, thumbWidth / double(w), thumbHeight / double(h)}) : 1;
    const double left = x + (cellWidth - w * scale) / 2;
    const double top = y + 8 + (thumbHeight - h * scale) / 2;
    if (ok) {
        checkerboard(cr, left, top, w * scale, h * scale);
        cairo_save(cr);
        // Translate comes before scale so that left and top count in sheet pixels. The restore
        // below brings back the unscaled coordinates the captions rely on.
        cairo_translate(cr, left, top);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        // The filter belongs to the source pattern, which the call above has just created, so it
        // must be set after that call.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    } else {
        // An unreadable file still fills its cell, with a red cross, so the cells after it keep
        // their places.
        cairo_set_source_rgb(cr, 0.9, 0.2, 0.2);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, x + 40, y + 20);
        cairo_line_to(cr, x + cellWidth - 40, y + thumbHeight);
        cairo_move_to(cr, x + cellWidth - 40, y + 20);
        cairo_line_to(cr, x + 40, y + thumbHeight);
        cairo_stroke(cr);
    }
    cairo_surface_destroy(picture);
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.88);
    caption(cr, name, x + cellWidth / 2.0, y + thumbHeight + 26, 13, cellWidth - 10);
    const std::string size = ok ? std::to_string(w) + " x " + std::to_string(h) : "unreadable";
    cairo_set_source_rgb(cr, 0.7, 0.68, 0.62);
    caption(cr, size, x + cellWidth / 2.0, y + thumbHeight + 42, 12, cellWidth - 10);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const bool screens = argc == 4 && std::string(argv[1]) == "--screens";
    if (argc != 3 && !screens) {
        std::fprintf(stderr, "usage: make_contact_sheet [--screens] DIR OUTPUT.png\n");
        return 2;
    }
    const Grid& grid = screens ? SCREENS : PICTURES;
    const int columns = grid.columns;
    // Counting from the end finds the folder and the output in both forms of the command line.
    const std::filesystem::path root = argv[argc - 2];
    const char* const output = argv[argc - 1];
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // The error_code overloads make a failed open or step end the loop with error set instead of
    // throwing. The check below then gives up even if some files were already found.
    for (auto it = std::filesystem::recursive_directory_iterator(root, error); !error && it != std::filesystem::end(it);
         it.increment(error)) {
        // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
        if (it->is_regular_file() && it->path().extension() == ".png") files.push_back(it->path());
    }
    if (error || files.empty()) {
        std::fprintf(stderr, "contact_sheet: no PNG under %s%s%s\n", root.c_str(), error ? ": " : "",
                     error ? error.message().c_str() : "");
        return 1;
    }
    // Directory iteration has no fixed order; sorting gives the same layout for the same files.
    std::sort(files.begin(), files.end());

    // Rounds up so a partly filled last row counts: 23 files in 10 columns give (23 + 9) / 10 = 3
    // rows.
    const int rows = static_cast<int>((files.size() + columns - 1) / columns);
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * grid.cellWidth(), header + rows * grid.cellHeight());
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr, 1, 0.9, 0.7);
    caption(cr, std::to_string(files.size()) + " pictures in " + root.string(), columns * grid.cellWidth() / 2.0, 40, 26,
            columns * grid.cellWidth() - 40);

    int unreadable = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        // Cells fill row by row. In the picture grid, index 12 is column 2 of row 1, so x = 520
        // and y = 60 + 250 = 310.
        const double x = static_cast<double>(i % columns) * grid.cellWidth();
        const double y = header + static_cast<double>(i / columns) * grid.cellHeight();
        const std::string name = std::filesystem::relative(files[i], root).string();
        if (!place(cr, grid, files[i], name, x, y)) {
            std::fprintf(stderr, "contact_sheet: %s does not read as a PNG\n", name.c_str());
            ++unreadable;
        }
    }
    // The sheet has its own reference and outlives the context; it must stay until the PNG is
    // written.
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, output);
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", output, cairo_status_to_string(status));
        return 1;
    }
    std::printf("contact_sheet: %zu pictures on %s\n", files.size(), output);
    // The sheet is written even with unreadable pictures in it, but the status still reports them.
    return unreadable == 0 ? 0 : 1;
}

/*
 * Turns text into outlined and filled glyph paths through cairo, using a face that FreeType loads.
 * A Font owns the library, the face and cairo's wrapper, and the two text functions borrow that
 * wrapper. drawText measures the text with textWidth, settles the final size, then places and
 * paints line by line. Both functions save and restore the cairo state, so the caller's font
 * settings survive.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <vector>

namespace art {

namespace {

// Starts with one empty line, so empty text still gives one entry; a trailing newline adds an
// empty last line that counts in the block height.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

double lineWidth(cairo_t* cr, const std::string& line) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, line.c_str(), &extents);
    return extents.x_advance;
}

} // namespace

// Each handle is stored as soon as it exists, so after an early return the destructor still frees
// what was opened, while face_ stays null.
Font::Font(const std::string& path, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "art: FreeType does not start\n");
        return;
    }
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0) {
        std::fprintf(stderr, "art: cannot open face %d of %s\n", index, path.c_str());
        return;
    }
    ftFace_ = face;
    face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

Font::~Font() {
    // The cairo face refers to the FreeType face: release it first.
    if (face_) cairo_font_face_destroy(face_);
    if (ftFace_) FT_Done_Face(static_cast<FT_Face>(ftFace_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

double textWidth(cairo_t* cr, const Font& font, const std::string& text, double size) {
    cairo_save(cr);
    cairo_set_font_face(cr, font.face());
    cairo_set_font_size(cr, size);
    double widest = 0;
    for (const std::string& line : splitLines(text)) widest = std::max(widest, lineWidth(cr, line));
    cairo_restore(cr);
    return widest;
}

void drawText(cairo_t* cr, const Font& font, const std::string& text, double x, double y, const TextStyle& style) {
    if (!font.valid() || text.empty()) return;
    const std::vector<std::string> lines = splitLines(text);
    double size = style.size;
    if (style.maxWidth > 0) {
        const double widest = textWidth(cr, font, text, size);
        // A 400-pixel line at size 40 with maxWidth 300 is drawn at size 30; outline and weight
        // keep their pixel widths.
        if (widest > style.maxWidth) size *= style.maxWidth / widest;
    }
    cairo_save(cr);
    cairo_set_font_face(cr, font.face());
    cairo_set_font_size(cr, size);
    cairo_font_extents_t metrics;
    cairo_font_extents(cr, &metrics);
    const double pitch = size * style.lineSpacing;
    const double blockHeight = pitch * (lines.size() - 1) + metrics.ascent + metrics.descent;
    double baseline = y - blockHeight / 2 + metrics.ascent;
    for (const std::string& line : lines) {
        const double width = lineWidth(cr, line);
        double left = x;
        if (style.align == Align::centre) left = x - width / 2;
        if (style.align == Align::right) left = x - width;
        cairo_new_path(cr);
        cairo_move_to(cr, left, baseline);
        cairo_text_path(cr, line.c_str());
        if (style.outlineWidth > 0) {
            source(cr, style.outline);
            // A stroke straddles the glyph edge, and the fill's stroke later covers weight / 2
            // outside it. With outlineWidth 3 and weight 2 the line is 8 wide: 4 outside, 3 of
            // them visible.
            cairo_set_line_width(cr, style.outlineWidth * 2 + style.weight);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        source(cr, style.fill);
        if (style.weight > 0) {
            cairo_set_line_width(cr, style.weight);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
        baseline += pitch;
    }
    cairo_restore(cr);
}

} // namespace art

// Text in the game's typeface: a FreeType face shown through cairo, with
// outlines, alignment, several lines and shrinking to fit a width.
#pragma once

#include "Canvas.h"

#include <cairo.h>

#include <string>

namespace art {

/// One face of a font file, usable by one thread at a time.
class Font {
public:
    /// Opens face `index` of the file; `valid()` tells whether it worked (the reason is logged).
    Font(const std::string& path, int index);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool valid() const { return face_ != nullptr; }
    cairo_font_face_t* face() const { return face_; }

private:
    void* library_ = nullptr; // FT_Library
    void* ftFace_ = nullptr;  // FT_Face
    cairo_font_face_t* face_ = nullptr;
};

enum class Align { left, centre, right };

struct TextStyle {
    double size = 30;            ///< font size in pixels
    Colour fill{0, 0, 0, 1};
    Colour outline{0, 0, 0, 0};  ///< drawn under the fill when outlineWidth > 0
    double outlineWidth = 0;     ///< pixels on each side of the glyph edge
    Align align = Align::centre;
    double maxWidth = 0;         ///< > 0: the size shrinks until the widest line fits
    double lineSpacing = 1.25;   ///< line pitch as a multiple of the size
    double weight = 0;           ///< > 0: glyphs are thickened by this many pixels (for titles)
};

/// Draws text (lines split at '\n') with the block's vertical centre at y and
/// x as the left edge, centre or right edge by the alignment.
void drawText(cairo_t* cr, const Font& font, const std::string& text, double x, double y, const TextStyle& style);
/// The width of the widest line at the style's size (before any shrinking).
double textWidth(cairo_t* cr, const Font& font, const std::string& text, double size);

} // namespace art

// Text in the build's typeface, laid out by Pango over cairo: shaped and
// broken for the tree's language, outlined, aligned, in as many lines as its
// box holds. A text that does not fit its box is an error, not a smaller line.
#pragma once

#include "Canvas.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include <stdexcept>
#include <string>

namespace art {

/// Face 0 of one font file as the only font Pango may use (no system font, no
/// fallback), with the language words are shaped and broken for. Usable by
/// one thread at a time.
class Typeface {
public:
    /// Binds face 0 of the file for the asset tree's language (en, jp, cn, tw, kr, th);
    /// `valid()` tells whether it worked (the reason is logged).
    Typeface(const std::string& path, const std::string& language);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool valid() const { return fontMap_ != nullptr; }
    /// A new layout (the caller unrefs it) for drawing on cr in this face at `size` pixels.
    PangoLayout* layout(cairo_t* cr, double size) const;

private:
    FcConfig* config_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    PangoLanguage* language_ = nullptr;
    std::string family_;
};

enum class Align { left, centre, right };

struct TextStyle {
    double size = 30;            ///< font size in pixels
    Colour fill{0, 0, 0, 1};
    Colour outline{0, 0, 0, 0};  ///< drawn under the fill when outlineWidth > 0
    double outlineWidth = 0;     ///< pixels on each side of the glyph edge
    Align align = Align::centre;
    double maxWidth = 0;         ///< > 0: lines break to fit this width in pixels
    int maxLines = 1;            ///< lines the box holds when maxWidth > 0
    double lineSpacing = 1.25;   ///< line pitch as a multiple of the size
    double weight = 0;           ///< > 0: glyphs are thickened by this many pixels (for titles)
};

/// The smallest fraction of its style's size a text may shrink to in order to fit its box.
inline constexpr double smallestShrink = 0.75;

/// A text that cannot be drawn as asked: it does not fit its box even at the
/// smallest shrink, or the typeface lacks some of its characters.
class UndrawableText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Draws text ('\n' breaks a line; Pango breaks lines wider than maxWidth)
/// with the block's vertical centre at y and x as the left edge, centre or
/// right edge of each line by the alignment. Throws UndrawableText, drawing nothing.
void drawText(cairo_t* cr, const Typeface& typeface, const std::string& text, double x, double y, const TextStyle& style);

} // namespace art

// The seam between labels and a font rasteriser.
//
// A font is one face of a font file at one pixel size, shaping for one
// script and direction. Labels measure text with it, lay the lines out
// themselves, then ask the device to draw the lines into one image.
#pragma once

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/TextLocale.h"

#include <string>
#include <vector>

namespace engine {

class Font : public Ref {
public:
    /// Distance between baselines the font recommends, in pixels.
    virtual float getLineSkip() const = 0;
    /// Height of one rendered line of glyphs (ascent + descent), in pixels.
    virtual float getHeight() const = 0;
    /// Advance width of a UTF-8 string on one line, in pixels (without outline).
    virtual float measure(const std::string& utf8) const = 0;
};

/// One line of text and where its glyphs' top left corner goes, in image pixels (y down).
struct TextRun {
    std::string text;
    Vec2 topLeft;
};

/// Colours of the fill and of the outline; the outline (drawn first) grows each glyph by `outlineWidth` pixels.
struct TextStyle {
    Color4B fill;
    Color4B outline;
    int outlineWidth = 0;
};

class FontDevice {
public:
    virtual ~FontDevice() = default;

    /// The font file at a full path and a pixel size, shaping for `script`; nullptr (one log line naming the
    /// file) when it cannot be read.
    virtual RefPtr<Font> openFont(const std::string& fullPath, float pixelSize, const TextScript& script) = 0;
    /// An image of width x height pixels, transparent, with the runs drawn in the style.
    virtual Image renderText(const Font& font, const std::vector<TextRun>& runs,
                             const TextStyle& style, int width, int height) = 0;
};

}  // namespace engine

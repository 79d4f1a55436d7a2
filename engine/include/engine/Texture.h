// A picture the render device can draw, reference counted.
//
// Textures are made by the render device (from image bytes, from pixels, or
// as render targets); the texture cache shares the ones loaded from files.
// Pixel coordinates inside a texture start at its top left corner.
//
// A picture loaded with fully transparent borders may store only the band
// inside them: the texture keeps its whole picture's size, and drawing maps
// rectangles of the picture into the stored band (what falls outside it is
// transparent, so it is not drawn).
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    /// Size of the whole picture in pixels.
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    /// The pixel size as design units (one pixel = one unit).
    Size getContentSize() const { return Size(float(width), float(height)); }
    /// True when every pixel is opaque (a picture without an alpha channel).
    bool isOpaque() const { return opaque; }
    /// The part of the picture whose pixels are stored, in picture pixels from the top left
    /// (the whole picture unless transparent borders were left out).
    const Rect& getStoredRect() const { return stored; }

protected:
    /// A picture of w x h pixels, all of it stored.
    Texture(int w, int h, bool isOpaque = false) : Texture(w, h, isOpaque, Rect(0, 0, float(w), float(h))) {}
    /// A picture of w x h pixels of which `storedRect` is stored (the rest transparent).
    Texture(int w, int h, bool isOpaque, const Rect& storedRect)
        : width(w), height(h), opaque(isOpaque), stored(storedRect) {}

private:
    int width;
    int height;
    bool opaque;
    Rect stored;
};

}  // namespace engine

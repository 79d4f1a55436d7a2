// A picture the render device can draw, reference counted.
//
// Textures are made by the render device (from image bytes, from pixels, or
// as render targets); the texture cache shares the ones loaded from files.
// Pixel coordinates inside a texture start at its top left corner.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    /// Size in pixels.
    int getPixelsWide() const { return width; }
    int getPixelsHigh() const { return height; }
    /// The pixel size as design units (one pixel = one unit).
    Size getContentSize() const { return Size(float(width), float(height)); }

protected:
    Texture(int w, int h) : width(w), height(h) {}

private:
    int width;
    int height;
};

}  // namespace engine

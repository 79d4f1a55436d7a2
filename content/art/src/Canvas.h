// A picture being drawn: a cairo image surface with its context, saved as PNG
// or JPEG. Coordinates are pixels with y running down from the top-left corner.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

/// A colour with straight alpha, components 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

/// Parses "#rrggbb" or "#rrggbbaa"; anything else gives opaque magenta so that mistakes show.
Colour hex(const std::string& text);
/// The colour with its alpha multiplied by a (0..1).
Colour faded(Colour c, double a);
/// Linear mix of two colours, t = 0 gives a, t = 1 gives b.
Colour mix(Colour a, Colour b, double t);
/// Sets the context's source to the colour.
void source(cairo_t* cr, Colour c);

class Canvas {
public:
    /// A transparent picture of width x height pixels.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Writes a PNG with straight alpha; false after logging the reason.
    bool savePng(const std::string& path) const;
    /// Writes a JPEG of quality 0..100, transparent parts becoming black; false after logging.
    bool saveJpeg(const std::string& path, int quality) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace art

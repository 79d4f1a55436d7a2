// The shared look: the night palette and the flat shapes every picture is
// built from (ink-outlined panels, lanterns, coins, clouds, glows).
#pragma once

#include "Canvas.h"

#include <cairo.h>

namespace art {

/// The palette: a warm night lit by lanterns.
namespace palette {
inline const Colour ink = hex("#2b1b17");
inline const Colour nightDeep = hex("#12142b");
inline const Colour night = hex("#1f2450");
inline const Colour dusk = hex("#3a3b78");
inline const Colour woodDark = hex("#5a3321");
inline const Colour wood = hex("#8a5233");
inline const Colour woodLight = hex("#b9793f");
inline const Colour lantern = hex("#d9472b");
inline const Colour orange = hex("#f08a3c");
inline const Colour glow = hex("#ffcf73");
inline const Colour light = hex("#ffe9b0");
inline const Colour paper = hex("#f6ead0");
inline const Colour paperShade = hex("#e3cfa6");
inline const Colour broth = hex("#c98a3a");
inline const Colour brothDark = hex("#8f5a22");
inline const Colour cloth = hex("#2d3c6e");
inline const Colour teal = hex("#3f8f8a");
inline const Colour cream = hex("#fff7e6");
inline const Colour steel = hex("#9aa0a8");
inline const Colour steelDark = hex("#5d626b");
} // namespace palette

/// Adds an ellipse centred on (x, y) with radii rx, ry as a new sub-path.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
/// Adds a rounded rectangle path (x, y top-left).
void roundRect(cairo_t* cr, double x, double y, double w, double h, double radius);
/// Fills the current path with the colour and strokes it with ink of the width; clears the path.
void fillInk(cairo_t* cr, Colour fill, double inkWidth);
/// Fills the current path with a vertical gradient from top to bottom colour over [y0, y1], keeping the path.
void fillVertical(cairo_t* cr, Colour top, Colour bottom, double y0, double y1);
/// A soft round glow of the colour fading to nothing at the radius.
void glowAt(cairo_t* cr, double x, double y, double radius, Colour colour);
/// A panel: rounded, ink-outlined, filled with the colour, a lighter top rim and a darker lip of `lip` pixels.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Colour fill, double lip);
/// A paper lantern (chochin) centred at x, y with the body w x h, lit (glowing 1.4 w around its
/// centre) or dark.
void lantern(cairo_t* cr, double x, double y, double w, double h, Colour body, bool lit);
/// The lantern without its glow.
void lanternBody(cairo_t* cr, double x, double y, double w, double h, Colour body, bool lit);
/// A gold coin with a square hole, radius r.
void coin(cairo_t* cr, double x, double y, double r);
/// A five-pointed star of outer radius r.
void star(cairo_t* cr, double x, double y, double r, Colour fill, double inkWidth);
/// A puffy cloud of bumps along a w x h box centred at x, y (path only).
void cloudPath(cairo_t* cr, double x, double y, double w, double h);
/// Fills a path of overlapping parts with an ink rim around their outline only; clears the path.
void fillInkOutline(cairo_t* cr, Colour fill, double inkWidth);
/// A little four-pointed sparkle.
void sparkle(cairo_t* cr, double x, double y, double r, Colour colour);
/// A triangle pointing right, centred at x, y, w wide and h high (path only).
void arrowPath(cairo_t* cr, double x, double y, double w, double h);
/// Deterministic pseudo-random numbers for scattering details: same seed, same picture.
class Scatter {
public:
    explicit Scatter(unsigned seed) : state_(seed * 2654435761u + 1) {}
    /// Uniform in [a, b).
    double range(double a, double b);

private:
    unsigned state_;
};

} // namespace art

// The oden ingredients, each a flat ink-outlined shape that fits a square.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

/// Draws one piece of the named food centred at x, y, fitting a square of side `size`.
/// Unknown names draw a plain fish cake and log nothing (foods.txt lists the known ones).
void drawFood(cairo_t* cr, const std::string& shape, double x, double y, double size);
/// A bowl of broth seen from the side, `w` wide, rim centred at x, y (for menus and plates).
void drawBowl(cairo_t* cr, double x, double y, double w);

} // namespace art

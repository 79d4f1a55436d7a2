// The people of the stall: every guest drawn from its look at one of four
// moods, and the owner. One drawing serves the main picture, the book's
// portrait and the icon, so a guest looks the same at every size.
#pragma once

#include "Content.h"

#include <cairo.h>

namespace art {

/// Width and height of the frame a figure is drawn in (the main picture's size).
constexpr int figureWidth = 240;
constexpr int figureHeight = 360;

/// Draws the guest at mood 0 (glum) .. 3 (beaming) into the 240 x 360 frame at the current transform.
void drawGuest(cairo_t* cr, const GuestLook& look, int mood);
/// The owner behind the counter, 200 x 280, turned a little to the left.
void drawOwner(cairo_t* cr);
/// The backdrop colour of a mood, from cool (0) to warm (3).
Colour moodColour(int mood);
/// Head and shoulders of the guest in a w x h box at x, y (the book's portrait), on its mood backdrop.
void drawPortrait(cairo_t* cr, const GuestLook& look, int mood, double x, double y, double w, double h);
/// The guest's head on a disc of its coat colour, filling a square of side s at x, y.
void drawIcon(cairo_t* cr, const GuestLook& look, double x, double y, double s);
/// The owner's head on a disc, as drawIcon.
void drawOwnerIcon(cairo_t* cr, double x, double y, double s);

} // namespace art

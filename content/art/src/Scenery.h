// Backgrounds and story pictures: the night street behind the guests, the
// counter and pot, the title street, the menu paper, the story skies, the
// endings and the maker's splash.
#pragma once

#include "Studio.h"

#include <cairo.h>

namespace art {

/// "bg02_01": the street behind the guests, 640 x 1136.
void drawStallBack(cairo_t* cr);
/// "bg02_02": the counter with the pot's broth, transparent above the counter, 640 x 1136.
void drawCounter(cairo_t* cr);
/// "bg02_03": the pot's front wall and the counter's face, 640 x 248, drawn over the pot's foods.
void drawCounterFront(cairo_t* cr);
/// "bg01_01": the stall seen from the street at night, 640 x 1136.
void drawTitleBack(cairo_t* cr);
/// "bg03_01": the paper behind every menu, 640 x 1136.
void drawMenuBack(cairo_t* cr);
/// "bg04_01": the sky behind the story rolls, 640 x 1136 (the game dims it to half).
void drawStoryBack(cairo_t* cr);
/// "bg06_01": the dawn light laid over a story roll near its end, 640 x 1136, translucent.
void drawStoryOverlay(cairo_t* cr);
/// "endingNN": the picture of an ending, w x h; guest >= 0 for a guest's ending, -1 the main ending, -2 the owner's story.
void drawEnding(cairo_t* cr, const Studio& studio, int guest, double w, double h);
/// "splash_logobg": the maker's logo, 640 x 1136.
void drawSplash(cairo_t* cr, const Studio& studio);

} // namespace art

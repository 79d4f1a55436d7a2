// The five help pages, each a full screen of words and a small picture.
#pragma once

#include "Studio.h"

#include <cairo.h>

namespace art {

/// Help page 0..4, 640 x 1136; without `swipeHint` the line at its foot is left out.
void drawHelpPage(cairo_t* cr, const Studio& studio, int page, bool swipeHint);

} // namespace art

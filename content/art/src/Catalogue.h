// Every picture the game asks for: its path in the asset tree, its size and
// how it is drawn. Pictures with words go to the build language's folder.
#pragma once

#include "Studio.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string path; ///< relative to the asset root; ".jpg" pictures are written as JPEG
    int width, height;
    std::function<void(cairo_t*, const Studio&)> draw;
};

/// The whole set for the content's guests, foods, endings and language.
std::vector<Picture> catalogue(const Content& content);

} // namespace art

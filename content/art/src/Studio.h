// What a picture's drawing function is given: the content and the typeface,
// and the drawing of a word of the content's language.
#pragma once

#include "Content.h"
#include "Text.h"

#include <cairo.h>

#include <string>

namespace art {

struct Studio {
    const Content& content;
    const Typeface& typeface;
};

/// Draws the words of `key` as drawText does; when they cannot be drawn, throws
/// UndrawableText naming the key and the language.
void drawWord(cairo_t* cr, const Studio& studio, const std::string& key, double x, double y, const TextStyle& style);

} // namespace art

// What a picture's drawing function is given: the content and the typeface.
#pragma once

#include "Content.h"
#include "Text.h"

namespace art {

struct Studio {
    const Content& content;
    const Font& font;
};

} // namespace art

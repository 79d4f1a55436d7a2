// Breaking text into lines that fit a width.
//
// Newlines always break. Within a width, lines break where ICU's line break
// iterator allows for the text locale (TextLocale.h): between Latin words,
// between CJK characters except before closing punctuation and small kana
// or after opening brackets, between Thai words by its dictionary. A word
// wider than the width breaks between its characters (grapheme clusters).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Width of a UTF-8 string drawn on one line, in pixels.
using TextMeasure = std::function<float(const std::string& utf8)>;

/// The lines of `utf8`; `maxWidth` <= 0 breaks at newlines only. Spaces where a line wraps are dropped.
std::vector<std::string> breakLines(const std::string& utf8, float maxWidth, const TextMeasure& measure);

}  // namespace engine

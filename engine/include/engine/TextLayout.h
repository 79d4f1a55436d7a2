// Breaking text into lines that fit a width.
//
// Newlines always break. Within a width, Latin text breaks between words (a
// word wider than the width breaks between its characters) and CJK text
// between any two characters, except that closing punctuation and small kana
// stay with the character before them and opening brackets with the one after.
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

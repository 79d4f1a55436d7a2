// The locale all text is laid out and shaped for.
//
// The program sets it once at launch, before the first label, from its
// language: an ICU locale id such as "ja@lb=strict", "zh_TW", "ko@lw=keepall"
// or "th". Lines then break by that locale's rules (breakLines), and fonts
// opened afterwards shape for its main script and direction. Until it is set,
// text follows the rules every language shares, with the shaper's defaults.
#pragma once

#include <string>

namespace engine {

/// How a font shapes its text: the script HarfBuzz picks glyphs and positions for, and the direction.
struct TextScript {
    std::string code;           // ISO 15924 code ("Thai", "Hang", "Latn"); empty = the shaper's default
    bool rightToLeft = false;

    bool operator<(const TextScript& other) const;
};

/// Sets the locale of all text; "" returns to the shared rules. Besides ICU's keywords, "lw=keepall" keeps
/// words whole: lines break only at spaces and punctuation, as Korean is set.
void setTextLocale(const std::string& locale);
/// The locale set last, "" until then.
const std::string& textLocale();
/// The main script and direction of that locale.
const TextScript& textScript();

}  // namespace engine

/*
 * Keeps one text locale for the whole program, with the script and direction ICU derives from it.
 * Both are worked out once, when the locale is set, so the getters only hand out references into
 * one static state, whose contents change with the next set.
 */
#include "engine/TextLocale.h"

#include <unicode/uloc.h>
#include <unicode/uscript.h>

#include <tuple>

namespace engine {

namespace {

struct State {
    std::string locale;
    TextScript script;
};

State& state() {
    static State current;
    return current;
}

TextScript scriptOf(const std::string& locale) {
    TextScript script;
    if (locale.empty()) return script;
    UScriptCode codes[USCRIPT_CODE_LIMIT];
    UErrorCode status = U_ZERO_ERROR;
    // The scripts a locale writes in, the most particular first: Kana for Japanese, Hang for Korean.
    const int32_t count = uscript_getCode(locale.c_str(), codes, USCRIPT_CODE_LIMIT, &status);
    // If ICU knows no script, the code keeps its default; the direction below is still asked for.
    if (U_SUCCESS(status) && count > 0) script.code = uscript_getShortName(codes[0]);
    script.rightToLeft = uloc_isRightToLeft(locale.c_str());
    return script;
}

}  // namespace

bool TextScript::operator<(const TextScript& other) const {
    return std::tie(code, rightToLeft) < std::tie(other.code, other.rightToLeft);
}

void setTextLocale(const std::string& locale) {
    state() = {locale, scriptOf(locale)};
}

const std::string& textLocale() {
    return state().locale;
}

const TextScript& textScript() {
    return state().script;
}

}  // namespace engine

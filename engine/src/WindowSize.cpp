/*
 * Picks the size of a window: a stored "WIDTHxHEIGHT" text wins if it parses, otherwise the size
 * follows the design's aspect within the usable area. Either way both sides are clamped at the
 * end.
 */
#include "engine/WindowSize.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

/// A side of `text` from `at`: decimal digits up to `end` (npos: the end); nothing for anything
/// else or a side out of range.
std::optional<int> side(const std::string& text, size_t at, size_t end) {
    const std::string digits = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // Five digits at most keep std::stoi within int, so it cannot throw; signs and blanks are
    // refused too.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(digits);
    if (value < MIN_WINDOW_SIDE || value > MAX_WINDOW_SIDE) return std::nullopt;
    return value;
}

// std::clamp needs its upper bound not below the lower, so a room smaller than the minimum yields
// the minimum.
int clampSide(int value, int room) { return std::clamp(value, MIN_WINDOW_SIDE, std::max(MIN_WINDOW_SIDE, room)); }

}  // namespace

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const std::optional<int> width = side(text, 0, x);
    const std::optional<int> height = side(text, x + 1, std::string::npos);
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

std::string formatWindowSize(const WindowSize& size) {
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", size.width, size.height);
    return text;
}

WindowSize chooseWindowSize(const WindowSize& usable, const WindowSize& design, const std::string& stored) {
    if (const std::optional<WindowSize> kept = parseWindowSize(stored)) {
        return {clampSide(kept->width, usable.width), clampSide(kept->height, usable.height)};
    }
    const double aspect = double(design.width) / double(design.height);
    double height = usable.height * DEFAULT_HEIGHT_SHARE;
    // With aspect 2, a height of 600 would need a width of 1200; if 1000 is usable, the height
    // becomes 500 and the width 1000.
    if (height * aspect > usable.width) height = usable.width / aspect;
    return {clampSide(int(height * aspect), usable.width), clampSide(int(height), usable.height)};
}

}  // namespace engine

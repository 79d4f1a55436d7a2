// The size a desktop window opens at.
//
// The size the user left the window at is kept in the settings (key
// WINDOW_SIZE_SETTING, as "WxH" in screen points) and used again, clamped to
// the display; with nothing kept, the window is the largest of the design's
// aspect whose height is DEFAULT_HEIGHT_SHARE of the display's usable height.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct WindowSize {
    int width = 0;    // screen points
    int height = 0;

    bool operator==(const WindowSize& other) const { return width == other.width && height == other.height; }
};

/// The settings key of the size the user left the window at.
constexpr const char* WINDOW_SIZE_SETTING = "window_size";
/// The share of the usable height a window takes when no size is kept.
constexpr double DEFAULT_HEIGHT_SHARE = 0.85;
/// The sides a window size may have, in screen points.
constexpr int MIN_WINDOW_SIDE = 120;
constexpr int MAX_WINDOW_SIDE = 16384;

/// "WxH" (decimal, "x" between) with both sides in MIN_WINDOW_SIDE..MAX_WINDOW_SIDE; nothing otherwise.
std::optional<WindowSize> parseWindowSize(const std::string& text);
/// The text parseWindowSize reads back.
std::string formatWindowSize(const WindowSize& size);

/// The size to open at on a display whose usable area is `usable`, for a design of `design` (its
/// aspect): `stored` (parseWindowSize's text) clamped to the usable area when it parses; else the
/// largest size of the design's aspect at most DEFAULT_HEIGHT_SHARE of the usable height and no
/// wider than the usable width. Never below MIN_WINDOW_SIDE.
WindowSize chooseWindowSize(const WindowSize& usable, const WindowSize& design, const std::string& stored);

}  // namespace engine

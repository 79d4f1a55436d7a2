// Screenshots of the program read back: pixels at design points, compared
// with a tolerance.
#pragma once

#include "engine/Math.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The PNG as 32-bit RGBA, or null.
inline Picture loadPicture(const std::string& path) {
    Picture loaded(IMG_Load(path.c_str()));
    if (!loaded) return nullptr;
    return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// The pixel at a design point (y up) of a 640 x 1136 screenshot.
inline engine::Color4B pixelAt(const SDL_Surface& s, engine::Vec2 design) {
    const int x = static_cast<int>(design.x);
    const int y = s.h - 1 - static_cast<int>(design.y);
    const Uint8* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 4;
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

inline ::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected) {
    constexpr int TOLERANCE = 6;
    const int d[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b};
    for (int v : d)
        if (std::abs(v) > TOLERANCE)
            return ::testing::AssertionFailure() << "got " << int(actual.r) << "," << int(actual.g) << ","
                                                 << int(actual.b) << " expected " << int(expected.r) << ","
                                                 << int(expected.g) << "," << int(expected.b);
    return ::testing::AssertionSuccess();
}

// A headless frame to draw into: SDL's software renderer on a surface (640 x
// 1136 unless a test asks for another output size), the engine's render and
// font devices over it, installed as the Director's renderer; plus helpers
// to write test pictures and read drawn pixels.
#pragma once

#include "SdlFontDevice.h"
#include "SdlRenderDevice.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include "temp_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine_test {

inline std::string describe(const engine::Color4B& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

/// Whether every channel but alpha is within `tolerance`.
inline ::testing::AssertionResult colorNear(const engine::Color4B& actual, const engine::Color4B& expected,
                                            int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
}

/// How far two drawn frames are apart: the largest difference of one colour channel, and the
/// number of pixels that differ at all.
struct PixelDifference {
    int maxChannel = 0;
    size_t pixels = 0;
};

inline std::string describe(const PixelDifference& d) {
    return "max channel difference " + std::to_string(d.maxChannel) + " over " + std::to_string(d.pixels) +
           " pixel(s)";
}

/// Compares two frames of RGBA pixels of the same size (alpha left out); pixels whose channels
/// differ by `ignoredUpTo` or less are not counted.
inline PixelDifference compareFrames(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                     int ignoredUpTo = 0) {
    PixelDifference d;
    if (a.size() != b.size()) return PixelDifference{256, std::max(a.size(), b.size()) / 4};
    for (size_t p = 0; p + 3 < a.size(); p += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[p + c]) - int(b[p + c])));
        d.maxChannel = std::max(d.maxChannel, worst);
        if (worst > ignoredUpTo) ++d.pixels;
    }
    return d;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 1136;

    void SetUp() override { openOutput(DESIGN_WIDTH, DESIGN_HEIGHT); }

    void TearDown() override {
        engine::Director::destroyInstance();   // nodes and cached textures go before the devices
        closeOutput();
    }

    /// (Re)opens the output at a pixel size; the design size is letterboxed into it.
    void openOutput(int width, int height) {
        closeOutput();
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(sdl, DESIGN_WIDTH, DESIGN_HEIGHT);
        device = std::make_unique<engine::SdlRenderDevice>(sdl, surface->format->format);
        fonts = std::make_unique<engine::SdlFontDevice>();
        renderer = std::make_unique<engine::Renderer>(*device, *fonts);
        engine::Director::getInstance()->setRenderer(renderer.get());
    }

    void closeOutput() {
        if (engine::Director* director = engine::Director::peekInstance()) director->setRenderer(nullptr);
        renderer.reset();
        fonts.reset();
        device.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        sdl = nullptr;
        surface = nullptr;
    }

    /// A running scene to add nodes to (owned by the director).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        return scene;
    }

    /// Draws the running scene as one frame over the director's clear colour (black).
    void drawFrame() {
        engine::Director::getInstance()->drawScene();
        SDL_RenderFlush(sdl);
    }

    /// The whole output as drawn so far, RGBA row by row from the top.
    std::vector<uint8_t> outputPixels() const {
        std::vector<uint8_t> pixels(size_t(surface->w) * size_t(surface->h) * 4);
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            std::copy(row, row + surface->w * 4, pixels.begin() + ptrdiff_t(y) * surface->w * 4);
        }
        return pixels;
    }

    /// The output pixel under design point (x, y), y up (no letterbox: the default output).
    engine::Color4B pixelAt(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        const uint8_t* p = row + x * 4;
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }

    /// Writes a width x height PNG into the temp directory, pixel (x, y) (y down) coloured by `paint`.
    std::string writePng(const std::string& name, int width, int height,
                         const std::function<engine::Color4B(int x, int y)>& paint) {
        return savePicture(name, width, height, paint, SDL_PIXELFORMAT_RGBA32);
    }

    /// The same as an RGB PNG, without an alpha channel (the paint's alpha is dropped).
    std::string writeOpaquePng(const std::string& name, int width, int height,
                               const std::function<engine::Color4B(int x, int y)>& paint) {
        return savePicture(name, width, height, paint, SDL_PIXELFORMAT_RGB24);
    }

    TempDir temp;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::SdlRenderDevice> device;
    std::unique_ptr<engine::SdlFontDevice> fonts;
    std::unique_ptr<engine::Renderer> renderer;

private:
    std::string savePicture(const std::string& name, int width, int height,
                            const std::function<engine::Color4B(int x, int y)>& paint, uint32_t format) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                engine::Color4B c = paint(x, y);
                uint8_t* p = static_cast<uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        SDL_Surface* saved = format == SDL_PIXELFORMAT_RGBA32 ? picture : SDL_ConvertSurfaceFormat(picture, format, 0);
        std::string path = temp.file(name);
        EXPECT_EQ(IMG_SavePNG(saved, path.c_str()), 0) << IMG_GetError();
        if (saved != picture) SDL_FreeSurface(saved);
        SDL_FreeSurface(picture);
        return path;
    }
};

}  // namespace engine_test

// A render device that records what the renderer hands it, for tests of the
// renderer's paths without pixels; and a font device that opens nothing.
#pragma once

#include "engine/FontDevice.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine_test {

class RecordingDevice final : public engine::RenderDevice {
public:
    class FakeTexture final : public engine::Texture {
    public:
        FakeTexture(int w, int h) : Texture(w, h) {}
    };
    struct SpriteCall {
        engine::Rect source;
        engine::Vec2 center;
        engine::Size size;
        float degrees;
        bool flipX, flipY;
        engine::Color4B color;
    };

    std::unique_ptr<engine::DecodedPicture> decode(const uint8_t*, size_t, const std::string&) override { return {}; }
    engine::RefPtr<engine::Texture> createTexture(const engine::DecodedPicture&, const std::string&) override {
        return {};
    }
    engine::RefPtr<engine::Texture> createTexture(const engine::Image&) override { return {}; }
    engine::RefPtr<engine::Texture> createTargetTexture(int, int) override { return {}; }
    void setTarget(engine::Texture* t) override {
        target = t;
        clipKnown = false;   // what a backend keeps of the clip across targets is its own business
    }
    void setClip(const engine::Rect* c) override {
        clip = c ? std::optional<engine::Rect>(*c) : std::nullopt;
        clipKnown = true;
    }
    void clear(const engine::Color4B&) override {}
    void drawSprite(const engine::Texture&, const engine::Rect& source, const engine::Vec2& center,
                    const engine::Size& size, float degrees, bool flipX, bool flipY,
                    const engine::Color4B& color) override {
        sprites.push_back({source, center, size, degrees, flipX, flipY, color});
        drawClips.push_back(clip);
    }
    void drawTriangles(const engine::Texture*, const engine::Vertex* v, size_t n, const int* indices,
                       size_t indexCount) override {
        vertices.assign(v, v + n);
        this->indices.assign(indices, indices + indexCount);
        drawClips.push_back(clip);
    }
    bool saveScreenshot(const std::string&) override { return false; }

    std::vector<SpriteCall> sprites;
    std::vector<engine::Vertex> vertices;         // of the last drawTriangles
    std::vector<int> indices;
    engine::Texture* target = nullptr;            // the current target (nullptr: the screen)
    std::optional<engine::Rect> clip;             // the clip last set (nullopt: not cut)
    bool clipKnown = true;                        // a clip was set since the last target change
    std::vector<std::optional<engine::Rect>> drawClips;   // the clip in force at each draw, in order
};

class NoFonts final : public engine::FontDevice {
public:
    engine::RefPtr<engine::Font> openFont(const std::string&, float, const engine::TextScript&) override {
        return {};
    }
    engine::Image renderText(const engine::Font&, const std::vector<engine::TextRun>&, const engine::TextStyle&, int,
                             int) override {
        return {};
    }
};

}  // namespace engine_test

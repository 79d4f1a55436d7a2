/*
 * Opens fonts through SDL_ttf and draws runs of text into RGBA images on the CPU. A font is looked
 * up by path, rounded size and script; on a miss its file is loaded, unless another font already
 * did so, and a face is opened on those shared bytes. Drawing renders each run to a glyph surface,
 * first outlined if the style asks for it, then plain, and blends the surfaces into the image.
 */
#include "SdlFontDevice.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Face 0 of a font file in memory (collections included), read from bytes that outlive the handle, shaping
/// for `script`.
TTF_Font* openFace(const std::vector<unsigned char>& bytes, int pixelSize, const TextScript& script) {
    // SDL_RWFromConstMem does not copy the bytes, and the 1 hands the stream to SDL_ttf, which
    // closes it with the font or when opening fails.
    TTF_Font* font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, pixelSize, 0);
    if (!font) return nullptr;
    if (!script.code.empty() && TTF_SetFontScriptName(font, script.code.c_str()) != 0) {
        logWarning("cannot shape for the script %s: %s", script.code.c_str(), TTF_GetError());
    }
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

class SdlFont final : public Font {
public:
    SdlFont(std::shared_ptr<const std::vector<unsigned char>> bytes_, int size_, TextScript script_, TTF_Font* plain_)
        : bytes(std::move(bytes_)), size(size_), script(std::move(script_)), plain(plain_) {}
    ~SdlFont() override {
        // The handles are closed in the destructor body, before the members go, so the bytes they
        // read from are still there.
        for (auto& entry : outlined) TTF_CloseFont(entry.second);
        TTF_CloseFont(plain);
    }

    float getLineSkip() const override { return float(TTF_FontLineSkip(plain)); }
    float getHeight() const override { return float(TTF_FontHeight(plain)); }
    // Measured with the plain handle, so an outline adds nothing to the width; empty text and a
    // failed measurement both give 0.
    float measure(const std::string& utf8) const override {
        int w = 0, h = 0;
        if (utf8.empty() || TTF_SizeUTF8(plain, utf8.c_str(), &w, &h) != 0) return 0;
        return float(w);
    }

    TTF_Font* plainHandle() const { return plain; }
    /// The handle drawing outlines of `width` pixels, opened on first use; nullptr when that fails.
    TTF_Font* outlinedHandle(int width) const {
        // An outline is a setting of the handle, so each width gets its own and the plain one
        // keeps measuring without it. A failed open is not stored, so the next call tries again.
        auto found = outlined.find(width);
        if (found != outlined.end()) return found->second;
        TTF_Font* handle = openFace(*bytes, size, script);
        if (!handle) {
            logWarning("cannot open an outlined font: %s", TTF_GetError());
            return nullptr;
        }
        TTF_SetFontOutline(handle, width);
        outlined.emplace(width, handle);
        return handle;
    }

private:
    std::shared_ptr<const std::vector<unsigned char>> bytes;   // the file the handles read from
    int size;
    TextScript script;
    TTF_Font* plain;
    mutable std::map<int, TTF_Font*> outlined;   // by outline width
};

/// Draws an ARGB8888 glyph surface over the RGBA image at (x, y), straight alpha, scaled by `alpha`/255.
void composite(Image& image, SDL_Surface* glyphs, int x, int y, uint8_t alpha) {
    for (int row = 0; row < glyphs->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= image.height) continue;
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                            row * glyphs->pitch);
        for (int col = 0; col < glyphs->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= image.width) continue;
            uint32_t p = src[col];
            float sa = float(p >> 24) * alpha / (255.0f * 255.0f);
            if (sa <= 0) continue;
            uint8_t* d = &image.pixels[(size_t(ty) * image.width + tx) * 4];
            float da = d[3] / 255.0f;
            // Source over destination with straight alpha, hence the division by outA, which is
            // above zero because sa is. White at sa 0.5 over opaque black gives outA 1 and 127.5,
            // stored as 128; over an empty pixel the glyph's colour stays as it is.
            float outA = sa + da * (1 - sa);
            float rgb[3] = {float((p >> 16) & 255), float((p >> 8) & 255), float(p & 255)};
            for (int c = 0; c < 3; ++c) d[c] = uint8_t(std::lround((rgb[c] * sa + d[c] * da * (1 - sa)) / outA));
            d[3] = uint8_t(std::lround(outA * 255));
        }
    }
}

/// Renders one line in the colour's rgb as ARGB8888 (the alpha is applied while compositing).
SDL_Surface* renderLine(TTF_Font* font, const std::string& text, const Color4B& color) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        glyphs = converted;
    }
    return glyphs;
}

}  // namespace

SdlFontDevice::SdlFontDevice() {
    initialised = TTF_Init() == 0;
    if (!initialised) logWarning("cannot initialise SDL_ttf: %s", TTF_GetError());
}

SdlFontDevice::~SdlFontDevice() {
    // The cached fonts are released first, because closing their handles needs SDL_ttf still
    // running.
    fonts.clear();
    if (initialised) TTF_Quit();
}

RefPtr<Font> SdlFontDevice::openFont(const std::string& fullPath, float pixelSize, const TextScript& script) {
    // Rounded and kept at 1 or more: 23.5 is opened and cached as 24, 0.2 as 1.
    int size = std::max(1, int(std::lround(pixelSize)));
    auto key = std::make_tuple(fullPath, size, script);
    auto cached = fonts.find(key);
    if (cached != fonts.end()) return cached->second;
    if (!initialised) {
        logWarning("cannot open font %s: SDL_ttf is not initialised", fullPath.c_str());
        return {};
    }
    // The lookup inserts an empty slot for a new path, which is why a failed read erases it again.
    // Other sizes and scripts of the same file share these bytes.
    Bytes& bytes = files[fullPath];
    if (!bytes) {
        auto data = std::make_shared<std::vector<unsigned char>>(FileUtils::getInstance()->getDataFromFile(fullPath));
        if (data->empty()) {
            files.erase(fullPath);
            logWarning("cannot open font %s: the file is missing or empty", fullPath.c_str());
            return {};
        }
        bytes = data;
    }
    TTF_Font* plain = openFace(*bytes, size, script);
    if (!plain) {
        logWarning("cannot open font %s: %s", fullPath.c_str(), TTF_GetError());
        return {};
    }
    RefPtr<Font> font(new SdlFont(bytes, size, script, plain));
    font->release();   // the RefPtr holds the only reference
    fonts.emplace(key, font);
    return font;
}

Image SdlFontDevice::renderText(const Font& font, const std::vector<TextRun>& runs, const TextStyle& style,
                                int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height) * 4, 0);
    // The font must be an SdlFont, as the cast is unchecked.
    const auto& sdlFont = static_cast<const SdlFont&>(font);
    TTF_Font* outline = style.outlineWidth > 0 ? sdlFont.outlinedHandle(style.outlineWidth) : nullptr;
    for (const TextRun& run : runs) {
        if (run.text.empty()) continue;
        int x = int(std::lround(run.topLeft.x)), y = int(std::lround(run.topLeft.y));
        if (outline) {
            SDL_Surface* glyphs = renderLine(outline, run.text, style.outline);
            // The outlined surface is larger by the outline width on each side, so it starts that
            // much further up and left: with width 2 and x 10 it goes to 8. The fill drawn next
            // then lands in its middle.
            if (glyphs) composite(image, glyphs, x - style.outlineWidth, y - style.outlineWidth, style.outline.a);
            SDL_FreeSurface(glyphs);
        }
        SDL_Surface* glyphs = renderLine(sdlFont.plainHandle(), run.text, style.fill);
        if (!glyphs) {
            logWarning("cannot render text \"%s\": %s", run.text.c_str(), TTF_GetError());
            continue;
        }
        composite(image, glyphs, x, y, style.fill.a);
        SDL_FreeSurface(glyphs);
    }
    return image;
}

}  // namespace engine

#include "SdlRenderDevice.h"

#include "engine/Log.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A texture that owns its SDL_Texture; `opaque` when its picture has no alpha channel.
/// `fadedCopies` (the device's, or null) holds faded copies of pictures that never change.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, bool opaque, const Rect& stored, SdlFadedCopies* copies)
        : Texture(w, h, opaque, stored), handle(t), fadedCopies(copies) {}
    ~SdlTexture() override {
        if (fadedCopies) fadedCopies->forget(handle);
        SDL_DestroyTexture(handle);
    }
    SDL_Texture* handle;
    SdlFadedCopies* fadedCopies;
};

/// A decoded picture: the surface IMG_Load_RW made, owned.
class SdlPicture final : public DecodedPicture {
public:
    explicit SdlPicture(SDL_Surface* s) : surface(s) {}
    ~SdlPicture() override { SDL_FreeSurface(surface); }
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;
    SDL_Surface* surface;
};

const SdlTexture& asSdl(const Texture& texture) {
    return static_cast<const SdlTexture&>(texture);
}

SDL_Texture* handleOf(const Texture& texture) {
    return asSdl(texture).handle;
}

/// The smallest rectangle holding every pixel of `picture` that is not fully transparent; the
/// whole picture when it has no 32-bit alpha channel to read or no such pixel at all.
SDL_Rect visibleBand(SDL_Surface* picture) {
    const SDL_Rect whole{0, 0, picture->w, picture->h};
    const SDL_PixelFormat* format = picture->format;
    if (format->BytesPerPixel != 4 || format->Amask == 0 || SDL_MUSTLOCK(picture)) return whole;
    auto visible = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(picture->pixels) + ptrdiff_t(y) * picture->pitch;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + ptrdiff_t(x) * 4, 4);
        return (pixel & format->Amask) != 0;
    };
    auto rowVisible = [&](int y) {
        for (int x = 0; x < picture->w; ++x) {
            if (visible(x, y)) return true;
        }
        return false;
    };
    int top = 0, bottom = picture->h;
    while (top < bottom && !rowVisible(top)) ++top;
    if (top == bottom) return whole;   // nothing to see: kept as it is
    while (!rowVisible(bottom - 1)) --bottom;
    int left = picture->w, right = 0;
    for (int y = top; y < bottom; ++y) {
        int x = 0;
        while (x < left && !visible(x, y)) ++x;
        left = std::min(left, x);
        x = picture->w;
        while (x > right && !visible(x - 1, y)) --x;
        right = std::max(right, x);
    }
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool supports(const SDL_RendererInfo& info, Uint32 format) {
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == format) return true;
    }
    return false;
}

/// The format of the surface the software renderer draws into: `given`, else its window's.
Uint32 softwareTargetFormat(SDL_Renderer* renderer, Uint32 given) {
    if (given != SDL_PIXELFORMAT_UNKNOWN) return given;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface ? surface->format->format : Uint32(SDL_PIXELFORMAT_UNKNOWN);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* r, uint32_t targetFormat) : renderer(r) {
    // SDL shares one pixel-format object per format among all surfaces, behind a spin lock that
    // ThreadSanitizer cannot see. Made here, before any worker decodes, the formats decoded
    // pictures use are older than the workers, whichever of them decodes first.
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24}) {
        if (SDL_PixelFormat* held = SDL_AllocFormat(format)) decodedFormats.push_back(held);
    }
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software) return;
    fadedCopies = std::make_unique<SdlFadedCopies>(renderer);
    // Opaque pictures in the target's own layout are blitted as a plain copy.
    // Pictures with alpha keep SDL's layout (straight RGBA as decoded): in the
    // target's layout SDL blends them with another blender that rounds edge
    // pixels differently, for a few percent of speed.
    const Uint32 target = softwareTargetFormat(renderer, targetFormat);
    if (target == SDL_PIXELFORMAT_UNKNOWN) return;   // a windowless renderer whose target was not named
    if (!supports(info, target)) {
        logWarning("SdlRenderDevice: cannot draw into %s directly; opaque pictures keep SDL's layout",
                   SDL_GetPixelFormatName(target));
        return;
    }
    opaqueFormat = target;
}

SdlRenderDevice::~SdlRenderDevice() {
    for (SDL_PixelFormat* format : decodedFormats) SDL_FreeFormat(format);
}

void SdlRenderDevice::present() {
    SDL_RenderPresent(renderer);
}

SDL_Texture* SdlRenderDevice::sdlTextureOf(const Texture& texture) {
    return handleOf(texture);
}

size_t SdlRenderDevice::fadedCopyCount() const { return fadedCopies ? fadedCopies->copyCount() : 0; }

RefPtr<Texture> SdlRenderDevice::adopt(SDL_Texture* texture, const char* what, bool opaque, bool fixed,
                                       const SDL_Rect* band, int pictureWidth, int pictureHeight) {
    if (!texture) {
        logWarning("cannot create a texture for %s: %s", what, SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    Rect stored(0, 0, float(w), float(h));
    if (band) {
        stored = Rect(float(band->x), float(band->y), float(band->w), float(band->h));
        w = pictureWidth;
        h = pictureHeight;
    }
    RefPtr<Texture> result(new SdlTexture(texture, w, h, opaque, stored, fixed ? fadedCopies.get() : nullptr));
    result->release();   // the RefPtr holds the only reference
    return result;
}

RefPtr<Texture> SdlRenderDevice::fromPicture(SDL_Surface* picture, const char* name) {
    // A colour key is transparency too: SDL turns it into alpha.
    const bool opaque = picture->format->Amask == 0 && !SDL_HasColorKey(picture);
    SDL_Surface* converted = nullptr;
    if (opaque && opaqueFormat != SDL_PIXELFORMAT_UNKNOWN && picture->format->format != opaqueFormat) {
        converted = SDL_ConvertSurfaceFormat(picture, opaqueFormat, 0);
        if (!converted)
            logWarning("cannot convert image %s for drawing (%s); it is drawn as decoded", name, SDL_GetError());
    }
    if (!opaque) {
        // Fully transparent borders draw nothing: only the band inside them is stored.
        const SDL_Rect band = visibleBand(picture);
        if (band.w < picture->w || band.h < picture->h) {
            SDL_Surface* inside = SDL_CreateRGBSurfaceWithFormatFrom(
                static_cast<uint8_t*>(picture->pixels) + ptrdiff_t(band.y) * picture->pitch + ptrdiff_t(band.x) * 4,
                band.w, band.h, 32, picture->pitch, picture->format->format);
            if (inside) {
                SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, inside);
                SDL_FreeSurface(inside);
                return adopt(texture, name, false, true, &band, picture->w, picture->h);
            }
            logWarning("image %s is stored whole: %s", name, SDL_GetError());
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, converted ? converted : picture);
    SDL_FreeSurface(converted);
    return adopt(texture, name, opaque, true);
}

std::unique_ptr<DecodedPicture> SdlRenderDevice::decode(const uint8_t* data, size_t size, const std::string& name) {
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(data, int(size)), 1);
    if (!picture) {
        logWarning("cannot decode image %s: %s", name.c_str(), IMG_GetError());
        return {};
    }
    return std::make_unique<SdlPicture>(picture);
}

RefPtr<Texture> SdlRenderDevice::createTexture(const DecodedPicture& picture, const std::string& name) {
    return fromPicture(static_cast<const SdlPicture&>(picture).surface, name.c_str());
}

RefPtr<Texture> SdlRenderDevice::createTexture(const Image& image) {
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) {
        logWarning("cannot create a texture from a %d x %d image", image.width, image.height);
        return {};
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    if (texture && SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return adopt(texture, "pixels", false, true);
}

RefPtr<Texture> SdlRenderDevice::createTargetTexture(int width, int height) {
    return adopt(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                 "a render target", false, false);
}

void SdlRenderDevice::setTarget(Texture* t) {
    target = t;
    SDL_SetRenderTarget(renderer, t ? handleOf(*t) : nullptr);
}

void SdlRenderDevice::setClip(const Rect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Edges rounded to whole pixels, y flipped: the rectangle's top is its larger y.
    const float height = targetHeight();
    const int left = int(std::lround(clip->getMinX())), right = int(std::lround(clip->getMaxX()));
    const int top = int(std::lround(height - clip->getMaxY())), bottom = int(std::lround(height - clip->getMinY()));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer, &rect);
}

void SdlRenderDevice::clear(const Color4B& c) {
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

float SdlRenderDevice::targetHeight() const {
    if (target) return float(target->getPixelsHigh());
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &w, &h);
    if (h == 0) SDL_GetRendererOutputSize(renderer, &w, &h);
    return float(h);
}

void SdlRenderDevice::drawSprite(const Texture& texture, const Rect& source, const Vec2& center,
                                 const Size& size, float degrees, bool flipX, bool flipY,
                                 const Color4B& color) {
    const SdlTexture& drawn = asSdl(texture);
    SDL_Texture* handle = drawn.handle;
    uint8_t alpha = color.a;
    // A picture faded, untinted, is drawn from a copy with the opacity in its alpha once that pays.
    if (drawn.fadedCopies && !drawn.isOpaque() && alpha < 255 && color.r == 255 && color.g == 255 && color.b == 255) {
        if (SDL_Texture* faded = drawn.fadedCopies->find(handle, alpha)) {
            handle = faded;
            alpha = 255;
        }
    }
    // An opaque picture copied as it is needs no blending; the software
    // renderer has no fast blender for pictures without alpha. The mode is set
    // on every draw: the same texture may be drawn faded later in the frame.
    const bool copy = drawn.isOpaque() && color == Color4B::WHITE;
    SDL_SetTextureBlendMode(handle, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(handle, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(handle, alpha);
    SDL_Rect src{int(std::lround(source.origin.x)), int(std::lround(source.origin.y)),
                 int(std::lround(source.size.width)), int(std::lround(source.size.height))};
    SDL_FRect dst{center.x - size.width / 2, targetHeight() - center.y - size.height / 2, size.width,
                  size.height};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, handle, &src, &dst, degrees, nullptr, SDL_RendererFlip(flip));
}

void SdlRenderDevice::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                                    const int* indices, size_t indexCount) {
    float height = targetHeight();
    if (texture) SDL_SetTextureBlendMode(handleOf(*texture), SDL_BLENDMODE_BLEND);   // drawSprite may have unset it
    auto convert = [height](const Vertex& v) {
        // SDL refuses uvs outside 0..1; rounding may step just past the edge.
        return SDL_Vertex{{v.position.x, height - v.position.y},
                          {v.color.r, v.color.g, v.color.b, v.color.a},
                          {clampf(v.uv.x, 0, 1), clampf(v.uv.y, 0, 1)}};
    };
    if (texture && software) {
        // The software renderer redraws two textured triangles that share an
        // edge as one rectangle copy, and gets the picture wrong when it is
        // turned by 90 degrees. Triangles sharing no vertex index are drawn as they are.
        converted.clear();
        for (size_t i = 0; i < indexCount; ++i) {
            if (indices[i] >= 0 && size_t(indices[i]) < vertexCount) converted.push_back(convert(vertices[indices[i]]));
        }
        converted.resize(converted.size() - converted.size() % 3);
        SDL_RenderGeometry(renderer, handleOf(*texture), converted.data(), int(converted.size()), nullptr, 0);
        return;
    }
    converted.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) converted[i] = convert(vertices[i]);
    if (!texture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, texture ? handleOf(*texture) : nullptr, converted.data(), int(vertexCount),
                       indices, int(indexCount));
}

bool SdlRenderDevice::saveScreenshot(const std::string& path) {
    // Read the whole output without the logical scaling, then keep the
    // letterboxed design area; the logical size is restored afterwards.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_Rect area{0, 0, 0, 0};
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetViewport(renderer, &area);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_Surface* full = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = full && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, full->pixels, full->pitch) == 0;
    if (logicalW > 0) SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    if (ok) {
        int x0 = std::clamp(int(std::lround(area.x * scaleX)), 0, outW);
        int y0 = std::clamp(int(std::lround(area.y * scaleY)), 0, outH);
        int x1 = std::clamp(int(std::lround((area.x + area.w) * scaleX)), x0, outW);
        int y1 = std::clamp(int(std::lround((area.y + area.h) * scaleY)), y0, outH);
        auto* pixels = static_cast<uint8_t*>(full->pixels);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) pixels[y * full->pitch + x * 4 + 3] = 255;   // screenshots are opaque
        }
        SDL_Surface* crop = SDL_CreateRGBSurfaceWithFormatFrom(pixels + y0 * full->pitch + x0 * 4, x1 - x0, y1 - y0,
                                                               32, full->pitch, SDL_PIXELFORMAT_RGBA32);
        ok = crop && IMG_SavePNG(crop, path.c_str()) == 0;
        SDL_FreeSurface(crop);
    }
    if (!ok) logError("cannot save screenshot %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(full);
    return ok;
}

}  // namespace engine

// The render device over an SDL_Renderer.
//
// The app creates the window and the SDL_Renderer, sets its logical size to
// the design size (SDL_RenderSetLogicalSize), then constructs this device,
// a Renderer over it, and hands the Renderer to the Director. After each
// Director::mainLoop (and any screenshot) it calls present().
//
// A picture without an alpha channel drawn at full opacity and untinted is
// copied instead of blended (SDL's software renderer has no fast blender for
// such pictures); on that renderer these pictures are also converted at load
// to the pixel layout of the surface it draws into, so the copy is plain.
// There, too, a picture drawn faded the same way again and again is drawn
// from a copy with the opacity baked in (SdlFadedCopies.h).
//
// Pictures with an alpha channel are stored without their fully transparent
// borders (Texture::getStoredRect); the renderer maps what it draws into the
// stored band.
#pragma once

#include "SdlFadedCopies.h"

#include "engine/RenderDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_PixelFormat;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderDevice final : public RenderDevice {
public:
    /// `renderer` is not owned; it must outlive this device and every texture made by it.
    /// `targetFormat`: the SDL pixel format of the surface a windowless software renderer
    /// (SDL_CreateSoftwareRenderer) draws into; 0 = its window's surface (SDL's own choice without one).
    explicit SdlRenderDevice(SDL_Renderer* renderer, uint32_t targetFormat = 0);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    /// Shows the frame drawn since the last present.
    void present();
    SDL_Renderer* getSdlRenderer() const { return renderer; }
    /// The SDL texture behind a texture made by this device (owned by that texture).
    static SDL_Texture* sdlTextureOf(const Texture& texture);
    /// Faded copies held now (see SdlFadedCopies.h); 0 off the software renderer.
    size_t fadedCopyCount() const;

    using RenderDevice::createTexture;
    std::unique_ptr<DecodedPicture> decode(const uint8_t* data, size_t size, const std::string& name) override;
    RefPtr<Texture> createTexture(const DecodedPicture& picture, const std::string& name) override;
    RefPtr<Texture> createTexture(const Image& image) override;
    RefPtr<Texture> createTargetTexture(int width, int height) override;
    void setTarget(Texture* target) override;
    void setClip(const Rect* clip) override;
    void clear(const Color4B& color) override;
    void drawSprite(const Texture& texture, const Rect& source, const Vec2& center, const Size& size,
                    float degrees, bool flipX, bool flipY, const Color4B& color) override;
    void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                       const int* indices, size_t indexCount) override;
    bool saveScreenshot(const std::string& path) override;

private:
    /// Height of the current target in design units, for flipping y.
    float targetHeight() const;
    /// A texture with the picture's pixels in the layout chosen for it, without fully transparent
    /// borders (the texture's stored part); `picture` stays the caller's.
    RefPtr<Texture> fromPicture(SDL_Surface* picture, const char* name);
    /// `fixed`: its pixels never change after this (not a render target). With a `band`, `texture`
    /// holds that part of a picture of pictureWidth x pictureHeight pixels, the rest transparent.
    RefPtr<Texture> adopt(SDL_Texture* texture, const char* what, bool opaque, bool fixed,
                          const SDL_Rect* band = nullptr, int pictureWidth = 0, int pictureHeight = 0);

    SDL_Renderer* renderer;              // not owned
    bool software = false;               // SDL's software renderer (see drawTriangles)
    uint32_t opaqueFormat = 0;           // texture format for pictures without alpha (0 = SDL's choice)
    Texture* target = nullptr;           // current render target (nullptr = screen), kept alive by the Renderer's caller
    std::unique_ptr<SdlFadedCopies> fadedCopies;   // software renderer only; outlives every texture made here
    std::vector<SDL_Vertex> converted;   // scratch for drawTriangles
    std::vector<SDL_PixelFormat*> decodedFormats;   // held for the device's life (see the constructor)
};

}  // namespace engine

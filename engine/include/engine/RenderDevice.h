// The seam between the renderer and a graphics backend.
//
// Positions arrive in design space (y up, origin bottom left) or, while a
// render target is set, in that target's pixels with the same orientation;
// the device flips them into its own convention. Colours are straight alpha.
#pragma once

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture;

/// One corner of a triangle: position, colour (already modulated), uv in 0..1 from the texture's top left.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

/// Pixels decoded from a PNG or JPEG file, not yet a texture (the device's own type behind it).
class DecodedPicture {
public:
    virtual ~DecodedPicture() = default;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The pixels of encoded PNG or JPEG bytes; nullptr (one log line naming `name`) when undecodable.
    /// Safe from any thread, also while the main thread draws.
    virtual std::unique_ptr<DecodedPicture> decode(const uint8_t* data, size_t size, const std::string& name) = 0;
    /// A texture of a picture this device decoded (main thread); nullptr (logged) when it cannot be made.
    virtual RefPtr<Texture> createTexture(const DecodedPicture& picture, const std::string& name) = 0;
    /// decode, then createTexture (main thread).
    RefPtr<Texture> createTexture(const uint8_t* data, size_t size, const std::string& name);
    /// A texture holding the image's pixels; nullptr (logged) when it cannot be made.
    virtual RefPtr<Texture> createTexture(const Image& image) = 0;
    /// A texture the device can draw into, width x height pixels.
    virtual RefPtr<Texture> createTargetTexture(int width, int height) = 0;

    /// Later drawing goes into `target` (nullptr = the screen); its clip is then unspecified until setClip.
    virtual void setTarget(Texture* target) = 0;
    /// Later drawing into the current target is cut to `clip` (positions as for drawing); nullptr: not cut.
    virtual void setClip(const Rect* clip) = 0;
    /// Fills the whole current target with the colour, whatever the clip.
    virtual void clear(const Color4B& color) = 0;
    /// Copies `source` (texture pixels) to a rectangle of `size` centred at `center`,
    /// turned clockwise by `degrees`, mirrored by the flips, modulated by `color`.
    virtual void drawSprite(const Texture& texture, const Rect& source, const Vec2& center,
                            const Size& size, float degrees, bool flipX, bool flipY,
                            const Color4B& color) = 0;
    /// Indexed triangles, textured when `texture` is not null, blended with straight alpha.
    virtual void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                               const int* indices, size_t indexCount) = 0;
    /// Writes what the screen shows now (drawn, not yet presented) to a PNG file; false (logged) on failure.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine

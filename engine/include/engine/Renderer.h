// The drawing API the nodes call while the tree is visited (no backend types).
//
// Coordinates are design space: y up, origin bottom left, 640 x 1136. While a
// render target is pushed they are that target's pixels, same orientation.
// Colours are straight alpha; a node passes its displayed colour and opacity
// as one Color4B, which the renderer multiplies into what it draws.
#pragma once

#include "engine/FontDevice.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RenderDevice.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Texture;

class Renderer {
public:
    /// Both devices must outlive the renderer and every texture and font made through it.
    Renderer(RenderDevice& device, FontDevice& fonts);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- Frame ----------------------------------------------------------
    /// Starts a frame on the screen, filled with `clearColor`.
    void beginFrame(const Color4B& clearColor);
    /// Ends the frame; targets left pushed are popped (logged). Presenting is the app's job.
    void endFrame();
    /// Saves the screen as drawn so far this frame to a PNG file; false (logged) on failure.
    bool saveScreenshot(const std::string& path);

    // --- Drawing --------------------------------------------------------
    /// Draws `source` (picture pixels, top left origin) over the local rectangle (0,0)-(size)
    /// placed by `transform`, modulated by `color`, mirrored inside the rectangle by the flips.
    /// Unskewed transforms become one sprite copy, skewed ones two textured triangles; of a
    /// picture stored in part only that part is drawn, over its share of the rectangle.
    void drawQuad(const Texture& texture, const Rect& source, const AffineTransform& transform,
                  const Size& size, const Color4B& color, bool flipX = false, bool flipY = false);
    /// Indexed triangles in world positions; colours are final; `texture` may be null; uvs span
    /// the whole picture (cut to its stored part).
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices);
    /// A solid local rectangle placed by `transform`.
    void fillRect(const AffineTransform& transform, const Rect& rect, const Color4B& color);

    // --- Clipping -------------------------------------------------------
    /// Later drawing into the current target is cut to `rect` (that target's units), within the
    /// clip already in force there; nothing is drawn while the two do not meet.
    void pushClip(const Rect& rect);
    /// Ends the innermost clip of the current target; the one before holds again.
    void popClip();
    /// The clip in force in the current target; nullptr while drawing there is not cut.
    const Rect* getClip() const;

    // --- Render targets -------------------------------------------------
    /// `current` when it is a texture of width x height pixels, else a new one to render into;
    /// nullptr (logged) when it cannot be made.
    RefPtr<Texture> fitTargetTexture(const RefPtr<Texture>& current, int width, int height);
    /// Later drawing goes into `target` (kept alive by the caller), cleared to `clearColor` first,
    /// not cut by the clips of the targets below.
    void pushRenderTarget(Texture& target, const Color4B& clearColor);
    /// Ends the innermost target (with any clip left in it, logged) and returns it; drawing goes
    /// back to the one before (or the screen), cut by its clip again.
    Texture* popRenderTarget();
    size_t getRenderTargetDepth() const { return targets.size(); }

    // --- Resources ------------------------------------------------------
    /// The pixels of encoded PNG or JPEG bytes, for createTexture later; nullptr (logged) when
    /// undecodable. Safe from any thread while the renderer exists.
    std::unique_ptr<DecodedPicture> decode(const std::vector<uint8_t>& encoded, const std::string& name);
    /// A texture of a picture `decode` made (main thread); nullptr (logged) when it cannot be made.
    RefPtr<Texture> createTexture(const DecodedPicture& picture, const std::string& name);
    /// A font at a pixel size; nullptr (logged) when the file cannot be read.
    RefPtr<Font> openFont(const std::string& fullPath, float pixelSize);
    /// A texture of width x height pixels with the text runs drawn; nullptr when empty or failed.
    RefPtr<Texture> renderText(const Font& font, const std::vector<TextRun>& runs,
                               const TextStyle& style, int width, int height);

private:
    /// A pushed render target and where its clips start in `clips`.
    struct PushedTarget {
        Texture* texture;   // kept alive by the caller
        size_t firstClip;
    };

    /// drawQuad with `src` in the stored pixels of the texture.
    void drawStoredQuad(const Texture& texture, const Rect& src, const AffineTransform& transform, const Size& size,
                        const Color4B& color, bool flipX, bool flipY);
    /// Where the current target's clips start in `clips`.
    size_t firstClipOfTarget() const { return targets.empty() ? 0 : targets.back().firstClip; }
    /// True while the clip in force holds no pixel: draws are left out.
    bool clippedAway() const;

    RenderDevice& device;
    FontDevice& fonts;
    std::vector<PushedTarget> targets;   // pushed render targets, innermost last
    std::vector<Rect> clips;             // pushed clips of every target, innermost last, each already
                                         // cut to the one before it in its target
    std::vector<Vertex> quad;        // scratch for quads drawn as triangles
    std::vector<Vertex> cut;         // scratch for triangles cut to a stored part of a picture
    std::vector<int> cutIndices;
};

}  // namespace engine

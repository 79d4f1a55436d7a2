/*
 * Turns quads, triangles and filled rectangles into device calls, dropping those that cannot show,
 * such as ones with no size or under an empty clip. Clips and render targets are kept on two
 * stacks, and each target remembers how many clips existed when it was pushed, so that clips from
 * outside do not act within it. Pushes and pops have to balance within a frame; endFrame() reports
 * and clears what is left. Textures that stored_band reports as cut have their geometry adjusted
 * before it goes to the device.
 */
#include "engine/Renderer.h"

#include "StoredBand.h"

#include "engine/Log.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float RADIANS_TO_DEGREES = 57.29577951308232f;
// Two triangles sharing the diagonal from corner 0 to corner 2, so the four vertices have to be
// listed in order around the quad.
const int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

/// The source rectangle cut to the texture's pixels.
Rect clampToTexture(const Rect& source, const Texture& texture) {
    float w = float(texture.getPixelsWide());
    float h = float(texture.getPixelsHigh());
    // A source wholly outside collapses to zero width: with 64 pixels, 70..90 becomes 64..64,
    // which drawQuad then skips.
    float x0 = clampf(source.getMinX(), 0, w), x1 = clampf(source.getMaxX(), 0, w);
    float y0 = clampf(source.getMinY(), 0, h), y1 = clampf(source.getMaxY(), 0, h);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

/// True when the transform keeps right angles: a rotation and a scale per axis, no skew.
bool isUnskewed(const AffineTransform& m) {
    float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
    float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
    // The dot product of the two axes, measured against their lengths, is the cosine of the angle
    // between them; near 0 means a right angle. An axis of zero length has no direction and counts
    // as skewed.
    return scaleX > 0 && scaleY > 0 && std::fabs(m.a * m.c + m.b * m.d) <= 1e-4f * scaleX * scaleY;
}

}  // namespace

Renderer::Renderer(RenderDevice& device_, FontDevice& fonts_) : device(device_), fonts(fonts_) {}

void Renderer::beginFrame(const Color4B& clearColor) {
    // Leftover targets and clips have to go first, so that the clear reaches the whole screen.
    endFrame();
    device.clear(clearColor);
}

void Renderer::endFrame() {
    // With both stacks empty there is nothing to restore, so calling this again, as beginFrame
    // does, costs no device calls.
    if (targets.empty() && clips.empty()) return;
    if (!targets.empty()) {
        logWarning("%zu render target(s) left pushed at the end of a frame", targets.size());
        targets.clear();
        device.setTarget(nullptr);
    }
    if (!clips.empty()) logWarning("%zu clip(s) left pushed at the end of a frame", clips.size());
    clips.clear();
    device.setClip(nullptr);
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (!targets.empty()) {
        logWarning("screenshot %s skipped: a render target is still pushed", path.c_str());
        return false;
    }
    return device.saveScreenshot(path);
}

void Renderer::drawQuad(const Texture& texture, const Rect& source, const AffineTransform& transform,
                        const Size& size, const Color4B& color, bool flipX, bool flipY) {
    Rect src = clampToTexture(source, texture);
    if (src.size.width <= 0 || src.size.height <= 0 || size.width <= 0 || size.height <= 0 || color.a == 0 ||
        clippedAway()) {
        return;
    }
    if (stored_band::isCut(texture)) {
        Vec2 origin;
        Size shown = size;
        if (!stored_band::cutQuad(texture, src, origin, shown, flipX, flipY)) return;
        // The origin is a shift inside the quad's own space, so it goes to the right of the
        // transform and is scaled and turned along with the quad.
        drawStoredQuad(texture, src, transform * AffineTransform::translation(origin.x, origin.y), shown, color, flipX,
                       flipY);
        return;
    }
    drawStoredQuad(texture, src, transform, size, color, flipX, flipY);
}

void Renderer::drawStoredQuad(const Texture& texture, const Rect& src, const AffineTransform& transform,
                              const Size& size, const Color4B& color, bool flipX, bool flipY) {
    // A mirrored transform is an unmirrored one applied to x-negated points,
    // which is the same picture flipped horizontally around its centre.
    AffineTransform m = transform;
    // A negative determinant means mirroring. For scaling(-1, 1) it is -1; negating a and b gives
    // the identity, and the flip is handed to the sprite instead.
    bool mirrored = transform.a * transform.d - transform.b * transform.c < 0;
    if (mirrored) {
        m.a = -m.a;
        m.b = -m.b;
    }
    if (isUnskewed(m)) {
        // m = rotation * scale(x, y): the sprite copy scales its rectangle, then turns it about the centre.
        Size scaled(size.width * std::sqrt(m.a * m.a + m.b * m.b), size.height * std::sqrt(m.c * m.c + m.d * m.d));
        // The centre comes from the original transform, because m lost the mirroring and would put
        // it elsewhere.
        Vec2 center = transform.apply(Vec2(size.width / 2, size.height / 2));
        // The sign undoes the one in rotationClockwise: 90 degrees gives a = 0 and b = -1, and
        // atan2(1, 0) is 90 again.
        float degrees = std::atan2(-m.b, m.a) * RADIANS_TO_DEGREES;
        // The inequality works as an exclusive or: a flip asked for on a mirrored transform
        // cancels out.
        device.drawSprite(texture, src, center, scaled, degrees, flipX != mirrored, flipY, color);
        return;
    }
    // Skewed (a parent scaled unevenly around a turned child): a textured quad of two triangles.
    float w = texture.getStoredRect().size.width, h = texture.getStoredRect().size.height;
    float uLeft = src.getMinX() / w, uRight = src.getMaxX() / w;
    float vTop = src.getMinY() / h, vBottom = src.getMaxY() / h;
    if (flipX) std::swap(uLeft, uRight);
    if (flipY) std::swap(vTop, vBottom);
    // Node space has y up while the source counts rows from the top, so the corners at y = 0 take
    // the bottom v. The mirroring needs no extra flip here, since the corners go through the full
    // transform.
    quad.assign({
        {transform.apply(Vec2(0, 0)), color, Vec2(uLeft, vBottom)},
        {transform.apply(Vec2(size.width, 0)), color, Vec2(uRight, vBottom)},
        {transform.apply(Vec2(size.width, size.height)), color, Vec2(uRight, vTop)},
        {transform.apply(Vec2(0, size.height)), color, Vec2(uLeft, vTop)},
    });
    device.drawTriangles(&texture, quad.data(), quad.size(), QUAD_INDICES, 6);
}

void Renderer::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                             const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty() || clippedAway()) return;
    if (texture && stored_band::isCut(*texture)) {
        cut.clear();
        stored_band::cutTriangles(*texture, vertices.data(), vertices.size(), indices.data(), indices.size(), cut);
        cutIndices.resize(cut.size());
        // The cut vertices already come as separate triangles, so the indices just count 0, 1, 2
        // and on.
        for (size_t i = 0; i < cutIndices.size(); ++i) cutIndices[i] = int(i);
        if (!cut.empty()) device.drawTriangles(texture, cut.data(), cut.size(), cutIndices.data(), cutIndices.size());
        return;
    }
    device.drawTriangles(texture, vertices.data(), vertices.size(), indices.data(), indices.size());
}

void Renderer::fillRect(const AffineTransform& transform, const Rect& rect, const Color4B& color) {
    if (rect.size.width <= 0 || rect.size.height <= 0 || color.a == 0 || clippedAway()) return;
    // The corners are transformed one by one, so turned and skewed rectangles work too. No texture
    // is bound, and the texture coordinates stay at their defaults.
    quad.assign({
        {transform.apply(Vec2(rect.getMinX(), rect.getMinY())), color, Vec2()},
        {transform.apply(Vec2(rect.getMaxX(), rect.getMinY())), color, Vec2()},
        {transform.apply(Vec2(rect.getMaxX(), rect.getMaxY())), color, Vec2()},
        {transform.apply(Vec2(rect.getMinX(), rect.getMaxY())), color, Vec2()},
    });
    device.drawTriangles(nullptr, quad.data(), quad.size(), QUAD_INDICES, 6);
}

void Renderer::pushClip(const Rect& rect) {
    const Rect* outer = getClip();
    // Nested clips can only shrink the visible area: x ranges 0..100 and 50..200 leave 50..100.
    // Storing the result lets popClip go back to the outer clip without recomputing.
    clips.push_back(outer ? outer->intersection(rect) : rect);
    device.setClip(&clips.back());
}

void Renderer::popClip() {
    // Clips below this mark belong to an outer target and must not be popped from within this one.
    if (clips.size() <= firstClipOfTarget()) {
        logWarning("popClip without a clip pushed in the current target");
        return;
    }
    clips.pop_back();
    device.setClip(getClip());
}

// Null means no clip in the current target, even if outer targets have some.
const Rect* Renderer::getClip() const {
    return clips.size() > firstClipOfTarget() ? &clips.back() : nullptr;
}

bool Renderer::clippedAway() const {
    const Rect* clip = getClip();
    return clip && (clip->size.width <= 0 || clip->size.height <= 0);
}

RefPtr<Texture> Renderer::fitTargetTexture(const RefPtr<Texture>& current, int width, int height) {
    // A texture that already has the right size is reused, so callers can ask on every frame
    // without creating a new one.
    if (current && current->getPixelsWide() == width && current->getPixelsHigh() == height) return current;
    if (width <= 0 || height <= 0) {
        logWarning("render target of %d x %d pixels refused", width, height);
        return {};
    }
    return device.createTargetTexture(width, height);
}

void Renderer::pushRenderTarget(Texture& target, const Color4B& clearColor) {
    // Only the address is kept, so the caller has to keep the texture alive until it is popped.
    // The clip count is taken now to mark where this target's own clips begin.
    targets.push_back({&target, clips.size()});
    device.setTarget(&target);
    device.setClip(nullptr);
    device.clear(clearColor);
}

Texture* Renderer::popRenderTarget() {
    if (targets.empty()) {
        logWarning("popRenderTarget without a pushed target");
        return nullptr;
    }
    // Copied, because pop_back destroys the entry whose texture is still to be returned.
    const PushedTarget done = targets.back();
    if (clips.size() > done.firstClip) {
        logWarning("%zu clip(s) left pushed in a render target", clips.size() - done.firstClip);
        clips.resize(done.firstClip);
    }
    targets.pop_back();
    device.setTarget(targets.empty() ? nullptr : targets.back().texture);
    // Comes after the pop, so that getClip() sees the outer target's clips and brings back the one
    // that was active before the push.
    device.setClip(getClip());
    return done.texture;
}

std::unique_ptr<DecodedPicture> Renderer::decode(const std::vector<uint8_t>& encoded, const std::string& name) {
    return device.decode(encoded.data(), encoded.size(), name);
}

RefPtr<Texture> Renderer::createTexture(const DecodedPicture& picture, const std::string& name) {
    return device.createTexture(picture, name);
}

RefPtr<Font> Renderer::openFont(const std::string& fullPath, float pixelSize) {
    return fonts.openFont(fullPath, pixelSize, textScript());
}

RefPtr<Texture> Renderer::renderText(const Font& font, const std::vector<TextRun>& runs,
                                     const TextStyle& style, int width, int height) {
    // Returns an empty pointer when there is nothing to render, so callers have to check before
    // drawing.
    if (runs.empty() || width <= 0 || height <= 0) return {};
    Image image = fonts.renderText(font, runs, style, width, height);
    if (image.empty()) return {};
    return device.createTexture(image);
}

}  // namespace engine

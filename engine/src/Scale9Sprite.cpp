/*
 * Draws a texture stretched over a node as a three by three grid, keeping the corners at their
 * original size while they fit. The index list for the nine cells is built once in init; each draw
 * works out the sixteen grid points anew from the content size and insets, so resizing needs no
 * rebuild. Without a texture the original size is zero and nothing is drawn.
 */
#include "engine/Scale9Sprite.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

#include <algorithm>

namespace engine {

namespace {

/// Splits `length` into three spans whose ends keep `lo` and `hi` while they fit, shrinking them together if not.
void spans(float length, float lo, float hi, float out[4]) {
    float ends = lo + hi;
    // When the ends don't fit, both shrink by the same factor and the middle vanishes: length 30
    // with ends 20 and 40 gives 0, 10, 10, 30.
    if (ends > length && ends > 0) {
        lo *= length / ends;
        hi *= length / ends;
    }
    out[0] = 0;
    out[1] = lo;
    out[2] = length - hi;
    out[3] = length;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) { return create(fileName, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& capInsets) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(fileName), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture* texture, const Rect& capInsets) {
    return createAutoreleased<Scale9Sprite>(texture, capInsets);
}

bool Scale9Sprite::init() { return init(nullptr, Rect()); }

bool Scale9Sprite::init(Texture* t, const Rect& insets) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    texture = t;
    capInsets = insets;
    setContentSize(getOriginalSize());
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Grid points are numbered four per row, so corner + 4 is the point in the next row.
            // Row 1, column 2 starts at 6 and yields 6,7,11 and 6,11,10.
            int corner = row * 4 + col;
            indices.insert(indices.end(), {corner, corner + 1, corner + 5, corner, corner + 5, corner + 4});
        }
    }
    return true;
}

Size Scale9Sprite::getOriginalSize() const { return texture ? texture->getContentSize() : Size(); }

Rect Scale9Sprite::effectiveInsets() const {
    Size size = getOriginalSize();
    // Empty insets mean equal thirds: a 90 x 60 texture gets a 30 x 20 middle at (30, 20).
    if (capInsets.size.width <= 0 || capInsets.size.height <= 0) {
        return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
    }
    // The far edge is clamped from x0 upwards, so the middle never gets a negative size.
    float x0 = clampf(capInsets.getMinX(), 0, size.width), x1 = clampf(capInsets.getMaxX(), x0, size.width);
    float y0 = clampf(capInsets.getMinY(), 0, size.height), y1 = clampf(capInsets.getMaxY(), y0, size.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void Scale9Sprite::draw(Renderer& renderer, const DrawState& own) {
    Size content = getContentSize();
    if (!texture || content.width <= 0 || content.height <= 0) return;
    Size original = getOriginalSize();
    Rect middle = effectiveInsets();
    // Texture columns left to right and rows top to bottom; node rows bottom to top.
    float u[4] = {0, middle.getMinX() / original.width, middle.getMaxX() / original.width, 1};
    float v[4] = {1, middle.getMaxY() / original.height, middle.getMinY() / original.height, 0};
    float x[4], y[4];
    spans(content.width, middle.getMinX(), original.width - middle.getMaxX(), x);
    // Insets are measured from the texture's top, so the bottom span comes first: height 60 with a
    // middle from 10 to 40 leaves 20 below and 10 above.
    spans(content.height, original.height - middle.getMaxY(), middle.getMinY(), y);
    Color4B color(own.color, own.opacity);
    vertices.clear();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // This row-by-row order must match the numbering used for the indices in init.
            vertices.push_back({own.transform.apply(Vec2(x[col], y[row])), color, Vec2(u[col], v[row])});
        }
    }
    renderer.drawTriangles(texture.get(), vertices, indices);
}

}  // namespace engine

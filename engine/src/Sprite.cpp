#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {

Texture* loadImage(const std::string& fileName) {
    return Director::getInstance()->getTextureCache()->addImage(fileName);
}

Rect wholeTexture(const Texture* texture) {
    return texture ? Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())) : Rect();
}

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
    Texture* texture = loadImage(fileName);
    return createAutoreleased<Sprite>(texture, wholeTexture(texture));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    Texture* texture = loadImage(fileName);
    // Without a texture the requested rectangle is dropped, so the sprite takes up no room.
    return createAutoreleased<Sprite>(texture, texture ? rect : Rect());
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAutoreleased<Sprite>(texture, wholeTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createAutoreleased<Sprite>(texture, texture ? rect : Rect());
}

bool Sprite::init() { return init(nullptr, Rect()); }

bool Sprite::init(Texture* t, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    texture = t;
    setTextureRect(rect);
    return true;
}

// A rectangle set before is replaced by the whole new texture; call setTextureRect afterwards to
// show a part.
void Sprite::setTexture(Texture* t) {
    texture = t;
    setTextureRect(wholeTexture(t));
}

void Sprite::setTexture(const std::string& fileName) { setTexture(loadImage(fileName)); }

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    setContentSize(rect.size);
}

bool Sprite::coversOpaquely(const DrawState& own, const Size& area) const {
    if (!texture || !texture->isOpaque() || own.opacity != 255) return false;
    const bool insidePicture = textureRect.getMinX() >= 0 && textureRect.getMinY() >= 0 &&
                               textureRect.getMaxX() <= float(texture->getPixelsWide()) &&
                               textureRect.getMaxY() <= float(texture->getPixelsHigh());
    return insidePicture && coversArea(own.transform, getContentSize(), area);
}

void Sprite::draw(Renderer& renderer, const DrawState& own) {
    if (!texture) return;
    // The rectangle is drawn at the content size, so changing that size alone scales the picture.
    renderer.drawQuad(*texture, textureRect, own.transform, getContentSize(), Color4B(own.color, own.opacity),
                      flippedX, flippedY);
}

}  // namespace engine

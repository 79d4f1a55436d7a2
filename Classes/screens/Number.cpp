/*
 * Turns an integer into a row of digit sprites. Init collects a texture and a rectangle per digit,
 * and SetNumber draws nothing until all ten textures are there. It then splits the value from the
 * units upward, reusing the sprites it has.
 */
#include "screens/Number.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>

Number* Number::create() {
    return engine::createAutoreleased<Number>();
}

void Number::Init(int digit, const std::string& fileName, const engine::Rect& rect) {
    if (digit < 0 || digit >= DIGIT_COUNT) return;
    Init(digit, engine::Director::getInstance()->getTextureCache()->addImage(fileName), rect);
}

void Number::Init(int digit, engine::Texture* texture, const engine::Rect& rect) {
    if (digit < 0 || digit >= DIGIT_COUNT || !texture) return;
    textures[size_t(digit)] = texture;
    rects[size_t(digit)] = rect;
    // Checked again on each call, so the digits can be set in any order.
    ready = std::all_of(textures.begin(), textures.end(), [](const engine::RefPtr<engine::Texture>& t) { return bool(t); });
}

engine::Texture* Number::GetTexture(int digit) const {
    if (digit < 0 || digit >= DIGIT_COUNT) return nullptr;
    return textures[size_t(digit)].get();
}

void Number::SetNumber(int newValue) {
    if (!ready) {
        engine::logWarning("\tError - Number not init yet.");
        return;
    }
    if (newValue < 0) {
        engine::logWarning("Number: %d is negative, showing 0", newValue);
        newValue = 0;
    }
    // The value starts at 0 with no sprites, so without the empty check a first 0 would never be
    // drawn.
    if (newValue == value && !digits.empty()) return;
    value = newValue;

    float x = 0;
    size_t i = 0;
    int rest = newValue;
    // Runs at least once, so 0 still gets a sprite; 205 yields 5, 0, 2.
    do {
        const size_t d = size_t(rest % 10);
        if (i == digits.size()) {
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setAnchorPoint(engine::Vec2(1, 0.5f));
            addChild(sprite, 0);
            digits.push_back(sprite);
        }
        engine::Sprite* sprite = digits[i];
        sprite->setTexture(textures[d].get());
        sprite->setTextureRect(rects[d]);
        sprite->setPositionX(x);
        x -= rects[d].size.width;
        ++i;
        rest /= 10;
    } while (rest > 0);

    // Going from 120 to 7 leaves i at 1, so the two higher digits are removed.
    while (digits.size() > i) {
        removeChild(digits.back(), true);
        digits.pop_back();
    }
}

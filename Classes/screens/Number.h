// A non-negative integer drawn with one sprite per digit, cut from a digit
// sheet. The number is right-aligned at the node's origin: the units digit's
// right edge sits at x = 0 and higher digits extend to the left. Digit
// sprites are kept and reused from one value to the next.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Texture.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class Number : public engine::Node {
public:
    static constexpr int DIGIT_COUNT = 10;

    /// A new autoreleased node without digit pictures; nullptr when its init fails.
    static Number* create();

    /// Loads `fileName` through the texture cache and uses `rect` of it (pixels from the top
    /// left) for `digit`; a digit outside 0..9 or a picture that does not load is ignored.
    void Init(int digit, const std::string& fileName, const engine::Rect& rect);
    /// As above with a texture already loaded (the texture cache keeps it alive).
    void Init(int digit, engine::Texture* texture, const engine::Rect& rect);
    /// The texture of `digit` (nullptr when unset or outside 0..9), for a second display of the same sheet.
    engine::Texture* GetTexture(int digit) const;
    /// Shows `value`; logs and keeps the old picture until all ten digits are set.
    void SetNumber(int value);

private:
    std::vector<engine::Sprite*> digits;   // children, index 0 = units digit
    int value = 0;                         // the value last shown
    bool ready = false;                    // all ten textures are set
    std::array<engine::RefPtr<engine::Texture>, DIGIT_COUNT> textures;   // from the texture cache
    std::array<engine::Rect, DIGIT_COUNT> rects{};
};

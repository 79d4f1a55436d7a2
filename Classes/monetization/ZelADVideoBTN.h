// The video-ad button: slides in at the right edge of the game scene at 90
// points per second, stays up to SHOW_LIMIT seconds, then slides out and
// restarts the cooldown. A touch that begins and ends on it opens the offer
// at once and sends the button back out from where it is (the offer restarts
// the cooldown). It removes itself when it is out. Its touches also reach the
// stall below. While the manager does not allow it (something is open over
// the stall) it is hidden and takes no touch; its timing goes on unseen.
//
// The node's origin is the scene's bottom-left corner (see
// Zelmanager::CreatADVideoBTN).
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class ZelADVideoBTN : public engine::Node {
public:
    static constexpr const char* PICTURE = "Zelres/ZelADBTN.png";
    static constexpr float SLIDE_SPEED = 90;       // points per second
    static constexpr float SHOW_LIMIT = 120;       // seconds fully in before it leaves by itself
    static constexpr float BUTTON_TOP_Y = 890;     // points above the bottom edge

    /// A button just beyond the right edge, sliding in; autoreleased.
    static ZelADVideoBTN* create();
    bool init() override { return initZelADVideoBTN(); }
    /// The sprite, the frame step and the touch listener.
    bool initZelADVideoBTN();
    /// The frame step (dt in seconds).
    void Zel_Update(float dt);
    /// The rectangle around `sprite`'s position of its size times the factors (truncated to whole
    /// points), in its parent's space.
    static engine::Rect GetSpriteRect(const engine::Sprite* sprite, float factorX, float factorY);

    bool slidingIn = true;
    bool touchEnabled = true;     // false once touched
    bool leaving = false;         // touched: sliding back out
    engine::Size buttonSize;      // of the sprite
    float slideOffset = 0;        // points the sprite has moved in
    float showLimit = SHOW_LIMIT;
    float shownTime = 0;          // seconds fully in
    float buttonTopY = BUTTON_TOP_Y;
    engine::Sprite* buttonSprite = nullptr;   // child

private:
    /// Moves the sprite `step` points back out.
    void slideOut(float step);
    /// The touch is on the shown, touchable button.
    bool isOnButton(const engine::Touch& touch) const;
    void onTouchEnded(const engine::Touch& touch);
};

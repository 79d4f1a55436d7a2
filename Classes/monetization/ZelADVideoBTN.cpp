/*
 * Runs the video-ad button as a small state machine stepped once a frame: sliding in, held,
 * sliding out, removed. The sprite and slideOffset move by the same step, so the offset tells how
 * far the sprite has to travel back. A finished touch sets leaving, which takes over Zel_Update
 * from any other state and ends in removal.
 */
#include "monetization/ZelADVideoBTN.h"

#include "monetization/Zelmanager.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace {
constexpr int SPRITE_Z = 9999;
}  // namespace

ZelADVideoBTN* ZelADVideoBTN::create() {
    return engine::createAutoreleased<ZelADVideoBTN>();
}

bool ZelADVideoBTN::initZelADVideoBTN() {
    if (!engine::Node::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    buttonSprite = engine::Sprite::create(PICTURE);
    buttonSize = buttonSprite->getContentSize();
    // The position is the sprite's centre. For a view 640 wide and a 100 by 80 picture it is (690,
    // 850): the left edge lies on the screen's right edge and the top at 890.
    buttonSprite->setPosition(visible.width + buttonSize.width / 2, buttonTopY - buttonSize.height / 2);
    addChild(buttonSprite, SPRITE_Z);
    schedule([this](float dt) { Zel_Update(dt); }, 0, "Zel_Update");

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return isOnButton(*touch); };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(*touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

void ZelADVideoBTN::Zel_Update(float dt) {
    buttonSprite->setVisible(Zelmanager::getInstance()->ButtonAllowed());
    const float step = SLIDE_SPEED * dt;
    if (leaving) {
        // The way out starts wherever the touch caught the button: at an offset of 40 and 60
        // frames a second, steps of 1.5 points take 27 frames.
        if (slideOffset > 0) {
            slideOut(step);
        } else {
            // Removal may delete the node, so no member is used after it.
            removeFromParent();
        }
        return;
    }
    if (slideOffset < buttonSize.width && slidingIn) {
        slideOffset += step;
        buttonSprite->setPositionX(buttonSprite->getPositionX() - step);
    } else {
        // Control falls through, so this frame already counts towards shownTime.
        slidingIn = false;
    }
    if (slidingIn) return;
    if (shownTime < showLimit) {
        shownTime += dt;
    } else if (slideOffset > 0) {
        slideOut(step);
    } else {
        // This also clears the manager's buttonShown by way of the update node; while that is set,
        // no further button is made.
        Zelmanager::getInstance()->reStartCD();
        removeFromParent();
    }
}

void ZelADVideoBTN::slideOut(float step) {
    slideOffset -= step;
    buttonSprite->setPositionX(buttonSprite->getPositionX() + step);
}

engine::Rect ZelADVideoBTN::GetSpriteRect(const engine::Sprite* sprite, float factorX, float factorY) {
    const engine::Size size = sprite->getContentSize();
    // Halving is done in whole points: a width of 101 reaches 50 left of the position and 51 right
    // of it.
    const int width = int(size.width * factorX);
    const int height = int(size.height * factorY);
    const engine::Vec2 at = sprite->getPosition();
    return engine::Rect(at.x - float(width / 2), at.y - float(height / 2), float(width), float(height));
}

bool ZelADVideoBTN::isOnButton(const engine::Touch& touch) const {
    return touchEnabled && Zelmanager::getInstance()->ButtonAllowed() &&
           GetSpriteRect(buttonSprite, 1, 1).containsPoint(convertToNodeSpace(touch.getLocation()));
}

void ZelADVideoBTN::onTouchEnded(const engine::Touch& touch) {
    // Tested again at the end of the touch, as the finger may have slid off or the manager may
    // have withdrawn its permission since the start.
    if (!isOnButton(touch)) return;
    Zelmanager::getInstance()->CreatADVideoLayer();
    leaving = true;
    // Keeps a second tap during the way out from opening another offer.
    touchEnabled = false;
    slidingIn = false;
}

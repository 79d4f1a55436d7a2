/*
 * Draws a push button from up to three background images and a title, and turns touches into
 * press, move, release and click callbacks. Backgrounds and title are children of one inner node,
 * face, so the press zoom leaves the button's own scale alone. Changes of image, size or state go
 * through refreshLook, which shows at most one background. Touches arrive through touchListener,
 * and begin, move and end each ask accepts whether the finger counts.
 */
#include "engine/Button.h"

#include "WidgetTouch.h"

#include "engine/Actions.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {

namespace {
constexpr float ZOOM_SECONDS = 0.05f;   // time to zoom in on press and back on release
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage) {
    return createAutoreleased<Button>(normalImage, pressedImage, disabledImage);
}

bool Button::init(const std::string& normalImage, const std::string& pressedImage,
                  const std::string& disabledImage) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // face has to exist before loadTextures below, which adds the backgrounds to it and positions
    // it.
    face = Node::create();
    addChild(face.get());

    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    widget::attachTouchListener(*touchListener, *this);

    loadTextures(normalImage, pressedImage, disabledImage);
    return true;
}

// --- Backgrounds ------------------------------------------------------------

void Button::loadTextures(const std::string& normalImage, const std::string& pressedImage,
                          const std::string& disabledImage) {
    loadTextureNormal(normalImage);
    loadTexturePressed(pressedImage);
    loadTextureDisabled(disabledImage);
}

void Button::loadTextureNormal(const std::string& fileName) {
    replaceBackground(normalBackground, normalFile, fileName);
    // The button takes the image's size, except in 9-slice mode once a size is set: with an 80x40
    // image, a 9-slice button of 200x60 stays 200x60 and a plain one becomes 80x40.
    // Node::setContentSize is called directly because layout() follows anyway.
    if (normalBackground && (!scale9Enabled || getContentSize() == Size()))
        Node::setContentSize(normalBackground->getContentSize());
    layout();
}

void Button::loadTexturePressed(const std::string& fileName) {
    replaceBackground(pressedBackground, pressedFile, fileName);
    layout();
}

void Button::loadTextureDisabled(const std::string& fileName) {
    replaceBackground(disabledBackground, disabledFile, fileName);
    layout();
}

void Button::setScale9Enabled(bool on) {
    if (on == scale9Enabled) return;
    scale9Enabled = on;
    // The mode decides the sprite class, so the backgrounds are built again from the remembered
    // file names. Turning the mode off also returns the button to the size of its normal image, if
    // it has one.
    loadTextures(normalFile, pressedFile, disabledFile);
}

void Button::setCapInsets(const Rect& insets) {
    capInsets = insets;
    if (scale9Enabled) loadTextures(normalFile, pressedFile, disabledFile);
}

void Button::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layout();
}

Node* Button::makeBackground(const std::string& fileName) const {
    if (fileName.empty()) return nullptr;
    Node* background = scale9Enabled ? static_cast<Node*>(Scale9Sprite::create(fileName, capInsets))
                                     : static_cast<Node*>(Sprite::create(fileName));
    if (background) background->setAnchorPoint(Vec2(0.5f, 0.5f));
    return background;
}

void Button::replaceBackground(Node*& slot, std::string& slotFile, const std::string& fileName) {
    if (slot) face->removeChild(slot);
    // On a reload fileName refers to slotFile itself, so the string must not be cleared before
    // makeBackground reads it.
    slotFile = fileName;
    slot = makeBackground(fileName);
    if (slot) face->addChild(slot, -1);
}

// Centres the face and stretches 9-slice backgrounds to the content size.
void Button::layout() {
    const Size& size = getContentSize();
    face->setPosition(size.width / 2, size.height / 2);
    if (scale9Enabled) {
        for (Node* background : {normalBackground, pressedBackground, disabledBackground})
            if (background) background->setContentSize(size);
    }
    refreshLook();
}

void Button::refreshLook() {
    // The normal image stands in when the wanted one is missing. For example, a disabled,
    // highlighted button without a disabled image shows the normal one, since the pressed image
    // needs both enabled and bright.
    Node* shown = normalBackground;
    if ((!enabled || !bright) && disabledBackground) shown = disabledBackground;
    else if (enabled && bright && highlighted && pressedBackground) shown = pressedBackground;
    for (Node* background : {normalBackground, pressedBackground, disabledBackground})
        if (background) background->setVisible(background == shown);
}

// --- Title ------------------------------------------------------------------

void Button::setTitleText(const std::string& text, const std::string& fontFile, float fontSize) {
    if (titleLabel) face->removeChild(titleLabel);
    titleLabel = Label::createWithTTF(text, fontFile, fontSize);
    titleLabel->setColor(titleColor);
    face->addChild(titleLabel, 1);
}

void Button::setTitleColor(const Color3B& color) {
    titleColor = color;
    if (titleLabel) titleLabel->setColor(color);
}

// --- State ------------------------------------------------------------------

void Button::setEnabled(bool on) {
    enabled = on;
    refreshLook();
}

void Button::setBright(bool on) {
    // Only the look changes: accepts does not consult bright, so a dimmed button still takes
    // touches.
    bright = on;
    refreshLook();
}

void Button::setTouchEnabled(bool on) {
    touchEnabled = on;
    touchListener->setEnabled(on);
}

void Button::setSwallowTouches(bool on) { touchListener->setSwallowTouches(on); }

bool Button::isSwallowTouches() const { return touchListener->isSwallowTouches(); }

void Button::setPressedActionEnabled(bool on) {
    pressedActionEnabled = on;
    if (!on) {
        // A zoom may be running or already complete, and without the reset the face could stay
        // enlarged.
        face->stopAllActions();
        face->setScale(1);
    }
}

void Button::setHighlighted(bool on) {
    // onTouchMoved calls this for each move; without the test every one of them would restart the
    // zoom.
    if (on == highlighted) return;
    highlighted = on;
    refreshLook();
    if (pressedActionEnabled) {
        // The old zoom is stopped first so that two actions do not fight over the scale. With a
        // zoomScale of 0.1 the face grows to 1.1 and later returns to 1.
        face->stopAllActions();
        face->runAction(ScaleTo::create(ZOOM_SECONDS, on ? 1 + zoomScale : 1.0f));
    }
}

void Button::onEnter() {
    Node::onEnter();
    // The listener goes when the button is cleaned up or the listeners are cleared;
    // a button that enters again takes touches again.
    widget::attachTouchListener(*touchListener, *this);
}

void Button::onExit() {
    // A touch in progress never ends for a button that leaves the scene.
    if (highlighted) {
        // Set directly, since setHighlighted could start a new zoom on a node that is leaving.
        highlighted = false;
        refreshLook();
        face->stopAllActions();
        face->setScale(1);
    }
    Node::onExit();
}

// --- Touches ----------------------------------------------------------------

bool Button::accepts(const Touch& touch) const {
    return enabled && touchEnabled && widget::isShownInTree(*this) && widget::containsPoint(*this, touch.getLocation());
}

void Button::notify(TouchEventType type) {
    if (touchCallback) touchCallback(this, type);
}

bool Button::onTouchBegan(Touch* touch) {
    // Returning false leaves the touch unclaimed: the dispatcher offers it to the next listener
    // and sends this button no later phases of it.
    if (!accepts(*touch)) return false;
    setHighlighted(true);
    notify(TouchEventType::BEGAN);
    return true;
}

void Button::onTouchMoved(Touch* touch) {
    // Sliding off the button drops the highlight and sliding back restores it; MOVED is reported
    // in both cases.
    setHighlighted(accepts(*touch));
    notify(TouchEventType::MOVED);
}

void Button::onTouchEnded(Touch* touch) {
    // Decided before the callbacks run, as they may change the button's state. A release outside
    // reports CANCELED and no click; one inside reports ENDED, then the click.
    bool inside = accepts(*touch);
    setHighlighted(false);
    if (!inside) {
        notify(TouchEventType::CANCELED);
        return;
    }
    notify(TouchEventType::ENDED);
    if (clickCallback) clickCallback(this);
}

void Button::onTouchCancelled() {
    setHighlighted(false);
    notify(TouchEventType::CANCELED);
}

}  // namespace engine

/*
 * Turns touches on a menu's items into callbacks. A touch is accepted only if it begins on a
 * usable item; track() then moves the selection to whichever item lies under the finger, and the
 * one selected at the end is activated. Items show their state through up to three child nodes, of
 * which refreshLook() makes one visible after each change of selection or enabling.
 */
#include "engine/Menu.h"

#include "WidgetTouch.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {

// --- MenuItem ---------------------------------------------------------------

bool MenuItem::init(Callback cb) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    callback = std::move(cb);
    return true;
}

void MenuItem::activate() {
    // A disabled item stays silent even when activate() is called directly.
    if (enabled && callback) callback(this);
}

// --- MenuItemSprite ---------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    MenuItem::init(std::move(callback));
    normalImage = normal;
    selectedImage = selected;
    disabledImage = disabled;
    // The looks fill the item's rectangle, which is the normal look's.
    for (Node* image : {normal, selected, disabled}) {
        if (!image) continue;
        // With anchor and position at zero, each look's lower left corner falls on the item's own,
        // whatever anchor it had before.
        image->setAnchorPoint(Vec2());
        image->setPosition(Vec2());
        // The same node may serve as two looks: addChild() passes over one that already has a
        // parent.
        addChild(image);
    }
    if (normal) setContentSize(normal->getContentSize());
    refreshLook();
    return true;
}

void MenuItemSprite::selected() {
    // The base class goes first, because refreshLook() reads the state it changes.
    MenuItem::selected();
    refreshLook();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    refreshLook();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    refreshLook();
}

void MenuItemSprite::refreshLook() {
    // The normal look stands in for a disabled or selected look that wasn't given.
    Node* shown = normalImage.get();
    if (!isEnabled() && disabledImage) shown = disabledImage.get();
    else if (isEnabled() && isSelected() && selectedImage) shown = selectedImage.get();
    for (Node* image : {normalImage.get(), selectedImage.get(), disabledImage.get()})
        if (image) image->setVisible(image == shown);
}

// --- MenuItemImage ----------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return create(normalImage, selectedImage, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalImage, selectedImage, disabledImage, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         const std::string& disabledImage, Callback callback) {
    auto load = [](const std::string& fileName) -> Node* {
        // An empty name means no such look, so no sprite is tried.
        return fileName.empty() ? nullptr : Sprite::create(fileName);
    };
    return MenuItemSprite::init(load(normalImage), load(selectedImage), load(disabledImage), std::move(callback));
}

// --- Menu -------------------------------------------------------------------

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    Layer::init();
    Director* director = Director::getInstance();
    Size visible = director->getVisibleSize();
    // The middle of the visible area: origin (0, 40) with size 800 by 400 gives (400, 240).
    setPosition(director->getVisibleOrigin() + Vec2(visible.width / 2, visible.height / 2));
    for (MenuItem* item : items)
        if (item) addChild(item);

    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        // The menu's own enabled flag and visibility are tested only here; once a touch has begun,
        // the later steps go by the items alone.
        if (!enabled || !widget::isShownInTree(*this) || !itemAt(touch->getLocation())) return false;
        track(*touch);
        return true;
    };
    touchListener->onTouchMoved = [this](Touch* touch, Event*) { track(*touch); };
    touchListener->onTouchEnded = [this](Touch* touch, Event*) {
        // Brings the selection up to the place where the finger was lifted; off every item it
        // becomes null and nothing is activated.
        track(*touch);
        // Taken before clearSelection() empties the field, and held by reference so that the item
        // lives through its own callback, which may remove it.
        RefPtr<MenuItem> item = selectedItem;
        clearSelection();
        // The item may have been taken out of the menu during the touch.
        if (item && item->getParent() == this) item->activate();
    };
    touchListener->onTouchCancelled = [this](Touch*, Event*) { clearSelection(); };
    widget::attachTouchListener(*touchListener, *this);
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // As for buttons: a menu whose listener was removed takes touches again when it enters.
    widget::attachTouchListener(*touchListener, *this);
}

void Menu::onExit() {
    // Leaving in the middle of a touch gives the selection up, so the item doesn't still look
    // pressed when the menu returns.
    clearSelection();
    Layer::onExit();
}

MenuItem* Menu::itemAt(const Vec2& point) {
    const std::vector<Node*>& children = getSortedChildren();
    // Goes backwards through the drawing order, so where items overlap the topmost one gets the
    // touch. Hidden and disabled items let it through to those below.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && widget::containsPoint(*item, point)) return item;
    }
    return nullptr;
}

void Menu::track(const Touch& touch) {
    MenuItem* item = itemAt(touch.getLocation());
    // While the finger stays on one item nothing is called, so selected() and unselected() mark
    // real changes. On a change the old item is let go before the new one is picked.
    if (item == selectedItem.get()) return;
    if (selectedItem) selectedItem->unselected();
    selectedItem = item;
    if (item) item->selected();
}

void Menu::clearSelection() {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
}

}  // namespace engine

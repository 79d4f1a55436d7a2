// Menus: a full-screen node of items that activates the item a touch ends on.
//
// A menu claims and swallows a touch that starts on one of its enabled,
// visible items while the menu is enabled and shown (itself and every
// ancestor visible). The item under the finger shows its selected look; the
// item under the finger when the touch ends is activated.
#pragma once

#include "engine/EventListener.h"
#include "engine/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Touch;

/// Something a menu can activate; anchored at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    bool init(Callback callback);
    bool init() override { return init(nullptr); }
    /// Replaces the callback the item calls when activated.
    void setCallback(Callback callback) { this->callback = std::move(callback); }
    /// Calls the callback with the item as sender (nothing when disabled).
    virtual void activate();
    /// The selected look shows while a touch is down on the item.
    virtual void selected() { selectedNow = true; }
    virtual void unselected() { selectedNow = false; }
    bool isSelected() const { return selectedNow; }
    /// Disabled items are not picked by touches.
    virtual void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

private:
    Callback callback;
    bool enabled = true;
    bool selectedNow = false;
};

/// An item drawn by one node per look; it takes the normal node's size.
class MenuItemSprite : public MenuItem {
public:
    /// `selected` and `disabled` may be nullptr (the normal node shows instead).
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init() override { return init(nullptr, nullptr, nullptr, nullptr); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;
    Node* getNormalImage() const { return normalImage.get(); }
    Node* getSelectedImage() const { return selectedImage.get(); }
    Node* getDisabledImage() const { return disabledImage.get(); }

private:
    void refreshLook();

    RefPtr<Node> normalImage;     // children of the item
    RefPtr<Node> selectedImage;
    RefPtr<Node> disabledImage;
};

/// A sprite item made from picture files (a missing picture is logged and left out).
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    /// An empty disabled name shows the normal picture when disabled.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback);
    bool init(const std::string& normalImage, const std::string& selectedImage, const std::string& disabledImage,
              Callback callback);
    bool init() override { return init("", "", "", nullptr); }
};

/// The design-size layer holding the items; placed at the visible centre, so
/// that items at (0, 0) sit in the middle of the screen.
class Menu : public Layer {
public:
    /// A menu of the given items (MenuItem pointers), in that order.
    template <typename... Items>
    static Menu* create(Items*... items) {
        return createWithItems(std::vector<MenuItem*>{items...});
    }
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    bool init(const std::vector<MenuItem*>& items);
    bool init() override { return init({}); }

    /// A disabled menu takes no touches.
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    void onEnter() override;
    void onExit() override;

private:
    /// The topmost enabled, visible item under the design point, or nullptr.
    MenuItem* itemAt(const Vec2& point);
    /// Moves the selected look to the item under the touch.
    void track(const Touch& touch);
    void clearSelection();

    bool enabled = true;
    RefPtr<EventListenerTouchOneByOne> touchListener;   // registered on this node
    RefPtr<MenuItem> selectedItem;                      // under the touch in progress
};

}  // namespace engine

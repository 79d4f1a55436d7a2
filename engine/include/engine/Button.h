// A touchable node with a background picture per state and an optional title.
//
// The button claims and swallows a touch that starts on its content
// rectangle while it is enabled, touch-enabled and shown (itself and every
// ancestor visible). While the finger stays on it the button shows its
// pressed look (the pressed picture, and a zoom when the pressed action is
// on); a touch that ends on it is a click. A missing picture is logged by the
// sprite that loads it and leaves that state with an empty background.
#pragma once

#include "engine/EventListener.h"
#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine {

class Label;
class Touch;

class Button : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    /// Pictures by file name; an empty pressed or disabled name shows the normal picture there.
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "");
    bool init(const std::string& normalImage, const std::string& pressedImage, const std::string& disabledImage);
    bool init() override { return init("", "", ""); }

    // --- Backgrounds ----------------------------------------------------
    void loadTextures(const std::string& normalImage, const std::string& pressedImage = "",
                      const std::string& disabledImage = "");
    /// Without 9-slice the content size becomes the picture's size; with it the size is kept.
    void loadTextureNormal(const std::string& fileName);
    void loadTexturePressed(const std::string& fileName);
    void loadTextureDisabled(const std::string& fileName);
    /// 9-slice backgrounds stretch to the content size; plain ones keep the picture size.
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9Enabled; }
    /// The stretchable centre of the pictures, in picture pixels (empty: the picture's default).
    void setCapInsets(const Rect& insets);
    /// The touch area; also the size of 9-slice backgrounds.
    void setContentSize(const Size& size) override;
    /// The background node of each state (nullptr when that state has no picture).
    Node* getNormalBackground() const { return normalBackground; }
    Node* getPressedBackground() const { return pressedBackground; }
    Node* getDisabledBackground() const { return disabledBackground; }
    /// Holds the backgrounds and the title at the button's centre; it zooms while pressed.
    Node* getFaceNode() const { return face.get(); }

    // --- Title ----------------------------------------------------------
    /// Shows `text` centred in a TTF font of `fontSize` points (replaces an earlier title).
    void setTitleText(const std::string& text, const std::string& fontFile, float fontSize);
    void setTitleColor(const Color3B& color);
    /// nullptr without a title.
    Label* getTitleLabel() const { return titleLabel; }

    // --- State ----------------------------------------------------------
    /// A disabled button ignores touches and shows its disabled look.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    /// A dim (not bright) button shows its disabled look but still takes touches.
    void setBright(bool on);
    bool isBright() const { return bright; }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return touchEnabled; }
    /// Whether a touch the button took reaches no one else (default on).
    void setSwallowTouches(bool on);
    bool isSwallowTouches() const;
    /// True while a touch is down on the button.
    bool isHighlighted() const { return highlighted; }
    /// Zoom while pressed (default off).
    void setPressedActionEnabled(bool on);
    bool isPressedActionEnabled() const { return pressedActionEnabled; }
    /// Extra scale while pressed: 0.1 zooms to 110 % (the default).
    void setZoomScale(float extra) { zoomScale = extra; }
    float getZoomScale() const { return zoomScale; }

    // --- Callbacks (each replaces an earlier one) ------------------------
    /// Every phase of a touch the button took: BEGAN, MOVED, then ENDED on it or CANCELED off it.
    void addTouchEventListener(TouchCallback callback) { touchCallback = std::move(callback); }
    /// A touch that began and ended on the button.
    void addClickEventListener(ClickCallback callback) { clickCallback = std::move(callback); }

    void onEnter() override;
    void onExit() override;

private:
    /// A Sprite, or a Scale9Sprite with 9-slice on; nullptr for an empty name.
    Node* makeBackground(const std::string& fileName) const;
    void replaceBackground(Node*& slot, std::string& slotFile, const std::string& fileName);
    void layout();
    void refreshLook();
    void setHighlighted(bool on);
    bool accepts(const Touch& touch) const;
    void notify(TouchEventType type);

    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();

    // pictures
    RefPtr<Node> face;                    // child holding the backgrounds and title
    Node* normalBackground = nullptr;     // children of face (may be null)
    Node* pressedBackground = nullptr;
    Node* disabledBackground = nullptr;
    std::string normalFile, pressedFile, disabledFile;
    bool scale9Enabled = false;
    Rect capInsets;
    // title
    Label* titleLabel = nullptr;          // child of face
    Color3B titleColor;
    // state
    bool enabled = true;
    bool bright = true;
    bool touchEnabled = true;
    bool highlighted = false;
    bool pressedActionEnabled = false;
    float zoomScale = 0.1f;
    RefPtr<EventListenerTouchOneByOne> touchListener;   // also registered on this node
    TouchCallback touchCallback;
    ClickCallback clickCallback;
};

}  // namespace engine

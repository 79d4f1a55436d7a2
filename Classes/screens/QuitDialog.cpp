/*
 * Builds a yes/no box once, hidden, and afterwards only switches its visibility and its children's
 * opacity. The dimming is drawn on the node itself while the window, text and buttons are
 * children, so a fade of the contents leaves the dimming at full strength. Each handler moves into
 * its button's listener, and pressing a button does not hide the dialog: that is up to the
 * handler.
 */
#include "screens/QuitDialog.h"

#include "data/GameSystemData.h"
#include "platform/ResourceDef.h"
#include "platform/Util.h"

#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

const engine::Color4B DIMMING(0, 0, 0, 191);   // 75 % black
constexpr float TEXT_SIZE = 30;
constexpr float BUTTON_X = 144;                 // yes at -x, no at +x
constexpr float BUTTON_Y = -180;

}  // namespace

QuitDialog* QuitDialog::create(Handler onYes, Handler onNo) {
    return engine::createAutoreleased<QuitDialog>(std::move(onYes), std::move(onNo));
}

bool QuitDialog::init(Handler onYes, Handler onNo) {
    if (!PolygonNode::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float w = visible.width / 2;
    const float h = visible.height / 2;
    // Corners lie around the node's own origin: a visible area of 640 by 960 gives -320..320 by
    // -480..480.
    const engine::Vec2 corners[] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    drawPolygon(corners, 4, DIMMING);
    AddMessage();
    AddButton("btn15_01.png", -BUTTON_X, std::move(onYes));
    AddButton("btn15_02.png", BUTTON_X, std::move(onNo));
    SwallowTouchesWhileShown();
    setVisible(false);
    return true;
}

void QuitDialog::AddMessage() {
    addChild(engine::Sprite::create("message.png"));
    const std::string text = GameSystemData::getSystemMessage("EXIT_TITLE_TEXT");
    if (text.empty()) engine::logWarning("QuitDialog: the master data has no EXIT_TITLE_TEXT");
    engine::Label* label = engine::Label::createWithTTF(text, ResourceDef::getFontFamilyName(), TEXT_SIZE);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setAlignment(engine::TextHAlignment::CENTER);
    addChild(label, 1);
}

void QuitDialog::AddButton(const char* picture, float x, Handler handler) {
    engine::Button* button = corva::Util::createButton(picture);
    if (!button) return;   // logged by the factory; the back key still closes the dialog
    button->setPosition(x, BUTTON_Y);
    button->addTouchEventListener([handler = std::move(handler)](engine::Ref*, engine::Button::TouchEventType type) {
        // Other touch phases are ignored, so pressing or sliding on the button does not run the
        // handler.
        if (type == engine::Button::TouchEventType::ENDED) handler();
    });
    addChild(button, 1);
}

void QuitDialog::SwallowTouchesWhileShown() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning false while hidden lets the touch go on to the screen below; returning true claims
    // and swallows it.
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return isVisible(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void QuitDialog::Show() {
    setVisible(true);
}

void QuitDialog::ClearContents() {
    // Show does not restore opacity, so without FadeInContents afterwards the dialog would come up
    // dimmed but empty.
    for (engine::Node* child : getChildren()) child->setOpacity(0);
}

void QuitDialog::FadeInContents() {
    for (engine::Node* child : getChildren()) child->runAction(engine::FadeIn::create(FADE_SECONDS));
}

void QuitDialog::Hide() {
    setVisible(false);
}

/*
 * Builds the full-screen video offer and turns the player's answer into calls on Zelmanager.
 * initLayer has to run before the other steps, because the touch guard is tied to dimLayer and the
 * picture and the menu are its children. The show item leads to onShow; the no item and the back
 * key share onNoShow. Both handlers restart the cooldown and remove the layer, but only onShow
 * sends the host a command.
 */
#include "monetization/ZelADVideoLayer.h"

#include "monetization/Zelmanager.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace {
constexpr int DIM_Z = 1;
constexpr int MENU_Z = 3;
const engine::Vec2 CHOICE_OFFSET(140, -145);   // from the screen's centre; the no choice mirrored
}  // namespace

ZelADVideoLayer* ZelADVideoLayer::create() {
    return engine::createAutoreleased<ZelADVideoLayer>();
}

bool ZelADVideoLayer::initZelADVideoLayer() {
    if (!engine::Layer::init()) return false;
    initLayer();
    initTouch();
    initBackKey();
    initBack();
    initbtn();
    return true;
}

void ZelADVideoLayer::initLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, DIM_OPACITY), visible.width, visible.height);
    dimLayer->setPosition(0, 0);
    // The dimming is black and see-through; the offer on it is neither.
    dimLayer->setCascadeOpacityEnabled(false);
    // Inherited, the black would multiply the children's colours to black, and 80 of 255 would
    // leave them about a third opaque.
    dimLayer->setCascadeColorEnabled(false);
    addChild(dimLayer, DIM_Z);
}

void ZelADVideoLayer::initTouch() {
    // Modal: the game underneath gets no touch while the offer is up.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // Scene-graph priority asks the nodes in front first. The menu is a child of dimLayer and lies
    // above it, so its items get a touch before this guard swallows it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, dimLayer);
}

void ZelADVideoLayer::initBackKey() {
    // The offer is over everything: the key is its own, not the game's (no quit confirmation).
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
        // Stopped before onNoShow, which removes the layer that this handler belongs to.
        event->stopPropagation();
        onNoShow();
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void ZelADVideoLayer::initBack() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* background = engine::Sprite::create(BACKGROUND);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    background->setPosition(visible.width / 2, visible.height / 2);
    // A missing picture has no width to scale by (and draws nothing).
    const float width = background->getContentSize().width;
    // One factor serves both axes, which keeps the proportions: a picture 750 wide on a view of
    // 600 is scaled by 0.8. The height follows from that and need not match the view's.
    if (width > 0) background->setScale(visible.width / width);
    dimLayer->addChild(background);
}

void ZelADVideoLayer::initbtn() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);
    auto* show = engine::MenuItemImage::create(SHOW_OFF, SHOW_ON, [this](engine::Ref*) { onShow(); });
    // Show goes left of the centre and no goes right, both 145 below it: on a view of 640 by 960
    // they sit at (180, 335) and (460, 335).
    show->setPosition(centre.x - CHOICE_OFFSET.x, centre.y + CHOICE_OFFSET.y);
    auto* no = engine::MenuItemImage::create(NO_OFF, NO_ON, [this](engine::Ref*) { onNoShow(); });
    no->setPosition(centre.x + CHOICE_OFFSET.x, centre.y + CHOICE_OFFSET.y);
    engine::Menu* menu = engine::Menu::create(show, no);
    // With the menu at the origin, the item positions above count from dimLayer's bottom-left
    // corner.
    menu->setPosition(0, 0);
    dimLayer->addChild(menu, MENU_Z);
}

void ZelADVideoLayer::onShow() {
    Zelmanager* manager = Zelmanager::getInstance();
    // No result comes back, so the cooldown restarts and the offer closes whether or not the host
    // plays a video.
    manager->ZelManagerCallJni("ShowVideo");
    manager->reStartCD();
    // Comes last because it may delete the layer.
    removeFromParent();
}

void ZelADVideoLayer::onNoShow() {
    Zelmanager::getInstance()->reStartCD();
    removeFromParent();
}

/*
 * Builds two demo scenes that lead to each other through fades. The helpers make labels, buttons,
 * key listeners and shapes; each scene's init places them, starts their endless actions and
 * connects buttons and the back key to a scene change, the end of the program or a call to the
 * Java host. A scene is created anew on each visit, so nothing carries over between them.
 */
#include "DemoScene.h"

#include "host/HostBridge.h"

#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/PolygonNode.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

#include <cmath>

namespace demo {

using namespace engine;

namespace {

constexpr const char* FONT = "fonts/SourceHanSans.ttf";
constexpr float FADE_SECONDS = 0.6f;
constexpr float SPRITE_ROW_Y = 860;
constexpr float CAPTION_Y = 770;

Label* makeLabel(const std::string& text, float size, const Vec2& position) {
    Label* label = Label::createWithTTF(text, FONT, size);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(position);
    return label;
}

Label* makeTitle(const std::string& text) {
    Label* title = makeLabel(text, 52, Vec2(320, 1040));
    title->enableOutline(Color4B(128, 128, 128, 255), 4);
    return title;
}

// A 9-slice button that zooms while pressed.
Button* makeButton(const std::string& title, std::function<void()> onClick) {
    Button* button = Button::create("demo/button.png", "demo/button_pressed.png");
    button->setScale9Enabled(true);
    // The insets mark the 24 by 24 middle that stretches; the 20 units to its left and above or
    // below keep their size, so the corners are not distorted.
    button->setCapInsets(Rect(20, 20, 24, 24));
    button->setContentSize(BUTTON_SIZE);
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    // This is only the default place; a scene with a second button must move one of them.
    button->setPosition(BUTTON_CENTER);
    button->setPressedActionEnabled(true);
    button->setTitleText(title, FONT, 40);
    button->setTitleColor(Color3B(60, 30, 10));
    // The callback is moved into the listener because it must outlive this call. The wrapper drops
    // the sender, which callers don't need.
    button->addClickEventListener([onClick = std::move(onClick)](Ref*) { onClick(); });
    return button;
}

void onBackKey(Node* owner, std::function<void()> action) {
    EventListenerKeyboard* keys = EventListenerKeyboard::create();
    // The action runs on release, so holding the key down does not repeat it.
    keys->onKeyReleased = [action = std::move(action)](EventKeyboard::KeyCode code, Event*) {
        if (code == EventKeyboard::KeyCode::KEY_BACK) action();
    };
    // The listener is bound to the owner node, so it belongs to that scene and not to the whole
    // program.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, owner);
}

void fadeTo(Scene* next) {
    Director::getInstance()->replaceScene(TransitionFade::create(FADE_SECONDS, next, Color3B::BLACK));
}

// One sprite of the top row, with its caption below it.
Sprite* addShowcase(Node* parent, const std::string& picture, float x, const std::string& caption) {
    Sprite* sprite = Sprite::create(picture);
    sprite->setPosition(x, SPRITE_ROW_Y);
    parent->addChild(sprite);
    parent->addChild(makeLabel(caption, 26, Vec2(x, CAPTION_Y)));
    // The sprite is already in the parent; it is returned so that the caller can flip or animate
    // it.
    return sprite;
}

PolygonNode* makeHexagon() {
    Vec2 corners[6];
    for (int i = 0; i < 6; ++i) {
        // Corners lie 60 degrees apart, starting at (radius, 0); the second is at (0.5, 0.866)
        // times the radius.
        const float angle = static_cast<float>(M_PI) / 3 * i;
        corners[i] = Vec2(POLYGON_RADIUS * std::cos(angle), POLYGON_RADIUS * std::sin(angle));
    }
    PolygonNode* hexagon = PolygonNode::create();
    hexagon->drawPolygon(corners, 6, POLYGON_COLOR);
    hexagon->setPosition(POLYGON_CENTER);
    return hexagon;
}

GridNode* makeWaveGrid() {
    GridNode* grid = GridNode::create();
    Sprite* tiles = Sprite::create("demo/tiles.png");
    // The zero anchor puts the picture's corner on the grid's origin, so it exactly covers the
    // content size copied from it below. The grid's own centre anchor then places the whole.
    tiles->setAnchorPoint(Vec2());
    grid->setContentSize(tiles->getContentSize());
    grid->addChild(tiles);
    grid->setAnchorPoint(Vec2(0.5f, 0.5f));
    grid->setPosition(470, POLYGON_CENTER.y);
    grid->runAction(RepeatForever::create(Waves::create(4, Size(12, 12), 2, 10, true, true)));
    return grid;
}

}  // namespace

DemoScene* DemoScene::create() { return createAutoreleased<DemoScene>(); }

bool DemoScene::init() {
    if (!Scene::init()) return false;
    addChild(LayerColor::create(FIRST_BACKGROUND));
    addChild(makeTitle("おでん屋台のエンジン"));

    Sprite* turning = addShowcase(this, "demo/pinwheel.png", 95, "回転");
    // A full turn ends at the angle where it began, so the repeat shows no jump.
    turning->runAction(RepeatForever::create(RotateBy::create(3, 360)));

    Sprite* flipped = addShowcase(this, "demo/arrow.png", 245, "反転");
    flipped->setFlippedX(true);

    Sprite* pulsing = addShowcase(this, "demo/star.png", 395, "拡大縮小");
    // The targets are absolute: the first growth starts from the normal size, and later rounds
    // swing between 0.7 and 1.3 in 1.6 s.
    pulsing->runAction(RepeatForever::create(Sequence::create(EaseSineOut::create(ScaleTo::create(0.8f, 1.3f)),
                                                              EaseSineOut::create(ScaleTo::create(0.8f, 0.7f)))));

    Sprite* fading = addShowcase(this, "demo/disc.png", 545, "フェード");
    fading->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1.2f), FadeIn::create(1.2f))));

    addChild(makeHexagon());
    addChild(makeWaveGrid());
    addChild(makeLabel("多角形", 26, Vec2(POLYGON_CENTER.x, POLYGON_CENTER.y - 150)));
    // The 470 must match the x set in makeWaveGrid, or the caption drifts away from the grid.
    addChild(makeLabel("波", 26, Vec2(470, POLYGON_CENTER.y - 150)));

    // The next scene is made inside the callback, on the click. Creating it here directly would
    // make the two inits build each other without end.
    addChild(makeButton("次の場面へ", [] { fadeTo(SecondScene::create()); }));
    addChild(makeLabel("Esc で終了", 24, Vec2(320, 120)));
    onBackKey(this, [] { Director::getInstance()->end(); });
    return true;
}

SecondScene* SecondScene::create() { return createAutoreleased<SecondScene>(); }

bool SecondScene::init() {
    if (!Scene::init()) return false;
    addChild(LayerColor::create(SECOND_BACKGROUND));
    addChild(makeTitle("二つ目の場面"));

    Sprite* jumper = Sprite::create("demo/star.png");
    jumper->setPosition(320, 600);
    // With no displacement, both jumps of 140 land where they started, so the star stays at its
    // place over all repeats.
    jumper->runAction(RepeatForever::create(JumpBy::create(1.2f, Vec2(), 140, 2)));
    addChild(jumper);

    addChild(makeButton("戻る", [] { fadeTo(DemoScene::create()); }));
    Button* video = makeButton("動画広告", [] { corva::HostBridge::ZelCallJava("ShowVideo"); });
    // Without this the button would cover the one that leads back, since makeButton gives both the
    // same position.
    video->setPosition(VIDEO_BUTTON_CENTER);
    addChild(video);
    // Back returns to the first scene from here, whereas in the first scene it ends the program.
    onBackKey(this, [] { fadeTo(DemoScene::create()); });
    return true;
}

}  // namespace demo

#include "stall/GameScene.h"

#include "data/PlayerRecord.h"
#include "monetization/CorvaCore.h"
#include "stall/GameMan.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"

namespace {
constexpr float DESIGN_WIDTH = 640;
}  // namespace

engine::Scene* GameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

GameScene::~GameScene() {
    GameMan::Destroy();
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (built) return;
    built = true;
    BuildScreen();
}

void GameScene::BuildScreen() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
    setScale(visible.width / DESIGN_WIDTH);
    AddBackground();
    GameMan::GetInstance()->Setup(this, this);
    corva::CorvaCore::getInstance()->initMovie();
    scheduleUpdate();
    ListenToKeysAndLifecycle();
}

void GameScene::AddBackground() {
    // The street, the counter, and the pot's front over its foods.
    engine::Sprite* street = engine::Sprite::create("bg02_01.png");
    addChild(street, 100);
    addChild(engine::Sprite::create("bg02_02.png"), 300);
    engine::Sprite* front = engine::Sprite::create("bg02_03.png");
    front->setAnchorPoint(engine::Vec2(1, 0));
    front->setPosition(320, -480);
    addChild(front, 330);

    // Touches nothing above claimed land on the street; their moves collect balloons.
    auto* background = engine::EventListenerTouchOneByOne::create();
    background->setSwallowTouches(true);
    background->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    background->onTouchMoved = [](engine::Touch* touch, engine::Event* event) {
        if (GameMan::IsAlive()) GameMan::GetInstance()->onTouchMoved(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(background, street);
}

void GameScene::ListenToKeysAndLifecycle() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    events->addEventListenerWithSceneGraphPriority(keys, this);

    auto* away = engine::EventListenerCustom::create(engine::Application::EVENT_DID_ENTER_BACKGROUND, [](engine::EventCustom*) {
        if (GameMan::IsAlive()) GameMan::GetInstance()->Save();
    });
    events->addEventListenerWithSceneGraphPriority(away, this);
    auto* back = engine::EventListenerCustom::create(engine::Application::EVENT_WILL_ENTER_FOREGROUND, [](engine::EventCustom*) {
        if (GameMan::IsAlive()) PlayerRecord::getInstance()->ResetLaunchTotalTime();
    });
    events->addEventListenerWithSceneGraphPriority(back, this);
}

void GameScene::OnKeyReleased(engine::EventKeyboard::KeyCode key) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    if (!GameMan::IsAlive() || !GameMan::GetInstance()->OnBackKey()) engine::Director::getInstance()->end();
}

void GameScene::update(float dt) {
    if (GameMan::IsAlive()) GameMan::GetInstance()->Update(dt);
}

void GameScene::ShowInterstitialAd() {
    corva::CorvaCore::getInstance()->showInterstitial();
}

void GameScene::ShowAd() {
    corva::CorvaCore::getInstance()->startNativeAd();
}

void GameScene::HideAd() {
    corva::CorvaCore::getInstance()->stopNativeAd();
}

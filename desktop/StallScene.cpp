/*
 * Puts the stall on a bare scene: init sets up paths, design size and data, builds the background
 * layer and hands it to GameMan, which then gets every frame through update. Listeners tied to the
 * scene pass on the back key and the moves to and from the background. Each use of GameMan after
 * the setup first asks whether it is alive.
 */
#include "StallScene.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "platform/Util.h"
#include "screens/Food.h"
#include "stall/GameMan.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"

namespace desktop {

StallScene* StallScene::create() {
    return engine::createAutoreleased<StallScene>();
}

bool StallScene::init() {
    if (!engine::Scene::init()) return false;
    // The resource paths come first, ahead of the data, food and sprite loading below.
    corva::Util::setResourcePaths();
    corva::Util::setDesignResolutionSize();
    GameSystemData::initGameSystemData();
    Food::Init();

    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(320, 568);
    addChild(layer);
    // The stall's background: the street, the counter, and the pot's front over its foods.
    layer->addChild(engine::Sprite::create("bg02_01.png"), 100);
    layer->addChild(engine::Sprite::create("bg02_02.png"), 300);
    engine::Sprite* front = engine::Sprite::create("bg02_03.png");
    // Anchored at its lower right corner, which lands at (320, -480) in the layer. With the layer
    // at (320, 568) that is (640, 88) in the scene.
    front->setAnchorPoint(engine::Vec2(1, 0));
    front->setPosition(320, -480);
    layer->addChild(front, 330);
    GameMan::GetInstance()->Setup(layer, nullptr);
    scheduleUpdate();

    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
        // A true result from OnBackKey means the key was used up. The program ends only when it
        // returns false or no manager is alive.
        if (!GameMan::IsAlive() || !GameMan::GetInstance()->OnBackKey()) engine::Director::getInstance()->end();
    };
    events->addEventListenerWithSceneGraphPriority(keys, this);
    auto* away = engine::EventListenerCustom::create(engine::Application::EVENT_DID_ENTER_BACKGROUND, [](engine::EventCustom*) {
        if (GameMan::IsAlive()) GameMan::GetInstance()->Save();
    });
    events->addEventListenerWithSceneGraphPriority(away, this);
    auto* back = engine::EventListenerCustom::create(engine::Application::EVENT_WILL_ENTER_FOREGROUND,
                                                      [](engine::EventCustom*) { PlayerRecord::getInstance()->ResetLaunchTotalTime(); });
    events->addEventListenerWithSceneGraphPriority(back, this);
    return true;
}

// Runs each frame because init called scheduleUpdate; without a live manager the frame passes with
// nothing to do.
void StallScene::update(float dt) {
    if (GameMan::IsAlive()) GameMan::GetInstance()->Update(dt);
}

}  // namespace desktop

/*
 * Shows a logo, loads the game's data behind it and then replaces itself with the story or the
 * title. The per-frame update drives everything: its second step runs InitObj, later steps count
 * time, and the last one leaves. InitObj is static and needs no layer, so a launch that skips the
 * logo can call it directly. Both it and the exit read the same save flag, so the preloaded music
 * matches the next screen.
 */
#include "screens/Splash.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"
#include "monetization/CorvaCore.h"
#include "platform/AudioManager.h"
#include "platform/Util.h"
#include "screens/Opening.h"
#include "screens/Title.h"
#include "stall/GameScene.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

const char* const LOGO = "splash_logobg.jpg";
const char* const JINGLE = "TovaneCI.ogg";
constexpr float DESIGN_WIDTH = 640;

}  // namespace

engine::Scene* Splash::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Splash* Splash::create() {
    return engine::createAutoreleased<Splash>();
}

bool Splash::init() {
    if (!engine::Layer::init()) return false;
    InitLogo();
    scheduleUpdate();
    return true;
}

void Splash::InitLogo() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::Sprite* logo = engine::Sprite::create(LOGO);
    // Fits the width: a visible width of 960 gives a scale of 1.5.
    logo->setScale(visible.width / DESIGN_WIDTH);
    logo->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    addChild(logo);
    runAction(engine::Sequence::create(engine::DelayTime::create(JINGLE_DELAY),
                                       engine::CallFunc::create([] { AudioManager::getInstance()->playSe(JINGLE); })));
}

void Splash::InitObj() {
    GameSystemData::initGameSystemData();
    // A nonzero init marks a save that has not been started yet. The record is read only after the
    // master data is set up.
    const bool freshSave = PlayerRecord::getInstance()->data.init != 0;
    AudioManager::getInstance()->preload(freshSave ? "BGM_OP.ogg" : "BGM_Game.ogg");
    corva::CorvaCore::getInstance();
    // Decoded on worker threads while the logo shows; the stall only makes their textures.
    engine::Director::getInstance()->getTextureCache()->preload(GameScene::FirstFramePictures(freshSave));
}

void Splash::update(float dt) {
    // Stays ahead of the exit below: even if the first frame took longer than MIN_SECONDS, the
    // second loads the data before leaving.
    if (++steps == 2) InitObj();   // the logo's first frame has been drawn
    if (!done) {
        elapsed += dt;
        done = elapsed > MIN_SECONDS;
        return;
    }
    LeaveForNextScreen();
}

void Splash::LeaveForNextScreen() {
    // Stops further updates, so the scene is replaced only once.
    unscheduleUpdate();
    corva::Util::setDesignResolutionSize();
    const bool freshSave = PlayerRecord::getInstance()->data.init != 0;
    engine::Director::getInstance()->replaceScene(freshSave ? Opening::createScene() : Title::createScene());
}

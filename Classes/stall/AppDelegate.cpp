/*
 * Ties the engine's lifecycle to the game: it picks the first scene at launch, and on trips to the
 * background and back it halts and restarts animation and sound. The constructor subscribes to
 * both events and the destructor unsubscribes. The stall is touched only while its services are
 * alive.
 */
#include "stall/AppDelegate.h"

#include "data/PlayerRecord.h"
#include "monetization/Zelmanager.h"
#include "platform/AudioManager.h"
#include "platform/Util.h"
#include "screens/Splash.h"
#include "screens/Title.h"
#include "stall/GameScene.h"
#include "stall/StallServices.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

AppDelegate::AppDelegate() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The callbacks capture this, so the listeners are kept for the destructor to remove; left
    // registered, they would call into a destroyed object.
    away = events->addCustomEventListener(engine::Application::EVENT_DID_ENTER_BACKGROUND,
                                          [this](engine::EventCustom*) { applicationDidEnterBackground(); });
    back = events->addCustomEventListener(engine::Application::EVENT_WILL_ENTER_FOREGROUND,
                                          [this](engine::EventCustom*) { applicationWillEnterForeground(); });
}

AppDelegate::~AppDelegate() {
    engine::Director* director = engine::Director::peekInstance();
    // At shutdown the director may already be gone; peeking avoids creating a new one just to
    // unsubscribe.
    if (!director) return;
    director->getEventDispatcher()->removeEventListener(away.get());
    director->getEventDispatcher()->removeEventListener(back.get());
}

bool AppDelegate::applicationDidFinishLaunching(FirstScreen first) {
    Zelmanager::initJni();
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(FRAME_SECONDS);
    corva::Util::setResourcePaths();
    corva::Util::setTextLocale();
    // The splash loads the data and sets the design resolution itself, so this path returns before
    // both.
    if (first == FirstScreen::SPLASH) {
        director->runWithScene(Splash::createScene());
        return true;
    }
    // Data and resolution must be ready before the scene is created on the last step.
    Splash::InitObj();
    corva::Util::setDesignResolutionSize();
    director->runWithScene(first == FirstScreen::TITLE ? Title::createScene() : GameScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    if (StallServices::IsAlive()) StallServices::GetInstance()->Save();
    AudioManager::getInstance()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    if (StallServices::IsAlive()) PlayerRecord::getInstance()->ResetLaunchTotalTime();
    AudioManager::getInstance()->resume();
}

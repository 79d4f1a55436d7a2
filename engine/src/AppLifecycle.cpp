/*
 * Takes the app into and out of the background, keeping a flag so that repeated calls change
 * nothing, and has the texture cache release memory when it runs low.
 */
#include "engine/AppLifecycle.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ScriptRecorder.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

namespace engine {

void AppLifecycle::enterBackground() {
    if (inBackground) return;
    // Set before the event goes out, so a handler that calls this again returns at once.
    inBackground = true;
    recordInput("background");
    Director* director = Director::getInstance();
    // The game saves in its handler; the flush then writes what it stored.
    director->getEventDispatcher()->dispatchCustomEvent(Application::EVENT_DID_ENTER_BACKGROUND);
    Settings::getInstance()->flush();
    AudioEngine::pauseAll();
    director->stopAnimation();
}

void AppLifecycle::enterForeground() {
    if (!inBackground) return;
    inBackground = false;
    recordInput("foreground");
    Director* director = Director::getInstance();
    // The game's handler runs before animation and sound are started again.
    director->getEventDispatcher()->dispatchCustomEvent(Application::EVENT_WILL_ENTER_FOREGROUND);
    director->startAnimation();
    AudioEngine::resumeAll();
}

void AppLifecycle::lowMemory() {
    Director::getInstance()->getTextureCache()->releaseMemory();
}

}  // namespace engine

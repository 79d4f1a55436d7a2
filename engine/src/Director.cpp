#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <thread>

namespace engine {

namespace {
constexpr double PRELOAD_SECONDS_PER_FRAME = 0.002;   // of each frame for textures of preloaded pictures
Director* instance = nullptr;
std::atomic<std::thread::id> mainThread{std::thread::id()};   // the creator of `instance`; none without one
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::peekInstance() { return instance; }

void Director::destroyInstance() {
    // Objects released here may autorelease others from their destructors.
    AutoreleasePool& pool = AutoreleasePool::getInstance();
    if (!instance) {
        while (pool.size() > 0) pool.drain();
        return;
    }
    Director* d = instance;
    if (d->runningScene) {
        d->runningScene->onExitTransitionDidStart();
        d->runningScene->onExit();
        d->runningScene->cleanup();
        d->runningScene->release();
        d->runningScene = nullptr;
    }
    if (d->nextScene) {
        d->nextScene->release();
        d->nextScene = nullptr;
    }
    while (pool.size() > 0) pool.drain();
    d->actionManager->removeAllActions();
    while (pool.size() > 0) pool.drain();
    d->textureCache->removeAllTextures();
    Scheduler::discardMainThreadTasks();
    delete d;
    instance = nullptr;
    mainThread = std::thread::id();
}

bool Director::isMainThread() { return mainThread.load() == std::this_thread::get_id(); }

Director::Director()
    : scheduler(std::make_unique<Scheduler>()),
      actionManager(std::make_unique<ActionManager>()),
      eventDispatcher(std::make_unique<EventDispatcher>()),
      textureCache(std::make_unique<TextureCache>()) {
    mainThread = std::this_thread::get_id();
    ActionManager* actions = actionManager.get();
    scheduler->scheduleUpdate(actions, INT_MIN, false, [actions](float dt) { actions->update(dt); });
}

Director::~Director() = default;

// --- Scenes ---------------------------------------------------------------

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == nextScene) return;
    // Retained before the old pending scene is released, in case that one holds the last reference
    // to this scene. Of several calls before a switch, the last one wins.
    scene->retain();
    if (nextScene) nextScene->release();
    nextScene = scene;
    if (!runningScene) setNextScene();
}

void Director::setNextScene() {
    // A transition runs the exit and enter hooks of the scenes it joins itself.
    bool nextIsTransition = nextScene->isTransition();
    Scene* leaving = runningScene;
    runningScene = nextScene;
    nextScene = nullptr;
    if (leaving) {
        if (!nextIsTransition) {
            leaving->onExitTransitionDidStart();
            leaving->onExit();
            leaving->cleanup();
        }
        leaving->release();
        scenesReplaced = true;
    }
    // The new scene of a finished transition is already running.
    if (!runningScene->isRunning()) {
        runningScene->onEnter();
        runningScene->onEnterTransitionDidFinish();
    }
}

// --- Resolution -----------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height) {
    if (width > 0 && height > 0) designSize = Size(width, height);
}

void Director::setFrameSize(float width, float height) {
    if (width > 0 && height > 0) frameSize = Size(width, height);
}

Rect Director::getViewport() const {
    // The smaller ratio fits the whole design area and leaves bars on the other axis: 800x600 in a
    // 1920x1080 frame gives min(2.4, 1.8) = 1.8, so a 1440x1080 area at x 240, y 0.
    float scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    float w = designSize.width * scale;
    float h = designSize.height * scale;
    return Rect((frameSize.width - w) / 2, (frameSize.height - h) / 2, w, h);
}

Vec2 Director::convertToDesign(const Vec2& windowPoint) const {
    Rect viewport = getViewport();
    float scale = viewport.size.width / designSize.width;
    // The y axis is flipped. With 800x600 in 1920x1080, window point (960, 270) becomes (720 /
    // 1.8, 600 - 270 / 1.8) = (400, 450). Points in the bars land outside the design area.
    return Vec2((windowPoint.x - viewport.origin.x) / scale,
                designSize.height - (windowPoint.y - viewport.origin.y) / scale);
}

// --- Frame ----------------------------------------------------------------

void Director::mainLoop(float dt) {
    // The frame's input has been delivered before this call (AppLoop).
    Scheduler::runMainThreadTasks();   // also while stopped: workers' results still arrive
    if (animating) {
        deltaTime = dt;
        scheduler->update(dt);   // actions (the first update), the other updates, then timers
        if (nextScene) setNextScene();
        if (drawing) drawScene();
        ++totalFrames;
    }
    Settings::flushIfRequested();   // what the frame asked to keep, in one write
    AutoreleasePool::getInstance().drain();
    if (scenesReplaced) {
        // After the drain, so that the scene left behind has let go of its pictures.
        scenesReplaced = false;
        textureCache->removeUnusedTextures();
    }
    if (animating) textureCache->makePreloadedTextures(PRELOAD_SECONDS_PER_FRAME);
}

void Director::drawScene() {
    if (!renderer) return;
    renderer->beginFrame(clearColor);
    if (runningScene) runningScene->visitFrame(*renderer, designSize);
    renderer->endFrame();
}

}  // namespace engine

/*
 * Plays a timed handover between two scenes, itself a scene that the director runs meanwhile.
 * Entering it starts the new scene and the clock; when the time is up, update asks the director
 * for the new scene, and the exit that follows cleans up the old one. The fade draws from the
 * progress alone: old scene into a colour, then the new one out of it.
 */
#include "engine/Transition.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <cmath>

namespace engine {

// --- TransitionScene --------------------------------------------------------

bool TransitionScene::initWithDuration(float d, Scene* scene) {
    if (!scene) {
        logWarning("a transition needs a scene to go to");
        return false;
    }
    if (!Scene::init()) return false;
    duration = d > 0 ? d : 0;
    inScene = scene;
    Scene* running = Director::getInstance()->getRunningScene();
    // A target that is already running gets no old scene, or one scene would be both entered and
    // cleaned up here.
    if (running != scene) outScene = running;
    return true;
}

Scene* TransitionScene::abandon() {
    unscheduleUpdate();
    if (outScene) {
        outScene->onExit();
        outScene->cleanup();
        outScene = RefPtr<Scene>();
    }
    // The base class's exit, not this class's own: that one would also end or exit the new scene,
    // which lives on with the caller.
    Scene::onExit();
    finished = true;
    return inScene.get();
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // A transition made while another ran takes over that one's new scene.
    if (outScene && outScene->isTransition()) {
        // Keeps the earlier transition alive while outScene is reassigned, since the scene abandon
        // returns is held by that transition.
        RefPtr<Scene> previous = outScene;
        outScene = static_cast<TransitionScene*>(previous.get())->abandon();
        if (outScene == inScene.get()) outScene = RefPtr<Scene>();
    }
    if (outScene) outScene->onExitTransitionDidStart();
    // The new scene may be running already, as when it was the target of the abandoned transition;
    // it must not be entered twice.
    if (!inScene->isRunning()) inScene->onEnter();
    elapsed = 0;
    finished = false;
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    elapsed += dt;
    if (finished || elapsed < duration) return;
    finished = true;
    unscheduleUpdate();
    Director::getInstance()->replaceScene(inScene.get());
}

void TransitionScene::onExit() {
    Scene::onExit();
    unscheduleUpdate();
    if (outScene) {
        outScene->onExit();
        outScene->cleanup();
        outScene = RefPtr<Scene>();
    }
    // Reached with the director already showing the new scene when the transition ran its course.
    if (Director::getInstance()->getRunningScene() == inScene.get()) {
        inScene->onEnterTransitionDidFinish();
    } else {
        // Cut short (the director is going away): the new scene never took over.
        inScene->onExit();
        inScene->cleanup();
    }
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete at once, which also avoids dividing by it.
    return duration > 0 ? clampf(elapsed / duration, 0, 1) : 1.0f;
}

// --- TransitionFade ---------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& c) {
    color = c;
    return initWithDuration(duration, scene);
}

void TransitionFade::visit(Renderer& renderer, const DrawState& parentState) {
    Size size = getContentSize();
    renderer.fillRect(parentState.transform, Rect(0, 0, size.width, size.height), Color4B(color, 255));
    // First half: the old scene fades to the colour; second half: the new one from it.
    float progress = getProgress();
    // At progress 0.25 the old scene has strength 0.5, so alpha 128; at 0.75 the new scene has the
    // same. At exactly 0.5 the strength is 0 and only the colour filled above is seen.
    Scene* shown = progress < 0.5f ? getOutScene() : getInScene();
    float strength = progress < 0.5f ? 1 - 2 * progress : 2 * progress - 1;
    auto alpha = uint8_t(std::lround(255 * strength));
    if (!shown || alpha == 0) return;
    int width = int(std::ceil(size.width)), height = int(std::ceil(size.height));
    target = renderer.fitTargetTexture(target, width, height);
    if (!target) return;
    // Drawn opaque offscreen, then faded as one picture, so overlapping nodes do not show through each other.
    Color4B backdrop = Director::getInstance()->getClearColor();
    // An opaque backdrop leaves no see-through gaps in the offscreen picture, so the alpha of the
    // final quad alone sets the fade.
    backdrop.a = 255;
    renderer.pushRenderTarget(*target, backdrop);
    shown->visitFrame(renderer, Size(float(width), float(height)));
    renderer.popRenderTarget();
    renderer.drawQuad(*target, Rect(0, 0, float(width), float(height)), parentState.transform,
                      Size(float(width), float(height)), Color4B(255, 255, 255, alpha));
}

}  // namespace engine

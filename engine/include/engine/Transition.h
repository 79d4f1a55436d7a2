// Scenes that carry the switch from the running scene to a new one.
//
// Handed to Director::replaceScene, a transition enters the new scene at its
// own start (the director leaves the old one running), draws both for its
// duration, then replaces itself with the new scene. When the director
// leaves the transition, it exits the old scene and tells the new one that
// its entrance is finished.
#pragma once

#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

class TransitionScene : public Scene {
public:
    bool isTransition() const override { return true; }
    /// `duration` in seconds; `scene` is the scene that takes over (nullptr fails).
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return inScene.get(); }
    Scene* getOutScene() const { return outScene.get(); }
    float getDuration() const { return duration; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    /// Progress 0..1 since the start.
    float getProgress() const;

private:
    /// Hands over to the in scene at once when a newer transition replaces this one:
    /// the old scene exits, the in scene is returned still running.
    Scene* abandon();

    RefPtr<Scene> inScene;
    RefPtr<Scene> outScene;    // the scene running when the transition was made (may be null)
    float duration = 0;
    float elapsed = 0;
    bool finished = false;     // replaceScene(inScene) has been asked for
};

/// The old scene fades out to a colour, then the new one fades in from it.
class TransitionFade : public TransitionScene {
public:
    /// nullptr (logged) when `scene` is null.
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    bool init(float duration, Scene* scene, const Color3B& color);
    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    /// Its scenes are drawn into a target, each as a frame of its own.
    bool childrenCanCover(const DrawState&, const Size&) const override { return false; }

private:
    // A fade needs its scene and colour: the plain init() is kept out of reach.
    using TransitionScene::init;

    Color3B color;
    RefPtr<Texture> target;   // the scene being faded, drawn offscreen
};

}  // namespace engine

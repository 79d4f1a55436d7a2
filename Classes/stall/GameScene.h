// The play screen: the stall's background, the game manager set up on this
// layer and stepped every frame, and the back key. The screen is built when
// the scene's entry transition has finished; the content and the save must
// be loaded by then (the launch does it).
//
// While the game scene runs, going to the background saves the stall and
// coming back restarts the auto-save interval.
//
// The layer is centred on the screen and scaled to the 640-wide design, so
// its x runs from -320 to 320.
#pragma once

#include "stall/GameShowAdDelegate.h"

#include "engine/Event.h"
#include "engine/Scene.h"

class GameScene : public engine::Layer, public GameShowAdDelegate {
public:
    /// A plain scene holding one GameScene; autoreleased.
    static engine::Scene* createScene();
    /// Autoreleased; the screen is built later, on entry.
    static GameScene* create();
    ~GameScene() override;

    void onEnterTransitionDidFinish() override;
    /// Steps the game manager by the engine's frame time (seconds).
    void update(float dt) override;

    // GameShowAdDelegate: the ad core's hooks.
    void ShowInterstitialAd() override;
    void ShowAd() override;
    void HideAd() override;

private:
    void BuildScreen();
    void AddBackground();
    void ListenToKeysAndLifecycle();
    /// The back key goes to the game manager first; on the plain stall it ends the app.
    void OnKeyReleased(engine::EventKeyboard::KeyCode key);

    bool built = false;   // BuildScreen ran (the entry hook may run again after a transition)
};

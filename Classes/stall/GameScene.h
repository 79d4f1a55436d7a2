// The play screen: the stall's background, the game manager set up on this
// layer and stepped every frame, and the back key. The screen is built when
// the scene's entry transition has finished; the content and the save must
// be loaded by then (the launch does it).
//
// The menu bar along the bottom and the gear at the top left open the
// stall's menus: their buttons come from the game manager's menu table. A
// badge on the owner-notes button shows an unread owner note.
//
// The back key closes what the game manager has open; on the plain stall it
// asks whether to quit (or hands the quit to the host when the host asked
// for it).
//
// The layer is centred on the screen and scaled to the 640-wide design, so
// its x runs from -320 to 320.
#pragma once

#include "monetization/AdBaseIntestitialAdaptorDelegate.h"
#include "stall/GameShowAdDelegate.h"

#include "engine/Button.h"
#include "engine/Event.h"
#include "engine/Scene.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class QuitDialog;

class GameScene : public engine::Layer, public corva::AdBaseIntestitialAdaptorDelegate, public GameShowAdDelegate {
public:
    /// A plain scene holding one GameScene; autoreleased.
    static engine::Scene* createScene();
    /// Autoreleased; the screen is built later, on entry.
    static GameScene* create();
    /// The pictures the stall's first frame shows for the player record (the help pages on a fresh
    /// save, the seated guests, the pot's foods), for the launch to decode ahead.
    static std::vector<std::string> FirstFramePictures(bool freshSave);
    ~GameScene() override;

    void onEnterTransitionDidFinish() override;
    /// Steps the game manager by the engine's frame time (seconds).
    void update(float dt) override;

    /// The quit confirmation: "yes" ends the app, "no" hides it.
    void ButtonYesHandler();
    void ButtonNoHandler();

    /// Open the menu of bar slot 0..3 (stocking, catalogue, guest book, owner notes) and of the gear.
    void Button01Handler(engine::Ref* sender, engine::Button::TouchEventType type);
    void Button02Handler(engine::Ref* sender, engine::Button::TouchEventType type);
    void Button03Handler(engine::Ref* sender, engine::Button::TouchEventType type);
    void Button04Handler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonSettingHandler(engine::Ref* sender, engine::Button::TouchEventType type);

    // GameShowAdDelegate: the ad core's hooks.
    void ShowInterstitialAd() override;
    void ShowAd() override;
    void HideAd() override;
    /// AdBaseIntestitialAdaptorDelegate: only logged.
    void adBaseIntestitialClosed() override;

private:
    void BuildScreen();
    void AddBackground();
    void AddMenuBar();
    void ListenToKeys();
    /// Nothing over the stall: no menu, window, story or quit confirmation (the video button shows
    /// only then).
    bool IsPlain() const;
    /// The back key hides the quit confirmation, else goes to the game manager; on the plain stall
    /// it shows the confirmation (or sends "Quit" to the host when the host owns the dialog).
    void OnKeyReleased(engine::EventKeyboard::KeyCode key);

    bool built = false;                       // BuildScreen ran (the entry hook may run again after a transition)
    engine::Sprite* cautionBadge = nullptr;   // on the owner-notes button: an owner note is unread
    QuitDialog* exitLayer = nullptr;          // the quit confirmation, hidden while not in use
};

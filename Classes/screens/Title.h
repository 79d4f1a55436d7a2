// The title screen: the title picture fades in over the street, then the
// game music starts, a "start" prompt blinks and a touch anywhere starts the
// game scene; touches before that do nothing. The back key toggles the quit
// confirmation (or hands the quit to the host when the host asked for it).
// When the host enabled it, its own button sits at the left; a touch on it
// goes to the host instead of starting the game.
//
// The layer is centred on the visible area: its origin is the screen centre.
#pragma once

#include "monetization/AdBaseIntestitialAdaptorDelegate.h"
#include "monetization/CorvaBaseScene.h"

#include "engine/Event.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class QuitDialog;

class Title : public corva::CorvaBaseScene, public corva::AdBaseIntestitialAdaptorDelegate {
public:
    static constexpr float PICTURE_DELAY = 0.5f;         // s before the title picture fades in
    static constexpr float PICTURE_FADE_SECONDS = 1;
    static constexpr float GAME_FADE_SECONDS = 0.5f;     // to the game scene

    /// A scene holding a new Title (autoreleased).
    static engine::Scene* createScene();
    /// Autoreleased; tells the host the title is up ("ShowSplash"). The screen is built on entry.
    static Title* create();
    bool init() override;
    /// Builds the screen, once, when the entering transition has finished.
    void onEnterTransitionDidFinish() override;

    /// Plays the tap and fades to a new game scene.
    void startGameHandler();
    /// Ends the app.
    void ButtonYesHandler();
    void ButtonNoHandler();
    /// Fades the quit confirmation's contents in.
    void adBaseIntestitialClosed() override;

private:
    void BuildScreen();
    void AddTapTapButton();
    void AddTitlePicture();
    /// The picture has appeared: music, the blinking prompt, and touches start the game.
    void OnPictureShown();
    void OnTouchEnded(engine::Touch* touch);
    void OnKeyReleased(engine::EventKeyboard::KeyCode key);

    bool built = false;                       // BuildScreen ran
    engine::Sprite* tapTapSprite = nullptr;   // the host's button, or null
    QuitDialog* quitDialog = nullptr;
};

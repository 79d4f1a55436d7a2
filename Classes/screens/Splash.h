// The first screen: the maker's logo with its jingle while the game's data
// loads, for MIN_SECONDS. Then the opening story on a fresh save (whose close
// leads to the title), otherwise the title.
#pragma once

#include "engine/Scene.h"

class Splash : public engine::Layer {
public:
    static constexpr float MIN_SECONDS = 1.5f;      // how long the logo stays at least
    static constexpr float JINGLE_DELAY = 0.1f;     // s from the logo to its jingle

    /// A scene holding a new Splash (autoreleased).
    static engine::Scene* createScene();
    /// Autoreleased; shows the logo. The data loads once the logo's first frame is on screen, so
    /// the app shows something at once.
    static Splash* create();
    bool init() override;

    /// The launch's data load: the master data, the save (the player record), the music the next
    /// screen plays, the ad core; and the pictures of the stall's first frame start decoding in
    /// the background.
    static void InitObj();
    /// Counts the logo's time; the frame after MIN_SECONDS have passed it leaves for the next screen.
    void update(float dt) override;

private:
    void InitLogo();
    void LeaveForNextScreen();

    float elapsed = 0;    // s since the logo appeared
    int steps = 0;        // frame steps run; the first runs before the first frame is drawn
    bool done = false;    // MIN_SECONDS have passed; the next frame leaves
};

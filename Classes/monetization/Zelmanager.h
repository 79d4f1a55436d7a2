// The video-ad module: a cooldown that runs while the game screen is shown,
// the button that slides in when it has run out, the modal offer behind it,
// and the small command protocol with the host (command words out, integer
// codes back). The cooldown survives leaving the game screen and restarting
// the app through "StarCDtime" in the settings store. Main thread only.
//
// The balloon burst the host can grant (code 1): while `balloonBurst` is
// set, every seated guest voices complaints without waiting for its
// interval; after BURST_STEPS such steps the burst ends.
#pragma once

#include <string>

namespace engine {
class Node;
}

class ZelUpdateNode;

class Zelmanager {
public:
    static constexpr int BURST_STEPS = 20;              // balloon steps one burst runs
    static constexpr unsigned COOLDOWN_SECONDS = 150;

    /// The process's manager, made on first use.
    static Zelmanager* getInstance();
    /// No burst, no steps counted, every field at its start value (a test starting clean).
    static void reset();

    /// Registers the manager for the host's codes and sends "start" (once, at launch).
    static void initJni();
    /// Sends `command` to the host unchanged.
    void ZelManagerCallJni(const std::string& command);
    /// A code from the host: 1 balloon burst, 50 quit after the background save, 98 the title's
    /// host button, 99 the host's quit dialog; others nothing.
    void JavaCallBack(int code);

    /// Entering the game screen: `scene` holds the button and the offer; the countdown restarts
    /// from "StarCDtime" (30 s on the very first entry).
    void EnterGameScene(engine::Node* scene);
    void LoadDBAndSetCD();

    static bool balloonBurst;        // the host granted a balloon burst
    static int balloonBurstCount;    // burst steps run so far

    bool ownQuitDialog = true;       // false: the back key's quit step sends "Quit" to the host
    bool tapTapEnabled = false;      // the title shows the host's button
    engine::Node* parentNode = nullptr;     // the game scene, not retained
    ZelUpdateNode* updateNode = nullptr;    // the current game scene's countdown, not retained
};

// The video-ad module: a cooldown that runs while the game screen is shown,
// the button that slides in when it has run out, the modal offer behind it,
// and the small command protocol with the host (command words out, integer
// codes back). The cooldown survives leaving the game screen and restarting
// the app through "StarCDtime" in the settings store. Main thread only.
//
// Cooldown states: counting (the scene's ZelUpdateNode) -> button shown (the
// countdown waits; ZelADVideoBTN slides in and stays up to 120 s) -> touched
// (the offer, ZelADVideoLayer, opens; either choice restarts the cooldown) or
// timed out (the button slides out and restarts it) -> counting.
//
// The balloon burst the host can grant (code 1): while `balloonBurst` is
// set, every seated guest voices complaints without waiting for its
// interval; after BURST_STEPS such steps the burst ends.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

class ZelUpdateNode;

class Zelmanager {
public:
    static constexpr int BURST_STEPS = 20;              // balloon steps one burst runs
    static constexpr unsigned COOLDOWN_SECONDS = 150;
    static constexpr unsigned FIRST_COOLDOWN_SECONDS = 30;   // before the first button ever
    /// Host codes.
    static constexpr int CODE_BALLOON_BURST = 1;
    static constexpr int CODE_QUIT = 50;
    static constexpr int CODE_TAP_TAP = 98;
    static constexpr int CODE_HOST_QUIT_DIALOG = 99;
    /// Settings keys (integers).
    /// Whole seconds since the epoch, as a 64-bit number (earlier builds' 32-bit ones read the same).
    static constexpr const char* KEY_COOLDOWN_START = "StarCDtime";
    static constexpr const char* KEY_GAME_TIME = "GameTime";          // game-screen entries so far

    /// The process's manager, made on first use.
    static Zelmanager* getInstance();
    /// Every field at its start value (a test starting clean).
    static void reset();

    /// Registers the manager for the host's codes and sends "start" (once, at launch).
    static void initJni();
    /// Sends `command` to the host unchanged.
    void ZelManagerCallJni(const std::string& command);
    /// A code from the host, logged first: 1 balloon burst, 50 quit after the app's background
    /// step (the game saves), 98 the title's host button, 99 the host's quit dialog; others nothing.
    void JavaCallBack(int code);

    /// Entering the game screen: `scene` (not retained) holds the countdown node, the button and
    /// the offer; the countdown restarts from "StarCDtime" (30 s on the very first entry).
    /// `allowed` (the scene's test) tells when the button may show and take touches; empty:
    /// always. Both are forgotten when the scene goes.
    void EnterGameScene(engine::Node* scene, std::function<bool()> allowed = {});
    /// Whether the button may show and take touches now.
    bool ButtonAllowed() const { return !buttonAllowed || buttonAllowed(); }
    /// Counts the entry in "GameTime" and sets the countdown's remaining time.
    void LoadDBAndSetCD();
    /// Sets the countdown to what is left of the cooldown started at `cooldownStart`, clamped to
    /// 0 .. cooldownSeconds (a start in the future, a clock set back, gives a full cooldown).
    void setCD();
    /// A new cooldown from now: the countdown restarts and the start time is stored.
    void reStartCD();
    /// `cooldownStart` from "StarCDtime" (0 when missing or before the epoch).
    void LoadCDDB();
    /// `cooldownStart` = now, stored in "StarCDtime".
    void SavaCDDB();
    /// Game-screen entries before this one (0 on the very first); stores the count plus one.
    int getGameTime();
    /// The wall clock in whole seconds since the epoch.
    static long long getNowTime();
    /// The button, at the right edge of the game scene (nothing without a scene).
    void CreatADVideoBTN();
    /// The modal offer over the game scene (nothing without a scene).
    void CreatADVideoLayer();

    /// One burst step ran (a seated guest's balloon step); the burst ends after BURST_STEPS.
    void CountBalloonBurstStep();

    bool ownQuitDialog = true;       // false: the back key's quit step sends "Quit" to the host
    bool tapTapEnabled = false;      // the title shows the host's button
    engine::Node* parentNode = nullptr;     // the game scene, not retained
    ZelUpdateNode* updateNode = nullptr;    // the current game scene's countdown, not retained
    std::function<bool()> buttonAllowed;    // the current game scene's test; empty: always
    long long cooldownStart = 0;     // when the current cooldown started, seconds since the epoch
    bool buttonShown = false;        // the button was made; the countdown waits
    unsigned cooldownSeconds = COOLDOWN_SECONDS;
    bool balloonBurst = false;       // the host granted a balloon burst
    int balloonBurstCount = 0;       // burst steps run so far
};

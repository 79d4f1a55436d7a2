#include "monetization/Zelmanager.h"

#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "monetization/ZelADVideoBTN.h"
#include "monetization/ZelADVideoLayer.h"
#include "monetization/ZelUpdateNode.h"

#include "engine/AppLifecycle.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

constexpr int OVERLAY_Z = 9999;   // the button and the offer, above the whole stall

// Adds `node` to the game scene with its origin at the scene's bottom-left corner (the scene is
// centred on the visible area).
void addOverScene(engine::Node* scene, engine::Node* node) {
    // For a visible area of 640 x 960 the node goes to (-320, -480), so its children can count
    // from the corner.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    node->setPosition(-visible.width / 2, -visible.height / 2);
    scene->addChild(node, OVERLAY_Z);
}

}  // namespace

Zelmanager* Zelmanager::getInstance() {
    static Zelmanager manager;
    return &manager;
}

// Overwrites the one object in place, so pointers from getInstance stay valid.
void Zelmanager::reset() {
    *getInstance() = Zelmanager();
}

void Zelmanager::initJni() {
    // Handed over before "start" goes out, so that a code sent in answer already has a receiver.
    corva::initZelmanager([](int code) { getInstance()->JavaCallBack(code); });
    getInstance()->ZelManagerCallJni("start");
}

void Zelmanager::ZelManagerCallJni(const std::string& command) {
    corva::HostBridge::ZelCallJava(command);
}

void Zelmanager::JavaCallBack(int code) {
    engine::log("Zel ------ C call C++ %d", code);
    switch (code) {
    case CODE_BALLOON_BURST:
        // A second grant during a burst neither restarts nor extends it.
        balloonBurst = true;
        break;
    case CODE_QUIT: {
        // The host closes the app: what leaving for the background does first (the game saves,
        // the settings are written, sounds pause), then the director ends.
        engine::Director* director = engine::Director::getInstance();
        // Must precede end, so that the game still saves while the director is running.
        director->getAppLifecycle()->enterBackground();
        director->end();
        break;
    }
    case CODE_TAP_TAP:
        tapTapEnabled = true;
        break;
    case CODE_HOST_QUIT_DIALOG:
        ownQuitDialog = false;
        break;
    default:
        break;
    }
}

void Zelmanager::EnterGameScene(engine::Node* scene, std::function<bool()> allowed) {
    if (!scene) {
        engine::log("Zelmanager: no game scene entered; no video button this time");
        return;
    }
    parentNode = scene;
    buttonAllowed = std::move(allowed);
    updateNode = ZelUpdateNode::create();
    scene->addChild(updateNode);
    LoadDBAndSetCD();
}

void Zelmanager::LoadDBAndSetCD() {
    if (getGameTime() == 0) {
        // The very first entry: the first button comes after FIRST_COOLDOWN_SECONDS.
        cooldownStart = getNowTime() - cooldownSeconds + FIRST_COOLDOWN_SECONDS;
        engine::Settings::getInstance()->setInt64ForKey(KEY_COOLDOWN_START, cooldownStart);
        if (updateNode) updateNode->SetCD(float(FIRST_COOLDOWN_SECONDS));
        return;
    }
    LoadCDDB();
    setCD();
}

void Zelmanager::setCD() {
    const long long elapsed = getNowTime() - cooldownStart;
    const long long full = cooldownSeconds;
    // A clock set back would give more than a full cooldown and is held to one; a start long past,
    // or the 0 read when none is stored, gives 0 and a button on the next frame step.
    const long long remaining = std::clamp(full - elapsed, 0LL, full);
    if (updateNode) updateNode->SetCD(float(remaining));
}

void Zelmanager::reStartCD() {
    if (updateNode) updateNode->reStartCD();
    // Saved even without a node, so the next scene picks up this cooldown.
    SavaCDDB();
}

void Zelmanager::LoadCDDB() {
    // A start before the epoch counts as the epoch (a cooldown long over), so that now - start
    // cannot overflow.
    cooldownStart = std::max<long long>(engine::Settings::getInstance()->getInt64ForKey(KEY_COOLDOWN_START, 0), 0);
}

void Zelmanager::SavaCDDB() {
    cooldownStart = getNowTime();
    engine::Settings::getInstance()->setInt64ForKey(KEY_COOLDOWN_START, cooldownStart);
}

int Zelmanager::getGameTime() {
    engine::Settings* settings = engine::Settings::getInstance();
    const int entries = settings->getIntForKey(KEY_GAME_TIME, 0);
    // Stops at the largest int, where one more would overflow.
    if (entries < INT_MAX) settings->setIntForKey(KEY_GAME_TIME, entries + 1);
    return entries;
}

long long Zelmanager::getNowTime() {
    return static_cast<long long>(std::floor(engine::wallClockNow()));
}

void Zelmanager::CreatADVideoBTN() {
    if (!parentNode) {
        engine::log("Zelmanager: no game scene for the video button");
        return;
    }
    addOverScene(parentNode, ZelADVideoBTN::create());
}

void Zelmanager::CreatADVideoLayer() {
    if (!parentNode) {
        engine::log("Zelmanager: no game scene for the video offer");
        return;
    }
    addOverScene(parentNode, ZelADVideoLayer::create());
}

void Zelmanager::CountBalloonBurstStep() {
    // The last step zeroes the count as well, so the next burst gets its full BURST_STEPS.
    // balloonBurst is not checked here: call this only for steps of a running burst.
    if (++balloonBurstCount >= BURST_STEPS) {
        balloonBurst = false;
        balloonBurstCount = 0;
    }
}

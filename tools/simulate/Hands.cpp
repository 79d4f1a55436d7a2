/*
 * Turns a player's intentions into touches and handler calls on the running game. The methods read
 * the state of stall.game() to decide whether an action applies, find buttons by searching the
 * node tree, and touch them through SimStall's static functions. Gestures that need time play
 * frames on the stall, so the game can react between steps. restock and watchVideo refuse unless
 * stallInView holds, so a caller clears the screen with dismissAll first.
 */
#include "Hands.h"

#include "DesktopHost.h"
#include "SimStall.h"

#include "monetization/ZelADVideoBTN.h"
#include "monetization/ZelADVideoLayer.h"

#include "screens/EndingLayer.h"
#include "screens/FontWindow.h"
#include "screens/Opening.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {
const engine::Vec2 SCREEN_CENTRE(320, 568);
constexpr int SWIPE_MOVES = 10;
constexpr float SWIPE_HALF_WIDTH = 200;

using Type = engine::Button::TouchEventType;

// The leftmost button of the menu bar: the lowest row of buttons on the game scene.
engine::Node* stockingMenuButton() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    engine::Node* best = nullptr;
    for (engine::Node* child : scene->getChildren().front()->getChildren()) {
        if (!dynamic_cast<engine::Button*>(child)) continue;
        const engine::Vec2 p = child->getPosition();
        // A button more than one unit lower wins; within one unit the two count as the same row
        // and the one further left wins. After (300, 40), a button at (100, 40.5) is taken.
        if (!best || p.y < best->getPositionY() - 1 || (std::abs(p.y - best->getPositionY()) <= 1 && p.x < best->getPositionX()))
            best = child;
    }
    return best;
}

// The first node of type T in the running scene (depth first), or null.
template <typename T>
T* findInScene(engine::Node* node) {
    // Accepting null lets the overload below pass on the running scene without checking that there
    // is one.
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findInScene<T>(child)) return found;
    }
    return nullptr;
}

template <typename T>
T* findInScene() {
    return findInScene<T>(engine::Director::getInstance()->getRunningScene());
}
}  // namespace

void Hands::tap(const engine::Vec2& point) {
    SimStall::down(point);
    SimStall::up(point);
}

void Hands::tapNode(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own coordinates and then converted, so the node may sit at
    // any depth in the tree.
    tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void Hands::swipe(const engine::Vec2& from, const engine::Vec2& to) {
    SimStall::down(from);
    stall.frame();
    for (int k = 1; k <= SWIPE_MOVES; ++k) {
        // The last step, k = 10, lands exactly on `to` before the finger lifts. The help swipe
        // runs from x = 520 to x = 120, so each move covers 40 units and gets a frame of its own.
        SimStall::move(from + (to - from) * (float(k) / SWIPE_MOVES));
        stall.frame();
    }
    SimStall::up(to);
}

// `node` must not be null, because its children are read without a check.
engine::Node* Hands::findButton(engine::Node* node) {
    if (dynamic_cast<engine::Button*>(node)) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* button = findButton(child)) return button;
    }
    return nullptr;
}

bool Hands::dismiss() {
    GameMan* g = stall.game();
    if (!g) return false;
    // A story is handled before any mode, the ending ahead of the opening. The cast gives both
    // arms of the conditional the same pointer type.
    StoryLayer* story = g->endingLayer ? static_cast<StoryLayer*>(g->endingLayer) : g->opening;
    if (story) {
        // False while the text still rolls makes dismissAll stop; a later call tries again.
        if (story->IsRolling()) return false;
        engine::Node* close = findButton(story->GetTextLayer());
        if (close) tapNode(close);
        return close != nullptr;
    }
    if (g->mode == GameMan::MODE_MENU && g->menu == GameMan::MENU_HELP) {
        // Swipe to the next page, as a finger does.
        swipe(SCREEN_CENTRE + engine::Vec2(SWIPE_HALF_WIDTH, 0), SCREEN_CENTRE - engine::Vec2(SWIPE_HALF_WIDTH, 0));
        return true;
    }
    if (g->mode != GameMan::MODE_EVENT) return false;
    if (g->modeKind == GameMan::EVENT_POPUP) {
        engine::Node* close = g->propertyWindow && g->propertyWindow->node ? findButton(g->propertyWindow->node.get()) : nullptr;
        if (close) tapNode(close);
        return close != nullptr;
    }
    // While the hold timer runs no touch is sent, and this too ends dismissAll for now.
    if (g->modeKind == GameMan::EVENT_OYAJI && g->eventHoldTimer > 0) return false;
    tap(SCREEN_CENTRE);   // the check-out and the owner's advice close on any touch
    return true;
}

void Hands::dismissAll() {
    // Bounded: a window that ignored its touch must not hold the player forever.
    for (int k = 0; k < 16 && dismiss(); ++k) stall.frame();
}

int Hands::collectBalloons() {
    GameMan* g = stall.game();
    if (!g || g->mode == GameMan::MODE_MENU || g->mode == GameMan::MODE_EVENT) return 0;
    // The points are gathered before the first tap, so the walk over the balloon list cannot be
    // upset by what a tap does to it.
    std::vector<engine::Vec2> targets;
    for (const auto& balloon : g->GetBalloonMan()->balloons) {
        if (balloon->IsFloating()) targets.push_back(g->convertToWorldSpace(balloon->position));
    }
    for (const engine::Vec2& point : targets) tap(point);
    return int(targets.size());
}

bool Hands::restock() {
    GameMan* g = stall.game();
    engine::Node* button = stockingMenuButton();
    if (!g || !button || !stallInView()) return false;
    tapNode(button);
    // No frame is played after the tap, so the menu must open within the touch itself for restock
    // to go on.
    if (g->menu != GameMan::MENU_SIIRE) return false;
    const double before = SimStall::record().foodBalance;
    // The buttons of the stocking menu, by the handlers their touches reach.
    g->ButtonAutoSiireHandler(nullptr, Type::ENDED);
    g->ButtonSiireHandler(nullptr, Type::ENDED);
    // Only a risen balance counts as a pot bought; the method returns true even when nothing was
    // paid for, since the menu did open.
    if (SimStall::record().foodBalance > before) ++potsBought;
    g->ButtonBackHandler(g->backButton, Type::ENDED);
    return true;
}

bool Hands::watchVideo() {
    ZelADVideoBTN* button = findInScene<ZelADVideoBTN>();
    // A button still sliding in or already leaving is not touched; the player can try again at a
    // later glance.
    if (!button || button->slidingIn || button->leaving || !stallInView()) return false;
    tapNode(button->buttonSprite);
    // Gives the game a frame to put up the offer before it is searched for.
    stall.frame();
    ZelADVideoLayer* offer = findInScene<ZelADVideoLayer>();
    engine::Node* menu = offer ? findInScene<engine::Menu>(offer) : nullptr;
    if (!menu || menu->getChildren().empty()) return false;
    tapNode(menu->getChildren().front());   // "show"; "no" is the second item
    // The host's video starts on the next frame and can be closed once it has played.
    const int frames = int((desktop::DesktopHost::VIDEO_SECONDS + 0.5f) / SimStall::FRAME_SECONDS) + 1;
    for (int k = 0; k < frames; ++k) stall.frame();
    tap(desktop::DesktopHost::CLOSE_CENTER);
    ++videosWatched;
    return true;
}

double Hands::potFill() const {
    // The cast keeps the division fractional: half of FULL_POT gives 0.5, not 0.
    return SimStall::record().foodBalance / double(GameMan::FULL_POT);
}

bool Hands::stallInView() const {
    GameMan* g = stall.game();
    // The story layers are tested as well as the mode, because dismiss also treats them as
    // covering the stall whatever the mode is.
    return g && g->mode == GameMan::MODE_PLAY && !g->endingLayer && !g->opening;
}

// The game manager's menu side: the menu stack, the back handling (menus,
// popups and the check-out), the arrow buttons and the help pages. The popup
// windows are built in screens/GameManWindows.cpp.
#include "stall/GameMan.h"

#include "data/PlayerRecord.h"
#include "platform/AssetNames.h"
#include "screens/FontWindow.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
constexpr float ARROW_SCROLL_SPEED = 10.1f;   // pixels per frame of the up and down arrows
constexpr float HELP_CLOSE_SECONDS = 0.25f;
}  // namespace

// --- Menu stack ----------------------------------------------------------------

void GameMan::PushMenu(MENU next) {
    // The current menu is saved even when it is MENU_NONE, so help opened from the stall leaves a
    // MENU_NONE entry that PopMenu later brings back.
    menuStack.push(menu);
    menu = next;
    // The mode is derived from the menu here and in PopMenu, so either call overwrites whatever
    // mode was set before, MODE_EVENT included.
    mode = menu != MENU_NONE ? MODE_MENU : MODE_PLAY;
}

// Calling top() or pop() on an empty stack is undefined, so an unmatched call falls back to
// MENU_NONE and therefore to MODE_PLAY.
void GameMan::PopMenu() {
    if (menuStack.empty()) {
        engine::log("GameMan::PopMenu: the menu stack is empty; back to the stall");
        menu = MENU_NONE;
    } else {
        menu = menuStack.top();
        menuStack.pop();
    }
    mode = menu != MENU_NONE ? MODE_MENU : MODE_PLAY;
}

// Each close routine must call PopMenu itself, as HelpTerm does; a menu without a case here is
// only logged and stays open.
void GameMan::TermOpenMenu() {
    switch (menu) {
    case MENU_HELP:
        HelpTerm();
        break;
    default:
        engine::log("GameMan: menu %d has no close", int(menu));
        break;
    }
}

// --- Back key and buttons ------------------------------------------------------

bool GameMan::OnBackKey() {
    // False means the key was not used, which happens only in plain play. During the ending or
    // opening the key counts as used, even if the handler then does nothing.
    if (!endingLayer && !opening && mode == MODE_PLAY) return false;
    ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
    return true;
}

void GameMan::ButtonBackHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    if (!endingLayer && !opening && mode == MODE_MENU) {
        PlaySE("SE_Tap_Return.ogg");
        TermOpenMenu();
        autoPaging = false;
    } else if (mode == MODE_EVENT) {
        if (modeKind == EVENT_CHECKOUT) {
            // Returning here skips the return sound and leaves the property window alone.
            onTouchBegan(nullptr, nullptr);   // as a tap on the stall: the guest pays
            return;
        }
        PlaySE("SE_Tap_Return.ogg");
        if (propertyWindow) {
            propertyWindow->FadeOut();
            // With the pointer cleared, a second press cannot fade the same window again.
            propertyWindow = nullptr;
            mode = MODE_PLAY;
        }
    }
}

void GameMan::ButtonLeftHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type == engine::Button::TouchEventType::ENDED) AutoScrollLeft();
}

void GameMan::ButtonRightHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type == engine::Button::TouchEventType::ENDED) AutoScrollRight();
}

void GameMan::ButtonUpHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlaySE("SE_Tap_Fix.ogg");
    scrolling = true;
    // The speed is set on release, not while the arrow is held, and the x part of the velocity is
    // kept.
    scrollVelocity.y = -ARROW_SCROLL_SPEED;
}

void GameMan::ButtonDownHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlaySE("SE_Tap_Fix.ogg");
    scrolling = true;
    scrollVelocity.y = ARROW_SCROLL_SPEED;
}

// --- Help ----------------------------------------------------------------------

void GameMan::HelpInit() {
    scrolling = false;
    PushMenu(MENU_HELP);
    helpLayer = engine::Layer::create();
    addChild(helpLayer, 1500);
    for (int i = 0; i < HELP_PICTURE_COUNT; ++i) {
        engine::Sprite* page = engine::Sprite::create(asset_names::helpPage(i));
        page->setPosition(PAGE_WIDTH * float(i), 0);
        helpLayer->addChild(page);
    }
    pageCount = HELP_PICTURE_COUNT + 1;   // the empty page past the last picture closes the help
}

void GameMan::HelpTerm() {
    scrollVelocity.x = 0;
    scrolling = false;
    autoPaging = false;
    if (helpLayer) {
        // With 4 pictures pageCount is 5, so the layer slides to -4 * PAGE_WIDTH and the last
        // picture, at 3 * PAGE_WIDTH inside it, ends one page left of the origin.
        const engine::Vec2 closed((1 - float(pageCount)) * PAGE_WIDTH, helpLayer->getPositionY());
        helpLayer->runAction(
            engine::Sequence::create(engine::MoveTo::create(HELP_CLOSE_SECONDS, closed), engine::RemoveSelf::create()));
        // The layer removes itself once the slide ends; dropping the pointer now keeps another
        // call from starting a second slide.
        helpLayer = nullptr;
    }
    PopMenu();
    leftButton->setVisible(false);
    rightButton->setVisible(false);
    PlayerRecordData& r = PlayerRecord::getInstance()->data;
    // This runs once per set flag: the first close of the help fills the pot, and later closes
    // leave the food balance as it is.
    if (r.init) {
        r.init = 0;
        r.foodBalance = FULL_POT;
        UpdatePotSprite();
    }
}

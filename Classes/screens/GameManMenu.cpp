// The game manager's menu side: the menu table, the menu stack, the menu
// bar's entry, the back handling (menus, popups and the check-out) and the
// arrow buttons. Each menu's Init and Term live in a file of their own
// (GameManSiire.cpp and GameManSiireManual.cpp, GameManOden.cpp, GameManGuestBook.cpp and
// GameManGuestPersonal.cpp, GameManOyaji.cpp,
// GameManSetting.cpp, GameManHelp.cpp); the popup windows are built in
// GameManWindows.cpp.
#include "stall/GameMan.h"

#include "screens/FontWindow.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {
constexpr float ARROW_SCROLL_SPEED = 10.1f;   // pixels per frame of the up and down arrows
constexpr float STOCKING_ARROW_Y = -85;       // the stocking menu lifts the side arrows
constexpr int MENU_Z = 900;                   // the root layers of the top-level menus
}  // namespace

// --- Menu table ------------------------------------------------------------------

const GameMan::MenuRow& GameMan::MenuRowOf(MENU of) {
    using G = GameMan;
    constexpr Scroll NO = Scroll::NONE, H = Scroll::HORIZONTAL, V = Scroll::VERTICAL;
    // menu, parent, banner, side arrow y, init, term, after back,
    // scroll, page dots, layer, pick, tap, frame
    static const MenuRow rows[] = {
        {MENU_NONE, MENU_NONE, -1, 0, nullptr, nullptr, nullptr, NO, false, nullptr, nullptr, nullptr, nullptr},
        {MENU_SIIRE, MENU_NONE, 0, STOCKING_ARROW_Y, &G::SiireMenuInit, &G::SiireMenuTerm, nullptr, NO, false, nullptr,
         nullptr, nullptr, nullptr},
        {MENU_SIIRE_MANUAL, MENU_SIIRE, -1, 0, nullptr, &G::SiireManualTerm, &G::SiireSelectedInit, H, true,
         &G::SiireListLayer, &G::PickSiireFood, &G::TapSiireFood, nullptr},
        {MENU_ODEN, MENU_NONE, 1, 0, &G::OdenMenuInit, &G::OdenMenuTerm, nullptr, H, false, &G::OdenPageLayer, nullptr,
         nullptr, nullptr},
        {MENU_GUEST, MENU_NONE, 2, 0, &G::GuestMenuInit, &G::GuestMenuTerm, nullptr, H, true, &G::GuestBookPageLayer,
         &G::PickGuest, &G::TapGuest, nullptr},
        {MENU_GUEST_PERSONAL, MENU_GUEST, -1, 0, nullptr, &G::GuestPersonalMenuTerm, nullptr, V, false,
         &G::PersonalTabLayer, &G::PickComplaintRow, &G::TapComplaintRow, &G::PersonalFrame},
        {MENU_GUEST_TEXT, MENU_GUEST_PERSONAL, -1, 0, nullptr, &G::GuestTextTerm, nullptr, NO, false, nullptr, nullptr,
         nullptr, nullptr},
        {MENU_OYAJI, MENU_NONE, 3, 0, &G::OyajiMenuInit, &G::OyajiMenuTerm, nullptr, V, false, &G::OyajiListLayer,
         &G::PickOyajiRow, &G::TapOyajiRow, nullptr},
        {MENU_OYAJI_TEXT, MENU_OYAJI, -1, 0, nullptr, &G::OyajiTextTerm, nullptr, NO, false, nullptr, nullptr, nullptr,
         nullptr},
        {MENU_SETTING, MENU_NONE, 4, 0, &G::SettingMenuInit, &G::SettingMenuTerm, nullptr, NO, false, nullptr, nullptr,
         nullptr, nullptr},
        // Help opens from the settings, or by itself over the stall on a fresh save.
        {MENU_HELP, MENU_SETTING, -1, 0, nullptr, &G::HelpTerm, nullptr, H, false, &G::HelpLayer, nullptr, nullptr,
         &G::HelpFrame},
    };
    // This checks only the number of rows. The lookup below uses the menu's value as the index, so
    // a new menu's row must also stand at the position of its enum value.
    static_assert(sizeof(rows) / sizeof(rows[0]) == MENU_HELP + 1, "one row per menu, in enum order");
    // An out-of-range value gets a row whose handlers are all null, so SetMenu opens nothing and
    // TermOpenMenu only logs.
    if (of < MENU_NONE || of > MENU_HELP) {
        engine::log("GameMan: menu %d is not one of the table's; the stall's row stands in", int(of));
        return rows[MENU_NONE];
    }
    return rows[of];
}

// The layer comes from the open menu's getter in the table. A false `horizontal` covers both
// vertical and unscrolled menus, so test the returned layer for null before reading it as
// vertical.
engine::Node* GameMan::OpenMenuLayer(bool& horizontal) const {
    const MenuRow& row = MenuRowOf(menu);
    horizontal = row.scroll == Scroll::HORIZONTAL;
    return row.layer ? (this->*row.layer)() : nullptr;
}

// Returns the index of the first item hit, so where items overlap the earlier one wins. Null
// entries are skipped but still counted: with the locked owner notes stored as null, index 4 still
// means the fifth row, which TapOyajiRow maps to note 4 - 3 = 1.
int GameMan::ItemUnder(const std::vector<engine::Sprite*>& items, engine::Touch* touch) {
    for (size_t k = 0; k < items.size(); ++k) {
        const engine::Sprite* item = items[k];
        if (!item || !item->isVisible() || !item->getParent()) continue;
        // A bounding box is given in the parent's coordinates, so the touch is converted into that
        // space; this also accounts for how far the list has scrolled.
        const engine::Vec2 point = item->getParent()->convertToNodeSpace(touch->getLocation());
        if (item->getBoundingBox().containsPoint(point)) return int(k);
    }
    return -1;
}

// --- Menu stack ------------------------------------------------------------------

void GameMan::SetMenu(MENU next) {
    if (mode != MODE_PLAY) return;
    PlaySE("SE_Tap_Fix.ogg");
    const MenuRow& row = MenuRowOf(next);
    // Inits such as OdenMenuInit call EnterMenu themselves; pushing here as well would stack the
    // menu twice.
    if (row.init) (this->*row.init)();
}

// The stack holds the menus underneath, while the open one is in `menu`. With help opened from the
// settings, the stack is MENU_NONE, MENU_SETTING and `menu` is MENU_HELP; two pops lead back to
// MODE_PLAY.
void GameMan::PushMenu(MENU next) {
    menuStack.push(menu);
    menu = next;
    mode = menu != MENU_NONE ? MODE_MENU : MODE_PLAY;
}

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

// Stops a scroll still running in the menu below before the new one takes over.
void GameMan::EnterMenu(MENU next) {
    scrolling = false;
    PushMenu(next);
    const MenuRow& row = MenuRowOf(next);
    if (!row.init) return;   // a sub-menu keeps its parent's banner and arrows
    titleIndex = row.titleIndex;
    leftButton->setPositionY(row.sideArrowY);
    rightButton->setPositionY(row.sideArrowY);
}

// `closing` must be the menu on top, since the pop takes whatever is there; SiireMenuTerm
// therefore pops an open manual list first. The row is looked up by `closing` because `menu`
// already names the parent after the pop.
void GameMan::LeaveMenu(MENU closing) {
    PopMenu();
    const MenuRow& row = MenuRowOf(closing);
    const bool topLevel = row.init != nullptr;
    // A sub-menu hides only the arrows of its own direction. Closing MENU_GUEST_PERSONAL, which
    // scrolls vertically, leaves the side arrows to the guest book beneath it.
    if (topLevel || row.scroll == Scroll::HORIZONTAL) {
        leftButton->setVisible(false);
        rightButton->setVisible(false);
    }
    if (topLevel || row.scroll == Scroll::VERTICAL) {
        upButton->setVisible(false);
        downButton->setVisible(false);
    }
    if (!topLevel) return;
    titleIndex = -1;
    leftButton->setPositionY(0);
    rightButton->setPositionY(0);
}

// The term changes `menu`, but `row` refers to the static table and so still describes the menu
// just closed.
void GameMan::TermOpenMenu() {
    const MenuRow& row = MenuRowOf(menu);
    if (!row.term) {
        engine::log("GameMan: menu %d has no close", int(menu));
        return;
    }
    (this->*row.term)();
    // For the manual stocking list this puts back the two buttons that ButtonManualSiireHandler
    // removed. Paying calls SiireMenuTerm directly and skips this step, as the layer for those
    // buttons is gone by then.
    if (row.afterBack) (this->*row.afterBack)();
}

engine::Layer* GameMan::AddMenuLayer() {
    engine::Layer* layer = engine::Layer::create();
    addChild(layer, MENU_Z);
    layer->addChild(engine::Sprite::create("bg03_01.png"), 0);
    return layer;
}

// Clears the caller's pointer, so a second call does nothing. Pointers to layers inside it, such
// as odenPageLayer, must be reset by the caller.
void GameMan::DropMenuLayer(engine::Layer*& layer) {
    if (!layer) return;
    layer->removeAllChildren();
    layer->removeFromParent();
    layer = nullptr;
}

// --- Back key and buttons ------------------------------------------------------

bool GameMan::OnBackKey() {
    // False means the key was not used, which happens only on the plain stall. During the opening
    // or an ending the key counts as used even if nothing closes.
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
            onTouchBegan(nullptr, nullptr);   // as a tap on the stall: the guest pays
            return;
        }
        PlaySE("SE_Tap_Return.ogg");
        // Play resumes only if a window was open; an event without one keeps its mode. Dropping
        // the pointer at once keeps a second press from fading the same window again.
        if (propertyWindow) {
            propertyWindow->FadeOut();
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
    // Only the speed and the flag are set here; the list is not moved. Up is negative, and the
    // down arrow uses the same speed with the opposite sign.
    scrollVelocity.y = -ARROW_SCROLL_SPEED;
}

void GameMan::ButtonDownHandler(engine::Ref*, engine::Button::TouchEventType type) {
    if (type != engine::Button::TouchEventType::ENDED) return;
    PlaySE("SE_Tap_Fix.ogg");
    scrolling = true;
    scrollVelocity.y = ARROW_SCROLL_SPEED;
}

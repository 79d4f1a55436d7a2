// The game manager's menu side: the menu table, the menu stack, the menu
// bar's entry, the back handling (menus, popups and the check-out) and the
// arrow buttons. Each menu's Init and Term live in a file of their own
// (GameManSiire.cpp and GameManSiireManual.cpp, GameManOden.cpp, GameManGuestBook.cpp and
// GameManGuestPersonal.cpp, GameManOyaji.cpp,
// GameManSetting.cpp, GameManHelp.cpp); the popup windows are built in
// GameManWindows.cpp.
//
// Adding a menu:
// 1. In GameMan.h, a MENU value before MENU_COUNT, and the menu's Init and Term
//    (and its fields, layer, pick and tap) in a section of their own.
// 2. A file screens/GameManX.cpp defining them: Init starts with EnterMenu and
//    builds its root with AddMenuLayer; Term drops it with DropMenuLayer and
//    ends with LeaveMenu.
// 3. Its row below, in enum order. A top-level menu sets init and titleIndex,
//    and bar(picture, slot) to put its button on the game scene's menu bar (the
//    bottom row centres itself on however many slots the table fills); a
//    sub-menu sets its parent and is opened by its parent's code.
// Its pictures are drawn by the art catalogue; a new banner also raises
// asset_names::TITLE_BANNERS.
#include "stall/GameMan.h"

#include "screens/FontWindow.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"

namespace {
constexpr float ARROW_SCROLL_SPEED = 10.1f;   // pixels per frame of the up and down arrows
constexpr float STOCKING_ARROW_Y = -85;       // the stocking menu lifts the side arrows
constexpr int MENU_Z = 900;                   // the root layers of the top-level menus

using G = GameMan;

// One row of the menu table: starts from the defaults (a sub-menu with no layer, no items and no
// part of the frame step, whose back returns to the stall); each setter names the field it sets.
class Row {
public:
    explicit Row(G::MENU menu) { row.menu = menu; }
    Row& parent(G::MENU menu) { row.parent = menu; return *this; }
    Row& titleIndex(int banner) { row.titleIndex = banner; return *this; }
    Row& sideArrowY(float y) { row.sideArrowY = y; return *this; }
    /// Its button on the menu bar: the picture and the place.
    Row& bar(const char* picture, int slot) {
        row.barPicture = picture;
        row.barSlot = slot;
        return *this;
    }
    Row& init(void (G::*f)()) { row.init = f; return *this; }
    Row& term(void (G::*f)()) { row.term = f; return *this; }
    Row& afterBack(void (G::*f)()) { row.afterBack = f; return *this; }
    /// The layer a drag scrolls, and which way.
    Row& scroll(G::Scroll direction, engine::Node* (G::*layer)() const) {
        row.scroll = direction;
        row.layer = layer;
        return *this;
    }
    Row& pageDots() { row.pageDots = true; return *this; }
    /// What a touch-down picks, and what a tap on it does.
    Row& items(int (G::*pick)(engine::Touch*) const, void (G::*tap)(int)) {
        row.pick = pick;
        row.tap = tap;
        return *this;
    }
    Row& frame(void (G::*f)()) { row.frame = f; return *this; }
    operator const G::MenuRow&() const { return row; }

private:
    G::MenuRow row;
};
}  // namespace

// --- Menu table ------------------------------------------------------------------

const GameMan::MenuRow& GameMan::MenuRowOf(MENU of) {
    constexpr Scroll H = Scroll::HORIZONTAL, V = Scroll::VERTICAL;
    static const MenuRow rows[] = {
        Row(MENU_NONE),
        Row(MENU_SIIRE)
            .init(&G::SiireMenuInit)
            .term(&G::SiireMenuTerm)
            .titleIndex(0)
            .bar("btn01.png", 0)
            .sideArrowY(STOCKING_ARROW_Y),
        Row(MENU_SIIRE_MANUAL)
            .parent(MENU_SIIRE)
            .term(&G::SiireManualTerm)
            .afterBack(&G::SiireSelectedInit)
            .scroll(H, &G::SiireListLayer)
            .pageDots()
            .items(&G::PickSiireFood, &G::TapSiireFood),
        Row(MENU_ODEN)
            .init(&G::OdenMenuInit)
            .term(&G::OdenMenuTerm)
            .titleIndex(1)
            .bar("btn02.png", 1)
            .scroll(H, &G::OdenPageLayer),
        Row(MENU_GUEST)
            .init(&G::GuestMenuInit)
            .term(&G::GuestMenuTerm)
            .titleIndex(2)
            .bar("btn03.png", 2)
            .scroll(H, &G::GuestBookPageLayer)
            .pageDots()
            .items(&G::PickGuest, &G::TapGuest),
        Row(MENU_GUEST_PERSONAL)
            .parent(MENU_GUEST)
            .term(&G::GuestPersonalMenuTerm)
            .scroll(V, &G::PersonalTabLayer)
            .items(&G::PickComplaintRow, &G::TapComplaintRow)
            .frame(&G::PersonalFrame),
        Row(MENU_GUEST_TEXT).parent(MENU_GUEST_PERSONAL).term(&G::GuestTextTerm),
        Row(MENU_OYAJI)
            .init(&G::OyajiMenuInit)
            .term(&G::OyajiMenuTerm)
            .titleIndex(3)
            .bar("btn04.png", 3)
            .scroll(V, &G::OyajiListLayer)
            .items(&G::PickOyajiRow, &G::TapOyajiRow),
        Row(MENU_OYAJI_TEXT).parent(MENU_OYAJI).term(&G::OyajiTextTerm),
        Row(MENU_SETTING)
            .init(&G::SettingMenuInit)
            .term(&G::SettingMenuTerm)
            .titleIndex(4)
            .bar("btn05.png", GEAR_SLOT),
        // Help opens from the settings, or by itself over the stall on a fresh save.
        Row(MENU_HELP).parent(MENU_SETTING).term(&G::HelpTerm).scroll(H, &G::HelpLayer).frame(&G::HelpFrame),
    };
    static_assert(sizeof(rows) / sizeof(rows[0]) == MENU_COUNT, "one row per menu, in enum order");
    if (of < MENU_NONE || of >= MENU_COUNT) {
        engine::logWarning("GameMan: menu %d is not one of the table's; the stall's row stands in", int(of));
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

int GameMan::ItemUnder(const std::vector<engine::Sprite*>& items, engine::Touch* touch) {
    for (size_t k = 0; k < items.size(); ++k) {
        const engine::Sprite* item = items[k];
        if (!item || !item->isVisible() || !item->getParent()) continue;
        const engine::Vec2 point = item->getParent()->convertToNodeSpace(touch->getLocation());
        if (item->getBoundingBox().containsPoint(point) &&
            engine::ClippingNode::isInsideClips(*item, touch->getLocation())) {
            return int(k);
        }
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
        engine::logWarning("GameMan::PopMenu: the menu stack is empty; back to the stall");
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

void GameMan::LeaveMenu(MENU closing) {
    PopMenu();
    const MenuRow& row = MenuRowOf(closing);
    const bool topLevel = row.init != nullptr;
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
    // Back on the stall: of the pictures only closed menus showed, the least recently used go.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures(CLOSED_MENU_PICTURE_BYTES);
}

void GameMan::TermOpenMenu() {
    const MenuRow& row = MenuRowOf(menu);
    if (!row.term) {
        engine::logWarning("GameMan: menu %d has no close", int(menu));
        return;
    }
    (this->*row.term)();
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

engine::Node* GameMan::AddScrollView(engine::Node* parent, const engine::Rect& view, int z) {
    // The clip's space starts at the view's corner; the holder inside it puts the parent's origin
    // back, so that a scrolled layer in it keeps the positions its scrolling works in.
    engine::ClippingNode* clip = engine::ClippingNode::create(view.size);
    clip->setPosition(view.origin);
    parent->addChild(clip, z);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(-view.origin.x, -view.origin.y);
    clip->addChild(holder);
    return holder;
}

// --- Back key and buttons ------------------------------------------------------

bool GameMan::OnBackKey() {
    if (IsPlain()) return false;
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

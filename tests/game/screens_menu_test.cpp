// The menu table and what reads it: the menu bar, the back button and the
// back key at every depth, the arrows a closed menu leaves behind, and the
// page dots.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "screens/FontWindow.h"
#include "stall/GameMan.h"
#include "stall/GameScene.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using G = GameMan;

}  // namespace

class MenuTest : public StallTest {
protected:
    /// A returning player who has met Alice and heard her first complaints, with money to spend.
    G* openStall() {
        record().init = 0;
        record().foodBalance = G::FULL_POT;
        record().lastTime = START_TIME;
        record().money = 500;
        record().regular[1] = 0;
        record().guchiCount[101] = 1;
        record().guchiCount[102] = 1;
        G* stall = startStall();
        frame();
        return stall;
    }

    /// The menu bar's buttons on the game scene, in menu table order: stocking, catalogue, guest
    /// book, owner notes, settings.
    std::vector<engine::Button*> menuBar() const {
        std::vector<engine::Button*> buttons;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* button = dynamic_cast<engine::Button*>(child)) buttons.push_back(button);
        }
        return buttons;
    }

    /// The bar button of top-level menu `menu`.
    engine::Button* barButton(G::MENU menu) const {
        size_t index = 0;
        for (int m = G::MENU_NONE; m < menu; ++m) index += G::MenuRowOf(G::MENU(m)).barPicture ? 1 : 0;
        const std::vector<engine::Button*> bar = menuBar();
        return index < bar.size() ? bar[index] : nullptr;
    }

    /// How a player reaches `menu` from the plain stall.
    void open(G::MENU menu) {
        G* stall = G::GetInstance();
        const std::vector<engine::Button*> bar = menuBar();
        switch (menu) {
        case G::MENU_SIIRE: tapNode(bar[0]); break;
        case G::MENU_SIIRE_MANUAL:
            open(G::MENU_SIIRE);
            stall->ButtonManualSiireHandler(nullptr, engine::Button::TouchEventType::ENDED);
            break;
        case G::MENU_ODEN: tapNode(bar[1]); break;
        case G::MENU_GUEST: tapNode(bar[2]); break;
        case G::MENU_GUEST_PERSONAL:
            open(G::MENU_GUEST);
            frame();
            tapNode(stall->guestBookItems.at(1));
            break;
        case G::MENU_GUEST_TEXT:
            open(G::MENU_GUEST_PERSONAL);
            stall->GuestTextInit(101, 101);
            break;
        case G::MENU_OYAJI: tapNode(bar[3]); break;
        case G::MENU_OYAJI_TEXT:
            open(G::MENU_OYAJI);
            stall->OyajiTextInit(1, 102);
            break;
        case G::MENU_SETTING: tapNode(bar[4]); break;
        case G::MENU_HELP:
            open(G::MENU_SETTING);
            tapNode(stall->settingButtons[3]);
            break;
        case G::MENU_NONE: break;
        default:   // any other top-level menu
            ASSERT_NE(barButton(menu), nullptr);
            tapNode(barButton(menu));
        }
        frame();
    }

    /// The banner a menu shows: its own, or that of the top-level menu it was opened from.
    static int bannerOf(G::MENU menu) {
        const G::MenuRow* row = &G::MenuRowOf(menu);
        while (!row->init && row->menu != G::MENU_NONE) row = &G::MenuRowOf(row->parent);
        return row->titleIndex;
    }

    static std::vector<G::MENU> everyMenu() {
        std::vector<G::MENU> menus;
        for (int m = G::MENU_SIIRE; m < G::MENU_COUNT; ++m) menus.push_back(G::MENU(m));
        return menus;
    }
};

TEST_F(MenuTest, EveryMenuOfTheTableOpensAndBackReturnsToItsParentWithItsArrowsGone) {
    G* stall = openStall();
    for (G::MENU menu : everyMenu()) {
        SCOPED_TRACE("menu " + std::to_string(menu));
        const G::MenuRow& row = G::MenuRowOf(menu);
        ASSERT_EQ(row.menu, menu);
        open(menu);
        ASSERT_EQ(stall->menu, menu);
        EXPECT_EQ(stall->mode, G::MODE_MENU);
        EXPECT_EQ(stall->titleIndex, bannerOf(menu));

        stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
        EXPECT_EQ(stall->menu, row.parent);
        EXPECT_EQ(stall->mode, row.parent == G::MENU_NONE ? G::MODE_PLAY : G::MODE_MENU);
        frame();
        // No arrow is left that the menu underneath does not use.
        const G::Scroll below = G::MenuRowOf(stall->menu).scroll;
        if (below != G::Scroll::HORIZONTAL) {
            EXPECT_FALSE(stall->leftButton->isVisible());
            EXPECT_FALSE(stall->rightButton->isVisible());
        }
        if (below != G::Scroll::VERTICAL) {
            EXPECT_FALSE(stall->upButton->isVisible());
            EXPECT_FALSE(stall->downButton->isVisible());
        }

        // Back to the stall, one press per level.
        while (stall->menu != G::MENU_NONE) {
            const G::MENU before = stall->menu;
            stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
            ASSERT_EQ(stall->menu, G::MenuRowOf(before).parent);
            play(0.5);   // closing windows fade out
        }
        play(1);   // the banner slides out
        EXPECT_EQ(stall->titleIndex, -1);
        EXPECT_EQ(stall->mode, G::MODE_PLAY);
        EXPECT_TRUE(stall->menuStack.empty());
        EXPECT_EQ(stall->leftButton->getPositionY(), 0);
    }
}

TEST_F(MenuTest, TheBarsButtonsStandInARowAlongTheBottomTheGearAtTheTopLeftAndTheBadgeOnTheOwnerNotes) {
    G* stall = openStall();
    std::vector<engine::Button*> bottom, gear;
    for (engine::Button* button : menuBar()) (button->getLocalZOrder() == 500 ? bottom : gear).push_back(button);
    ASSERT_GE(bottom.size(), 4u);
    std::sort(bottom.begin(), bottom.end(),
              [](const engine::Button* a, const engine::Button* b) { return a->getPositionX() < b->getPositionX(); });
    // The fixture's bar pictures are 144 x 112: a row 160 apart, centred, 100 above the bottom edge.
    const float y = -engine::Director::getInstance()->getVisibleSize().height / 2 + 100 + 56;
    for (size_t k = 0; k < bottom.size(); ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        EXPECT_EQ(bottom[k]->getPositionX(), bottom[0]->getPositionX() + 160 * float(k));
        EXPECT_EQ(bottom[k]->getPositionY(), y);
    }
    EXPECT_EQ(bottom.front()->getPositionX(), -bottom.back()->getPositionX());
    ASSERT_EQ(gear.size(), 1u);
    EXPECT_EQ(gear[0]->getLocalZOrder(), 800);
    EXPECT_EQ(gear[0]->getPositionX(), -262);
    EXPECT_EQ(gear[0]->getPositionY(), 404);

    engine::Button* notes = barButton(G::MENU_OYAJI);
    ASSERT_EQ(notes, bottom[3]);
    ASSERT_EQ(notes->getChildrenCount(), bottom[2]->getChildrenCount() + 1);   // its picture, and the badge
    const engine::Node* badge = notes->getChildren().back();
    EXPECT_EQ(badge->getPositionX(), 144 - 24);   // in by half its width: on the screen
    EXPECT_EQ(badge->getPositionY(), 112);
    EXPECT_TRUE(badge->isVisible());   // the owner's note on the complaint heard is unread
    stall->oyajiNew = false;
    frame();
    EXPECT_FALSE(badge->isVisible());
    stall->oyajiNew = true;
    frame();
    EXPECT_TRUE(badge->isVisible());

    // The named handlers open what the buttons in their places open.
    auto* scene = dynamic_cast<GameScene*>(layer);
    ASSERT_NE(scene, nullptr);
    using Handler = void (GameScene::*)(engine::Ref*, engine::Button::TouchEventType);
    const std::pair<Handler, G::MENU> handlers[] = {
        {&GameScene::Button01Handler, G::MENU_SIIRE}, {&GameScene::Button02Handler, G::MENU_ODEN},
        {&GameScene::Button03Handler, G::MENU_GUEST}, {&GameScene::Button04Handler, G::MENU_OYAJI},
        {&GameScene::ButtonSettingHandler, G::MENU_SETTING},
    };
    for (const auto& [handler, menu] : handlers) {
        (scene->*handler)(nullptr, engine::Button::TouchEventType::ENDED);
        EXPECT_EQ(stall->menu, menu);
        stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
        play(0.5);
    }
}

TEST_F(MenuTest, TheBackKeyClosesTheTopMenuAtEveryDepthAndNeverTheStall) {
    G* stall = openStall();
    for (G::MENU deepest : {G::MENU_GUEST_TEXT, G::MENU_OYAJI_TEXT, G::MENU_SIIRE_MANUAL, G::MENU_HELP}) {
        SCOPED_TRACE("menu " + std::to_string(deepest));
        open(deepest);
        int presses = 0;
        while (stall->menu != G::MENU_NONE && presses < 5) {
            const G::MENU before = stall->menu;
            releaseBackKey();
            ++presses;
            EXPECT_EQ(stall->menu, G::MenuRowOf(before).parent);
            EXPECT_FALSE(engine::Director::getInstance()->isEnding());
            play(0.5);   // closing windows fade out
        }
        EXPECT_EQ(stall->mode, G::MODE_PLAY);
    }
    // The personal page is three levels deep: text, page, book.
    open(G::MENU_GUEST_TEXT);
    EXPECT_EQ(stall->menuStack.size(), 3u);
}

TEST_F(MenuTest, AClosingTextWindowTakesNoMoreTaps) {
    G* stall = openStall();
    open(G::MENU_GUEST_TEXT);
    FontWindow* window = stall->propertyWindow;
    ASSERT_NE(window, nullptr);
    const engine::Node* close = nullptr;
    for (engine::Node* child : window->node->getChildren()) {
        if (dynamic_cast<engine::Button*>(child)) close = child;
    }
    ASSERT_NE(close, nullptr);
    tapNode(close);
    EXPECT_EQ(stall->menu, G::MENU_GUEST_PERSONAL);
    tapNode(close);   // the window is still fading out under the finger
    EXPECT_EQ(stall->menu, G::MENU_GUEST_PERSONAL);
    const size_t taps = sounds("SE_Tap_Fix.ogg");
    tapNode(menuBar()[2]);   // the bar under the fading button is not the window's either
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), taps);   // the personal page is open: the bar does nothing
}

TEST_F(MenuTest, TheMenuBarOpensOnlyFromThePlainStallAndOtherValuesOnlySound) {
    G* stall = openStall();
    const size_t taps = sounds("SE_Tap_Fix.ogg");
    stall->SetMenu(G::MENU_GUEST_TEXT);   // no menu of its own
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), taps + 1);
    EXPECT_EQ(stall->menu, G::MENU_NONE);

    open(G::MENU_ODEN);
    const size_t inMenu = sounds("SE_Tap_Fix.ogg");
    tapNode(menuBar()[2]);   // the guest book while the catalogue is up: nothing, not even a sound
    EXPECT_EQ(stall->menu, G::MENU_ODEN);
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), inMenu);

    stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
    stall->mode = G::MODE_EVENT;   // a popup or a check-out is up
    stall->SetMenu(G::MENU_SIIRE);
    EXPECT_EQ(stall->menu, G::MENU_NONE);
}

// The back button slides out over the Stock button after a menu closes; it takes no touch then.
TEST_F(MenuTest, TheStockButtonTakesATapRightAfterAMenuCloses) {
    G* stall = openStall();
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "closed by the back key" : "closed by the back button");
        open(G::MENU_ODEN);
        play(0.5);   // the banner and the back button slide in
        if (byKey) {
            releaseBackKey();
        } else {
            tapNode(stall->backButton);
        }
        ASSERT_EQ(stall->menu, G::MENU_NONE);
        frame();
        ASSERT_GT(stall->backButton->getPositionX(), -320 - 160);   // still on its way out
        tapNode(menuBar()[0]);
        EXPECT_EQ(stall->menu, G::MENU_SIIRE);
        stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
        play(1);
    }
}

// Help opened from the settings covers the back button (made visible for the settings' banner).
TEST_F(MenuTest, TheBackButtonUnderTheHelpTakesNoTouchAndASwipeFromItsPlacePages) {
    G* stall = openStall();
    open(G::MENU_HELP);
    play(0.5);
    ASSERT_TRUE(stall->backButton->isVisible());
    tapNode(stall->backButton);
    EXPECT_EQ(stall->menu, G::MENU_HELP);
    swipe(engine::Vec2(200, 0), engine::Vec2(-200, 0), 8);
    ASSERT_EQ(stall->currentPage, 1);
    const engine::Vec2 backPlace(-240, -428);
    swipe(backPlace, backPlace + engine::Vec2(400, 0), 8);
    EXPECT_EQ(stall->currentPage, 0);
    EXPECT_EQ(stall->menu, G::MENU_HELP);
}

TEST_F(MenuTest, AnUnknownMenuValueFallsBackToTheStallsRow) {
    const G::MenuRow& row = G::MenuRowOf(G::MENU(42));
    EXPECT_EQ(row.menu, G::MENU_NONE);
    EXPECT_EQ(log.count("GameMan: menu 42 is not one of the table's"), 1u);
}

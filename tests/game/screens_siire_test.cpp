// The stocking menu on the running stall: opening it on the current stock,
// the automatic choice, the manual list with its slots, locks and page dots,
// back from the list, and paying for the pot.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "screens/CountingValue.h"
#include "screens/Food.h"
#include "screens/Number.h"
#include "stall/GameMan.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

namespace {

// Guests 1..5 with one complaint each. Eighteen foods costing 10 x (id + 1), the first six
// unlocked from the start. Favourites: 1: 0 and 4; 2: 1 and 4 (4 shared with guest 1); 3: 2;
// 4: 3; 5: 5 and 17 (locked).
const char* const STOCKING_CONTENT = R"sql(
with recursive n(k) as (select 0 union all select k + 1 from n where k < 17)
insert into food select k, 'food ' || k, 'detail', 10 * (k + 1), 100 * (k + 1),
                        case when k < 6 then 0 else 1000 * k end from n;
with recursive n(k) as (select 1 union all select k + 1 from n where k < 5)
insert into character select k, 'guest ' || k, 'profile', 'advise', 'oyaji', k, 0, k from n;
insert into appear_comments select id, 'hello' from character;
insert into check_comments select id, 'bye' from character;
insert into guchi select 100 * id + 1, id, 'balloon', 'title', 1, 0, 0, 'detail', 'note', -1, -1, 0 from character;
insert into guchi_level select id, 1 from guchi;
insert into character_favorite_food values (1, 1, 0), (2, 1, 4), (3, 2, 1), (4, 2, 4), (5, 3, 2), (6, 4, 3),
                                           (7, 5, 5), (8, 5, 17);
insert into ending values (1, 'opening 1', 'opening 2', 1, 5), (2, 'main 1', 'main 2', 2, 6);
insert into system values ('WELCOM_TEXT', 'welcome');
)sql";

// These three tags must equal the ones the menu gives its children. The helpers below find buttons
// and dots by tag alone, so a changed tag shows up here as a null node or a zero count.
constexpr int TAG_AUTO_BUTTON = 7;
constexpr int TAG_MANUAL_BUTTON = 8;
constexpr int TAG_PAGE_DOT = 9;
constexpr int EMPTY = Food::EMPTY_SLOT;
using Stock = std::array<int, 3>;

// Asked for anew on each call rather than kept, so the helpers still reach the current manager
// after restartStall().
GameMan* stall() {
    return GameMan::GetInstance();
}

// Repeats the cost formula of STOCKING_CONTENT, so food 4 costs 50. The two must change together,
// and it does not fit the prices of BROKEN_PRICES_CONTENT.
int costOf(int food) {
    return 10 * (food + 1);
}

/// A number display read from its digit pictures ("number01.png": 1..9 then 0, 21 wide).
int shown(const Number* number) {
    std::vector<const engine::Node*> digits(number->getChildren().begin(), number->getChildren().end());
    // The digits are read from left to right by position, so the order in which the display added
    // its children does not matter.
    std::sort(digits.begin(), digits.end(),
              [](const engine::Node* a, const engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
    int value = 0;
    for (const engine::Node* digit : digits) {
        const int x = int(static_cast<const engine::Sprite*>(digit)->getTextureRect().origin.x);
        // Each digit is 21 wide and the strip starts at 1, so x = 42 gives 42 / 21 + 1 = 3, while
        // 0 is the tenth picture at 9 x 21 = 189. The cost 110 has x values 0, 0 and 189 and
        // builds up as 1, 11, 110. A display without digits reads as 0.
        value = value * 10 + (x == 189 ? 0 : x / 21 + 1);
    }
    return value;
}

// Null when the layer has no child with this tag, which tests use to check that a button is gone.
// The menu must be open, because siireLayer is null once it has closed.
engine::Node* button(int tag) {
    return stall()->siireLayer->getChildByTag(tag);
}

// getChildByTag stops at the first match, so a button added twice would go unnoticed there.
// Counting the tag catches it.
size_t buttonsTagged(int tag) {
    const auto& children = stall()->siireLayer->getChildren();
    return size_t(
        std::count_if(children.begin(), children.end(), [tag](const engine::Node* n) { return n->getTag() == tag; }));
}

// The pay button is found by exclusion: the first Button in the layer that carries neither choice
// tag. A further Button placed ahead of it in the menu would be returned in its stead.
engine::Node* payButton() {
    for (engine::Node* child : stall()->siireLayer->getChildren()) {
        const bool choiceButton = child->getTag() == TAG_AUTO_BUTTON || child->getTag() == TAG_MANUAL_BUTTON;
        if (dynamic_cast<engine::Button*>(child) && !choiceButton) return child;
    }
    return nullptr;
}

/// Where food `food`'s tile is while the list shows its page, in the manager's space.
engine::Vec2 tileOnItsPage(int food) {
    // Six foods to a page, in three columns 176 apart and two rows 185 apart. Food 4 is column 1,
    // row 1, so (0, -180). The page itself is left out: foods 0 and 6 give the same point, so the
    // right page must be showing before a tap.
    return engine::Vec2(176.0f * float(food % 3) - 176, 5 - 185.0f * float((food % 6) / 3));
}

/// The texture rectangles of the selection's three small pictures, in slot order.
std::vector<engine::Rect> selectionPictures() {
    // Relies on the layer holding nothing but the slot sprites, added in slot order, since the
    // cast is unchecked and the index stands for the slot.
    std::vector<engine::Rect> rects;
    for (engine::Node* child : stall()->siireSelectedLayer->getChildren()) {
        rects.push_back(static_cast<engine::Sprite*>(child)->getTextureRect());
    }
    return rects;
}

// An empty slot is expected as an empty rectangle instead of being skipped, so {0, EMPTY, EMPTY}
// still compares three pictures, each in its own slot.
std::vector<engine::Rect> picturesOf(const Stock& stock) {
    std::vector<engine::Rect> rects;
    for (int food : stock) rects.push_back(food == EMPTY ? engine::Rect() : Food::GetSiireSelectedRect(food));
    return rects;
}

}  // namespace

// Drives the menu through real taps and then reads the manager's fields and the player record. A
// test changes the record first, then calls startStall(), then openMenu() or openList(), because
// the menu takes its first selection from the record's stock.
class SiireTest : public StallTest {
protected:
    void SetUp() override {
        StallTest::SetUp();
        record().init = 0;
        // The amount that a refused payment must leave as it is; a successful one raises it to
        // GameMan::FULL_POT.
        record().foodBalance = 100;
        record().lastTime = START_TIME;
        record().money = 1000;
    }
    const char* masterContent() const override { return STOCKING_CONTENT; }

    void openMenu() {
        stall()->SetMenu(GameMan::MENU_SIIRE);
        frame();
    }
    // The list can only be reached through the menu's manual button, so this opens the menu first.
    // With the menu already open, tests tap the button themselves.
    void openList() {
        openMenu();
        tapNode(button(TAG_MANUAL_BUTTON));
        frame();
    }
    // Goes back one level per call: from the list to the menu, and from the menu to the plain
    // stall. If the key is not handled, the assertion leaves the helper before the frame runs.
    void back() {
        ASSERT_TRUE(stall()->OnBackKey());
        frame();
    }
    // Selection is read from the tile's picture, not from siireSelected, so tests can check one
    // against the other. The tiles exist only while the list is open; back() sets their pointers
    // to null.
    static bool selectedLook(int food) {
        return stall()->siireFoodSprites[size_t(food)]->getTexture() == texture("od0_01.png");
    }
    /// The page dot pictures, "1" for the current page's look and "0" for the others.
    static std::string dots() {
        std::string looks;
        for (engine::Sprite* dot : stall()->pagerDots) {
            looks += dot->getTexture() == texture("page01_02.png") ? "1" : "0";
        }
        return looks;
    }
};

TEST_F(SiireTest, OpeningShowsTheCurrentStockWithItsFullCostAndTheMoney) {
    record().foodStock = {3, 0, 5};
    startStall();
    openMenu();

    EXPECT_EQ(stall()->menu, GameMan::MENU_SIIRE);
    EXPECT_EQ(stall()->mode, GameMan::MODE_MENU);
    EXPECT_EQ(stall()->titleIndex, 0);
    EXPECT_EQ(stall()->leftButton->getPositionY(), -85);
    EXPECT_EQ(stall()->rightButton->getPositionY(), -85);
    ASSERT_TRUE(stall()->siireLayer);
    EXPECT_EQ(stall()->siireLayer->getParent(), stall());
    EXPECT_EQ(stall()->siireLayer->getLocalZOrder(), 900);
    ASSERT_TRUE(scrollViewOf(stall()->siireListLayer));   // the pages are cut to the paper as they slide
    EXPECT_EQ(scrollViewOf(stall()->siireListLayer)->getParent(), stall()->siireLayer);
    EXPECT_EQ(scrollViewOf(stall()->siireListLayer)->getBoundingBox(), GameMan::MENU_PAPER);
    EXPECT_EQ(stall()->siireSelectedLayer->getLocalZOrder(), 2);

    EXPECT_EQ(stall()->siireSelected, (Stock{3, 0, 5}));
    EXPECT_EQ(stall()->siireCost, 40 + 10 + 60);   // already paid, shown in full
    EXPECT_EQ(shown(stall()->siireCostNumber), 110);
    EXPECT_EQ(stall()->siireCostNumber->getPosition(), engine::Vec2(512, 28));
    EXPECT_EQ(shown(stall()->siireMoneyNumber), 1000);
    EXPECT_EQ(selectionPictures(), picturesOf({3, 0, 5}));
    const auto& pictures = stall()->siireSelectedLayer->getChildren();
    // Slots 0, 1 and 2 stand at x = -176, 0 and 176, the same columns as the food tiles.
    for (size_t slot = 0; slot < pictures.size(); ++slot) {
        EXPECT_EQ(pictures[slot]->getPosition(), engine::Vec2(176.0f * float(slot) - 176, 207)) << slot;
    }
    ASSERT_TRUE(button(TAG_AUTO_BUTTON) && button(TAG_MANUAL_BUTTON) && payButton());
    EXPECT_EQ(button(TAG_AUTO_BUTTON)->getPosition(), engine::Vec2(0, -25));
    EXPECT_EQ(button(TAG_MANUAL_BUTTON)->getPosition(), engine::Vec2(0, -200));
    EXPECT_EQ(payButton()->getPosition(), engine::Vec2(74, -431));
    // Eighteen foods at six a page make three pages; locked foods count too.
    EXPECT_EQ(stall()->pageCount, 3);
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), 1u);
}

TEST_F(SiireTest, TheAutomaticChoiceDrawsGuestsFavouritesWithinTheMoneyAndAlwaysEnds) {
    const std::set<int> anyFood;
    // Each row sets the money, ending flags and locks before one tap on the automatic button. With
    // 35 to spend and guests 3, 4 and 5 as candidates, their unlocked favourites cost 30, 40 and
    // 60, so only food 2 fits and the 5 left buys nothing. With 5, guests are still drawn, but
    // even the cheapest food at 10 is too dear.
    const struct {
        const char* name;
        int money;
        std::set<int> storyless;   // guests whose ending flag is set
        // Normally a guest whose ending flag is set is no candidate. This switch lifts that rule,
        // which is why its row can flag all five guests and still expect three to be picked.
        bool afterMainEnding;
        bool allLocked;
        size_t guestsPicked;       // "選ばれた客" lines
        size_t filled;             // slots holding a food
        // With guests 2 to 5 as candidates, food 1 is missing although guest 2 likes it: that
        // guest's own pick is 4, and three different picks fill the slots. After the main ending
        // guests 1 and 2 may both pick 4, leaving a slot to be drawn from the other favourites, so
        // 0 and 1 become possible.
        std::set<int> within;      // every chosen food is one of these (empty: any food)
        std::set<int> including;
    } cases[] = {
        {"three candidates: two guests, then the favourites list", 1000, {1, 2}, false, false, 2, 3, {2, 3, 5}, {}},
        {"four candidates: three guests", 1000, {1}, false, false, 3, 3, {2, 3, 4, 5}, {}},
        {"after the main ending every guest is a candidate", 1000, {1, 2, 3, 4, 5}, true, false, 3, 3,
         {0, 1, 2, 3, 4, 5}, {}},
        {"one candidate: the rest from all foods", 1000, {1, 2, 4, 5}, false, false, 1, 3, anyFood, {2}},
        {"everything locked", 1000, {}, false, true, 0, 0, anyFood, {}},
        {"nothing affordable", 5, {}, false, false, 3, 0, anyFood, {}},
        {"money for one food", 35, {1, 2}, false, false, 2, 1, {2}, {2}},
    };
    startStall();
    openMenu();
    // All rows run on the same open menu, so each tap must replace the selection of the row before
    // and read the record afresh.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRecordData& r = record();
        r.money = c.money;
        r.endApplied = c.afterMainEnding;
        for (int guest = 1; guest <= 5; ++guest) r.endingFlag[guest] = c.storyless.count(guest) > 0;
        // Clears all eighteen locks first, so nothing unlocked by an earlier row carries over; the
        // next line opens the six foods that are free from the start.
        r.foodUnlockFlags.assign(18, false);
        if (!c.allLocked) std::fill(r.foodUnlockFlags.begin(), r.foodUnlockFlags.begin() + 6, true);
        log.clear();
        tapNode(button(TAG_AUTO_BUTTON));

        EXPECT_EQ(log.count("============="), 1u);
        EXPECT_EQ(log.count("選ばれた客="), c.guestsPicked);
        const Stock selected = stall()->siireSelected;
        std::set<int> foods;
        int cost = 0;
        for (size_t slot = 0; slot < selected.size(); ++slot) {
            // Chosen foods must fill the slots from the front without gaps, so every slot from
            // c.filled on has to be empty.
            if (slot >= c.filled) {
                EXPECT_EQ(selected[slot], EMPTY) << slot;
                continue;
            }
            ASSERT_NE(selected[slot], EMPTY) << slot;
            foods.insert(selected[slot]);
            cost += costOf(selected[slot]);
            if (!c.within.empty()) {
                EXPECT_EQ(c.within.count(selected[slot]), 1u) << selected[slot];
            }
        }
        EXPECT_EQ(foods.size(), c.filled);   // no food twice
        for (int food : c.including) EXPECT_EQ(foods.count(food), 1u) << food;
        EXPECT_EQ(stall()->siireCost, cost);
        EXPECT_LE(cost, c.money);
        EXPECT_EQ(shown(stall()->siireCostNumber), cost);
        EXPECT_EQ(selectionPictures(), picturesOf(selected));
        EXPECT_EQ(r.money, c.money);   // choosing pays nothing
        EXPECT_EQ(stall()->menu, GameMan::MENU_SIIRE);
    }
}

TEST_F(SiireTest, SharedFavouriteIsTakenByBothGuestsButChosenOnce) {
    // Leaves guests 1 and 2 as the only candidates. Both pick food 4, which takes a single slot,
    // and the two free slots go to their remaining favourites 0 and 1. The result is therefore
    // fixed despite the draw: 10 + 20 + 50 = 80.
    for (int guest = 3; guest <= 5; ++guest) record().endingFlag[guest] = true;
    startStall();
    openMenu();
    tapNode(button(TAG_AUTO_BUTTON));
    EXPECT_EQ(log.count("客から選定: 4"), 2u);
    EXPECT_EQ(log.count("抽選: "), 2u);   // the two other favourites fill up
    EXPECT_EQ(std::set<int>(stall()->siireSelected.begin(), stall()->siireSelected.end()), (std::set<int>{0, 1, 4}));
    EXPECT_EQ(stall()->siireCost, 10 + 20 + 50);
}

TEST_F(SiireTest, TheManualListTogglesFoodsInTheThreeSlotsAndRefusesAFourth) {
    record().foodStock = {0, 1, 2};
    startStall();
    openList();
    ASSERT_EQ(stall()->menu, GameMan::MENU_SIIRE_MANUAL);
    EXPECT_FALSE(button(TAG_AUTO_BUTTON));
    EXPECT_FALSE(button(TAG_MANUAL_BUTTON));
    EXPECT_TRUE(payButton());
    EXPECT_EQ(stall()->siireListLayer->getPosition(), engine::Vec2(0, 0));
    for (int food : {0, 1, 2}) EXPECT_TRUE(selectedLook(food)) << food;
    for (int food : {3, 4, 5}) EXPECT_FALSE(selectedLook(food)) << food;
    // Earlier taps and the preload have already added to these counts, so the checks below compare
    // against a baseline instead of fixed numbers.
    const size_t fixes = sounds("SE_Tap_Fix.ogg");
    const size_t errors = sounds("SE_Tap_Error.ogg");   // the stall's setup preloads it

    tap(tileOnItsPage(1));   // out of slot 1
    EXPECT_EQ(stall()->siireSelected, (Stock{0, EMPTY, 2}));
    EXPECT_FALSE(selectedLook(1));
    // Marks are indexed by slot, not by food: emptying slot 1 hides mark 1, and the next food to
    // enter that slot moves it to its own tile.
    EXPECT_FALSE(stall()->siireMarks[1]->isVisible());
    EXPECT_EQ(stall()->siireCost, 10 + 30);

    tap(tileOnItsPage(4));   // into the first empty slot
    EXPECT_EQ(stall()->siireSelected, (Stock{0, 4, 2}));
    EXPECT_TRUE(selectedLook(4));
    EXPECT_EQ(stall()->siireCost, 10 + 50 + 30);
    EXPECT_EQ(shown(stall()->siireCostNumber), 90);
    EXPECT_EQ(selectionPictures(), picturesOf({0, 4, 2}));
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), fixes + 2);
    // Each mark sits at its food's tile: food 4 is page 0, column 1, row 1.
    EXPECT_TRUE(stall()->siireMarks[1]->isVisible());
    // A mark stands 50 to the right of its tile's centre and 35 below it. Food 4's tile at (0,
    // -180) gives (50, -215), and food 2's at (176, 5) gives (226, -30).
    EXPECT_EQ(stall()->siireMarks[1]->getPosition(), engine::Vec2(0 + 50, -185 - 30));
    EXPECT_EQ(stall()->siireMarks[2]->getPosition(), engine::Vec2(176 + 50, -30));

    tap(tileOnItsPage(5));   // a fourth food
    EXPECT_EQ(sounds("SE_Tap_Error.ogg"), errors + 1);
    EXPECT_EQ(stall()->siireSelected, (Stock{0, 4, 2}));
    EXPECT_FALSE(selectedLook(5));
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), fixes + 2);

    swipe(tileOnItsPage(3), tileOnItsPage(3) + engine::Vec2(-13, 0), 1);   // a drag is no tap
    EXPECT_EQ(stall()->siireSelected, (Stock{0, 4, 2}));

    tapNode(payButton());   // paid once, from the list
    EXPECT_EQ(record().money, 1000 - 90);
    EXPECT_EQ(record().foodStock, (Stock{0, 4, 2}));
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_TRUE(stall()->pagerDots.empty());
    tap(tileOnItsPage(4));   // on the plain stall now
    EXPECT_EQ(record().money, 1000 - 90);
}

TEST_F(SiireTest, LockedFoodsShowOnlyTheirCoverAndCannotBeTapped) {
    record().foodStock = {0, EMPTY, EMPTY};
    startStall();
    openList();
    for (int food = 0; food < 18; ++food) {
        engine::Sprite* tile = stall()->siireFoodSprites[size_t(food)];
        ASSERT_TRUE(tile) << food;
        // Tile and cover are siblings under one node per food, and exactly one of them is visible.
        // The cover is looked up by tag 0.
        const engine::Node* cover = tile->getParent()->getChildByTag(0);
        ASSERT_TRUE(cover) << food;
        EXPECT_EQ(tile->isVisible(), food < 6) << food;
        EXPECT_EQ(cover->isVisible(), food >= 6) << food;
        // Pages lie side by side, 640 apart, in the list layer. Food 7 is on page 1, column 1, row
        // 0, so its node stands at (640, 5).
        EXPECT_EQ(tile->getParent()->getPosition(),
                  tileOnItsPage(food) + engine::Vec2(640.0f * float(food / 6), 0)) << food;
    }
    tapNode(stall()->pagerDots[1]);
    play(1);
    // Needed before the tap below: food 6 shares its screen spot with food 0, so on page 0 the tap
    // would take food 0 out of the selection.
    ASSERT_EQ(stall()->currentPage, 1);
    const size_t errors = sounds("SE_Tap_Error.ogg");
    tap(tileOnItsPage(6));
    EXPECT_EQ(stall()->siireSelected, (Stock{0, EMPTY, EMPTY}));
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), 2u);   // the menu bar and the manual button only
    EXPECT_EQ(sounds("SE_Tap_Error.ogg"), errors);
}

TEST_F(SiireTest, PageDotsFollowThePageAndTheListReopensOnItsFirstPage) {
    startStall();
    openList();
    ASSERT_EQ(stall()->pagerDots.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        engine::Sprite* dot = stall()->pagerDots[size_t(page)];
        EXPECT_EQ(dot->getParent(), stall()->siireLayer);
        EXPECT_EQ(dot->getTag(), TAG_PAGE_DOT);
        EXPECT_EQ(dot->getPosition(), engine::Vec2(104.0f * float(page) - 104, -295)) << page;
    }
    EXPECT_EQ(dots(), "100");

    swipe(engine::Vec2(180, 0), engine::Vec2(-220, 0), 10);
    EXPECT_EQ(stall()->currentPage, 1);
    EXPECT_EQ(dots(), "010");
    tapNode(stall()->pagerDots[2]);
    play(1);
    // Two pages of 640 to the left.
    EXPECT_EQ(stall()->siireListLayer->getPositionX(), -1280);
    EXPECT_EQ(dots(), "001");
    const size_t turns = sounds("SE_Tap_FeedPage.ogg");
    tapNode(stall()->pagerDots[2]);   // the current page's dot does nothing
    play(1);
    EXPECT_EQ(sounds("SE_Tap_FeedPage.ogg"), turns);

    back();
    EXPECT_EQ(stall()->siireLayer->getChildByTag(TAG_PAGE_DOT), nullptr);
    EXPECT_TRUE(stall()->pagerDots.empty());
    tapNode(button(TAG_MANUAL_BUTTON));
    frame();
    // The list was left on page 2, so this proves that reopening resets the scroll position, the
    // page index and the dots together.
    EXPECT_EQ(stall()->siireListLayer->getPositionX(), 0);
    EXPECT_EQ(stall()->currentPage, 0);
    EXPECT_EQ(dots(), "100");
}

TEST_F(SiireTest, BackFromTheListKeepsTheSelectionAndRebuildsTheTwoButtons) {
    record().foodStock = {0, 1, 2};
    startStall();
    openList();
    // Removing food 0 frees slot 0, and food 5 then takes the first empty slot, giving {5, 1, 2}.
    // This order differs from the saved stock, so a selection reloaded from the record would be
    // noticed.
    tap(tileOnItsPage(0));
    tap(tileOnItsPage(5));
    ASSERT_EQ(stall()->siireSelected, (Stock{5, 1, 2}));

    back();
    EXPECT_EQ(stall()->menu, GameMan::MENU_SIIRE);
    EXPECT_EQ(stall()->siireSelected, (Stock{5, 1, 2}));
    EXPECT_EQ(stall()->siireCost, 60 + 20 + 30);
    EXPECT_EQ(selectionPictures(), picturesOf({5, 1, 2}));
    EXPECT_EQ(buttonsTagged(TAG_AUTO_BUTTON), 1u);
    EXPECT_EQ(buttonsTagged(TAG_MANUAL_BUTTON), 1u);
    EXPECT_EQ(stall()->siireListLayer->getChildrenCount(), 0u);
    // The tile pointers must be cleared along with the list's children, or they would point at
    // removed nodes.
    for (engine::Sprite* tile : stall()->siireFoodSprites) EXPECT_EQ(tile, nullptr);
    EXPECT_FALSE(stall()->leftButton->isVisible());
    EXPECT_FALSE(stall()->rightButton->isVisible());
    EXPECT_EQ(stall()->titleIndex, 0);

    back();   // leaving without paying drops the selection
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(stall()->siireLayer, nullptr);
    EXPECT_EQ(stall()->titleIndex, -1);
    EXPECT_EQ(stall()->leftButton->getPositionY(), 0);
    EXPECT_EQ(record().foodStock, (Stock{0, 1, 2}));
    EXPECT_EQ(record().money, 1000);
}

TEST_F(SiireTest, PayingFillsThePotWithTheSelectionAndTakesTheCostOnce) {
    record().foodStock = {3, EMPTY, 4};
    startStall();
    openMenu();
    const size_t fixes = sounds("SE_Tap_Fix.ogg");
    tapNode(payButton());

    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), fixes + 1);
    // The selection equals the stock already in the pot and is still charged in full: 40 for food
    // 3 and 50 for food 4, with nothing for the empty slot.
    EXPECT_EQ(record().money, 1000 - 40 - 50);
    EXPECT_EQ(record().foodStock, (Stock{3, EMPTY, 4}));
    EXPECT_EQ(record().foodBalance, GameMan::FULL_POT);
    EXPECT_EQ(shown(stall()->moneyNumber), 1000);   // it counts down from here
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(stall()->siireLayer, nullptr);
    EXPECT_EQ(stall()->titleIndex, -1);
    for (engine::Sprite* pot : stall()->potSprites) EXPECT_TRUE(pot->isVisible());
    // Slot 2's food comes first in the pot; a full pot shows variant 1.
    EXPECT_EQ(stall()->potSprites[0]->getTexture(), texture("od1_05_01.png"));
    // Picture names number the foods from 1, so food 4 is od1_05 and food 3 is od1_04.
    EXPECT_EQ(stall()->potSprites[1]->getTexture(), texture("od1_04_01.png"));
    frame();
    EXPECT_EQ(record().money, 910);
    play(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(shown(stall()->moneyNumber), 910);
}

TEST_F(SiireTest, AStockingThatCannotBePaidChangesNothing) {
    const struct {
        const char* name;
        // 59 is one short of the 60 that the stock costs, the closest amount that must be refused.
        int money;
        bool emptyTheSelection;
    } cases[] = {
        {"not enough money", 59, false},
        {"no food chosen", 1000, true},
    };
    record().foodStock = {0, 1, 2};   // 60 in all
    startStall();
    // Both rows share one stall. Each ends by going back to the plain stall, which drops the
    // selection, so the next opening starts again from the record's {0, 1, 2}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record().money = c.money;
        if (c.emptyTheSelection) {
            openList();
            // Each tap takes one of the stocked foods out, leaving three empty slots and a cost of
            // 0. Having the money is not enough then: a selection without food is refused as well.
            for (int food : {0, 1, 2}) tap(tileOnItsPage(food));
            ASSERT_EQ(stall()->siireCost, 0);
        } else {
            openMenu();
        }
        const size_t errors = sounds("SE_Tap_Error.ogg");
        tapNode(payButton());
        EXPECT_EQ(sounds("SE_Tap_Error.ogg"), errors + 1);
        EXPECT_EQ(record().money, c.money);
        EXPECT_EQ(record().foodStock, (Stock{0, 1, 2}));
        EXPECT_EQ(record().foodBalance, 100);
        EXPECT_TRUE(stall()->siireLayer);
        while (stall()->menu != GameMan::MENU_NONE) back();
    }
}

TEST_F(SiireTest, APotStockedWithOneFoodHoldsOneFoodAfterARestart) {
    startStall();
    openList();
    // The stall starts with foods 0, 1 and 2 although the test sets no stock, so these taps take
    // out 1 and 2 and leave only food 0 to pay for.
    for (int food : {1, 2}) tap(tileOnItsPage(food));
    tapNode(payButton());
    ASSERT_EQ(record().foodStock, (Stock{0, EMPTY, EMPTY}));
    restartStall();
    EXPECT_EQ(record().foodStock, (Stock{0, EMPTY, EMPTY}));
    // 100 is food 0's 100 x (0 + 1) in the master content. Empty slots refilled on restart would
    // bring foods into the pot that were never paid for.
    EXPECT_EQ(GameMan::GetChargeUnit(), 100);   // only the food paid for sells
}

namespace {

// Cost prices a broken master database might hold: -2000000000 for food 0, 2000000000 for
// foods 1 and 2, all unlocked. One guest who likes all three.
const char* const BROKEN_PRICES_CONTENT = R"sql(
insert into food values (0, 'cheap', 'd', -2000000000, 100, 0), (1, 'dear', 'd', 2000000000, 200, 0),
                        (2, 'dearer', 'd', 2000000000, 300, 0);
insert into character values (1, 'guest 1', 'profile', 'advise', 'oyaji', 1, 0, 1);
insert into appear_comments values (1, 'hello');
insert into check_comments values (1, 'bye');
insert into guchi values (101, 1, 'balloon', 'title', 1, 0, 0, 'detail', 'note', -1, -1, 0);
insert into guchi_level values (101, 1);
insert into character_favorite_food values (1, 1, 0), (2, 1, 1), (3, 1, 2);
insert into ending values (1, 'opening 1', 'opening 2', 1, 5), (2, 'main 1', 'main 2', 2, 6);
insert into system values ('WELCOM_TEXT', 'welcome');
)sql";

}  // namespace

// Swaps only the master content and keeps the set-up and helpers of SiireTest. Expected costs are
// written out here, since costOf() does not know these prices.
class SiireBrokenPricesTest : public SiireTest {
protected:
    const char* masterContent() const override { return BROKEN_PRICES_CONTENT; }
};

TEST_F(SiireBrokenPricesTest, ANegativePriceCostsNothingAndADearSumIsUnpayableNotWrapped) {
    record().money = GameMan::MONEY_MAX;
    record().foodStock = {1, 2, EMPTY};
    startStall();
    openMenu();
    // Foods 1 and 2 add up to 4000000000, beyond INT_MAX at 2147483647. Wrapped to 32 bits the sum
    // would be -294967296, which any purse could pay, so the cost has to stop at INT_MAX.
    EXPECT_EQ(stall()->siireCost, INT_MAX);
    const size_t errors = sounds("SE_Tap_Error.ogg");
    tapNode(payButton());
    EXPECT_EQ(sounds("SE_Tap_Error.ogg"), errors + 1);
    EXPECT_EQ(record().money, GameMan::MONEY_MAX);
    EXPECT_EQ(record().foodStock, (Stock{1, 2, EMPTY}));

    tapNode(button(TAG_MANUAL_BUTTON));
    // The refused payment left the menu open with foods 1 and 2 selected. The first two taps
    // remove them, and food 0 then enters the first empty slot.
    for (int food : {1, 2, 0}) tap(tileOnItsPage(food));
    ASSERT_EQ(stall()->siireSelected, (Stock{0, EMPTY, EMPTY}));
    EXPECT_EQ(stall()->siireCost, 0);
    // Asks for at least one line, so the test does not depend on how often the cost is worked out.
    EXPECT_GE(log.count("GameMan: food 0 has the cost price -2000000000; stocking it costs 0"), 1u);
    tapNode(payButton());
    EXPECT_EQ(record().money, GameMan::MONEY_MAX);   // stocking never adds money
    EXPECT_EQ(record().foodStock, (Stock{0, EMPTY, EMPTY}));
    EXPECT_EQ(record().foodBalance, GameMan::FULL_POT);
}

TEST_F(SiireBrokenPricesTest, TheAutomaticChoiceEndsWhenNoFoodLeftFitsTheMoney) {
    record().money = 100;
    startStall();
    openMenu();
    tapNode(button(TAG_AUTO_BUTTON));
    // Food 0 counts as costing 0 and fits into 100, while the other two at 2000000000 never do.
    // The choice has to stop with two slots empty instead of drawing on for a food that fits.
    EXPECT_EQ(stall()->siireSelected, (Stock{0, EMPTY, EMPTY}));
    EXPECT_EQ(stall()->siireCost, 0);
    EXPECT_EQ(record().money, 100);
}

// The guest book, the personal pages and their text windows on the running
// stall, opened from the menu bar and worked by touches: locked and known
// guests, level strips and marks, the page dots, the complaint rows and
// their scrolling, the ending button and the back chain.
#include "stall_fixture.h"

#include "platform/AssetNames.h"
#include "screens/FontWindow.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int ALICE = 1;   // seven complaints of type 0, one of type 1, one of type 2, one of type 5
constexpr int BOB = 2;     // one favourite food
constexpr int CAROL = 3;   // her ending needs Alice's ending flag
// A page holds four guests in two columns and two rows, so the fifth opens the second page.
constexpr int ERIN = 5;    // first guest of the second page

// Six guests, two pages. Alice's complaints 101..107 (type 0) fill her first tab, 111 her second,
// 121 her third; 131 has a type no tab lists.
const char* const BOOK_CONTENT = R"sql(
insert into character values (1, 'Alice', 'profile A', 'a', 'o', 10, 0, 1), (2, 'Bob', 'profile B', 'a', 'o', 20, 0, 2),
                             (3, 'Carol', 'profile C', 'a', 'o', 30, 0, 3), (4, 'Dave', 'profile D', 'a', 'o', 40, 0, 4),
                             (5, 'Erin', 'profile E', 'a', 'o', 50, 0, 5), (6, 'Finn', 'profile F', 'a', 'o', 60, 0, 6);
insert into character_favorite_food values (1, 1, 3), (2, 1, 0), (3, 1, 1), (4, 2, 2);
insert into character_ending_flag_character values (3, 1);
insert into food values (0, 'daikon', 'radish', 10, 100, 0), (1, 'egg', 'boiled', 20, 200, 0),
                        (2, 'konbu', 'kelp', 30, 300, 0), (3, 'chikuwa', 'tube', 40, 400, 1000);
insert into guchi values (101, 1, 'b', 'title 101', 1, 0, 0, 'd', 'n', -1, -1, 0),
                         (102, 1, 'b', 'title 102', 2, 0, 0, 'd', 'n', -1, -1, 0),
                         (103, 1, 'b', 'title 103', 3, 0, 0, 'd', 'n', -1, -1, 0),
                         (104, 1, 'b', 'The Longest Night of the Year', 1, 0, 0, 'd', 'n', -1, -1, 0),
                         (105, 1, 'b', 'A Speech About Nothing', 1, 0, 0, 'd', 'n', -1, -1, 0),
                         (106, 1, 'b', 'title 106', 1, 0, 0, 'd', 'n', -1, -1, 0),
                         (107, 1, 'b', 'title 107', 1, 0, 0, 'd', 'n', -1, -1, 0),
                         (111, 1, 'b', 'title 111', 4, 1, 0, 'd', 'n', -1, -1, 0),
                         (121, 1, 'b', 'title 121', 5, 2, 0, 'd', 'n', -1, -1, 1),
                         (131, 1, 'b', 'title 131', 5, 5, 0, 'd', 'n', -1, -1, 0),
                         (201, 2, 'b', 'title 201', 1, 0, 0, 'd', 'n', -1, -1, 0);
insert into guchi_level select id, 0 from guchi;
insert into ending values (1, 'opening 1', 'opening 2', 1, 5), (2, 'main 1', 'main 2', 2, 6),
                          (10, 'Alice 1', 'Alice 2', 0, 7);
insert into system values ('WELCOM_TEXT', 'welcome');
)sql";

// Measured from the screen's centre, where the manager stands: with (320, 568) added this is the
// touch at (188, 718).
const engine::Vec2 FIRST_PICTURE(-132, 150);    // the first guest's picture, manager space
const engine::Vec2 SECOND_PICTURE(132, 150);

GameMan* stall() {
    return GameMan::GetInstance();
}

engine::Sprite* picture(int guestId) {
    // Locked guests have an entry too, with the picture hidden. An id that is not in the book
    // makes at() throw.
    return stall()->guestBookItems.at(guestId);
}

engine::Node* holder(int guestId) {
    // The holder carries the locked and the known frame and the level strip, while the "new" and
    // "complete" marks hang on the picture itself.
    return picture(guestId)->getParent();
}

engine::Node* tabNode(int tab) {
    // Tab 0 is the profile and tabs 1 to 3 are the complaint lists. personalTabItems has no entry
    // for the profile, so its index is one lower: the list of tab 1 is personalTabItems[0]. The
    // index is not checked here.
    return stall()->personalTabNodes[size_t(tab)];
}

/// The tab node's children that show `name`, in the order they were added.
std::vector<engine::Sprite*> showing(const engine::Node* node, const std::string& name) {
    std::vector<engine::Sprite*> found;
    for (engine::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Pictures are told apart by texture pointer, which works because the cache gives the same
        // texture for the same file name. Asking for a name that is not loaded yet loads it, so
        // don't use this helper before a check that a texture is absent.
        if (sprite && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(name)) found.push_back(sprite);
    }
    return found;
}

/// The picture of a tab button's normal look.
engine::Texture* tabLook(const engine::Button* tab) {
    // The normal look is a Scale9Sprite inside the button, not a texture of the button node;
    // nullptr means the button has no such background.
    const auto* look = dynamic_cast<const engine::Scale9Sprite*>(tab->getNormalBackground());
    return look ? look->getTexture() : nullptr;
}

std::vector<engine::Button*> buttonsIn(const engine::Node* node) {
    std::vector<engine::Button*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) found.push_back(button);
    }
    return found;
}

std::vector<std::string> labelsIn(const engine::Node* node) {
    std::vector<std::string> found;
    for (engine::Node* child : node->getChildren()) {
        // Direct children only: a text nested deeper, inside a row or a button, does not appear in
        // the list.
        if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label->getString());
    }
    return found;
}

/// A touch down at `at` (manager space), one move to `at` + `wobble`, and up there.
void touchAndLift(const engine::Vec2& at, const engine::Vec2& wobble) {
    const engine::Vec2 centre(320, 568);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The three events come without a frame between them, so the gesture has no speed and is
    // judged by its distance alone. Callers run a frame themselves where they need one.
    events->handleTouchBegan(0, centre + at);
    events->handleTouchMoved(0, centre + at + wobble);
    events->handleTouchEnded(0, centre + at + wobble);
}

}  // namespace

// The tests set the player's record first and then open the book, because cards, marks and rows
// are built from the record when they are shown. openBook and openPage walk the same way a player
// does, so their sounds and "opened" flags count in the expectations. Touch places are given from
// the screen's centre, and the guests and complaints come from BOOK_CONTENT.
class GuestBookTest : public GuestStallTest {
protected:
    void SetUp() override {
        GuestStallTest::SetUp();
        record().foodBalance = 0;   // an empty pot: nobody arrives while the book is open
    }
    const char* masterContent() const override { return BOOK_CONTENT; }

    /// The stall with the guest book opened from the menu bar.
    GameMan* openBook() {
        GameMan* g = startStall();
        frame();
        g->SetMenu(GameMan::MENU_GUEST);
        frame();
        return g;
    }
    /// The book, then `guestId`'s page at `tab`, each opened by a tap.
    GameMan* openPage(int guestId, int tab = 0) {
        GameMan* g = openBook();
        // The guest must be met, that is have a regular value of 0 or more, and must be on the
        // first page; a tap on a locked card opens nothing.
        tapNode(picture(guestId));
        // The page opens on the profile, so tab 0 needs no tap and adds no tap sound to the
        // counts.
        if (tab != 0) tapNode(g->tabButtons[size_t(tab)]);
        frame();
        return g;
    }
};

// A guest sheet loads when the book first shows it; closing the book leaves it decoded (within
// what closed menus keep), so the book opened again shows it at once; once freed (as a change of
// scene frees what no node holds), the book opened again loads it anew with the same cut-out.
TEST_F(GuestBookTest, ClosingTheBookKeepsItsSheetUntilFreedThenItLoadsAgain) {
    // Any value from 0 up counts as met, which makes the book show her picture.
    record().regular[ALICE] = 10;
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // Sheets hold four ids each, counted from id 0: 1 / 4 + 1 gives sheet 1, while id 4 would
    // already be on sheet 2.
    const std::string sheet = asset_names::guestSheet(ALICE / 4 + 1);
    GameMan* g = openBook();
    ASSERT_TRUE(cache->hasTexture(sheet));
    // Kept for comparison while the sheet stays cached. After the sheet is freed the new texture
    // may have another address, so the last part checks for a texture that is not null and for the
    // cut-out instead.
    const engine::Texture* loaded = picture(ALICE)->getTexture();
    const engine::Rect cutOut = picture(ALICE)->getTextureRect();

    releaseBackKey();
    frame();
    ASSERT_EQ(g->menu, GameMan::MENU_NONE);
    EXPECT_TRUE(cache->hasTexture(sheet));
    g->SetMenu(GameMan::MENU_GUEST);
    frame();
    EXPECT_EQ(picture(ALICE)->getTexture(), loaded);

    releaseBackKey();
    frame();
    ASSERT_EQ(g->menu, GameMan::MENU_NONE);
    // The book must be closed at this point: its pictures hold the sheet while it is open, and the
    // sweep takes only what nobody holds.
    cache->removeUnusedTextures();
    EXPECT_FALSE(cache->hasTexture(sheet));
    // The stall's own picture is still in use and survives the same sweep, so the sheet went for
    // being unused and not because everything was dropped.
    EXPECT_TRUE(cache->hasTexture("bg02_01.png"));
    g->SetMenu(GameMan::MENU_GUEST);
    frame();
    EXPECT_TRUE(cache->hasTexture(sheet));
    ASSERT_NE(picture(ALICE)->getTexture(), nullptr);
    EXPECT_EQ(picture(ALICE)->getTextureRect(), cutOut);
}

TEST_F(GuestBookTest, GuestsShowLockedFramesLevelStripsAndMarks) {
    // The regular value decides whether a guest is known: -1 is locked, 0 is already met. "opened"
    // and "ending" each switch one mark, independently of the band.
    const struct {
        const char* name;
        int guest, regular;
        bool opened, ending;
        int band;   // -1: locked
    } cases[] = {
        {"never visited: the locked frame only", BOB, -1, false, false, -1},
        {"160 points is level band 2, new until opened", ALICE, 160, false, false, 2},
        {"just met: band 0", CAROL, 0, false, false, 0},
        {"300 points, opened, ending heard", 4, 300, true, true, 3},
        {"second page", ERIN, 50, true, false, 1},
    };
    for (const auto& c : cases) {
        record().regular[c.guest] = c.regular;
        record().profileOpenedFlag[c.guest] = c.opened;
        record().endingFlag[c.guest] = c.ending;
    }
    GameMan* g = openBook();
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST);
    EXPECT_EQ(g->titleIndex, 2);
    EXPECT_EQ(g->guestBookLayer->getLocalZOrder(), 900);
    // Pages lie 640 apart in one layer, so the left column at -132 becomes 508 on the second page.
    EXPECT_EQ(holder(ERIN)->getPosition(), engine::Vec2(640 - 132, 128));
    // The fourth guest takes the right column of the second row, 288 below the first: 128 - 288 =
    // -160.
    EXPECT_EQ(holder(4)->getPosition(), engine::Vec2(132, 128 - 288));
    for (const auto& c : cases) {
        const bool met = c.band >= 0;
        engine::Sprite* face = picture(c.guest);
        EXPECT_EQ(face->isVisible(), met) << c.name;
        EXPECT_EQ(holder(c.guest)->getChildByTag(0)->isVisible(), !met) << c.name;   // "guestfrm00.png"
        EXPECT_EQ(holder(c.guest)->getChildByTag(1)->isVisible(), met) << c.name;    // "guestfrm01.png"
        // Two conditions: Bob's profile was never opened either, but a locked card gets no "new"
        // mark.
        EXPECT_EQ(face->getChildByTag(GameMan::NEW_MARK_TAG) != nullptr, met && !c.opened) << c.name;
        EXPECT_EQ(showing(face, "complete.png").size(), c.ending ? 1u : 0u) << c.name;
        const std::vector<engine::Sprite*> strip = showing(holder(c.guest), "level.png");
        ASSERT_EQ(strip.size(), met ? 1u : 0u) << c.name;
        if (met) {
            // The strip is one 40 pixel high slice of a picture that stacks the bands: band 3
            // starts at 120.
            EXPECT_EQ(strip[0]->getTextureRect(), engine::Rect(0, 40.0f * float(c.band), 232, 40)) << c.name;
        }
    }

    tap(SECOND_PICTURE);   // Bob, locked
    // A locked card ignores the tap, so the book stays open and no further tap sound is heard.
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST);
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), 1u);   // the menu bar's only
}

// The "new" mark sits at the card's top left corner, the "complete" mark across the picture's foot:
// apart from each other and from the neighbouring card's marks.
TEST_F(GuestBookTest, ACardsNewAndCompleteMarksLieApart) {
    // Two neighbours in the top row, each with both marks: a met guest whose page was never opened
    // and whose ending was heard.
    for (int guest : {ALICE, BOB}) {
        record().regular[guest] = 10;
        record().endingFlag[guest] = true;
    }
    openBook();
    std::vector<engine::Rect> marks;
    for (int guest : {ALICE, BOB}) {
        engine::Node* mark = picture(guest)->getChildByTag(GameMan::NEW_MARK_TAG);
        const std::vector<engine::Sprite*> complete = showing(picture(guest), "complete.png");
        ASSERT_NE(mark, nullptr);
        ASSERT_EQ(complete.size(), 1u);
        // The "complete" mark must stay within the picture. The "new" mark is left out of this
        // check, as it sits at the card's corner.
        EXPECT_TRUE(inside(screenBox(complete[0]), screenBox(picture(guest))));
        marks.push_back(screenBox(mark));
        marks.push_back(screenBox(complete[0]));
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        // Four marks make six pairs, so marks on the same card are compared as well as marks on
        // neighbouring cards.
        for (size_t j = i + 1; j < marks.size(); ++j) EXPECT_FALSE(marks[i].intersectsRect(marks[j])) << i << " and " << j;
    }
}

TEST_F(GuestBookTest, ATapOpensThePageAndDropsTheNewMarkForGood) {
    record().regular[ALICE] = 0;
    GameMan* g = openBook();
    ASSERT_NE(picture(ALICE)->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
    tap(FIRST_PICTURE);
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
    EXPECT_EQ(g->personalGuestId, ALICE);
    EXPECT_TRUE(g->personalLayer->isVisible());
    // The mark goes from the card at once, while the book is still there behind the page.
    EXPECT_EQ(picture(ALICE)->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
    EXPECT_TRUE(record().profileOpenedFlag[ALICE]);
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), 2u);

    // The first press leaves the page, the second closes the book. SetMenu then builds new cards
    // from the record, so the mark stays away only because the opened flag was stored.
    EXPECT_TRUE(g->OnBackKey());
    EXPECT_TRUE(g->OnBackKey());
    g->SetMenu(GameMan::MENU_GUEST);
    EXPECT_EQ(picture(ALICE)->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
}

TEST_F(GuestBookTest, AWobbleIsStillATapAndADragSelectsNothing) {
    record().regular[ALICE] = 0;
    GameMan* g = openBook();
    // A move of 13 pixels already counts as a drag. The second gesture moves sqrt(36 + 64) = 10
    // pixels and is still a tap, so the limit lies between the two.
    touchAndLift(FIRST_PICTURE, engine::Vec2(0, 13));
    frame();
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST);
    touchAndLift(FIRST_PICTURE, engine::Vec2(6, -8));   // 10 pixels
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
    EXPECT_EQ(g->personalGuestId, ALICE);
}

TEST_F(GuestBookTest, PageDotsShowAndTurnThePage) {
    GameMan* g = openBook();
    // Six guests at four to a page fill one page and start a second.
    EXPECT_EQ(g->pageCount, 2);
    ASSERT_EQ(g->pagerDots.size(), 2u);
    // The dots are 104 apart and centred as a group; page01_02.png marks the current page and
    // page01_01.png the other.
    EXPECT_EQ(g->pagerDots[0]->getPosition(), engine::Vec2(-52, -352));
    EXPECT_EQ(g->pagerDots[1]->getPosition(), engine::Vec2(52, -352));
    EXPECT_EQ(g->pagerDots[0]->getTexture(), texture("page01_02.png"));
    EXPECT_EQ(g->pagerDots[1]->getTexture(), texture("page01_01.png"));

    tap(engine::Vec2(-52, -352));   // the current page's dot
    EXPECT_FALSE(g->autoPaging);
    // Counted after the tap on the current dot, so the difference measured below belongs to the
    // turning tap alone.
    const size_t pageSounds = sounds("SE_Tap_FeedPage.ogg");
    tap(engine::Vec2(52, -352));
    EXPECT_TRUE(g->autoPaging);
    EXPECT_EQ(sounds("SE_Tap_FeedPage.ogg"), pageSounds + 1);
    // Time enough for the page to slide its 640 pixels and settle; the position after it is
    // compared exactly.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(g->guestBookPageLayer->getPositionX(), -640);
    EXPECT_EQ(g->currentPage, 1);
    EXPECT_EQ(g->pagerDots[1]->getTexture(), texture("page01_02.png"));
    EXPECT_TRUE(g->leftButton->isVisible());

    // One press closes the book from any page and takes the dots, the layer, the left arrow and
    // the title with it, so nothing of the book is left over the stall.
    EXPECT_TRUE(g->OnBackKey());
    EXPECT_EQ(g->mode, GameMan::MODE_PLAY);
    EXPECT_TRUE(g->pagerDots.empty());
    EXPECT_EQ(g->guestBookLayer, nullptr);
    EXPECT_FALSE(g->leftButton->isVisible());
    EXPECT_EQ(g->titleIndex, -1);
}

TEST_F(GuestBookTest, ThePageHeaderShowsProfileNameAndUpToTwoFavourites) {
    const struct {
        int guest;
        // Alice has three favourite foods in the data and the header stops at two. Bob has one and
        // Carol none, so a header without pictures is covered too.
        size_t favourites;
    } cases[] = {{ALICE, 2}, {BOB, 1}, {CAROL, 0}};
    for (const auto& c : cases) record().regular[c.guest] = 0;
    GameMan* g = openBook();
    for (const auto& c : cases) {
        tapNode(picture(c.guest));
        ASSERT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
        // The header node outlives the page. It is fetched while the page is open and looked at
        // again after the page has closed.
        engine::Node* header = g->personalLayer->getChildByTag(4);
        EXPECT_EQ(labelsIn(header), std::vector<std::string>{Guest::GetName(c.guest)});
        EXPECT_EQ(showing(header, "od3.png").size(), c.favourites) << c.guest;
        EXPECT_EQ(labelsIn(tabNode(0)), std::vector<std::string>{Guest::GetIntro(c.guest)});
        EXPECT_FALSE(g->backButton->isVisible());
        EXPECT_EQ(g->upButton->getPosition(), engine::Vec2(288, 44));
        EXPECT_TRUE(g->OnBackKey());
        EXPECT_EQ(g->menu, GameMan::MENU_GUEST);
        EXPECT_FALSE(g->personalLayer->isVisible());
        // Every guest's page uses the same header. If the name and foods were not taken out on
        // closing, the next guest in this loop would show them as well.
        EXPECT_TRUE(header->getChildren().empty());
        EXPECT_TRUE(g->backButton->isVisible());
    }
}

TEST_F(GuestBookTest, NeverCollectedComplaintsAreBlankRowsThatShiftTheRestAndCannotBeTapped) {
    record().regular[ALICE] = 0;
    // Two of the seven complaints have been heard. The other five keep a count of 0 and become
    // blank rows.
    record().guchiCount[101] = 3;
    record().guchiCount[103] = 12;
    record().guchiDetailOpenedFlag[103] = 1;
    GameMan* g = openPage(ALICE, 1);
    ASSERT_EQ(g->personalTab, 1);
    // A list keeps one entry per complaint in id order, with nullptr for those never collected.
    // The index therefore gives both the complaint and its place: entry 2 is 103, at y 32 - 2 * 82
    // = -132.
    const std::vector<engine::Sprite*>& rows = g->personalTabItems[0];
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_NE(rows[0], nullptr);
    EXPECT_EQ(rows[1], nullptr);
    ASSERT_NE(rows[2], nullptr);
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(-84, 32));
    EXPECT_EQ(rows[2]->getPosition(), engine::Vec2(-84, 32 - 2 * 82));
    EXPECT_EQ(rows[0]->getTexture(), texture("textindex01.png"));
    EXPECT_EQ(rows[2]->getTexture(), texture("textindex03.png"));
    const std::vector<engine::Sprite*> blanks = showing(tabNode(1), "nulltext01.png");
    ASSERT_EQ(blanks.size(), 5u);
    // The first blank stands for 102, one row below the top at y -50. Blank rows are centred at x
    // 0, while the plates of collected rows sit at -84.
    EXPECT_EQ(blanks[0]->getPosition(), engine::Vec2(0, 32 - 82));
    EXPECT_NE(rows[0]->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
    EXPECT_EQ(rows[2]->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);   // read before
    EXPECT_EQ(labelsIn(tabNode(1)), (std::vector<std::string>{"title 101", "title 103"}));
    EXPECT_EQ(showing(tabNode(2), "nulltext01.png").size(), 1u);   // 111
    // 131 has been given no row on any tab, not even a blank one; the log line is its only trace.
    EXPECT_EQ(showing(tabNode(3), "nulltext01.png").size(), 1u);   // 121; 131 is listed nowhere
    EXPECT_EQ(log.count("complaint 131 has type 5, which no tab lists"), 1u);

    tap(engine::Vec2(0, 32 - 82));   // the blank row
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
    EXPECT_EQ(g->propertyWindow, nullptr);

    // The blank row above takes up its space, so 103 is touched at the third place, not the
    // second.
    tap(engine::Vec2(-60, 32 - 2 * 82));
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_TEXT);
    ASSERT_NE(g->propertyWindow, nullptr);
    EXPECT_EQ(g->propertyWindow->node->getLocalZOrder(), 1101);
    // The window hangs on the manager and not on the page, so it has a z order of its own there.
    EXPECT_EQ(g->propertyWindow->node->getParent(), g);
    std::vector<std::string> windowTexts = labelsIn(g->propertyWindow->node.get());
    EXPECT_NE(std::find(windowTexts.begin(), windowTexts.end(), "title 103"), windowTexts.end());
}

// A row's title starts after its plate's balloon and ends before the count plate, shrunk when
// it is longer; an unread row's mark sits before the title, on the plate's balloon.
TEST_F(GuestBookTest, ARowsNewMarkSitsBeforeItsTitleAndTheTitleFitsBeforeTheCount) {
    const struct {
        int complaint;
        const char* title;
        bool unread;
    } cases[] = {
        {101, "title 101", true},
        {104, "The Longest Night of the Year", true},
        {105, "A Speech About Nothing", false},
    };
    // The test compares edges of texts, which only mean something when the labels are drawn with a
    // real font.
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    record().regular[ALICE] = 0;
    for (const auto& c : cases) {
        // A count of 1 makes the row a collected one; the flag alone then decides whether it still
        // has its "new" mark.
        record().guchiCount[c.complaint] = 1;
        record().guchiDetailOpenedFlag[c.complaint] = c.unread ? 0 : 1;
    }
    GameMan* g = openPage(ALICE, 1);
    // Collected in child order, which has to match the order of the cases. The string check inside
    // the loop stops the test if it doesn't.
    std::vector<engine::Label*> titles;
    for (engine::Node* child : tabNode(1)->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) titles.push_back(label);
    }
    const std::vector<engine::Sprite*> counts = showing(tabNode(1), "count.png");
    const std::vector<engine::Sprite*> blanks = showing(tabNode(1), "nulltext01.png");   // as wide as a row
    // Complaints 102, 103, 106 and 107 are uncollected here and provide these blanks. A blank
    // shows the row's full width, which a plate does not, as it is shifted to the left.
    ASSERT_FALSE(blanks.empty());
    const float rowLeft = screenBox(blanks[0]).getMinX();
    ASSERT_EQ(titles.size(), std::size(cases));
    ASSERT_EQ(counts.size(), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].title);
        // The list counts blank rows too, so the index is the distance from the first id: 104 is
        // entry 3, although it is the second title.
        const engine::Sprite* plate = g->personalTabItems[0][size_t(cases[k].complaint - 101)];
        ASSERT_NE(plate, nullptr);
        ASSERT_EQ(titles[k]->getString(), cases[k].title);
        const engine::Rect title = screenBox(titles[k]);
        const engine::Rect plateBox = screenBox(plate);
        EXPECT_GE(title.getMinX(), plateBox.getMinX() + 40);   // the plate's balloon
        EXPECT_LT(title.getMaxX(), screenBox(counts[k]).getMinX());
        EXPECT_LT(std::abs(title.getMidY() - plateBox.getMidY()), 8.0f);
        const engine::Node* mark = plate->getChildByTag(GameMan::NEW_MARK_TAG);
        ASSERT_EQ(mark != nullptr, cases[k].unread);
        // A row already read has no mark, so the remaining checks don't apply to it.
        if (!mark) continue;
        const engine::Rect markBox = screenBox(mark);
        EXPECT_FALSE(markBox.intersectsRect(title));
        EXPECT_LT(markBox.getMaxX(), title.getMinX());
        // The mark may stick out to the left of its plate, but not beyond the row itself.
        EXPECT_GE(markBox.getMinX(), rowLeft);
    }
}

TEST_F(GuestBookTest, ReadingATextMarksItReadAndBackClimbsOneLevelPerPress) {
    record().regular[ALICE] = 0;
    record().guchiCount[101] = 1;
    GameMan* g = openPage(ALICE, 1);
    // The same sprite is looked at again with the text open: the mark is taken off the existing
    // row, without the list being built anew.
    engine::Sprite* row = g->personalTabItems[0][0];
    ASSERT_NE(row->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
    tap(row->getPosition());
    ASSERT_EQ(g->menu, GameMan::MENU_GUEST_TEXT);
    EXPECT_EQ(row->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
    EXPECT_EQ(record().guchiDetailOpenedFlag[101], 1);
    EXPECT_FALSE(g->upButton->isVisible());

    // Each press climbs a single level, from the text to the page, from the page to the book and
    // from the book to the stall.
    const GameMan::MENU levels[] = {GameMan::MENU_GUEST_PERSONAL, GameMan::MENU_GUEST, GameMan::MENU_NONE};
    for (GameMan::MENU expected : levels) {
        EXPECT_TRUE(g->OnBackKey());
        EXPECT_EQ(g->menu, expected);
        frame();
    }
    EXPECT_EQ(g->mode, GameMan::MODE_PLAY);
    // With no menu left the key is not consumed and gives no return sound, so the count below
    // stays at three after four presses.
    EXPECT_FALSE(g->OnBackKey());
    EXPECT_EQ(sounds("SE_Tap_Return.ogg"), 3u);

    g->SetMenu(GameMan::MENU_GUEST);
    tapNode(picture(ALICE));
    tapNode(g->tabButtons[1]);
    ASSERT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
    // This row was built after the book was opened again, so the missing mark comes from the
    // stored flag and not from the sprite changed earlier.
    EXPECT_EQ(g->personalTabItems[0][0]->getChildByTag(GameMan::NEW_MARK_TAG), nullptr);
}

TEST_F(GuestBookTest, SwitchingTabsShowsTheNewListAtItsTopWithRowsBelowTheViewHidden) {
    record().regular[ALICE] = 0;
    for (int id = 101; id <= 107; ++id) record().guchiCount[id] = 1;
    GameMan* g = openPage(ALICE, 1);
    const std::vector<engine::Sprite*>& rows = g->personalTabItems[0];
    // Rows 82 apart from y 32; the view ends at y -340, so rows 5 and 6 start below it.
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k]->isVisible(), k < 5) << k;
    // The last row's centre is 32 - 6 * 82 = -460 and its lower edge is 30 further down, at -490.
    // The list may therefore rise by -340 + 490 = 150 until that edge meets the view's end.
    EXPECT_EQ(g->scrollLimit, -340 - (32 - 6 * 82 - 30));
    EXPECT_FALSE(tabNode(0)->isVisible());
    EXPECT_TRUE(tabNode(1)->isVisible());
    // An arrow covers none of the counts shown beside it.
    auto expectClearOfCounts = [](const engine::Node* arrow) {
        for (const engine::Sprite* count : showing(tabNode(1), "count.png")) {
            if (count->isVisible()) {
                EXPECT_FALSE(screenBox(arrow).intersectsRect(screenBox(count)));
            }
        }
    };
    frame();
    EXPECT_TRUE(g->downButton->isVisible());
    EXPECT_FALSE(g->upButton->isVisible());
    expectClearOfCounts(g->downButton);

    // The finger moves 200, more than the 150 allowed, so the list must stop exactly at its limit.
    // Row 6 then stands at -460 + 150 = -310 in view, and row 0 has left it at the top.
    swipe(engine::Vec2(0, -200), engine::Vec2(0, 0), 10);   // the list up
    EXPECT_EQ(tabNode(1)->getPositionY(), g->scrollLimit);
    EXPECT_TRUE(rows[6]->isVisible());
    EXPECT_FALSE(rows[0]->isVisible());
    EXPECT_TRUE(g->upButton->isVisible());
    expectClearOfCounts(g->upButton);
    for (const engine::Button* tab : g->tabButtons) EXPECT_FALSE(screenBox(g->upButton).intersectsRect(screenBox(tab)));

    tapNode(g->tabButtons[2]);
    EXPECT_EQ(g->personalTab, 2);
    EXPECT_FALSE(tabNode(1)->isVisible());
    // The second tab lists a single complaint, which fits the view, so there is nothing to scroll.
    EXPECT_EQ(g->scrollLimit, 0);
    tapNode(g->tabButtons[1]);
    // The list was left at its lower end. Opening its tab again puts it back to the top, and the
    // visibility of the rows has to be worked out again to match.
    EXPECT_EQ(tabNode(1)->getPosition(), engine::Vec2(0, 0));
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k]->isVisible(), k < 5) << k;
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), 5u);   // menu bar, guest, three tabs
    for (int t = 0; t < GameMan::PERSONAL_TABS; ++t) {
        // The selected tab wears the btn08 picture and the others btn09, numbered from 1: with tab
        // 1 open these are btn09_01, btn08_02 and so on.
        const std::string look = std::string(t == 1 ? "btn08_0" : "btn09_0") + std::to_string(t + 1) + ".png";
        EXPECT_EQ(tabLook(g->tabButtons[size_t(t)]), texture(look)) << t;
    }
}

TEST_F(GuestBookTest, ATabOpenedWhileTheListGlidesStartsAtItsTop) {
    record().regular[ALICE] = 0;
    for (int id = 101; id <= 107; ++id) record().guchiCount[id] = 1;
    GameMan* g = openPage(ALICE, 1);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 centre(320, 568);
    events->handleTouchBegan(0, centre + engine::Vec2(0, -200));
    // Three moves of 20 pixels with a frame after each give the list a speed, so it glides on
    // after the finger lifts. With no frames between the moves there would be no time to measure a
    // speed from.
    for (int y = -180; y <= -140; y += 20) {
        events->handleTouchMoved(0, centre + engine::Vec2(0, float(y)));
        frame();
    }
    events->handleTouchEnded(0, centre + engine::Vec2(0, -140));
    ASSERT_TRUE(g->scrolling);   // gliding on
    // The tabs are switched away and back while the glide is still running. If the glide outlived
    // the switch, the 30 frames below would carry the reopened list away from 0.
    tapNode(g->tabButtons[2]);
    tapNode(g->tabButtons[1]);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(tabNode(1)->getPositionY(), 0);
}

TEST_F(GuestBookTest, TheEndingButtonNeedsTheGuestsAndEachListedGuestsEndingFlag) {
    const struct {
        const char* name;
        int guest;
        bool own, listed;   // listed: Alice's flag, which Carol's ending needs
        bool button;
    } cases[] = {
        {"a guest with no listed guest, flag set", ALICE, true, true, true},
        {"own flag missing", CAROL, false, true, false},
        {"the listed guest's flag missing", CAROL, true, false, false},
        {"both set", CAROL, true, true, true},
    };
    record().regular[ALICE] = 0;
    record().regular[CAROL] = 0;
    // One stall serves all the cases. The flags change between them, and each opening of the page
    // decides afresh whether to add the button.
    GameMan* g = startStall();
    for (const auto& c : cases) {
        record().endingFlag[c.guest] = c.own;
        // Alice's flag plays two parts: it is her own in the first row and the listed guest's in
        // Carol's rows. For the first row the "own" value is therefore written, so that the two
        // assignments can't contradict each other.
        record().endingFlag[ALICE] = c.guest == ALICE ? c.own : c.listed;
        g->SetMenu(GameMan::MENU_GUEST);
        tapNode(picture(c.guest));
        ASSERT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL) << c.name;
        EXPECT_EQ(buttonsIn(tabNode(0)).size(), c.button ? 1u : 0u) << c.name;
        // Page and book are both closed again, so that the next case starts from the stall and
        // builds everything from the new flags.
        EXPECT_TRUE(g->OnBackKey());
        EXPECT_TRUE(g->OnBackKey());
    }

    record().endingFlag[ALICE] = true;
    g->SetMenu(GameMan::MENU_GUEST);
    tapNode(picture(ALICE));
    ASSERT_EQ(g->endingLayer, nullptr);
    engine::Button* ending = buttonsIn(tabNode(0)).at(0);
    EXPECT_EQ(ending->getPosition(), engine::Vec2(172, -264));
    tapNode(ending);
    EXPECT_NE(g->endingLayer, nullptr);   // Alice's ending, 10
    // The ending opens over the page without changing the menu, so the page is still the current
    // level beneath it.
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_PERSONAL);
}

TEST_F(GuestBookTest, AnOpenTextWindowLeavesTheTabsAndTheEndingButtonUnderItAlone) {
    record().regular[ALICE] = 0;
    record().endingFlag[ALICE] = true;
    record().guchiCount[101] = 1;
    GameMan* g = openPage(ALICE);
    // The button is fetched while the profile tab is in front; it stays a child of that tab's node
    // when another tab is shown.
    engine::Button* ending = buttonsIn(tabNode(0)).at(0);
    tapNode(g->tabButtons[1]);
    tap(g->personalTabItems[0][0]->getPosition());
    ASSERT_EQ(g->menu, GameMan::MENU_GUEST_TEXT);
    tapNode(g->tabButtons[2]);
    EXPECT_EQ(g->personalTab, 1);
    // The two taps belong together. If the first one brought the profile tab to the front, the
    // ending button would be visible again and the second tap could start the ending.
    tapNode(g->tabButtons[0]);
    tapNode(ending);
    EXPECT_EQ(g->endingLayer, nullptr);
    EXPECT_EQ(g->menu, GameMan::MENU_GUEST_TEXT);
}

TEST_F(GuestBookTest, ATextOpenedOverAStalePopupClosesThatPopup) {
    record().regular[ALICE] = 0;
    record().guchiCount[101] = 1;
    GameMan* g = openPage(ALICE, 1);
    // Called directly and not by a tap, because an open text window keeps touches from what lies
    // under it. This is how a second text can meet a window that is still open.
    g->GuestTextInit(101, 101);
    FontWindow* stale = g->propertyWindow;
    ASSERT_NE(stale, nullptr);
    g->GuestTextInit(101, 101);
    EXPECT_EQ(log.count("propertyWindow must be nil"), 1u);
    EXPECT_NE(g->propertyWindow, stale);
    // The old window is not deleted on the spot but told to fade out. No frame runs between the
    // second call and this check, so it has only just begun and its pointer can still be read.
    EXPECT_EQ(stale->state, FontWindow::FADE_OUT);
}

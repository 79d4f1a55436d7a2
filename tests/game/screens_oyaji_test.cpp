// The owner notes opened from the menu bar: the story replays locked until
// the main ending, comment rows locked until their complaint is heard and
// keeping their places, replays that open over the notes and return to them,
// the "new" mark and the menu bar's badge, and the list's scroll range.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "monetization/CorvaCore.h"
#include "platform/AudioManager.h"
#include "screens/EndingLayer.h"
#include "screens/FontWindow.h"
#include "screens/Opening.h"
#include "stall/GameMan.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int ROW_ALICE_SECOND = 3, ROW_ALICE_ENDING = 4, ROW_BOB = 5, ROW_STRANGER = 6;

GameMan* stall() {
    return GameMan::GetInstance();
}

float rowY(int row) {
    return 256 - 82 * float(row);
}

/// Every node below `root` (itself included) for which `match` holds, in tree order.
std::vector<engine::Node*> nodesWhere(engine::Node* root, const std::function<bool(engine::Node*)>& match) {
    std::vector<engine::Node*> found;
    if (match(root)) found.push_back(root);
    for (engine::Node* child : root->getChildren()) {
        for (engine::Node* node : nodesWhere(child, match)) found.push_back(node);
    }
    return found;
}

}  // namespace

// SMALL_CONTENT's owner notes 102 and 103 (Alice) and 201 (Bob), the replays' texts, and note 901
// of a character the content lacks.
class OyajiMenuTest : public GuestStallTest {
protected:
    const char* masterContent() const override {
        content = std::string(fixture::SMALL_CONTENT) + R"sql(
insert into system values ('OYAJI_TAB_OP_TEXT', 'the opening'), ('OYAJI_TAB_ED1_TEXT', 'my story'),
                          ('OYAJI_TAB_ED2_TEXT', 'the ending'), ('OPENING_TEXT', 'once upon a time');
insert into guchi values (901, 9, 'stranger', 'title 901', 1, 1, 1, 'detail 901', 'note 901', -1, -1, 0);
)sql" + extraContent();
        return content.c_str();
    }
    virtual std::string extraContent() const { return ""; }
    mutable std::string content;   // what masterContent hands out

    /// Matches the sprites showing `picture`.
    static std::function<bool(engine::Node*)> showing(const std::string& picture) {
        engine::Texture* wanted = texture(picture);
        return [wanted](engine::Node* node) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            return sprite && sprite->getTexture() == wanted;
        };
    }

    void openNotes() {
        stall()->SetMenu(GameMan::MENU_OYAJI);
        play(0.5);   // the banner and the back button slide in
    }
    /// The row's picture, or null for a locked row.
    static engine::Sprite* row(int r) { return stall()->oyajiItems.at(size_t(r)); }
    /// The texts of the list's labels, in row order.
    static std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (engine::Node* node : stall()->oyajiListLayer->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) texts.push_back(label->getString());
        }
        return texts;
    }
    /// The menu bar's badge on the owner-notes button.
    engine::Node* badge() const {
        const std::vector<engine::Node*> found = nodesWhere(layer, showing("caution.png"));
        return found.size() == 1 ? found[0] : nullptr;
    }
};

TEST_F(OyajiMenuTest, RowsUnlockWithTheMainEndingAndTheirComplaintsAndKeepTheirPlaces) {
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "after the main ending" : "before the main ending");
        record().end = ended;
        record().guchiCount = {{102, 1}, {201, 2}};   // 103 and 901 never heard
        if (ended) {
            restartStall();   // on what the first case saved, changed as above
        } else {
            startStall();
        }
        frame();
        openNotes();
        ASSERT_EQ(stall()->menu, GameMan::MENU_OYAJI);
        EXPECT_EQ(stall()->oyajiLayer->getLocalZOrder(), 900);
        ASSERT_TRUE(scrollViewOf(stall()->oyajiListLayer));
        EXPECT_EQ(scrollViewOf(stall()->oyajiListLayer)->getParent(), stall()->oyajiLayer);
        EXPECT_EQ(scrollViewOf(stall()->oyajiListLayer)->getBoundingBox(), engine::Rect(-306, -554, 612, 842));
        ASSERT_EQ(stall()->oyajiItems.size(), 7u);
        const std::vector<bool> unlocked = {true, ended, ended, true, false, true, false};
        std::vector<float> lockedY;
        for (int r = 0; r < 7; ++r) {
            EXPECT_EQ(row(r) != nullptr, unlocked[size_t(r)]) << "row " << r;
            if (row(r)) {
                EXPECT_EQ(row(r)->getPosition(), engine::Vec2(44, rowY(r))) << "row " << r;
            } else {
                lockedY.push_back(rowY(r));
            }
        }
        std::vector<float> blankY;
        for (engine::Node* blank : nodesWhere(stall()->oyajiListLayer, showing("nulltext02.png"))) {
            EXPECT_EQ(blank->getPositionX(), 0);
            blankY.push_back(blank->getPositionY());
        }
        EXPECT_EQ(blankY, lockedY);
        EXPECT_EQ(row(ROW_ALICE_SECOND)->getTexture(), texture("textindex02.png"));
        EXPECT_EQ(row(ROW_BOB)->getTexture(), texture("textindex01.png"));
        const std::vector<std::string> expected =
            ended ? std::vector<std::string>{"the opening", "my story", "the ending", "A second", "B first"}
                  : std::vector<std::string>{"the opening", "A second", "B first"};
        EXPECT_EQ(rowTexts(), expected);

        // A tap on a locked story row or a blank comment row does nothing.
        for (int r : {1, 2, ROW_ALICE_ENDING}) {
            if (row(r)) continue;
            tap(engine::Vec2(0, rowY(r)));
            EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI) << "row " << r;
            EXPECT_FALSE(stall()->opening || stall()->endingLayer) << "row " << r;
        }
    }
}

TEST_F(OyajiMenuTest, AReplayOpensOverTheNotesAndClosingItLeavesThemOpenWithTheGameMusic) {
    record().end = true;   // the main ending has been watched
    record().endApplied = true;
    startStall();
    frame();
    openNotes();
    for (int r : {0, 1, 2}) {
        SCOPED_TRACE("row " + std::to_string(r));
        AudioManager::getInstance()->stop();   // the game music comes back only by the close
        tapNode(row(r));
        StoryLayer* story = r == 2 ? static_cast<StoryLayer*>(stall()->endingLayer) : stall()->opening;
        ASSERT_TRUE(story);
        EXPECT_EQ(story->getParent(), stall());
        EXPECT_EQ(story->getLocalZOrder(), 1700);
        EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI);
        closeStory(story);
        EXPECT_FALSE(stall()->opening || stall()->endingLayer);
        EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI);
        EXPECT_EQ(stall()->mode, GameMan::MODE_MENU);
        EXPECT_EQ(stall()->oyajiLayer->getParent(), stall());
        EXPECT_EQ(AudioManager::getInstance()->bgm.fileName, "BGM_Game.ogg");
        play(0.5);
        EXPECT_TRUE(stall()->backButton->isVisible());
    }
}

/// Whether `a` is drawn before `b`: by the local z orders (then the order of the children) where
/// their ancestor lines part.
bool drawnBefore(const engine::Node* a, const engine::Node* b) {
    std::vector<const engine::Node*> lineA, lineB;
    for (const engine::Node* n = a; n; n = n->getParent()) lineA.insert(lineA.begin(), n);
    for (const engine::Node* n = b; n; n = n->getParent()) lineB.insert(lineB.begin(), n);
    size_t d = 0;
    while (d < lineA.size() && d < lineB.size() && lineA[d] == lineB[d]) ++d;
    if (d == 0 || d == lineA.size() || d == lineB.size()) return d == lineA.size();   // an ancestor first
    if (lineA[d]->getLocalZOrder() != lineB[d]->getLocalZOrder()) return lineA[d]->getLocalZOrder() < lineB[d]->getLocalZOrder();
    const std::vector<engine::Node*>& siblings = lineA[d - 1]->getChildren();
    return std::find(siblings.begin(), siblings.end(), lineA[d]) < std::find(siblings.begin(), siblings.end(), lineB[d]);
}

// The badge lies on the screen at its button's top right corner, under the popups.
TEST_F(OyajiMenuTest, TheBadgeLiesOnTheScreenOnItsButtonAndUnderThePopups) {
    record().guchiCount = {{102, 1}};
    startStall();
    frame();
    ASSERT_TRUE(badge());
    ASSERT_TRUE(badge()->isVisible());
    const engine::Rect box = screenBox(badge());
    const engine::Rect button = screenBox(badge()->getParent());
    EXPECT_TRUE(engine::Rect(0, 0, 640, 1136).containsPoint(box.origin));
    EXPECT_TRUE(engine::Rect(0, 0, 640, 1136).containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())));
    EXPECT_LE(box.getMaxX(), button.getMaxX());
    EXPECT_FLOAT_EQ(box.getMidY(), button.getMaxY());

    openNotes();
    EXPECT_TRUE(drawnBefore(badge(), stall()->oyajiLayer));
    tapNode(row(ROW_ALICE_SECOND));
    ASSERT_TRUE(stall()->propertyWindow);
    EXPECT_TRUE(drawnBefore(badge(), stall()->propertyWindow->node.get()));
}

TEST_F(OyajiMenuTest, OpeningACommentClearsItsMarkForGoodAndTheBadgeGoesOff) {
    record().guchiCount = {{102, 1}, {201, 1}};
    record().guchiOyajiOpenedFlag = {{201, 1}};   // Bob's note was read before
    startStall();
    frame();
    ASSERT_TRUE(badge());
    EXPECT_TRUE(badge()->isVisible());
    openNotes();
    EXPECT_TRUE(row(ROW_ALICE_SECOND)->getChildByTag(6));
    EXPECT_FALSE(row(ROW_BOB)->getChildByTag(6));

    const size_t taps = sounds("SE_Tap_Fix.ogg");
    tapNode(row(ROW_ALICE_SECOND));
    EXPECT_EQ(sounds("SE_Tap_Fix.ogg"), taps + 1);
    ASSERT_EQ(stall()->menu, GameMan::MENU_OYAJI_TEXT);
    ASSERT_TRUE(stall()->propertyWindow);
    EXPECT_EQ(stall()->propertyWindow->node->getLocalZOrder(), 1101);
    EXPECT_EQ(stall()->windows.back().get(), stall()->propertyWindow);
    EXPECT_FALSE(row(ROW_ALICE_SECOND)->getChildByTag(6));
    EXPECT_EQ(record().guchiOyajiOpenedFlag[102], 1);
    EXPECT_FALSE(stall()->IsOyajiNew());
    EXPECT_FALSE(stall()->backButton->isVisible());
    frame();
    EXPECT_FALSE(badge()->isVisible());

    play(1);   // the window has faded in
    const std::vector<engine::Node*> close =
        nodesWhere(stall()->propertyWindow->node.get(), [](engine::Node* n) { return dynamic_cast<engine::Button*>(n); });
    ASSERT_EQ(close.size(), 1u);
    tapNode(close[0]);
    EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI);
    EXPECT_EQ(stall()->propertyWindow, nullptr);
    EXPECT_TRUE(stall()->backButton->isVisible());

    restartStall();
    frame();
    EXPECT_FALSE(badge()->isVisible());
    openNotes();
    EXPECT_FALSE(row(ROW_ALICE_SECOND)->getChildByTag(6));
}

TEST_F(OyajiMenuTest, ANoteWhoseGuestTheContentLacksOpensNothingAndKeepsTheBackButton) {
    record().guchiCount = {{901, 1}};
    startStall();
    frame();
    openNotes();
    tapNode(row(ROW_STRANGER));
    EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI);
    EXPECT_EQ(stall()->propertyWindow, nullptr);
    EXPECT_TRUE(stall()->backButton->isVisible());
    EXPECT_EQ(log.count("no guest 9 in the content"), 1u);
    tapNode(stall()->backButton);
    EXPECT_EQ(stall()->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall()->oyajiLayer, nullptr);
}

TEST_F(OyajiMenuTest, AListThatFitsTheViewStaysPutWhenFlicked) {
    startStall();
    frame();
    openNotes();
    ASSERT_LT(stall()->scrollLimit, 0);   // seven rows fit
    swipe(engine::Vec2(0, -100), engine::Vec2(0, 200), 3);
    EXPECT_EQ(stall()->oyajiListLayer->getPositionY(), 0);
    EXPECT_FALSE(stall()->upButton->isVisible());
    EXPECT_FALSE(stall()->downButton->isVisible());
}

// Twelve more notes of Alice's, all heard: nineteen rows.
// Notes wider than the room after the plate's balloon, one of them on two lines.
class WideOyajiNotesTest : public OyajiMenuTest {
protected:
    std::string extraContent() const override {
        return R"sql(
insert into guchi values (1201, 1, 'Mum says trains are' || char(10) || 'a hobby, not a job.', 't', 1, 1, 1, 'd', 'n', -1, -1, 0),
                         (1202, 1, 'Eight guests, three stools, one pot', 't', 2, 1, 1, 'd', 'n', -1, -1, 0);
)sql";
    }
};

// Each row's text starts after its plate's balloon and ends inside the row, shrunk when longer;
// an unread note's mark sits between the guest's icon and the text, covering neither.
TEST_F(WideOyajiNotesTest, ANotesMarkSitsBeforeItsTextAndTheTextFitsTheRow) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    record().guchiCount = {{102, 1}, {201, 1}, {1201, 1}, {1202, 1}};
    record().guchiOyajiOpenedFlag = {{201, 1}};
    startStall();
    frame();
    openNotes();
    const std::vector<engine::Node*> list = stall()->oyajiListLayer->getChildren();
    const std::vector<engine::Node*> blanks = nodesWhere(stall()->oyajiListLayer, showing("nulltext02.png"));
    ASSERT_FALSE(blanks.empty());
    const engine::Rect rowBox = screenBox(blanks[0]);
    int marks = 0;
    for (engine::Sprite* plate : stall()->oyajiItems) {
        if (!plate) continue;
        // A row adds its plate, its text and its guest's icon, in that order.
        const auto at = std::find(list.begin(), list.end(), plate);
        ASSERT_LT(at + 2, list.end());
        auto* text = dynamic_cast<engine::Label*>(*(at + 1));
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->getString());
        const engine::Rect textBox = screenBox(text);
        EXPECT_GE(textBox.getMinX(), screenBox(plate).getMinX() + 40);   // the plate's balloon
        EXPECT_LE(textBox.getMaxX(), rowBox.getMaxX());
        const engine::Node* mark = plate->getChildByTag(GameMan::NEW_MARK_TAG);
        if (!mark) continue;
        ++marks;
        const engine::Rect markBox = screenBox(mark);
        EXPECT_FALSE(markBox.intersectsRect(textBox));
        EXPECT_LT(markBox.getMaxX(), textBox.getMinX());
        EXPECT_FALSE(markBox.intersectsRect(screenBox(*(at + 2))));   // the icon
    }
    EXPECT_EQ(marks, 3);   // 102, 1201, 1202
}

class LongOyajiListTest : public OyajiMenuTest {
protected:
    std::string extraContent() const override {
        return R"sql(
with recursive n(k) as (select 1 union all select k + 1 from n where k < 12)
insert into guchi select 1100 + k, 1, 'more ' || k, 't', 1, 1, 1, 'd', 'n', -1, -1, 0 from n;
)sql";
    }
};

TEST_F(LongOyajiListTest, TheListScrollsUpByExactlyItsLimitAndBack) {
    for (int k = 1; k <= 12; ++k) record().guchiCount[1100 + k] = 1;
    startStall();
    frame();
    openNotes();
    ASSERT_EQ(stall()->oyajiItems.size(), 19u);
    // The last row at 256 - 82 x 18 = -1220: 520 + 1220 = 1740 of list, less 960 - 100 - 72 of view.
    ASSERT_EQ(corva::CorvaCore::getInstance()->getAdBannerViewHeight(), 100);
    EXPECT_EQ(stall()->scrollLimit, 952);
    EXPECT_FALSE(stall()->upButton->isVisible());
    EXPECT_TRUE(stall()->downButton->isVisible());

    for (int i = 0; i < 4; ++i) swipe(engine::Vec2(0, -400), engine::Vec2(0, 400), 8);
    EXPECT_EQ(stall()->oyajiListLayer->getPositionY(), 952);
    EXPECT_TRUE(stall()->upButton->isVisible());
    EXPECT_LT(screenBox(stall()->upButton).getMaxY(), screenBox(stall()->titleBanners[3]).getMinY());
    EXPECT_FALSE(stall()->downButton->isVisible());

    for (int i = 0; i < 4; ++i) swipe(engine::Vec2(0, 400), engine::Vec2(0, -400), 8);
    EXPECT_EQ(stall()->oyajiListLayer->getPositionY(), 0);
    EXPECT_FALSE(stall()->upButton->isVisible());
    EXPECT_TRUE(stall()->downButton->isVisible());

    tapNode(stall()->backButton);
    EXPECT_FALSE(stall()->upButton->isVisible() || stall()->downButton->isVisible());
}

namespace {

/// Records the renderer's clip each time it is drawn.
class ClipProbe : public engine::Node {
public:
    static ClipProbe* create() { return engine::createAutoreleased<ClipProbe>(); }
    void draw(engine::Renderer& renderer, const engine::DrawState&) override {
        ++draws;
        const engine::Rect* now = renderer.getClip();
        clip = now ? std::optional<engine::Rect>(*now) : std::nullopt;
    }
    int draws = 0;
    std::optional<engine::Rect> clip;   // design space
};

}  // namespace

// A row scrolled up behind the title banner (manager y 288 .. 384) is drawn cut to
// the view below the banner, which leaves nothing of it, and a tap on it opens
// nothing; a row inside the view still opens its note.
TEST_F(LongOyajiListTest, ARowScrolledUnderTheBannerIsCutAwayAndTakesNoTap) {
    for (int id : {102, 103, 201}) record().guchiCount[id] = 1;
    for (int k = 1; k <= 12; ++k) record().guchiCount[1100 + k] = 1;
    startStall();
    frame();
    openNotes();
    swipe(engine::Vec2(0, -200), engine::Vec2(0, 200), 8);
    const float scrolled = stall()->oyajiListLayer->getPositionY();
    ASSERT_GT(scrolled, 0);
    // The rows whose centres are behind the banner, and inside the view; row 6's guest is missing.
    int hidden = -1, shown = -1;
    for (int r = 3; r < 19; ++r) {
        const float y = rowY(r) + scrolled;
        if (!row(r) || r == ROW_STRANGER) continue;
        if (hidden < 0 && y > 300 && y < 380) hidden = r;
        if (shown < 0 && y > -400 && y < 200) shown = r;
    }
    ASSERT_GE(hidden, 0) << "scrolled by " << scrolled;
    ASSERT_GE(shown, 0) << "scrolled by " << scrolled;

    ClipProbe* probe = ClipProbe::create();
    row(hidden)->addChild(probe);
    frame();   // drawn
    ASSERT_EQ(probe->draws, 1);
    ASSERT_TRUE(probe->clip);
    EXPECT_EQ(*probe->clip, engine::Rect(320 - 306, 568 - 554, 612, 842));   // the paper below the banner
    const engine::Size size = row(hidden)->getContentSize();
    const engine::Rect drawnAt =
        row(hidden)->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    EXPECT_GT(drawnAt.getMidY(), probe->clip->getMaxY());

    tapNode(row(hidden));
    EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI);
    EXPECT_EQ(stall()->propertyWindow, nullptr);
    tapNode(row(shown));
    EXPECT_EQ(stall()->menu, GameMan::MENU_OYAJI_TEXT);
}

// The game manager's windows on the running stall: the queue served one
// popup at a time when the stall is quiet, each kind with its sound, picture,
// effect and close button, ids the content lacks, the timed greeting, and the
// notice that saves are failing or work again.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "data/DbSession.h"
#include "data/SaveWriter.h"
#include "data/UserDB.h"
#include "platform/AssetNames.h"
#include "screens/FontWindow.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ALICE = 1;

GameMan* stall() {
    return GameMan::GetInstance();
}

std::vector<engine::Node*> children(const FontWindow& window) {
    return window.node ? window.node->getChildren() : std::vector<engine::Node*>{};
}

engine::Button* closeButton(const FontWindow& window) {
    for (engine::Node* child : children(window)) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) return button;
    }
    return nullptr;
}

/// The window's child showing `picture`, or null.
engine::Sprite* pictureIn(const FontWindow& window, const std::string& picture) {
    engine::Texture* wanted = engine::Director::getInstance()->getTextureCache()->addImage(picture);
    for (engine::Node* child : children(window)) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite != window.background && sprite->getTexture() == wanted) return sprite;
    }
    return nullptr;
}

/// The texts of the window's labels, sorted.
std::vector<std::string> texts(const FontWindow& window) {
    std::vector<std::string> found;
    for (engine::Node* child : children(window)) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label->getString());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

class WindowsTest : public GuestStallTest {};

TEST_F(WindowsTest, QueuedRequestsOpenOneAtATimeOnceNoBalloonFliesAndEachClosesByItsButton) {
    seatGuest(0, ALICE, Guest::STATUS_SEATED);
    record().guchiCount[101] = 1;   // not a first time: collecting it queues nothing
    startStall();
    frame();
    Balloon* balloon = stall()->GetBalloonMan()->AddText(0, BalloonMan::GetBalloonData(101), 1);
    ASSERT_TRUE(balloon);
    stall()->NewGuestArrival(2);
    stall()->NewFoodArrival(3);
    tap(balloon->position);
    ASSERT_TRUE(stall()->GetBalloonMan()->IsBusy());
    while (stall()->GetBalloonMan()->IsBusy()) {
        EXPECT_EQ(stall()->propertyWindow, nullptr);
        play(1.0 / 60);
    }
    play(1.0 / 60);
    FontWindow* first = stall()->propertyWindow;
    ASSERT_TRUE(first);
    EXPECT_EQ(stall()->mode, GameMan::MODE_EVENT);
    EXPECT_EQ(stall()->modeKind, GameMan::EVENT_POPUP);
    EXPECT_EQ(first->node->getLocalZOrder(), 900);
    EXPECT_TRUE(pictureIn(*first, "eff01_01.png"));   // the new guest
    EXPECT_EQ(stall()->windowQueue.size(), 1u);

    play(3);   // the second waits for the first to close
    EXPECT_EQ(stall()->propertyWindow, first);
    ASSERT_TRUE(closeButton(*first));
    tapNode(closeButton(*first));
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(sounds("SE_Tap_Return.ogg"), 1u);
    play(1.0 / 60);
    FontWindow* second = stall()->propertyWindow;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_TRUE(pictureIn(*second, "eff01_03.png"));   // the food
    EXPECT_TRUE(stall()->windowQueue.empty());

    EXPECT_TRUE(stall()->OnBackKey());   // the back key closes a popup as its button does
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    play(0.6);
    EXPECT_TRUE(stall()->windows.empty());   // both faded out and deleted
    EXPECT_EQ(stall()->propertyWindow, nullptr);
}

TEST_F(WindowsTest, EachKindHasItsSoundEffectTextsAndACloseButtonThatTheEffectOffsetLeavesInPlace) {
    record().regular[ALICE] = 150;   // regular level 2
    startStall();
    frame();
    const struct {
        int kind, param;
        const char* sound;    // "" for none
        const char* effect;   // "" for none
        std::vector<std::string> texts;
    } cases[] = {
        {GameMan::WINDOW_NEW_GUEST, ALICE, "Vo_Welcom1.ogg", "eff01_01.png", {"Alice", "profile A"}},
        {GameMan::WINDOW_GUEST_REGULAR_UP, ALICE, "SE_TrainHorn.ogg", "eff01_04.png", {"Alice"}},   // the content has no level-up text
        {GameMan::WINDOW_NEW_TEXT, 202, "SE_RailCrossing.ogg", "eff01_02.png", {"d", "t"}},
        {GameMan::WINDOW_NEW_FOOD, 3, "SE_TrainHorn.ogg", "eff01_03.png", {"chikuwa", "tube"}},
        {GameMan::WINDOW_GUEST_TEXT, 202, "", "", {"d", "t"}},
        {GameMan::WINDOW_OYAJI_TEXT, 202, "", "", {"d", "n", "t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const size_t soundsBefore = *c.sound ? sounds(c.sound) : 0;
        std::unique_ptr<FontWindow> window(stall()->CreateWindow(GameMan::WindowRequest(c.kind, c.param)));
        ASSERT_TRUE(window);
        if (*c.sound) {
            EXPECT_EQ(sounds(c.sound), soundsBefore + 1);
        }
        EXPECT_EQ(texts(*window), c.texts);
        engine::Button* close = closeButton(*window);
        ASSERT_TRUE(close);
        EXPECT_EQ(close->getPosition(), engine::Vec2(0, -380));
        EXPECT_EQ(window->background->getPosition(), engine::Vec2());
        if (*c.effect) {
            engine::Sprite* effect = pictureIn(*window, c.effect);
            ASSERT_TRUE(effect);
            EXPECT_EQ(effect->getPosition(), engine::Vec2(0, 160));   // 240, moved down 80
            EXPECT_FLOAT_EQ(effect->getScaleX(), 0);
        }
    }

    // The level reached shows the guest's picture at that level, not at level 0.
    std::unique_ptr<FontWindow> levelUp(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_GUEST_REGULAR_UP, ALICE)));
    EXPECT_TRUE(pictureIn(*levelUp, asset_names::guestPicture(ALICE, 2)));
    EXPECT_FALSE(pictureIn(*levelUp, asset_names::guestPicture(ALICE, 0)));
    std::unique_ptr<FontWindow> newGuest(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_NEW_GUEST, ALICE)));
    EXPECT_TRUE(pictureIn(*newGuest, asset_names::guestPicture(ALICE, 0)));

    // The book's text window moves its content 16 down; the owner's note adds his bubble.
    std::unique_ptr<FontWindow> text(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_NEW_TEXT, 202)));
    std::unique_ptr<FontWindow> book(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_GUEST_TEXT, 202)));
    std::unique_ptr<FontWindow> note(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_OYAJI_TEXT, 202)));
    EXPECT_EQ(pictureIn(*book, "textindex06.png")->getPosition(), engine::Vec2(-160, 36 - 16));
    EXPECT_EQ(pictureIn(*text, "textindex06.png")->getPosition(), engine::Vec2(-160, 36 - 80));
    EXPECT_EQ(pictureIn(*note, "ch3_00.png")->getPosition(), engine::Vec2(320, -384));
    EXPECT_EQ(pictureIn(*note, "win04.png")->getAnchorPoint(), engine::Vec2(0.5f, 0));
}

// The words on the menu bar's buttons fill their lowest 42 px: a popup over the stall and the
// owner's window at the foot of the screen stand above them, the popup under the money display.
TEST_F(WindowsTest, APopupAndTheOwnersWindowStandAboveTheMenuBarsWords) {
    startStall();
    frame();
    float wordsTop = 1136;   // of the lowest buttons: the bar's (the gear is at the top)
    for (engine::Node* child : layer->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child)) wordsTop = std::min(wordsTop, screenBox(button).getMinY() + 42);
    }
    ASSERT_LT(wordsTop, 200);
    const engine::Sprite* meter = nullptr;
    for (engine::Node* child : stall()->gameLayer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTexture() == texture("meter.png")) meter = sprite;
    }
    ASSERT_TRUE(meter);

    stall()->NewFoodArrival(3);
    frame();
    ASSERT_TRUE(stall()->propertyWindow);
    const engine::Rect popup = screenBox(stall()->propertyWindow->background);
    EXPECT_GT(popup.getMinY(), wordsTop);
    EXPECT_LE(popup.getMaxY(), screenBox(meter).getMinY());
    stall()->OnBackKey();
    play(0.6);

    stall()->StartGuestExit(ALICE, 1);
    ASSERT_TRUE(stall()->ownerWindow);
    EXPECT_GT(screenBox(stall()->ownerWindow->background).getMinY(), wordsTop);
}

// The guest's picture is cut flat at its bottom: it stands inside the frame behind it, above the
// frame's line (6 px in from the frame picture's edge, 4 px wide), in every window showing a guest.
TEST_F(WindowsTest, TheGuestStandsInsideItsFrameAboveTheFramesLine) {
    startStall();
    frame();
    for (const auto& [kind, param] : {std::pair{GameMan::WINDOW_NEW_GUEST, ALICE}, {GameMan::WINDOW_GUEST_REGULAR_UP, ALICE},
                                      {GameMan::WINDOW_NEW_TEXT, 202}, {GameMan::WINDOW_GUEST_TEXT, 202},
                                      {GameMan::WINDOW_OYAJI_TEXT, 202}}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<FontWindow> window(stall()->CreateWindow(GameMan::WindowRequest(kind, param)));
        ASSERT_TRUE(window);
        const engine::Sprite* backdrop = pictureIn(*window, "guestbg.png");
        ASSERT_TRUE(backdrop);
        const std::vector<engine::Node*> nodes = children(*window);
        const auto guest = std::find(nodes.begin(), nodes.end(), backdrop) + 1;   // added right after it
        ASSERT_NE(guest, nodes.end());
        const engine::Rect frameBox = screenBox(backdrop);
        const engine::Rect guestBox = screenBox(*guest);
        EXPECT_GE(guestBox.getMinY(), frameBox.getMinY() + 8);
        EXPECT_LT(guestBox.getMinY(), frameBox.getMinY() + 60);   // on the counter band, not floating
        EXPECT_TRUE(inside(engine::Rect(guestBox.getMinX(), guestBox.getMinY(), guestBox.size.width, 1), frameBox));
    }
}

// A complaint with a title as wide as titles get, a detail of five lines and an owner's comment
// of one line far wider than his bubble.
class TextWindowTest : public GuestStallTest {
protected:
    static constexpr const char* WIDE_COMMENT = "Notes on a fridge are love letters too. Still, they need an answer.";
    const char* masterContent() const override {
        content = std::string(fixture::GUEST_CONTENT) + R"sql(
insert into guchi values (501, 1, 'b', 'Thirty Kinds of Stapler, Again', 4, 1, 1,
                          'one' || char(10) || 'two' || char(10) || 'three' || char(10) || 'four' || char(10) || 'five',
                          ')sql" + WIDE_COMMENT + R"sql(', -1, -1, 0);
insert into guchi_level values (501, 0);
)sql";
        return content.c_str();
    }
    mutable std::string content;   // what masterContent hands out
};

// The title strip, its balloon and the title lie inside the screen and the window, below the
// guest's picture frame and above the detail, whatever the window kind moves them by.
TEST_F(TextWindowTest, TheTitleStripLiesInsideTheScreenAndTheWindowBetweenPictureAndDetail) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    startStall();
    frame();
    const engine::Rect screen(0, 0, 640, 1136);
    for (int kind : {GameMan::WINDOW_NEW_TEXT, GameMan::WINDOW_GUEST_TEXT, GameMan::WINDOW_OYAJI_TEXT}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<FontWindow> window(stall()->CreateWindow(GameMan::WindowRequest(kind, 501)));
        ASSERT_TRUE(window);
        window->Attach(stall(), 900);
        const engine::Sprite* strip = pictureIn(*window, "textindex04.png");
        const engine::Sprite* frame = pictureIn(*window, "guestbg.png");
        const engine::Label* title = nullptr;
        const engine::Label* detail = nullptr;
        for (engine::Node* child : children(*window)) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                if (label->getString() == "Thirty Kinds of Stapler, Again") title = label;
                if (label->getString() == "one\ntwo\nthree\nfour\nfive") detail = label;
            }
        }
        ASSERT_TRUE(strip && frame && title && detail);
        const engine::Rect windowBox = screenBox(window->background);
        for (const engine::Rect& box : {screenBox(strip), screenBox(title)}) {
            EXPECT_TRUE(inside(box, screen));
            EXPECT_TRUE(inside(box, windowBox));
            EXPECT_FALSE(box.intersectsRect(screenBox(frame)));
        }
        EXPECT_FALSE(screenBox(title).intersectsRect(screenBox(detail)));
        EXPECT_GE(screenBox(title).getMinX(), screenBox(strip).getMinX() + 40);   // the strip's balloon
    }
}

// The comment wraps inside its bubble's paper (16 px in), left of the owner and above the close
// button, and starts below the complaint's detail.
TEST_F(TextWindowTest, TheOwnersCommentWrapsInsideItsBubbleClearOfHimAndTheCloseButton) {
    if (!useSystemFont()) GTEST_SKIP() << "no system font: labels would have no size";
    startStall();
    frame();
    std::unique_ptr<FontWindow> window(stall()->CreateWindow(GameMan::WindowRequest(GameMan::WINDOW_OYAJI_TEXT, 501)));
    ASSERT_TRUE(window);
    window->Attach(stall(), 900);
    const engine::Label* comment = nullptr;
    const engine::Label* detail = nullptr;
    for (engine::Node* child : children(*window)) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) {
            if (label->getString() == WIDE_COMMENT) comment = label;
            if (label->getString() == "one\ntwo\nthree\nfour\nfive") detail = label;
        }
    }
    const engine::Sprite* bubble = pictureIn(*window, "win04.png");
    const engine::Sprite* owner = pictureIn(*window, "ch3_00.png");
    ASSERT_TRUE(comment && detail && bubble && owner);
    const engine::Rect box = screenBox(comment);
    EXPECT_GT(comment->getStringNumLines(), 2u);
    const engine::Rect bubbleBox = screenBox(bubble);
    const engine::Rect paper(bubbleBox.getMinX() + 16, bubbleBox.getMinY() + 16, bubbleBox.size.width - 32,
                             bubbleBox.size.height - 32);
    EXPECT_TRUE(inside(box, paper));
    EXPECT_FALSE(box.intersectsRect(screenBox(owner)));
    EXPECT_FALSE(box.intersectsRect(screenBox(closeButton(*window))));
    EXPECT_FALSE(bubbleBox.intersectsRect(screenBox(detail)));
}

// Ids come from saves and content rows: one the content lacks makes no window and no sound.
TEST_F(WindowsTest, AnUnknownKindOrIdMakesNoWindowAndTheQueueGoesOn) {
    startStall();
    frame();
    const struct {
        int kind, param;
        const char* logged;
    } cases[] = {
        {99, 1, "no window of kind 99"},
        {-1, 1, "no window of kind -1"},
        {GameMan::WINDOW_NEW_GUEST, 77, "no guest 77 in the content"},
        {GameMan::WINDOW_GUEST_REGULAR_UP, -1, "no guest -1 in the content"},
        {GameMan::WINDOW_NEW_TEXT, 999, "no complaint 999 in the content"},
        {GameMan::WINDOW_OYAJI_TEXT, 0, "no complaint 0 in the content"},
        {GameMan::WINDOW_NEW_FOOD, 42, "no food 42 in the content"},
        {GameMan::WINDOW_NEW_FOOD, -1, "no food -1 in the content"},
        {GameMan::WINDOW_OYAJI_EVENT, 77, "guest 77 finds it no longer seated"},
    };
    for (const auto& c : cases) stall()->windowQueue.emplace_back(c.kind, c.param);
    stall()->NewFoodArrival(4);   // a good one after them
    for (size_t i = 0; i < std::size(cases); ++i) play(1.0 / 60);
    for (const auto& c : cases) EXPECT_EQ(log.count(c.logged), 1u) << c.logged;
    EXPECT_EQ(sounds("Vo_Welcom1.ogg") + sounds("SE_RailCrossing.ogg"), 0u);
    EXPECT_EQ(log.count("a standard exception was caught"), 0u);
    play(1.0 / 60);
    ASSERT_TRUE(stall()->propertyWindow);
    EXPECT_TRUE(pictureIn(*stall()->propertyWindow, "eff01_03.png"));
    EXPECT_EQ(texts(*stall()->propertyWindow), (std::vector<std::string>{"fried", "tofu"}));
}

TEST_F(WindowsTest, AGreetingShowsTwoWindowsForTwoSecondsWithoutChangingTheMode) {
    startStall();
    frame();
    stall()->StartGuestAppear(ALICE, 1);
    ASSERT_EQ(stall()->windows.size(), 2u);
    EXPECT_EQ(stall()->mode, GameMan::MODE_PLAY);
    const FontWindow& welcome = *stall()->windows[0];
    const FontWindow& reply = *stall()->windows[1];
    EXPECT_EQ(texts(welcome), std::vector<std::string>{"welcome"});
    EXPECT_EQ(texts(reply), std::vector<std::string>{"hello from Alice"});
    EXPECT_EQ(welcome.node->getLocalZOrder(), 700);
    EXPECT_EQ(welcome.node->getPosition(), engine::Vec2(160, -240));
    EXPECT_EQ(reply.node->getPosition(), engine::Vec2(-88, 144));   // half the left seat's x
    EXPECT_TRUE(pictureIn(reply, FontWindow::TAIL_PICTURE));
    play(2.9);
    EXPECT_EQ(stall()->windows.size(), 2u);
    play(0.2);   // 0.5 s in, 2 s shown, 0.5 s out: gone 3 s after creation
    EXPECT_TRUE(stall()->windows.empty());
}

class SaveNoticeTest : public StallTest {
protected:
    const char* masterContent() const override {
        static const std::string content = std::string(fixture::SMALL_CONTENT) +
                                           "insert into system values ('SAVE_FAILED_TEXT', 'cannot save'), "
                                           "('SAVE_WORKS_TEXT', 'saving again');";
        return content.c_str();
    }

    /// Waits for the saves handed over so far, then plays the frame that hears of them.
    void heardFromTheWriter() {
        SaveWriter::flush();
        frame();
    }

    /// The live windows showing `text`.
    static std::vector<const FontWindow*> notices(const std::string& text) {
        std::vector<const FontWindow*> found;
        for (const auto& window : stall()->windows) {
            if (texts(*window) == std::vector<std::string>{text}) found.push_back(window.get());
        }
        return found;
    }
};

TEST_F(SaveNoticeTest, SavesThatFailAreToldOnceAndSavesThatWorkAgainAreToo) {
    startStall();
    frame();
    const int mode = stall()->mode;
    {
        DbSession<UserDB> session;
        session.connection().keepReadOnly("the test refuses every save");
    }
    play(2);   // two once-a-second saves fail
    heardFromTheWriter();
    ASSERT_EQ(notices("cannot save").size(), 1u);
    const FontWindow& notice = *notices("cannot save")[0];
    EXPECT_EQ(notice.node->getLocalZOrder(), 1200);   // over the menus
    EXPECT_EQ(notice.node->getPosition(), engine::Vec2(160, 505));
    EXPECT_EQ(stall()->mode, mode);   // nothing waits for the player
    EXPECT_EQ(closeButton(notice), nullptr);
    // Ten more fail, each written before the next is handed over (the writer would otherwise
    // fold waiting copies into one); the notice has faded and is not shown again.
    for (int second = 0; second < 10; ++second) {
        play(1);
        heardFromTheWriter();
    }
    EXPECT_TRUE(notices("cannot save").empty());
    EXPECT_GE(log.count("データ保存に失敗"), 10u);

    SaveWriter::flush();
    UserDB::closeIfOpen();   // the next save connects anew, and is written
    play(2);
    heardFromTheWriter();
    EXPECT_EQ(notices("saving again").size(), 1u);
    EXPECT_TRUE(notices("cannot save").empty());
    play(10);
    EXPECT_TRUE(notices("saving again").empty());
}

// The game manager on a plain scene: building the stall, the frame step with
// its wall-clock catch-up, the pot, the per-second save, the help pages and
// their paging, and the frame's guard against exceptions.
#include "stall_fixture.h"

#include "master_fixture.h"

#include "data/SaveWriter.h"
#include "screens/CountingValue.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "screens/Number.h"
#include "stall/GameMan.h"

#include "engine/Actions.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <set>
#include <vector>

using std::vector;

namespace {

/// A node that runs a callback when it leaves the running scene.
class ExitHook : public engine::Node {
public:
    // autorelease gives up the reference that new created, so the caller should add the node to a
    // parent straight away, as the tests below do.
    static ExitHook* create(std::function<void()> hook) {
        auto* node = new ExitHook();
        node->init();
        node->hook = std::move(hook);
        node->autorelease();
        return node;
    }
    void onExit() override {
        // The base class goes first, so the hook runs when the node has already left. It runs
        // inside the removal itself, which lets a test change the manager's lists while the
        // manager is still walking them.
        engine::Node::onExit();
        if (hook) hook();
    }

private:
    // Tests pass lambdas that capture locals by reference, so those locals must still exist when
    // the node leaves the scene.
    std::function<void()> hook;
};

// Scene point of a point in the game manager's space (the layer is centred).
engine::Vec2 onScreen(float x, float y) {
    return engine::Vec2(320 + x, 568 + y);
}

}  // namespace

// Most tests call returningPlayer before startStall, because a record left as new opens the help
// instead of plain play. They read and write the manager's members directly, and some call Update
// themselves to step the manager with a chosen engine time and without a main-loop frame.
class GameManTest : public StallTest {
protected:
    /// A returning player: help seen, pot full, last frame at the start time.
    void returningPlayer(float balance = GameMan::FULL_POT) {
        record().init = 0;
        record().foodBalance = balance;
        // Matches the fixture's starting clock, so the first frame measures zero seconds. A last
        // time of 0 would be taken for a new save, whose first frame uses the engine's time
        // instead.
        record().lastTime = START_TIME;
    }

    /// Frames of 1/60 s, wall clock and engine time alike, until `seconds` have passed.
    void runFor(double seconds) { runFrames(seconds, &now, Drawing::DRAWN); }

    /// Every pot compartment shown with a picture the stall never uses, so that a refresh shows.
    void markPot(GameMan* stall) {
        // Both visibility and texture are set, because a refresh may show itself either way: a
        // drained pot hides compartments and a stocked one changes their pictures.
        for (engine::Sprite* pot : stall->potSprites) {
            pot->setVisible(true);
            pot->setTexture(texture("marker.png"));
        }
    }
    static bool potRefreshed(GameMan* stall) {
        for (engine::Sprite* pot : stall->potSprites) {
            // One changed compartment is enough. With the pot at level 1, for example, two
            // compartments get food pictures and the other six are hidden.
            if (!pot->isVisible() || pot->getTexture() != texture("marker.png")) return true;
        }
        return false;
    }
    static int shownPots(GameMan* stall) {
        int shown = 0;
        for (engine::Sprite* pot : stall->potSprites) shown += pot->isVisible() ? 1 : 0;
        return shown;
    }
    static float gaugeWidth(GameMan* stall) {
        // The gauge is shortened by cropping its texture rectangle, so its level is read from
        // there and not from a scale.
        return stall->potGauge->getTextureRect().size.width;
    }
};

TEST_F(GameManTest, SetupBuildsTheStallOnTheLayer) {
    returningPlayer(5400);
    record().money = 1234;
    // Written before the stall starts, so that setup picks it up; isPush below confirms it.
    engine::Settings::getInstance()->setBoolForKey("push", false);
    GameMan* stall = startStall();

    EXPECT_EQ(log.count("new GameMan"), 1u);
    EXPECT_TRUE(GameMan::IsAlive());
    EXPECT_EQ(GameMan::GetInstance(), stall);
    EXPECT_EQ(stall->GetGameLayer(), layer);
    EXPECT_EQ(stall->getParent(), layer);
    EXPECT_EQ(stall->getLocalZOrder(), 900);
    EXPECT_EQ(stall->mode, GameMan::MODE_PLAY);
    EXPECT_FALSE(stall->isPush());

    const struct {
        float x, y, scale;
        bool mirrored;
    } pots[] = {{-112, -187, 0.84f, true}, {-28, -187, 0.84f, true}, {50, -187, 0.84f, false},
                {134, -187, 0.84f, false}, {-138, -224, 1, true},    {-38, -224, 1, true},
                {57, -224, 1, false},      {157, -224, 1, false}};
    // The table is in compartment order. Draw order rises with the index from 301 to 308, so the
    // second row of four, which stands lower on the screen, is drawn over the first.
    for (int i = 0; i < GameMan::POT_SPRITE_COUNT; ++i) {
        engine::Sprite* pot = stall->potSprites[size_t(i)];
        EXPECT_EQ(pot->getParent(), layer) << i;
        EXPECT_EQ(pot->getLocalZOrder(), 301 + i) << i;
        EXPECT_EQ(pot->getPosition(), engine::Vec2(pots[i].x, pots[i].y)) << i;
        EXPECT_EQ(pot->getScale(), pots[i].scale) << i;
        EXPECT_EQ(pot->isFlippedX(), pots[i].mirrored) << i;
        EXPECT_TRUE(pot->isVisible()) << i;   // half a pot shows every layer
    }

    EXPECT_EQ(stall->potGauge->getPosition(), engine::Vec2(-252, 490));
    EXPECT_EQ(stall->potGauge->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // The gauge is measured only after a frame has run.
    frame();
    EXPECT_EQ(gaugeWidth(stall), 114);   // half of the 228-wide picture
    EXPECT_EQ(stall->potGauge->getTextureRect().size.height, 20);
    // One child per digit: 1234 gives four.
    EXPECT_EQ(stall->moneyNumber->getChildrenCount(), 4u);
    EXPECT_EQ(stall->moneyNumber->getParent()->getPosition(), engine::Vec2(-28, 530));

    // Back button, arrows and banners wait hidden, the back button and banners off the left edge.
    EXPECT_FALSE(stall->backButton->isVisible());
    // x is the left edge at -320 less the button's travel of 160; y is counted up from the bottom
    // edge at -568.
    EXPECT_EQ(stall->backButton->getPosition(), engine::Vec2(-480, -568 + 100 + 40));
    for (engine::Button* arrow : {stall->leftButton, stall->rightButton, stall->upButton, stall->downButton}) {
        EXPECT_FALSE(arrow->isVisible());
        EXPECT_EQ(arrow->getLocalZOrder(), 1501);
    }
    EXPECT_EQ(stall->leftButton->getRotation(), 180);
    for (engine::Sprite* banner : stall->titleBanners) {
        EXPECT_FALSE(banner->isVisible());
        EXPECT_EQ(banner->getPosition(), engine::Vec2(-320 - 640, 336));
    }
    EXPECT_EQ(stall->siireMoneyNumber->getParent(), stall->titleBanners[0]);

    // The reward event reaches the manager.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_listener_release_resource");
    // The log line is the proof that setup registered a listener for the event, since nothing else
    // here would show it.
    EXPECT_EQ(log.count("callbackAdMovieIncentive start"), 1u);
}

TEST_F(GameManTest, GoingWithItsSceneLogsSavesAndForgetsTheSingleton) {
    returningPlayer();
    record().money = 777;
    startStall();
    // Destroying the director takes the running scene with it, and the manager as part of that
    // scene.
    engine::Director::destroyInstance();
    EXPECT_EQ(log.count("delete GameMan"), 1u);
    EXPECT_FALSE(GameMan::IsAlive());
    // The database is read with no flush in between, so the parting save has to be complete by the
    // time destroyInstance returns. The per-second save, by contrast, goes through the writer and
    // needs a flush before it can be read.
    EXPECT_EQ(fixture::queryColumn(writable() + "user.db", "select money from system;"), vector<std::string>{"777"});
}

TEST_F(GameManTest, FrameTimeIsWallClockTimeSinceTheLastFrame) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double lastTime, now;
        float engineDt, drained;
    } cases[] = {
        {"first frame of a new save uses the engine's time", 0, START_TIME, 0.5f, 0.5f},
        {"later frames use the wall clock", START_TIME, START_TIME + 2.5, 1.0f / 60, 2.5f},
        {"a clock set back runs nothing", START_TIME, START_TIME - 100, 1.0f / 60, 0},
        {"a saved time that is not a number runs nothing", nan, START_TIME, 1.0f / 60, 0},
    };
    returningPlayer();
    GameMan* stall = startStall();
    for (const auto& c : cases) {
        record().foodBalance = GameMan::FULL_POT;
        record().lastTime = c.lastTime;
        now = c.now;
        // Update is called directly so that the engine time is exactly the row's value; all rows
        // share one stall, and the lines above reset what the previous row changed.
        stall->Update(c.engineDt);
        EXPECT_FLOAT_EQ(GameMan::FULL_POT - record().foodBalance, c.drained) << c.name;
        // The last time is brought to the present in every row, including the one with the clock
        // set back and the one that is not a number, so the next frame measures from a usable
        // time.
        EXPECT_EQ(record().lastTime, c.now) << c.name;
    }
}

TEST_F(GameManTest, FiveHoursAwayEmptyThePotInOneFrame) {
    returningPlayer();
    GameMan* stall = startStall();
    EXPECT_EQ(shownPots(stall), 8);
    // 18000 seconds exceed the 10800 of a full pot, so the balance has to stop at exactly 0 and
    // not go negative.
    now = START_TIME + 5 * 3600;
    frame();
    EXPECT_EQ(record().foodBalance, 0.0f);
    EXPECT_EQ(shownPots(stall), 0);
    // The compartments are already hidden after the first frame; the gauge is checked after one
    // more.
    frame();
    EXPECT_EQ(gaugeWidth(stall), 0);
    // Five hours without a save: the threaded auto-save runs on that first frame.
    EXPECT_EQ(log.count("auto save thread: start"), 1u);
    // The save finishes on another thread, so the test waits for its closing log line rather than
    // expecting it within the frame.
    EXPECT_TRUE(pumpUntil([&] { return log.count("auto save done.") == 1; }));
}

// The level is the balance divided by 675, rounded up and held between 0 and 16. So 675 is still
// level 1, 675.5 is level 2, and 10799 is level 16 because 15 full steps end at 10125. Negative
// and not-a-number balances give 0.
TEST_F(GameManTest, ThePotLevelStepsEvery675Seconds) {
    const struct {
        float balance;
        int level;
    } levels[] = {{0, 0},    {1, 1},      {675, 1},      {675.5f, 2},  {5400, 8},
                  {10799, 16}, {10800, 16}, {-3, 0},       {20000, 16}, {std::nanf(""), 0}};
    for (const auto& l : levels) EXPECT_EQ(GameMan::PotLevel(l.balance), l.level) << l.balance;

    const struct {
        float balance, dt;
        bool refreshed;
        int shown;
        // Balances and durations are whole or half numbers, which floating point holds exactly, so
        // they can be compared without a tolerance.
        float after;
    } frames[] = {
        {675.5f, 1, true, 2, 674.5f},             // level 2 -> 1
        {1000, 1, false, 8, 999},                 // level 2 -> 2
        {10800, 675, true, 8, 10125},             // level 16 -> 15
        {10800, 674.5f, false, 8, 10125.5f},      // still 16
        {1, 2, true, 0, 0},                       // across 0: emptied, clamped to exactly 0
    };
    returningPlayer();
    GameMan* stall = startStall();
    for (const auto& f : frames) {
        record().foodBalance = f.balance;
        // Both times are set again for each row, so the frame measures the row's duration and
        // nothing from the row before.
        record().lastTime = START_TIME;
        now = START_TIME + f.dt;
        // Marking makes all eight compartments visible. In the rows without a refresh the expected
        // count of 8 is therefore the marking left untouched, not what the level would show: 1000
        // falls to 999 within level 2 and the pictures stay as they were.
        markPot(stall);
        stall->Update(1.0f / 60);
        EXPECT_EQ(potRefreshed(stall), f.refreshed) << f.balance << " - " << f.dt;
        EXPECT_EQ(shownPots(stall), f.shown) << f.balance << " - " << f.dt;
        EXPECT_EQ(record().foodBalance, f.after) << f.balance << " - " << f.dt;
    }
}

// Compartments are filled by going through the stock from its last slot to its first, over and
// over. Stock {0, 1, 2} gives 2, 1, 0, 2 and so on; empty slots (-1) and foods the content lacks
// are passed over, so {3, -1, 4} gives 4, 3, 4, 3.
TEST_F(GameManTest, PotPicturesShowTheLevelAndTheStockedFoods) {
    const struct {
        float balance;
        std::array<int, 3> stock;
        vector<int> foods;   // food per shown compartment, from compartment 0
        int variant;         // od1_FF_0V of every shown compartment
    } cases[] = {
        {5400, {0, 1, 2}, {2, 1, 0, 2, 1, 0, 2, 1}, 2},
        {10800, {0, 1, 2}, {2, 1, 0, 2, 1, 0, 2, 1}, 1},
        {1, {0, 1, 2}, {2, 1}, 2},
        {5400, {3, -1, 4}, {4, 3, 4, 3, 4, 3, 4, 3}, 2},
        {5400, {-1, 7, 1}, {1, 1, 1, 1, 1, 1, 1, 1}, 2},   // 7: no such food in the content
        {5400, {-1, -1, -1}, {}, 2},
        {0, {0, 1, 2}, {}, 2},
    };
    returningPlayer();
    GameMan* stall = startStall();
    for (const auto& c : cases) {
        record().foodBalance = c.balance;
        record().foodStock = c.stock;
        // Called directly and not through a frame, so no time passes and the balance stays at the
        // row's value.
        stall->UpdatePotSprite();
        for (size_t i = 0; i < stall->potSprites.size(); ++i) {
            engine::Sprite* pot = stall->potSprites[i];
            const bool shown = i < c.foods.size();
            EXPECT_EQ(pot->isVisible(), shown) << c.balance << " compartment " << i;
            if (shown) {
                // The file name takes the variant counted from zero, while the table counts from
                // one: variant 2 is passed as 1.
                EXPECT_EQ(pot->getTexture(), texture(Food::GetPotFileName(c.foods[i], c.variant - 1)))
                    << c.balance << " compartment " << i;
            }
        }
    }
    EXPECT_GE(log.count("GameMan: the pot's stock holds food 7, which the content lacks"), 1u);
    // Only the row with 5400 seconds left and three empty slots counts here. The last row has food
    // but no time left, which is an ordinary empty pot and logs nothing.
    EXPECT_EQ(log.count("GameMan: the pot has time left but no food; it shows empty"), 1u);
}

TEST_F(GameManTest, TheRecordIsSavedToUserDbOncePerSecondOfFrameTime) {
    returningPlayer();
    record().money = 1234;
    GameMan* stall = startStall();   // the stall's own time stands still: the clock is pinned
    const std::string db = writable() + "user.db";
    // 0.6 s is short of a second, so nothing is due yet. The next call brings the sum to 1.2 and
    // saves. The third adds 0.6 to at most the 0.2 left over, so the new money of 99 must not
    // reach the file.
    stall->Update(0.6f);
    SaveWriter::flush();   // the frame only hands the writer a copy
    EXPECT_NE(fixture::queryColumn(db, "select money from system;"), vector<std::string>{"1234"});
    stall->Update(0.6f);
    SaveWriter::flush();
    EXPECT_EQ(fixture::queryColumn(db, "select money from system;"), vector<std::string>{"1234"});
    record().money = 99;
    stall->Update(0.6f);
    SaveWriter::flush();
    EXPECT_EQ(fixture::queryColumn(db, "select money from system;"), vector<std::string>{"1234"});
}

TEST_F(GameManTest, AnExceptionInTheStallStepsCostsOneFrame) {
    returningPlayer();
    GameMan* stall = startStall();
    // The clock is read partway through the frame, so throwing there separates the steps before it
    // from those after it: the frame counter has moved on, the pot has not.
    engine::setWallClock([]() -> double { throw std::runtime_error("clock broke"); });
    now = START_TIME + 10;
    const int frames = stall->frameCount;
    stall->Update(0.5f);
    EXPECT_EQ(log.count("a standard exception was caught, with message 'clock broke'"), 1u);
    EXPECT_EQ(stall->frameCount, frames + 1);                // the steps before still ran
    EXPECT_EQ(record().foodBalance, GameMan::FULL_POT);      // the pot did not drain

    engine::setWallClock([this] { return now; });
    stall->Update(0.5f);
    // The failed frame did not update the last time, so this one measures the full 10 seconds from
    // the start. The time is made up, and the 0.5 passed as engine time plays no part.
    EXPECT_EQ(record().foodBalance, GameMan::FULL_POT - 10);
    EXPECT_EQ(log.count("a standard exception was caught"), 1u);
}

TEST_F(GameManTest, AFreshSaveOpensTheHelpAndPagingPastItsLastPictureFillsThePot) {
    // The whole test rests on the record being new, so it stops here if it is not.
    ASSERT_EQ(record().init, 1);
    GameMan* stall = startStall();
    EXPECT_EQ(stall->menu, GameMan::MENU_HELP);
    EXPECT_EQ(stall->mode, GameMan::MODE_MENU);
    // Five pictures but six pages: the empty last page is what the player pages onto to close the
    // help.
    EXPECT_EQ(stall->pageCount, 6);
    ASSERT_NE(stall->helpLayer, nullptr);
    EXPECT_EQ(stall->helpLayer->getLocalZOrder(), 1500);
    EXPECT_EQ(stall->helpLayer->getChildrenCount(), 5u);
    // Pages are 640 apart, so the fifth picture, index 4, stands at 4 * 640 = 2560.
    EXPECT_EQ(stall->helpLayer->getChildren()[4]->getPosition(), engine::Vec2(2560, 0));
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(stall->helpLayer->getChildren()[4])->getTexture(), texture("help04.png"));
    EXPECT_EQ(shownPots(stall), 0);
    // The arrows are set during a frame, so one has to pass before they are checked.
    frame();
    EXPECT_TRUE(stall->rightButton->isVisible());
    EXPECT_FALSE(stall->leftButton->isVisible());

    engine::Layer* help = stall->helpLayer;
    for (int page = 1; page <= 4; ++page) {
        // The drag of 400 is more than half the 640-wide page, so the layer snaps forward by one
        // page.
        swipe(engine::Vec2(180, 0), engine::Vec2(-220, 0), 10);
        EXPECT_EQ(stall->currentPage, page);
        EXPECT_EQ(help->getPositionX(), -640.0f * float(page));
        EXPECT_EQ(stall->menu, GameMan::MENU_HELP);
    }
    EXPECT_TRUE(stall->leftButton->isVisible());
    // Leafing through the pictures must not fill the pot; only closing the help of a new save
    // does.
    EXPECT_EQ(record().foodBalance, 0);

    swipe(engine::Vec2(180, 0), engine::Vec2(-220, 0), 10);   // onto the empty sixth page
    EXPECT_EQ(stall->menu, GameMan::MENU_NONE);
    EXPECT_EQ(stall->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(stall->helpLayer, nullptr);
    EXPECT_FALSE(stall->leftButton->isVisible());
    EXPECT_FALSE(stall->rightButton->isVisible());
    EXPECT_EQ(record().init, 0);
    EXPECT_EQ(record().foodBalance, GameMan::FULL_POT);
    EXPECT_EQ(shownPots(stall), 8);
    // Closing clears the help pointer at once, but the layer itself stays in the tree until its
    // slide is over. The check below looks for its draw order, 1500, among the manager's children.
    for (int i = 0; i < 20; ++i) frame();   // the pages slide out and leave the tree
    for (engine::Node* child : stall->getChildren()) EXPECT_NE(child->getLocalZOrder(), 1500);

    // Help opened again later (from the settings) closes by the back key, pot untouched.
    record().foodBalance = 100;
    // The record's init flag is 0 by now, so closing the help this time gives no free pot, and the
    // 100 stays.
    stall->HelpInit();
    EXPECT_TRUE(stall->OnBackKey());
    EXPECT_EQ(stall->mode, GameMan::MODE_PLAY);
    EXPECT_EQ(record().foodBalance, 100);
    EXPECT_FALSE(stall->OnBackKey());   // the plain stall leaves the key to the scene
}

// Distance and speed both count. 100 pixels in 4 steps is 25 a frame and turns the page, while the
// same distance in 20 steps is 5 a frame and falls back. The last row moves 35 a frame from x =
// -1280 to -1980, about 3.1 pages, and must settle on page 3 without a further turn for its speed.
TEST_F(GameManTest, HelpPagesSnapFlickAndStopAtTheEnds) {
    const struct {
        const char* name;
        int from;
        float dx;
        int steps;
        int page;
    } cases[] = {
        {"a drag past half a page snaps on", 1, -400, 10, 2},
        {"a flick turns one page", 1, -100, 4, 2},
        {"a flick back", 1, 100, 4, 0},
        {"a slow short drag glides and snaps back", 1, -100, 20, 1},
        {"a 10-pixel wobble is no drag", 1, -10, 1, 1},
        {"the first page does not drag right", 0, 300, 10, 0},
        {"a drag across a page snaps to the nearest, not one more", 2, -700, 20, 3},
    };
    GameMan* stall = startStall();   // fresh save: the help is open
    for (const auto& c : cases) {
        // The layer is put on the row's starting page by hand, so the rows don't depend on where
        // the previous one ended.
        stall->helpLayer->setPositionX(-640.0f * float(c.from));
        frame();
        // A drag to the left starts right of the centre and the other way round. The points may
        // run off the screen, as -520 does in the last row, because the events are handed straight
        // to the dispatcher.
        const float start = c.dx < 0 ? 180 : -180;
        swipe(engine::Vec2(start, 0), engine::Vec2(start + c.dx, 0), c.steps);
        EXPECT_EQ(stall->currentPage, c.page) << c.name;
        EXPECT_EQ(stall->helpLayer->getPositionX(), -640.0f * float(c.page)) << c.name;
        EXPECT_FALSE(stall->touching) << c.name;
    }
}

TEST_F(GameManTest, QueuedWindowsWaitForTheMenuAndTheTouchToEnd) {
    GameMan* stall = startStall();   // help open
    // An unknown kind lets the test follow the queue alone: serving it leaves a log line but no
    // window that would change the mode.
    stall->windowQueue.emplace_back(99, 0);   // a kind no window is made for
    frame();
    EXPECT_EQ(stall->windowQueue.size(), 1u);
    EXPECT_FALSE(stall->CanExit());

    // Closing the help removes the first obstacle; the touch flag set by hand then stands for a
    // finger still down, so each condition is seen to hold the queue back by itself.
    EXPECT_TRUE(stall->OnBackKey());
    stall->touching = true;
    frame();
    EXPECT_EQ(stall->windowQueue.size(), 1u);
    stall->touching = false;
    frame();
    EXPECT_TRUE(stall->windowQueue.empty());   // served, even though it made no window
    // Exactly one line shows that the request was dropped after one try and is not repeated each
    // frame.
    EXPECT_EQ(log.count("GameMan::CreateWindow: no window of kind 99"), 1u);
    EXPECT_EQ(stall->mode, GameMan::MODE_PLAY);
    EXPECT_TRUE(stall->CanExit());
}

TEST_F(GameManTest, ACancelledTouchEndsTheDragAndLetsTheQueueBeServed) {
    GameMan* stall = startStall();   // help open
    stall->windowQueue.emplace_back(3, 0);
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->handleTouchBegan(0, onScreen(100, 0));
    frame();
    // 15 pixels from the start; the paging test shows that 10 are still no drag.
    events->handleTouchMoved(0, onScreen(85, 0));   // past the drag threshold
    frame();
    events->handleTouchMoved(0, onScreen(80, 0));
    frame();
    // A cancelled touch brings no ended event. If the flag stayed set, the queue would go on
    // waiting for a touch that is already over.
    events->handleTouchCancelled(0, onScreen(80, 0));
    EXPECT_FALSE(stall->touching);
    for (int i = 0; i < 300 && (stall->scrolling || stall->autoPaging); ++i) frame();
    EXPECT_EQ(stall->helpLayer->getPositionX(), 0);   // the drag glides back onto the first page

    EXPECT_TRUE(stall->OnBackKey());
    frame();
    EXPECT_TRUE(stall->windowQueue.empty());
}

TEST_F(GameManTest, AFinishedWindowLeavesNoPointerToIt) {
    returningPlayer();
    GameMan* stall = startStall();
    FontWindow* windows[3];
    for (FontWindow*& window : windows) {
        // The stall's list takes over each window, so the array here holds plain pointers. Once a
        // faded window has been removed its entry must not be followed, and the checks below use
        // only the middle one, which is still open.
        window = FontWindow::create("marker.png", nullptr, 0, 0, 0, 0, 0);
        window->Attach(stall, 600);
        stall->windows.emplace_back(window);
    }
    // These three members merely point at windows in the list, so they must be cleared in the same
    // step that drops the window, or they would be left dangling.
    stall->propertyWindow = windows[0];
    stall->eventWindow = windows[1];
    stall->ownerWindow = windows[2];
    windows[0]->FadeOut();
    windows[2]->FadeOut();
    runFor(0.6);   // the fade-outs are over

    EXPECT_EQ(stall->windows.size(), 1u);
    EXPECT_EQ(stall->propertyWindow, nullptr);
    EXPECT_EQ(stall->eventWindow, windows[1]);   // still shown
    EXPECT_EQ(stall->ownerWindow, nullptr);
}

TEST_F(GameManTest, CoinsAddedWhileCoinsLandWaitForTheNextFrame) {
    returningPlayer();
    GameMan* stall = startStall();
    // A landing coin whose sprite, as it leaves the scene, adds another coin that has landed.
    engine::Sprite* coin = engine::Sprite::create("marker.png");
    engine::Sprite* addedCoin = engine::Sprite::create("marker.png");
    layer->addChild(coin);
    layer->addChild(addedCoin);
    // A coin counts as landed when its sprite has no action running, which is true of both sprites
    // from the start. Removing the first one fires the hook, which appends to the coin list in the
    // middle of the stall's pass over it.
    coin->addChild(ExitHook::create([&] { stall->coins.push_back({addedCoin, 77}); }));
    frame();
    stall->coins.push_back({coin, 5});
    frame();
    // The added coin has landed too, so finding it still listed proves the pass did not take it up
    // in the same frame. The next frame does.
    ASSERT_EQ(stall->coins.size(), 1u);
    EXPECT_EQ(stall->coins[0].sprite, addedCoin);
    frame();
    EXPECT_TRUE(stall->coins.empty());
}

TEST_F(GameManTest, WindowsAddedWhileWindowsAreSteppedWaitForTheNextFrame) {
    returningPlayer();
    GameMan* stall = startStall();
    // A closing window whose nodes, as they leave the scene, add a window; a second one after it.
    FontWindow* closing[2];
    FontWindow* added = nullptr;
    for (FontWindow*& window : closing) {
        window = FontWindow::create("marker.png", nullptr, 0, 0, 0, 0, 0);
        window->Attach(stall, 600);
        stall->windows.emplace_back(window);
    }
    // The hook sits inside the first window, so it fires while the stall is removing that window
    // and the second one is still to be dealt with.
    closing[0]->AddChild(ExitHook::create([&] {
        added = FontWindow::create("marker.png", nullptr, 0, 0, 0, 0, 0);
        added->Attach(stall, 600);
        stall->windows.emplace_back(added);
    }), 1);
    closing[0]->FadeOut();
    // The loop ends with the very frame in which the hook fires, before the new window can be
    // stepped. Sixty frames are the limit if it does not fire.
    for (int i = 0; i < 60 && !added; ++i) runFor(1.0 / 60);   // until the fade-out ends
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(stall->windows.size(), 2u);
    // The window that was behind the closed one moves up and the new one follows it: nothing is
    // lost or put out of order by the change during the pass.
    EXPECT_EQ(stall->windows[0].get(), closing[1]);
    EXPECT_EQ(stall->windows[1].get(), added);
    // A window starts transparent and its fade-in raises the opacity with each step, so 0 means no
    // step has reached it yet.
    EXPECT_EQ(added->background->getOpacity(), 0);   // not stepped yet
    runFor(1.0 / 60);
    EXPECT_GT(added->background->getOpacity(), 0);
}

TEST_F(GameManTest, TitleBannersSlideInAndBackOut) {
    returningPlayer();
    GameMan* stall = startStall();
    // The title index picks the banner to slide in, and -1 sends it out again. Sixteen frames
    // cover the whole slide, and the back button makes its shorter way of 160 in the same time as
    // the banner's 640.
    stall->titleIndex = 2;
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_TRUE(stall->titleBanners[2]->isVisible());
    EXPECT_FALSE(stall->titleBanners[1]->isVisible());
    EXPECT_EQ(stall->titleBanners[2]->getPositionX(), -320);
    EXPECT_EQ(stall->backButton->getPositionX(), -320);

    stall->titleIndex = -1;
    for (int i = 0; i < 16; ++i) frame();
    EXPECT_EQ(stall->titleBanners[2]->getPositionX(), -320 - 640);
    EXPECT_EQ(stall->backButton->getPositionX(), -320 - 160);
}

TEST_F(GameManTest, ABannerStillLeavingWhenTheNextMenuOpensLeavesAllTheSame) {
    returningPlayer();
    GameMan* stall = startStall();
    stall->SetMenu(GameMan::MENU_GUEST);
    for (int i = 0; i < 16; ++i) frame();
    // The handler is called directly, in place of a tap on a button that is itself still sliding.
    stall->ButtonBackHandler(nullptr, engine::Button::TouchEventType::ENDED);
    for (int i = 0; i < 5; ++i) frame();   // a third of the way out
    // Guards the setup: if the guest menu's banner were already out, the rest would prove nothing
    // about two banners moving at once.
    ASSERT_GT(stall->titleBanners[2]->getPositionX(), -320 - 640);
    stall->SetMenu(GameMan::MENU_ODEN);
    for (int i = 0; i < 16; ++i) frame();
    // Both slides have to finish: the old banner goes all the way out although the title index now
    // names another one, while the back button turns round and comes back in.
    EXPECT_EQ(stall->titleBanners[2]->getPositionX(), -320 - 640);
    EXPECT_EQ(stall->titleBanners[1]->getPositionX(), -320);
    EXPECT_EQ(stall->backButton->getPositionX(), -320);
}

TEST_F(GameManTest, SteamPuffsEvery180FramesAndFadesAway) {
    returningPlayer();
    GameMan* stall = startStall();
    // Puffs are added as children of the compartment sprites, so counting those children counts
    // the puffs.
    auto puffs = [stall] {
        size_t n = 0;
        for (engine::Sprite* pot : stall->potSprites) n += pot->getChildrenCount();
        return n;
    };
    for (int i = 0; i < 179; ++i) frame();
    EXPECT_EQ(puffs(), 0u);
    frame();
    EXPECT_GE(puffs(), 2u);
    EXPECT_LE(puffs(), 4u);
    // Long frames pass 16 s of engine time in only 16 frames. Puffs come by frame count, so no new
    // one is due before frame 360 and the count can fall to zero.
    for (int i = 0; i < 16; ++i) frame(1.0f);   // 15 s of rising and fading
    EXPECT_EQ(puffs(), 0u);
}

TEST_F(GameManTest, LandedCoinsCountTheMoneyDisplayUp) {
    returningPlayer();
    record().money = 1234;
    GameMan* stall = startStall();
    engine::Sprite* flying = engine::Sprite::create("marker.png");
    engine::Sprite* landed = engine::Sprite::create("marker.png");
    engine::RefPtr<engine::Sprite> keep(landed);   // still readable once the stall removes it
    layer->addChild(flying);
    layer->addChild(landed);
    // The running move is what marks this coin as still in the air; the other has no action and
    // counts as landed in the next frame.
    flying->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, 10)));
    stall->coins.push_back({flying, 1234});
    // The number stored with a coin is the total the display counts to, not an amount to add:
    // after this coin it shows 500, three digits.
    stall->coins.push_back({landed, 500});
    frame();
    EXPECT_EQ(stall->coins.size(), 1u);
    EXPECT_EQ(landed->getParent(), nullptr);
    frame(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(stall->moneyNumber->getChildrenCount(), 3u);   // counted to 500
    // One second is the whole flight, so the move is over after this frame, and the next one sees
    // the coin as landed.
    frame(1.0f);
    frame();
    EXPECT_TRUE(stall->coins.empty());
    frame(CountingValue::COUNT_SECONDS);
    EXPECT_EQ(stall->moneyNumber->getChildrenCount(), 4u);   // the last coin counts to the real money
}

TEST_F(GameManTest, RangeDrawsFromTheManagersOwnRepeatableGenerator) {
    // No scene is started: the generator belongs to the manager and works before the stall is set
    // up.
    GameMan* stall = GameMan::GetInstance();
    std::set<int> ints;
    for (int i = 0; i < 500; ++i) ints.insert(stall->Range(2, 5));
    // The upper bound is left out, so Range(2, 5) yields 2, 3 and 4. With 500 draws, missing one
    // of the three by chance is practically impossible.
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    for (int i = 0; i < 500; ++i) {
        const float f = stall->Range(16.0f, 32.0f);
        EXPECT_GE(f, 16.0f);
        EXPECT_LT(f, 32.0f);
    }
    // An empty range gives back its lower bound and logs the call instead of failing.
    EXPECT_EQ(stall->Range(3, 3), 3);
    EXPECT_EQ(log.count("GameMan::Range: empty range [3, 3)"), 1u);

    vector<int> first, second;
    stall->SeedRandom(42);
    for (int i = 0; i < 20; ++i) first.push_back(stall->Range(0, 1000));
    // Seeding again restarts the sequence, so the same twenty numbers must come out whatever was
    // drawn before.
    stall->SeedRandom(42);
    for (int i = 0; i < 20; ++i) second.push_back(stall->Range(0, 1000));
    EXPECT_EQ(first, second);
}

/*
 * Drives the simulated game through an ordered list of named steps and hands a visitor the scene
 * graph of the screen it reaches at each one. steps() builds the list out of lambdas, and walk()
 * runs them one by one: reach the screen, draw it, pass on what stopOf() gathers, or stop at the
 * first step that reports false. A step starts from whatever the step before left open, so the
 * back presses at the head of many lambdas undo exactly that, and moving or removing a step breaks
 * its neighbours. The helpers below the list share the stall, whose frames move time on, the
 * position of a held finger, and the prepared record that playedStall() puts back whenever a step
 * wants a known state.
 */
#include "ScreenTour.h"

#include "Hands.h"

#include "data/GameSystemData.h"
#include "data/SaveNews.h"
#include "monetization/ZelADVideoBTN.h"
#include "monetization/ZelADVideoLayer.h"
#include "monetization/Zelmanager.h"
#include "screens/QuitDialog.h"
#include "screens/StoryLayer.h"
#include "screens/Title.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr uint32_t SEED = 7;
constexpr double START_CLOCK = 1767225600.0;   // 2026-01-01 00:00 UTC
constexpr double SETTLE_SECONDS = 1.0;         // a screen's fades and slides come to rest
const engine::Vec2 SCREEN_CENTRE(320, 568);
// A swipe runs this far to either side of the centre: from x 520 to x 120 for a swipe to the left.
constexpr float SWIPE_HALF_WIDTH = 200;
constexpr float PAGE_HOLD_SHIFT = 300;         // a held swipe's move: about half a page
// Places in the menu bar counted from the left, as tapMenuBar() sorts its buttons by x; they are
// not tags or menu numbers.
constexpr int STOCKING_SLOT = 0, ODEN_SLOT = 1, GUEST_SLOT = 2, NOTES_SLOT = 3;
constexpr int AUTO_STOCKING_TAG = 7, MANUAL_STOCKING_TAG = 8;
constexpr int HELP_SETTING = 3;                // the settings' fourth button opens the help

// Where the scrolled lists are meant to be seen, in the stall's centred space.
const engine::Rect MENU_PAPER(-306, -554, 612, 1108);   // the menu background inside its frame
const engine::Rect NOTES_VIEW(-306, -554, 612, 842);    // the owner's notes, below their banner
const engine::Rect TAB_LIST(-320, -340, 640, 432);      // a guest page's list window
const engine::Rect WHOLE_SCREEN(-320, -568, 640, 1136);

// Moves a rectangle from the stall's space, whose origin is the screen's centre, to design space,
// whose origin is the bottom left corner. The size stays: TAB_LIST's corner (-320, -340) becomes
// (0, 228), and its top edge lands at 228 + 432 = 660.
engine::Rect onScreen(const engine::Rect& centred) {
    return engine::Rect(centred.getMinX() + SCREEN_CENTRE.x, centred.getMinY() + SCREEN_CENTRE.y, centred.size.width,
                        centred.size.height);
}

engine::Node* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

/// The first node of type T under `node` (itself included, depth first), or null.
template <typename T>
T* findUnder(engine::Node* node) {
    // The null check serves callers that pass the running scene straight in. Hidden nodes are
    // found too, so a caller that needs the node on screen has to test its visibility as well.
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->getChildren()) {
        if (T* found = findUnder<T>(child)) return found;
    }
    return nullptr;
}

/// The stall's record after weeks of play, from the content: every guest met at rising regular
/// levels, every other card's profile unread and every third guest's ending reached; the first
/// guest's complaints all heard, the others' three in four, every third detail and every other
/// owner's note unread; every food unlocked and a full pot; three guests seated among thirty
/// balloons, ten each.
PlayerRecordData weeksOfPlay(PlayerRecordData r, double now) {
    // The content must be loaded before this runs, with at least as many guests as the record has
    // seats, because the seat loop below indexes this list unchecked.
    const std::vector<int>& guests = GameSystemData::getGuestAllIds();
    r.init = 0;
    r.money = 5000000;
    r.foodLevel = GameSystemData::getFoodMax();
    r.foodUnlockFlags.assign(size_t(r.foodLevel), true);
    r.foodStock = {0, 1, 2};
    r.foodBalance = GameMan::FULL_POT;
    r.lastTime = now;
    r.end = false;
    for (size_t k = 0; k < guests.size(); ++k) {
        const int guest = guests[k];
        // Guest 0 gets 5, guest 1 gets 50, guest 2 gets 95, so the cards of the guest book differ
        // from one another.
        r.regular[guest] = 45 * int(k) + 5;
        r.profileOpenedFlag[guest] = k % 2 == 1;
        // Guest 0 falls on this rule (0 % 3 is 0), and the step that opens an ending from the
        // guest book relies on that.
        r.endingFlag[guest] = k % 3 == 0;
        const std::vector<int>& complaints = GameSystemData::getGuchiIdsForGuestId(guest);
        for (size_t c = 0; c < complaints.size(); ++c) {
            const int complaint = complaints[c];
            // The || binds before the ?:, so the zero falls on c = 3, 7, 11 and so on, for guests
            // other than the first. Heard complaints count 1 to 5: c = 0 gives 1, c = 4 gives 5, c
            // = 5 gives 1 again.
            r.guchiCount[complaint] = k == 0 || c % 4 != 3 ? int(c % 5) + 1 : 0;
            r.guchiDetailOpenedFlag[complaint] = c % 3 == 0 ? 0 : 1;
            r.guchiOyajiOpenedFlag[complaint] = int(c % 2);
        }
    }
    // Seat n holds guests[n]. The steps that start a check-out or the owner's advice pass guest
    // and number as such a pair, (guest(1), 1) and (guest(2), 2), so a change of seating has to be
    // made there too.
    for (size_t seat = 0; seat < r.characterId.size(); ++seat) {
        r.characterId[seat] = guests[seat];
        r.status[seat] = Guest::STATUS_SEATED;
        r.guchiQuantityCount[seat] = PlayerRecordData::BALLOON_COUNT;
        r.guchiPopCount[seat] = PlayerRecordData::BALLOON_COUNT / 3;
        r.guestStateTime[seat] = 600;
        r.guestInterval[seat] = 0;
        r.guestCharge[seat] = 1200;
    }
    for (size_t b = 0; b < r.balloonGuchiId.size(); ++b) {
        // Balloons are dealt round the seats, and a seat's own balloons then run through its
        // guest's complaints, starting over when these run out. With three seats, balloon 7 goes
        // to seat 1 (7 % 3) and takes complaint 2 (7 / 3). A seated guest without complaints would
        // make the last modulo divide by zero.
        const size_t seat = b % r.characterId.size();
        const std::vector<int>& complaints = GameSystemData::getGuchiIdsForGuestId(guests[seat]);
        r.balloonGuchiId[b] = complaints[(b / r.characterId.size()) % complaints.size()];
        r.balloonStateNum[b] = int(seat);
        r.balloonTimeCount[b] = 60;
    }
    return r;
}

}  // namespace

/// How far a screen reaches over the stall, for the video button.
enum class Over { PLAIN, COVERED };
/// The scrolled list a screen shows, and the view it is seen through.
enum class View { NONE, STORY, MENU_PAGES, NOTES, TAB_LIST, HELP };

// One screen of the walk. Its reach runs long after steps() has returned, so the lambdas hold
// copies of the local helpers and counters, and no references to them.
struct ScreenTour::Step {
    std::string name;
    Over over;                     // the greeting and the save notice are passing remarks, not windows
    View view;
    std::function<bool()> reach;   // from the screen before; false when it was not reached
};

// The fixed seed and start time give the stall the same start on each run. Hands is built on the
// stall, which works because the header declares the stall first and members are built in that
// order.
ScreenTour::ScreenTour(std::string assets, std::string writable)
    : stall(std::move(assets), std::move(writable), SEED, START_CLOCK), hands(std::make_unique<Hands>(stall)) {}

// Defined here and not in the header, because the unique_ptr needs the whole Hands type to delete
// it and the header only declares that class.
ScreenTour::~ScreenTour() = default;

bool ScreenTour::walk(const Visit& visit) {
    // The splash must be open before the first step runs; the steps themselves may be built
    // earlier or later, as they look nothing up until they are called.
    if (!stall.open(SimStall::Start::SPLASH)) {
        failed = "the application did not open";
        return false;
    }
    for (const Step& step : steps()) {
        if (!step.reach()) {
            failed = "the walk did not reach \"" + step.name + "\"";
            return false;
        }
        // Drawing comes before the visit, so that the visitor reads the scene graph in the state
        // the frame was drawn from. The pointers in the stop are good for the visit alone: a later
        // step may replace the scene.
        stall.draw();
        visit(stopOf(step));
    }
    return true;
}

bool ScreenTour::shoot(const std::string& pngPath) {
    return stall.draw(pngPath);
}

std::vector<ScreenTour::Step> ScreenTour::steps() {
    // Asked for anew at each use, since playedStall() relaunches the stall and a game pointer kept
    // from before would be out of date.
    const auto game = [this] { return stall.game(); };
    const auto inMenu = [game](GameMan::MENU menu) { return game() && game()->menu == menu; };
    // Once reached, a screen plays on until it has come to rest.
    const auto settled = [this](bool reached, double seconds = SETTLE_SECONDS) {
        // The condition has been evaluated before this is called, as an argument. So
        // settled(inMenu(...)) tests the menu right after the tap and then lets the screen come to
        // rest; it does not test again afterwards.
        if (reached) play(seconds);
        return reached;
    };
    const auto story = [] { return findUnder<StoryLayer>(runningScene()); };
    const auto swipeLeft = [this] {
        // Reports true whatever the page did, so a step made of this alone cannot fail; a page
        // that did not turn shows up in a later step or in the drawn screen.
        hands->swipe(SCREEN_CENTRE + engine::Vec2(SWIPE_HALF_WIDTH, 0), SCREEN_CENTRE - engine::Vec2(SWIPE_HALF_WIDTH, 0));
        play(SETTLE_SECONDS);
        return true;
    };
    // Raises a popup through the game's own queue. An open one is dismissed first and given time
    // to go: a propertyWindow still set would satisfy the wait at once, and the old window would
    // be drawn under the new name.
    const auto window = [this, game, settled](int kind, int param) {
        if (GameMan* g = game(); g && g->mode == GameMan::MODE_EVENT) pressBack();
        play(SETTLE_SECONDS);
        game()->windowQueue.emplace_back(kind, param);
        return settled(playUntil([game] { return game()->propertyWindow != nullptr; }, 2), 2 * SETTLE_SECONDS);
    };
    // The content is loaded by the splash, after the steps are made.
    const auto guest = [](size_t k) { return GameSystemData::getGuestAllIds().at(k); };
    const auto lastGuest = [] { return GameSystemData::getGuestAllIds().back(); };
    // The highest index of the food flags: with foodMax foods, weeksOfPlay() fills 0 to foodMax -
    // 1.
    const auto lastFood = [] { return GameSystemData::getFoodMax() - 1; };
    // The first guest's complaint 0, which weeksOfPlay() records as heard once (0 % 5 + 1).
    const auto heardComplaint = [guest] { return GameSystemData::getGuchiIdsForGuestId(guest(0)).front(); };

    // The list is put together in pieces, because the number of help pages and of guest tabs comes
    // from the game's constants. The pieces must be appended in walk order.
    std::vector<Step> walk = {
        // The launch on a fresh save.
        {"splash", Over::PLAIN, View::NONE, [this] { play(0.5); return true; }},
        {"opening story", Over::COVERED, View::STORY, [=] { return settled(playUntil(story, 5), 2 * SETTLE_SECONDS); }},
        {"opening story, its end", Over::COVERED, View::STORY, [this] { return rollStoryToEnd(); }},
        {"title", Over::PLAIN, View::NONE,
         [=] {
             // The title picture fades in and the prompt starts blinking.
             return closeStory() && settled(playUntil([] { return findUnder<Title>(runningScene()) != nullptr; }, 3), 2.5);
         }},
        {"title: quit dialog", Over::COVERED, View::NONE,
         [=] {
             // The dialog may be in the tree while hidden, so being found is not enough and its
             // visibility decides.
             pressBack();
             play(0.5);
             const QuitDialog* dialog = findUnder<QuitDialog>(runningScene());
             return dialog && dialog->isVisible();
         }},
        {"first help, page 1", Over::COVERED, View::HELP,
         [=] {
             // The quit dialog from the step before has to go first, or the tap at the centre
             // would meet it instead of the title.
             pressBack();
             play(0.5);
             Hands::tap(SCREEN_CENTRE);
             return settled(playUntil([=] { return inMenu(GameMan::MENU_HELP); }, 5));
         }},
    };
    // Page 1 has its own step above, so n pictures add n - 1 steps here, each one swipe on from
    // the last.
    for (int page = 2; page <= GameMan::HELP_PICTURE_COUNT; ++page) {
        walk.push_back({"first help, page " + std::to_string(page), Over::COVERED, View::HELP, swipeLeft});
    }
    const std::vector<Step> played = {
        // The stall after weeks of play.
        {"stall: three guests, thirty balloons, the video button", Over::PLAIN, View::NONE,
         [=] { return swipeLeft() && playedStall(); }},
        {"greeting", Over::PLAIN, View::NONE,
         [=] {
             // A short play, well under the usual settling time: the greeting passes by itself and
             // must still be showing when the frame is drawn.
             game()->StartGuestAppear(guest(1), 1);
             play(0.7);
             return true;
         }},
        {"save notice", Over::PLAIN, View::NONE,
         [=] {
             play(3);   // the greeting has gone
             SaveNews::report(false);
             play(0.7);
             return true;
         }},
        {"window: new guest", Over::COVERED, View::NONE, [=] { play(4); return window(GameMan::WINDOW_NEW_GUEST, lastGuest()); }},
        {"window: regular level up", Over::COVERED, View::NONE, [=] { return window(GameMan::WINDOW_GUEST_REGULAR_UP, guest(2)); }},
        {"window: new complaint", Over::COVERED, View::NONE, [=] { return window(GameMan::WINDOW_NEW_TEXT, heardComplaint()); }},
        {"window: new food", Over::COVERED, View::NONE, [=] { return window(GameMan::WINDOW_NEW_FOOD, lastFood()); }},
        {"check-out", Over::COVERED, View::NONE,
         [=] {
             pressBack();
             play(SETTLE_SECONDS);
             game()->StartGuestExit(guest(1), 1);
             return settled(game()->mode == GameMan::MODE_EVENT);
         }},
        {"owner's advice", Over::COVERED, View::NONE,
         [=] {
             // A check-out has just begun on this stall, so the advice starts from the prepared
             // record again, with guest 2 back in seat 2.
             if (!playedStall()) return false;
             game()->StartOyajiEvent(guest(2), 2);
             return settled(game()->mode == GameMan::MODE_EVENT);
         }},
        // The stocking.
        {"stocking", Over::COVERED, View::NONE, [=] { return playedStall() && settled(tapMenuBar(STOCKING_SLOT)); }},
        {"stocking: the owner's pick", Over::COVERED, View::NONE,
         [=] { return settled(tapButtonTagged(game()->siireLayer, AUTO_STOCKING_TAG)); }},
        {"stocking: the list, first page", Over::COVERED, View::MENU_PAGES,
         [=] { return settled(tapButtonTagged(game()->siireLayer, MANUAL_STOCKING_TAG)); }},
        {"stocking: the list, mid-swipe", Over::COVERED, View::MENU_PAGES, [this] { holdMidSwipe(); return true; }},
        {"stocking: the list, last page", Over::COVERED, View::MENU_PAGES,
         [=] {
             // Ends the touch that the mid-swipe step left down. The two steps belong together:
             // without this one the finger would stay on the page, and the taps on the arrow would
             // come during a drag.
             liftFinger();
             return settled(pageToEnd(true));
         }},
        // The oden book.
        {"oden book, first page", Over::COVERED, View::MENU_PAGES,
         [=] {
             // Two presses, for the two levels the stocking steps went down: the list and the
             // stocking menu it was opened from.
             pressBack();
             pressBack();
             play(SETTLE_SECONDS);
             return settled(tapMenuBar(ODEN_SLOT));
         }},
        {"oden book, last page", Over::COVERED, View::MENU_PAGES, [=] { return settled(pageToEnd(true)); }},
        // The guest book.
        {"guest book, first page", Over::COVERED, View::MENU_PAGES,
         [=] {
             pressBack();
             play(SETTLE_SECONDS);
             return settled(tapMenuBar(GUEST_SLOT));
         }},
        {"guest book, mid-swipe", Over::COVERED, View::MENU_PAGES, [this] { holdMidSwipe(); return true; }},
        {"guest book, last page", Over::COVERED, View::MENU_PAGES,
         [=] {
             liftFinger();
             return settled(pageToEnd(true));
         }},
        {"guest book: a guest's profile", Over::COVERED, View::NONE,
         [=] {
             // The step before left the book on its last page. The first guest's card is tapped on
             // the first page, so the walk pages back to the left before it.
             if (!pageToEnd(false)) return false;
             play(SETTLE_SECONDS);
             Hands::tapNode(game()->guestBookItems.at(guest(0)));
             return settled(inMenu(GameMan::MENU_GUEST_PERSONAL));
         }},
    };
    walk.insert(walk.end(), played.begin(), played.end());
    // Starts at 1 because tab 0 is the profile, which has no scrolled list and was drawn by the
    // step before. The lambda copies `tab`, as the loop has long ended when it runs.
    for (int tab = 1; tab < GameMan::PERSONAL_TABS; ++tab) {
        walk.push_back({"guest book: complaints tab " + std::to_string(tab) + ", top", Over::COVERED, View::TAB_LIST,
                        [=] {
                            Hands::tapNode(game()->tabButtons[size_t(tab)]);
                            return settled(game()->personalTab == tab);
                        }});
        walk.push_back({"guest book: complaints tab " + std::to_string(tab) + ", bottom", Over::COVERED,
                        View::TAB_LIST, [this] { return scrollToEnd(); }});
    }
    const std::vector<Step> rest = {
        {"guest book: a complaint's text", Over::COVERED, View::TAB_LIST,
         [=] {
             // The loop above ended at the bottom of the last tab, so the walk returns to tab 1.
             // The rows are numbered one lower than the tabs: tab 1 has its rows in
             // personalTabItems[0].
             Hands::tapNode(game()->tabButtons[1]);
             play(SETTLE_SECONDS);
             return settled(tapFirstReachableRow(game()->personalTabItems[0]) && inMenu(GameMan::MENU_GUEST_TEXT));
         }},
        // The owner's notes.
        {"owner's notes, top", Over::COVERED, View::NOTES,
         [=] {
             // Three levels up: from the complaint's text to the guest's page, to the book, to the
             // stall.
             for (int level = 0; level < 3; ++level) pressBack();
             play(SETTLE_SECONDS);
             return settled(tapMenuBar(NOTES_SLOT));
         }},
        {"owner's notes: the opening story replayed", Over::COVERED, View::STORY,
         [=] { return settled(tapFirstReachableRow(game()->oyajiItems) && game()->opening, 2 * SETTLE_SECONDS); }},
        {"owner's notes, bottom", Over::COVERED, View::NOTES,
         [=] { return rollStoryToEnd() && closeStory() && inMenu(GameMan::MENU_OYAJI) && scrollToEnd(); }},
        {"owner's notes: a comment", Over::COVERED, View::NOTES,
         [=] { return settled(tapFirstReachableRow(game()->oyajiItems) && inMenu(GameMan::MENU_OYAJI_TEXT)); }},
        // The settings and their help.
        {"settings", Over::COVERED, View::NONE,
         [=] {
             pressBack();
             pressBack();
             play(SETTLE_SECONDS);
             return settled(tapMenuBar(-1));
         }},
        {"help from the settings, page 1", Over::COVERED, View::HELP,
         [=] {
             Hands::tapNode(game()->settingButtons[HELP_SETTING]);
             return settled(inMenu(GameMan::MENU_HELP));
         }},
        {"help from the settings, last page", Over::COVERED, View::HELP,
         [=] {
             // Checks that the help is still open after n - 1 swipes, not which page it shows.
             for (int page = 2; page <= GameMan::HELP_PICTURE_COUNT; ++page) swipeLeft();
             return inMenu(GameMan::MENU_HELP);
         }},
        {"quit dialog", Over::COVERED, View::NONE,
         [=] {
             // The first two presses leave the help and the settings. The third, on the bare stall
             // and after a pause, is the one that raises the dialog.
             pressBack();
             pressBack();
             play(SETTLE_SECONDS);
             pressBack();
             play(0.5);
             const QuitDialog* dialog = findUnder<QuitDialog>(runningScene());
             return dialog && dialog->isVisible();
         }},
        // The endings.
        {"a guest's ending, from the guest book", Over::COVERED, View::STORY,
         [=] {
             pressBack();
             play(SETTLE_SECONDS);
             if (!settled(tapMenuBar(GUEST_SLOT))) return false;
             Hands::tapNode(game()->guestBookItems.at(guest(0)));
             play(SETTLE_SECONDS);
             // Tab 0 is the profile, and its button leads to the ending, for a guest whose
             // endingFlag is set.
             const engine::Node* ending = Hands::findButton(game()->personalTabNodes[0]);
             if (!ending) return false;
             Hands::tapNode(ending);
             return settled(game()->endingLayer != nullptr, 2 * SETTLE_SECONDS);
         }},
        {"a guest's ending, its end", Over::COVERED, View::STORY, [this] { return rollStoryToEnd(); }},
        {"main ending: the owner's story", Over::COVERED, View::STORY,
         [=] {
             if (!closeStory()) return false;
             pressBack();
             pressBack();
             play(SETTLE_SECONDS);
             // Set on the live record alone. The copy in `played` keeps its false, so the next
             // playedStall() brings back a stall whose main ending has not been reached.
             SimStall::record().end = true;
             game()->ShowMainEnding();
             // The main ending comes in two parts, the owner's story in `opening` and then the
             // ending in `endingLayer`. Closing the first leads to the second, which is why the
             // later step waits on the other pointer.
             return settled(game()->opening != nullptr, 2 * SETTLE_SECONDS);
         }},
        {"main ending: the owner's story, its end", Over::COVERED, View::STORY, [this] { return rollStoryToEnd(); }},
        {"main ending", Over::COVERED, View::STORY,
         [=] { return closeStory() && settled(game()->endingLayer != nullptr, 2 * SETTLE_SECONDS); }},
        {"main ending, its end", Over::COVERED, View::STORY, [this] { return rollStoryToEnd(); }},
        // The video offer, from the button on the plain stall.
        {"video offer", Over::PLAIN, View::NONE,
         [=] {
             // Closing the main ending leads back to the title; the stall is set up again only
             // once that has arrived.
             if (!closeStory() || !playUntil([] { return findUnder<Title>(runningScene()) != nullptr; }, 3)) return false;
             if (!playedStall()) return false;
             // Needs no null check: playedStall() returns true only after finding this button in
             // the running scene.
             Hands::tapNode(findUnder<ZelADVideoBTN>(runningScene())->buttonSprite);
             return settled(findUnder<ZelADVideoLayer>(runningScene()) != nullptr);
         }},
    };
    walk.insert(walk.end(), rest.begin(), rest.end());
    return walk;
}

// Gathers what the visitor gets for the screen now showing. A list that is not there is left out,
// and the stop goes on with an empty `lists`.
TourStop ScreenTour::stopOf(const Step& step) const {
    TourStop stop{step.name, runningScene(), {}, step.over == Over::COVERED};
    GameMan* g = stall.game();
    const StoryLayer* story = findUnder<StoryLayer>(runningScene());
    // The menu table gives a pointer to the member function that returns the menu's layer. It can
    // be null, so both it and the layer it returns are checked.
    const auto open = g ? GameMan::MenuRowOf(g->menu).layer : nullptr;
    const engine::Node* pages = open ? (g->*open)() : nullptr;
    switch (step.view) {
    case View::STORY:
        if (story) stop.lists.push_back({story->GetTextLayer(), onScreen(WHOLE_SCREEN), false});
        break;
    case View::HELP:
        if (pages) stop.lists.push_back({pages, onScreen(WHOLE_SCREEN), false});
        break;
    case View::MENU_PAGES:
        if (pages) stop.lists.push_back({pages, onScreen(MENU_PAPER), false});
        break;
    case View::NOTES:
        // The true marks a list whose texts stand on the list itself. The layout check then holds
        // those labels to this view and not to the pictures behind them.
        if (g && g->oyajiListLayer) stop.lists.push_back({g->oyajiListLayer, onScreen(NOTES_VIEW), true});
        break;
    case View::TAB_LIST:
        if (g && g->personalTab > 0) {
            stop.lists.push_back({g->personalTabNodes[size_t(g->personalTab)], onScreen(TAB_LIST), true});
        }
        break;
    case View::NONE: break;
    }
    return stop;
}

// --- The ways from one screen to the next -------------------------------------------------

void ScreenTour::play(double seconds) {
    // Time passes in whole frames, so a remainder shorter than a frame still plays one, and zero
    // seconds play none.
    for (double t = 0; t < seconds; t += double(SimStall::FRAME_SECONDS)) stall.frame();
}

void ScreenTour::pressBack() {
    engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&key);
    // One frame delivers the key's effect. A caller that needs a closing screen to be gone plays
    // on for a while afterwards.
    stall.frame();
}

bool ScreenTour::playUntil(const std::function<bool()>& reached, double seconds) {
    for (double t = 0; t < seconds; t += double(SimStall::FRAME_SECONDS)) {
        // Tested before each frame, so a condition that already holds costs no time, and once more
        // after the last frame, so that one fulfilled at the very end still counts.
        if (reached()) return true;
        stall.frame();
    }
    return reached();
}

bool ScreenTour::playedStall() {
    // The stall there was leaves first, so that none of it runs on the record set below.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    stall.frame();
    stall.frame();
    // Built on the first call and reused, so later calls start from the same record whatever the
    // walk has done to the live one.
    if (!played) played = weeksOfPlay(SimStall::record(), stall.now());
    SimStall::record() = *played;
    // The copy carries the time of the first call. The simulated clock has moved on since, and
    // without this line the stall would start as if it had been left alone for that long.
    SimStall::record().lastTime = stall.now();
    // Comes after the record is in place, so that the new stall starts on it.
    stall.relaunch();
    if (!playUntil([this] { return stall.game() && stall.game()->GetGameLayer(); }, 3)) return false;
    play(SETTLE_SECONDS);
    Zelmanager::getInstance()->CreatADVideoBTN();
    play(3);   // slid in
    ZelADVideoBTN* button = findUnder<ZelADVideoBTN>(runningScene());
    if (!button) return false;
    button->showLimit = 1e9f;   // and in for the rest of the walk
    return true;
}

bool ScreenTour::tapMenuBar(int slot) {
    // The menu bar: the buttons of the stall's layer along the bottom, from the left; the gear
    // (slot -1) at the top left.
    GameMan* g = stall.game();
    if (!g) return false;
    std::vector<const engine::Node*> bar;
    const engine::Node* gear = nullptr;
    for (const engine::Node* child : g->GetGameLayer()->getChildren()) {
        if (!dynamic_cast<const engine::Button*>(child)) continue;
        // Positions are in the stall's centred space, so a negative y means the lower half of the
        // screen.
        if (child->getPositionY() < 0) bar.push_back(child);
        if (child->getPositionY() > 0 && child->getPositionX() < 0) gear = child;
    }
    std::sort(bar.begin(), bar.end(), [](const engine::Node* a, const engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
    const engine::Node* button = slot < 0 ? gear : size_t(slot) < bar.size() ? bar[size_t(slot)] : nullptr;
    if (!button) return false;
    const int before = g->menu;
    Hands::tapNode(button);
    // Success means that the menu changed. The bar therefore has to be tapped from the bare stall:
    // a tap that leaves the same menu open counts as a failure.
    return g->menu != before;
}

// True says that the button was there and was tapped, not that anything opened; the callers draw
// whatever follows.
bool ScreenTour::tapButtonTagged(const engine::Node* parent, int tag) {
    const engine::Node* button = parent ? parent->getChildByTag(tag) : nullptr;
    if (!button) return false;
    Hands::tapNode(button);
    return true;
}

bool ScreenTour::pageToEnd(bool right) {
    GameMan* g = stall.game();
    engine::Button* arrow = right ? g->rightButton : g->leftButton;
    // An arrow hidden from the start means the end is already reached, and no tap is made. The
    // limit of 64 keeps an arrow that does not hide from looping for ever, and the result is then
    // false.
    for (int page = 0; page < 64 && arrow->isVisible(); ++page) {
        Hands::tapNode(arrow);
        play(SETTLE_SECONDS);
    }
    return !arrow->isVisible();
}

bool ScreenTour::scrollToEnd() {
    GameMan* g = stall.game();
    const auto open = GameMan::MenuRowOf(g->menu).layer;
    const engine::Node* layer = open ? (g->*open)() : nullptr;
    if (!layer) return false;
    // A list moves up as the finger does; a drag once it is at its end would be a tap on a row.
    const engine::Vec2 low = SCREEN_CENTRE - engine::Vec2(0, 150);
    const engine::Vec2 high = SCREEN_CENTRE + engine::Vec2(0, 150);
    // The layer's y grows towards scrollLimit, and one unit short of it counts as arrived, which
    // absorbs rounding. A list that is already there gets no drag and returns true. A drag covers
    // 300 units, from y 418 to y 718.
    for (int drag = 0; drag < 64 && layer->getPositionY() < g->scrollLimit - 1; ++drag) {
        hands->swipe(low, high);
        play(SETTLE_SECONDS);
    }
    return layer->getPositionY() >= g->scrollLimit - 1;
}

void ScreenTour::holdMidSwipe() {
    finger = SCREEN_CENTRE + engine::Vec2(SWIPE_HALF_WIDTH, 0);
    SimStall::down(finger);
    stall.frame();
    // The move is spread over ten frames of 30 units, from x 520 by way of 490 down to 220.
    // `finger` keeps the last place, where liftFinger() must let go.
    for (int k = 1; k <= 10; ++k) {
        finger = SCREEN_CENTRE + engine::Vec2(SWIPE_HALF_WIDTH - PAGE_HOLD_SHIFT * float(k) / 10, 0);
        SimStall::move(finger);
        stall.frame();
    }
}

void ScreenTour::liftFinger() {
    SimStall::up(finger);
    play(SETTLE_SECONDS);
}

bool ScreenTour::rollStoryToEnd() {
    const StoryLayer* story = findUnder<StoryLayer>(runningScene());
    if (!story) return false;
    // Up to 300 simulated seconds, as a story rolls at its own pace. The pointer is kept across
    // these frames, so the layer must live until its rolling stops.
    if (!playUntil([story] { return !story->IsRolling(); }, 300)) return false;
    play(SETTLE_SECONDS);
    return true;
}

bool ScreenTour::closeStory() {
    const StoryLayer* story = findUnder<StoryLayer>(runningScene());
    // The button is searched for on the story's text layer, not in the whole scene, where another
    // screen's button could come first.
    engine::Node* close = story ? Hands::findButton(story->GetTextLayer()) : nullptr;
    if (!close) return false;
    Hands::tapNode(close);
    play(SETTLE_SECONDS);
    return true;
}

bool ScreenTour::tapFirstReachableRow(const std::vector<engine::Sprite*>& rows) {
    for (const engine::Sprite* row : rows) {
        // Entries can be null or hidden, and both are passed over.
        if (!row || !row->isVisible()) continue;
        const engine::Size size = row->getContentSize();
        const engine::Vec2 centre = row->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        // The row's middle is what gets tapped, so that point must lie inside the clips above the
        // row and between the screen's bottom and top edges. A row half cut off still counts if
        // its middle shows.
        if (!engine::ClippingNode::isInsideClips(*row, centre) || centre.y < 0 || centre.y > 1136) continue;
        Hands::tap(centre);
        return true;
    }
    return false;
}

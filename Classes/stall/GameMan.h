// The game manager: the heart of the stall. One node, added to the play
// layer, that owns the guests, the complaint balloons, the money and pot
// displays, the window queue and the menus, and drives all of them from one
// per-frame step, Update.
//
// Time: every time-based part of the stall advances by wall-clock time
// measured in Update (engine::wallClockNow), so the first frame after an
// absence credits the whole absence in one step. Chance: Range draws from the
// manager's own generator, which tests reseed with SeedRandom.
//
// Lifetime: GetInstance creates the singleton and hands it to the autorelease
// pool; Setup adds it to the layer, whose scene then owns it. Destroy (or the
// destructor) clears the singleton pointer. Main thread only.
//
// The layer is centred: x runs from -320 to 320 in the 640-wide design.
#pragma once

#include "data/GuchiDTO.h"
#include "data/PlayerRecordData.h"
#include "monetization/CorvaBaseScene.h"
#include "platform/AssetNames.h"
#include "screens/CountingValue.h"
#include "screens/EndingDelegate.h"
#include "screens/OpeningDelegate.h"
#include "stall/ScrollAxis.h"
#include "stall/StallServices.h"

#include "engine/Button.h"
#include "engine/EventListener.h"
#include "engine/Math.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stack>
#include <string>
#include <vector>

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

class BalloonMan;
class EndingLayer;
class FontWindow;
class GameShowAdDelegate;
class GuestMan;
class Number;
class Opening;

class GameMan final : public corva::CorvaBaseScene, public EndingDelegate, public OpeningDelegate, public StallServices {
public:
    /// What the stall is doing; decides where touches go and what the frame step serves.
    enum MODE { MODE_PLAY, MODE_MENU, MODE_EVENT, MODE_GUEST_ENDING, MODE_MAIN_ENDING };
    /// `modeKind` while `mode` is MODE_EVENT.
    enum EVENT { EVENT_CHECKOUT, EVENT_POPUP, EVENT_OYAJI };
    /// Kinds of WindowRequest: the popups of the window queue (WINDOW_GUEST_TEXT and
    /// WINDOW_OYAJI_TEXT are opened directly; WINDOW_OYAJI_EVENT starts the owner's advice).
    enum WINDOW {
        WINDOW_NEW_GUEST,
        WINDOW_GUEST_REGULAR_UP,
        WINDOW_NEW_TEXT,
        WINDOW_NEW_FOOD,
        WINDOW_GUEST_TEXT,
        WINDOW_OYAJI_TEXT,
        WINDOW_OYAJI_EVENT,
    };
    /// The open menu.
    enum MENU {
        MENU_NONE,
        MENU_SIIRE,
        MENU_SIIRE_MANUAL,
        MENU_ODEN,
        MENU_GUEST,
        MENU_GUEST_PERSONAL,
        MENU_GUEST_TEXT,
        MENU_OYAJI,
        MENU_OYAJI_TEXT,
        MENU_SETTING,
        MENU_HELP,
        MENU_COUNT,   // the number of menus; not a menu
    };

    /// A coin flying to the money display; `money` is what the display counts to when it lands.
    struct FloatingCoin {
        engine::Sprite* sprite;   // in the node tree
        int money;
    };
    /// A popup waiting in the window queue.
    struct WindowRequest {
        WindowRequest(int kind, int param) : kind(kind), param(param) {}
        int kind;
        int param;
    };

    static constexpr float FULL_POT = 10800.0f;   // seconds of selling in a full pot
    /// Bytes of pictures closed menus leave decoded (the last used kept first): about what the
    /// menus' sheets take, so that a menu opened again draws its first frame without decoding.
    static constexpr size_t CLOSED_MENU_PICTURE_BYTES = 32u << 20;
    /// Seconds of absence past which nothing but the clocks changes (18 h): the pot runs dry
    /// within FULL_POT, a guest asks to pay within Guest::TIME_UP of sitting down, and a balloon
    /// withers Balloon::SPOIL_TIME after it is voiced. A longer absence is caught up in full (the
    /// guests' slices stop once the stall is settled), except under a guest rush, which never
    /// settles it: then it is caught up as this one.
    static const float LONGEST_ABSENCE;
    static constexpr int POT_LEVELS = 16;         // steps of the pot picture, 675 s each
    static constexpr int POT_SPRITE_COUNT = 8;
    static constexpr int TITLE_BANNER_COUNT = asset_names::TITLE_BANNERS;
    static constexpr int HELP_PICTURE_COUNT = asset_names::HELP_PAGES;
    static constexpr float PAGE_WIDTH = ScrollAxis::PAGE_WIDTH;
    static constexpr int MONEY_MAX = PlayerRecordData::MONEY_MAX;
    static constexpr float OYAJI_HOLD_SECONDS = 2.0f;   // an owner event ignores touches this long
    static constexpr int MAX_FEVER_COINS = 200;          // coins of the largest reward shower
    static constexpr int SIIRE_SLOTS = 3;                // foods in the pot
    static constexpr int SIIRE_FOODS_PER_PAGE = 6;       // tiles on a page of the manual list
    static constexpr int PERSONAL_TABS = 4;              // introduction, then one per complaint type
    static constexpr int NEW_MARK_TAG = 6;               // the "new.png" mark on a guest book picture or a row

    // --- Singleton -------------------------------------------------------
    // The calls the guests, balloons and story screens make are StallServices' (overridden
    // below); IsAlive, GetChargeUnit and PotFoods are its statics, reached as GameMan:: too.
    /// The manager, created (and autoreleased) on the first call.
    static GameMan* GetInstance();
    /// Forgets the singleton; the object goes with its scene.
    static void Destroy();
    static GameMan* mySingleton;

    ~GameMan() override;

    // --- Frame ----------------------------------------------------------
    /// Builds the stall on `layer`; `adDelegate` may be null.
    void Setup(engine::Layer* layer, GameShowAdDelegate* adDelegate);
    /// The frame step; `frameSeconds` is the engine's frame time.
    void Update(float frameSeconds);

    // --- Chance ---------------------------------------------------------
    /// Uniform integer in [a, b - 1]; an empty range gives a (logged).
    int Range(int a, int b) override;
    /// Uniform real in [a, b); b <= a gives a.
    float Range(float a, float b) override;
    /// Restarts `random` from `seed` (repeatable runs).
    void SeedRandom(uint32_t seed);
    /// Every game manager made from now on starts `random` from `seed` and its guest lottery from
    /// `seed` + 1 instead of the system's random device (a recorded session replays the same);
    /// nullopt goes back to the device.
    static void SeedEveryGame(std::optional<uint32_t> seed);

    // --- Services -------------------------------------------------------
    /// Writes the player record to "user.db".
    void Save() override;
    void PlaySE(const std::string& fileName) override;
    /// Starts `fileName` as looping music.
    void PlayBGM(const std::string& fileName);
    /// True when no story layer, no event, no menu and no queued popup is up.
    bool CanExit() const override;
    /// True when nothing is over the stall: no story layer, event (popup, check-out, owner's
    /// advice) or menu.
    bool IsPlain() const;
    engine::Layer* GetGameLayer() const override { return gameLayer; }
    GuestMan* GetGuestMan() const override { return guestMan.get(); }
    BalloonMan* GetBalloonMan() const override { return balloonMan.get(); }
    bool isPush() const { return push; }
    void setPush(bool on) { push = on; }
    bool IsOyajiNew() const { return oyajiNew; }
    /// Guests call it after each complaint; the pot drains by time only.
    void ReduceOden() override {}
    /// Forward to the ad delegate when one is set.
    void ShowAd() override;
    void HideAd() override;

    // --- Story events raised by the guests (GameManStory.cpp) ----------------
    /// A guest never met has sat down: it now counts as met; its introduction is queued.
    void NewGuestArrival(int guestId) override;
    /// The greeting of a returning guest in `seat`.
    void StartGuestAppear(int guestId, int seat) override;
    /// A collected complaint lifted the guest's regular level: the level-up is queued.
    void GuestRegularUp(int guestId) override;
    /// A complaint collected for the first time: its text is queued, the owner-note badge follows.
    void NewTextArrival(int guestId, int complaintId) override;
    /// The guest in `seat` asks to pay: the stall waits in the check-out until the next touch.
    void StartGuestExit(int guestId, int seat) override;
    /// The guest's ending complaint was collected: the owner's advice is queued.
    void RequestOyajiEvent(int guestId) override;
    /// The queued owner's advice: starts it at the guest's seat (nothing when the guest has left).
    void ExecOyajiEvent(int guestId);
    /// The owner's advice to the guest in `seat`: the others darkened, the balloons
    /// (and those voiced until it closes) hidden.
    void StartOyajiEvent(int guestId, int seat);
    /// Money reached food `foodId`'s threshold: its announcement is queued.
    void NewFoodArrival(int foodId);
    /// Recomputes `oyajiNew`: some owner note is collected but not yet read.
    void UpdateNewOyaji();

    // --- Endings (GameManStory.cpp) ------------------------------------------
    /// Plays guest `guestId`'s ending.
    void ExecEnding(int guestId);
    /// Plays ending `endingId` over the stall; an id the content lacks is skipped (logged) as
    /// if the ending had been played.
    void showEnding(int endingId);
    /// With `end` set: pays the other seated guests silently and starts the main-ending story;
    /// otherwise back to play.
    void ShowMainEnding();
    /// Plays story page set `pageSet` (an Opening::PageSet) over the stall, kept in `opening`.
    void ShowOpening(int pageSet);
    /// Leaves the game for the title scene (0.5 s fade).
    void ShowTitle();
    /// EndingDelegate: an ending layer has finished.
    void callbackEndingFinish() override;
    /// OpeningDelegate: an opening layer has been closed.
    void callbackOpeningClosed() override;

    // --- Money (GameManMoney.cpp) --------------------------------------------
    /// Sets the money, kept within 0..MONEY_MAX, and unlocks (and announces) every food it
    /// reaches, in food order; foods stay unlocked when the money falls.
    void SetMoney(int money);
    /// SetMoney(money + amount).
    void AddMoney(int amount);
    /// The number of foods `money` unlocks: foods in id order while their threshold is reached.
    static int GetOdenLevel(int money);
    /// Pays the bill of the guest in `eventSeat` / in `seat` with a coin flying from the seat
    /// to the money display; returns the amount.
    int payGuestMoney();
    int payGuestMoney(int seat);
    /// The till sound for a payment of `amount`.
    void playSeCheck(int amount);
    /// Adds a reward of `amount` with a shower of coins over about 2 s that counts the display
    /// up (in hundreds, or in even shares past MAX_FEVER_COINS coins) to the exact total.
    void feverMoney(int amount);
    /// Grants the reward of a completed reward video: money or a guest rush, with the banner.
    void callbackAdMovieIncentive();

    // --- Pot ------------------------------------------------------------
    /// ceil(balance x 16 / 10800) within 0..16 (0 for an empty pot).
    static int PotLevel(double balance);
    /// Shows the pot compartments for the pot's level and foods.
    void UpdatePotSprite();
    /// The pot pictures the compartments show for the record's balance and stock (none empty).
    static std::vector<std::string> PotPictures();

    // --- Menus (screens/GameManMenu.cpp) -----------------------------------
    /// How a menu's layer scrolls; its arrows follow (side arrows for pages, up and down for a list).
    enum class Scroll { NONE, HORIZONTAL, VERTICAL };
    /// What the stall's code shares about one menu, filled from defaults and set by name (the
    /// table in screens/GameManMenu.cpp). SetMenu, the menu close, the touch routing, the frame
    /// step, the back handling and the game scene's menu bar all read this row, so a new menu is
    /// its MENU value, its Init and Term below, one row and the file that defines them.
    struct MenuRow {
        MENU menu = MENU_NONE;
        MENU parent = MENU_NONE;                                 // the menu back returns to
        int titleIndex = -1;                                     // banner of a top-level menu; -1 for a sub-menu
        float sideArrowY = 0;                                    // y of the side arrows while a top-level menu is open
        const char* barPicture = nullptr;                        // its button on the game scene's menu bar; null: none
        int barSlot = -1;                                        // 0.. along the bottom from the left, or GEAR_SLOT
        void (GameMan::*init)() = nullptr;                       // opened by the menu bar; null for a sub-menu
        void (GameMan::*term)() = nullptr;                       // closes it
        void (GameMan::*afterBack)() = nullptr;                  // runs after term when back closed it; may be null
        Scroll scroll = Scroll::NONE;                            // direction of its layer
        bool pageDots = false;                                   // a tap on a page dot turns to that page
        engine::Node* (GameMan::*layer)() const = nullptr;       // the scrolled layer now; null: none
        int (GameMan::*pick)(engine::Touch*) const = nullptr;    // item under a touch-down, -1 none; null: no items
        void (GameMan::*tap)(int item) = nullptr;                // a tap on the picked item
        void (GameMan::*frame)() = nullptr;                      // its own part of the frame step; may be null
    };
    /// The `barSlot` of the gear button at the top left of the stall.
    static constexpr int GEAR_SLOT = -2;
    /// The paper of the menu background inside its frame, manager space: the view menus page in.
    static constexpr engine::Rect MENU_PAPER{-306, -554, 612, 1108};
    /// The row of `menu` (MENU_NONE has one too: no layer, no items).
    static const MenuRow& MenuRowOf(MENU menu);
    /// The menu bar: opens a top-level menu from the plain stall with the tap sound; any other
    /// value only plays the sound; nothing at all unless the mode is MODE_PLAY.
    void SetMenu(MENU next);
    /// Pushes the open menu and opens `next`; the mode follows.
    void PushMenu(MENU next);
    /// Reopens the menu below; the mode follows.
    void PopMenu();
    /// The back key: true when a story layer, menu or event used it.
    bool OnBackKey();
    /// Button targets; they act on the touch ending on the button.
    void ButtonBackHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonLeftHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonRightHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonUpHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonDownHandler(engine::Ref* sender, engine::Button::TouchEventType type);

    // --- Help (screens/GameManHelp.cpp) ------------------------------------
    /// Opens the five help pages (and an empty sixth one that closes them).
    void HelpInit();
    /// Closes the help; on a fresh save this clears `init` and fills the pot.
    void HelpTerm();

    // --- Stocking (screens/GameManSiire.cpp, the list in GameManSiireManual.cpp) ---
    /// The stocking menu: the current stock as the selection, its cost, the two choice buttons.
    void SiireMenuInit();
    /// Leaves the stocking menu (and its manual list); an unpaid selection is dropped.
    void SiireMenuTerm();
    /// The automatic and manual choice buttons (tags 7 and 8).
    void SiireSelectedInit();
    void SiireSelectedTerm();
    /// The paged list of all foods; a tap toggles a food in the three slots.
    void SiireManualInit();
    void SiireManualTerm();
    /// Pay: with enough money and a food chosen, the selection becomes the pot, full.
    void ButtonSiireHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    /// Fills the selection from the favourites of the guests with stories left, within the money.
    void ButtonAutoSiireHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    void ButtonManualSiireHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    /// `siireCost` from the selection, shown on `siireCostNumber`.
    void UpdateSiireFood();
    /// The three small pictures of the selection (and the slot marks in the manual list).
    void UpdateSiireSelected();
    /// The mark of `slot` on food `food`'s tile in the manual list; -1 hides it.
    void UpdateOdenSelected(int food, int slot);

    // --- Catalogue (screens/GameManOden.cpp) ----------------------------------
    /// One page per unlocked food.
    void OdenMenuInit();
    void OdenMenuTerm();

    // --- Guest book (screens/GameManGuestBook.cpp) -----------------------------
    /// Every guest of the cast, four to a page; the personal page is built hidden.
    void GuestMenuInit();
    void GuestMenuTerm();
    /// Guest `guestId`'s page: profile, name, favourites, introduction and three complaint tabs.
    void GuestPersonalMenuInit(int guestId);
    /// Shows tab `tab` (0 introduction, 1..3 complaint types) at the top of its list.
    void GuestPersonalSetTab(int tab);
    /// Shows the tag-5 children of `node` that meet `view` (manager space) and hides the rest;
    /// returns how far the list reaches below the view.
    float UpdateTabDisp(engine::Node* node, const engine::Rect& view);
    void GuestPersonalMenuTerm();
    /// The text window of complaint `complaintId` (both arguments name it).
    void GuestTextInit(int complaintId, int windowComplaintId);
    void GuestTextTerm();
    void TabHandler(engine::Ref* sender, engine::Button::TouchEventType type);
    /// Plays the ending of the guest on the personal page.
    void ButtonEndingHandler(engine::Ref* sender, engine::Button::TouchEventType type);

    // --- Owner notes (screens/GameManOyaji.cpp) --------------------------------
    /// The replays of the story, then one row per owner note, locked until its complaint is heard.
    void OyajiMenuInit();
    void OyajiMenuTerm();
    /// The owner note window of complaint `complaintId` (of guest `characterId`).
    void OyajiTextInit(int characterId, int complaintId);
    void OyajiTextTerm();

    // --- Settings (screens/GameManSetting.cpp) ---------------------------------
    /// Music, sound and notification switches and the help button.
    void SettingMenuInit();
    void SettingMenuTerm();
    /// The target of the four buttons; the sender's tag (9..12) tells which.
    void SettingHandler(engine::Ref* sender, engine::Button::TouchEventType type);

    // --- Windows (screens/GameManWindows.cpp) ------------------------------
    /// The popup for `request` with its sound, effect and close button, new and owned by the
    /// caller, not yet attached; nullptr for WINDOW_OYAJI_EVENT (the owner's advice starts
    /// instead), an unknown kind or an id the content lacks (logged).
    FontWindow* CreateWindow(const WindowRequest& request);
    /// The guest window ("win06.png") with guest `guestId`'s picture at regular `level` and an
    /// optional title; nullptr for a guest the content lacks (logged). Caller owns it.
    FontWindow* CreateGuestPropertyBaseWindow(int guestId, int level, const char* title);
    /// The guest window titled with the guest's name.
    FontWindow* CreateGuestPropertyWindow(int guestId, int level);
    /// The guest window of complaint `complaintId`'s guest with its type, title and detail;
    /// nullptr for a complaint the content lacks (logged).
    FontWindow* CreateTextPropertyWindow(int complaintId);
    /// The food window of food `foodId`: name, picture and detail; nullptr for a food the
    /// content lacks (logged).
    FontWindow* CreateOdenPropertyWindow(int foodId);

    // --- Touch, scrolling and paging (GameManTouch.cpp) --------------------
    /// Touch handlers of the manager's listener; the game scene forwards background moves too.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    /// The system took the touch away (a call, a gesture): the drag ends without a flick.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    /// Drags `layer` by the touch's move (horizontal pages or a vertical list).
    void TouchScrollLayer(engine::Touch* touch, engine::Node* layer, bool horizontal);
    /// Per-frame momentum, page snapping and arrow visibility of `layer`.
    void AutoScrollLayer(engine::Node* layer, bool horizontal);
    /// Page back / forward, only while that arrow is shown.
    void AutoScrollLeft();
    void AutoScrollRight();
    /// Marks `page` as current on the page dots.
    void UpdatePager(int page);
    /// A tap on a page dot other than the current page snaps to that page; true when it did.
    bool TouchPager(engine::Touch* touch);

    // --- State (read and written by the stall's parts) ---------------------
    GameShowAdDelegate* adDelegate = nullptr;
    std::vector<std::unique_ptr<FontWindow>> windows;   // every live message window
    bool push = true;                                   // local-notification setting
    engine::Layer* gameLayer = nullptr;                 // not retained; owns this manager
    std::mt19937 random;                                // the only source of Range

    // displays (nodes in the tree)
    engine::Sprite* potGauge = nullptr;
    Number* moneyNumber = nullptr;
    CountingValue moneyShown;                           // what moneyNumber shows, counting to a new sum
    Number* siireMoneyNumber = nullptr;                 // on the stocking title banner
    std::array<engine::Sprite*, POT_SPRITE_COUNT> potSprites{};

    // menus
    MENU menu = MENU_NONE;
    std::stack<MENU> menuStack;
    EndingLayer* endingLayer = nullptr;                 // ending being played
    Opening* opening = nullptr;                         // opening or main-ending story being played
    int titleIndex = -1;                                // title banner shown, -1 none
    std::array<engine::Sprite*, TITLE_BANNER_COUNT> titleBanners{};
    engine::Button* backButton = nullptr;
    engine::Button* leftButton = nullptr;
    engine::Button* rightButton = nullptr;
    engine::Button* upButton = nullptr;
    engine::Button* downButton = nullptr;
    std::vector<engine::Sprite*> pagerDots;             // page indicator of the open paged menu
    engine::Layer* helpLayer = nullptr;                 // the help pages while open
    std::vector<GuchiDTO> oyajiDatas;                   // owner-note records

    // stocking; the layers live while the stocking menu is open
    std::array<int, SIIRE_SLOTS> siireSelected;         // food per slot, Food::EMPTY_SLOT for none
    int siireCost = 0;                                  // cost price of the selection
    engine::Layer* siireLayer = nullptr;                // root, z 900
    engine::Layer* siireListLayer = nullptr;            // the manual list's pages
    engine::Layer* siireSelectedLayer = nullptr;        // the selection's small pictures
    Number* siireCostNumber = nullptr;
    std::vector<engine::Sprite*> siireFoodSprites;      // manual-list tile per food id, null while closed
    std::array<engine::Sprite*, SIIRE_SLOTS> siireMarks{};

    // catalogue
    engine::Layer* odenLayer = nullptr;                 // root, z 900
    engine::Layer* odenPageLayer = nullptr;             // one page per unlocked food

    // guest book and personal page
    engine::Layer* guestBookLayer = nullptr;            // root, z 900
    engine::Layer* guestBookPageLayer = nullptr;        // the 2 x 2 pages
    std::map<int, engine::Sprite*> guestBookItems;      // guest id -> index picture, null while closed
    engine::Layer* personalLayer = nullptr;             // z 1100, hidden while no page is open
    std::array<engine::Button*, PERSONAL_TABS> tabButtons{};
    std::array<engine::Node*, PERSONAL_TABS> personalTabNodes{};
    std::array<std::vector<engine::Sprite*>, PERSONAL_TABS - 1> personalTabItems;   // tabs 1..3; null: blank row
    int personalGuestId = -1;
    int personalTab = 0;

    // owner notes
    engine::Layer* oyajiLayer = nullptr;                // root, z 900
    engine::Layer* oyajiListLayer = nullptr;            // the scrolled rows
    std::vector<engine::Sprite*> oyajiItems;            // row pictures in row order; null: locked

    // settings
    engine::Layer* settingLayer = nullptr;              // root, z 900
    std::array<engine::Button*, 4> settingButtons{};    // tags 9..12
    std::array<engine::Sprite*, 3> settingLamps{};      // lamps of tags 9..11

    // mode and events
    int mode = MODE_PLAY;
    int modeKind = 0;                                   // an EVENT while mode is MODE_EVENT
    FontWindow* eventWindow = nullptr;                  // in `windows`
    FontWindow* ownerWindow = nullptr;                  // in `windows`
    FontWindow* propertyWindow = nullptr;               // popup from the queue, in `windows`
    int eventSeat = 0;
    std::vector<FloatingCoin> coins;
    std::deque<WindowRequest> windowQueue;              // first in, first out
    bool touching = false;                              // a menu touch is down

    // timers, seconds; the ones summing frame times are doubles, as 1/60 s is not exact
    double saveTimer = 0;                               // since the last per-second save
    float nativeAdInterval = 30.0f;
    double nativeAdTimer = 0;
    double eventHoldTimer = 0;                          // an owner event stays until it reaches 0

    engine::RefPtr<engine::EventListenerCustom> releaseListener;   // reward granted
    bool fever = false;                                 // guest rush in progress
    int frameCount = 0;                                 // frames since construction

    // touch, scroll and paging
    int pageCount = 0;                                  // pages of the horizontal layer
    float scrollLimit = 0;                              // largest y of the vertical layer
    int touchedItem = -1;                               // item under the touch-down
    engine::Vec2 touchPos;                              // last touch point, manager space
    engine::Vec2 scrollVelocity;                        // pixels per frame
    bool scrolling = false;                             // past the drag threshold, or gliding
    bool pageTurned = false;                            // this drag already crossed a page
    bool autoPaging = false;                            // snapping toward targetPage
    int targetPage = 0;
    int currentPage = 0;

    bool oyajiNew = false;                              // an owner note is unread

    std::unique_ptr<GuestMan> guestMan;
    std::unique_ptr<BalloonMan> balloonMan;

private:
    GameMan();

    // Setup parts.
    void CreatePotSprites();
    void CreateMeterAndMoney();
    void CreateButtons();
    void CreateTitleBanners();
    void RegisterListeners();

    // Frame phases, in the order Update runs them.
    /// The stall time of this frame: wall-clock seconds since the last frame (the engine's
    /// `frameSeconds` on the first frame of a save), never negative, at most LONGEST_ABSENCE
    /// during a guest rush.
    double CatchUpWallClock(float frameSeconds);
    void UpdatePotGauge();
    void SlideTitleBanners();
    void PuffSteam();
    void ServeQueueOrMenu();
    void LandCoins();
    /// Steps the money display's count by the frame's `frameSeconds`.
    void CountMoney(float frameSeconds);
    void UpdateWindows(double stallSeconds);
    /// Shows, for a few seconds, that saves are failing or work again (each once a session,
    /// as SaveNews gives it); not while a story layer covers the stall.
    void TellSaveNews();
    void DrainPot(double stallSeconds);
    /// Attaches `window` (taken over) to the manager at local z `z` and keeps it in `windows`.
    FontWindow* AddWindow(FontWindow* window, float z);
    /// Clears propertyWindow, eventWindow and ownerWindow where they point to `window`.
    void ForgetWindow(const FontWindow* window);

    /// The touch that closes a check-out: the guest pays and leaves.
    void CloseCheckOut();
    /// The touch that closes the owner's advice: the guest's balloons are collected, it pays and leaves.
    void CloseOyajiEvent();
    /// Fades out and forgets the event's two windows.
    void CloseEventWindows();
    /// What follows an ending in the current mode: the main ending after a guest's ending, the
    /// title after the main ending, nothing after a replay.
    void FollowEnding();
    // Menu helpers (screens/GameManMenu.cpp).
    /// What every Init does first: clears `scrolling`, pushes `next`, shows its banner and
    /// lifts the side arrows as its row says.
    void EnterMenu(MENU next);
    /// What every Term does last: pops `closing`, hides its arrows and, for a top-level menu,
    /// takes the banner away, puts the side arrows back at y 0 and frees the textures no node holds.
    void LeaveMenu(MENU closing);
    /// Closes the open menu as the back button does.
    void TermOpenMenu();
    /// A top-level menu's fresh root layer: on the manager at z 900, the menu background at z 0.
    engine::Layer* AddMenuLayer();
    /// Empties and removes a menu's root layer and forgets it.
    static void DropMenuLayer(engine::Layer*& layer);
    /// A node of `parent`'s space, added to it at `z`, whose subtree is drawn and touched only
    /// inside `view` (a rectangle of `parent`'s space): the holder of a menu's scrolled layer.
    static engine::Node* AddScrollView(engine::Node* parent, const engine::Rect& view, int z);
    /// The scrolled layer of the open menu and its direction; nullptr when it has none.
    engine::Node* OpenMenuLayer(bool& horizontal) const;
    /// Index of the first of `items` that exists, is shown and holds the touch where no clip cuts
    /// it away (a row scrolled out of its list's view); -1 none.
    static int ItemUnder(const std::vector<engine::Sprite*>& items, engine::Touch* touch);
    /// The digit cut-outs of the money display, from its sheet or from `source`'s textures.
    static void InitMoneyDigits(Number* number, const Number* source);
    /// The picture name of `complaint`'s balloon type, "textindex0N.png" (screens/GameManWindows.cpp);
    /// a type without one gets type 0's (logged).
    static std::string TextIndexPicture(const GuchiDTO& complaint);
    /// A sprite of TextIndexPicture.
    static engine::Sprite* CreateTextIndexSprite(const GuchiDTO& complaint);

    // Each menu's part of the menu table.
    engine::Node* HelpLayer() const { return helpLayer; }
    void HelpFrame();
    engine::Node* SiireListLayer() const { return siireListLayer; }
    int PickSiireFood(engine::Touch* touch) const;
    void TapSiireFood(int food);
    engine::Node* OdenPageLayer() const { return odenPageLayer; }
    engine::Node* GuestBookPageLayer() const { return guestBookPageLayer; }
    /// Builds the personal page, hidden: frame, close button and tabs (the guest book's Init calls it).
    void CreatePersonalLayer();
    int PickGuest(engine::Touch* touch) const;
    void TapGuest(int guestId);
    /// The open tab's list; null for the introduction.
    engine::Node* PersonalTabLayer() const;
    int PickComplaintRow(engine::Touch* touch) const;
    void TapComplaintRow(int row);
    void PersonalFrame();
    engine::Node* OyajiListLayer() const { return oyajiListLayer; }
    int PickOyajiRow(engine::Touch* touch) const;
    void TapOyajiRow(int row);
};

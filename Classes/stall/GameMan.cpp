// The game manager's core: the singleton, building the stall, the frame step
// and the pot. Menus are in GameManMenu.cpp, the popup windows in
// screens/GameManWindows.cpp, touches and paging in GameManTouch.cpp, the
// story events and endings in GameManStory.cpp, money and rewards in
// GameManMoney.cpp.
#include "stall/GameMan.h"

#include "data/GameSystemData.h"
#include "data/GuchiDAO.h"
#include "data/PlayerRecord.h"
#include "monetization/CorvaCore.h"
#include "platform/AssetNames.h"
#include "platform/AudioManager.h"
#include "screens/Food.h"
#include "screens/FontWindow.h"
#include "screens/Number.h"
#include "stall/Balloon.h"
#include "stall/BalloonMan.h"
#include "stall/GameShowAdDelegate.h"
#include "stall/Guest.h"
#include "stall/GuestMan.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <exception>

GameMan* GameMan::mySingleton = nullptr;
const float GameMan::LONGEST_ABSENCE = FULL_POT + Guest::TIME_UP + Balloon::SPOIL_TIME;

namespace {
// Read only while a manager is being constructed, so setting it leaves an existing one unchanged.
std::optional<uint32_t> everyGameSeed;   // SeedEveryGame
}  // namespace

namespace {

constexpr std::array<const char*, 7> PRELOADED_SOUNDS = {
    "SE_Talk.ogg",    "SE_Register.ogg", "SE_Register2.ogg",      "SE_Balloon.ogg",
    "SE_Balloon2.ogg", "SE_Tap_Error.ogg", "SE_Tap_FeedPage.ogg",
};

// The pot's eight compartments: back row (0-3, scaled 0.84), then front row (4-7).
struct Compartment {
    float x, y;
    bool mirrored;
};
// Indexed like potSprites. UpdatePotSprite compares the same index with the pot level, so
// reordering the entries changes which compartments empty first.
constexpr std::array<Compartment, GameMan::POT_SPRITE_COUNT> COMPARTMENTS = {{
    {-112, -187, true}, {-28, -187, true}, {50, -187, false}, {134, -187, false},
    {-138, -224, true}, {-38, -224, true}, {57, -224, false}, {157, -224, false},
}};
constexpr float BACK_ROW_SCALE = 0.84f;
constexpr int POT_Z = 301;

constexpr float SAVE_INTERVAL = 1.0f;        // s of frame time between saves
constexpr int STEAM_PERIOD = 180;            // frames between puffs
constexpr float BANNER_SLIDE_FRAMES = 15;    // a banner slides its width in this many frames
// A popup over the stall ("win06.png", 880 high) stands 16 above the middle: its bottom edge
// (y -424) clears the words of the menu bar's buttons (up to y -427) and its top the money display.
const engine::Vec2 STALL_POPUP_AT(0, 16);

// "number01.png": digits 1..9 then 0, 21 x 32 each.
engine::Rect moneyDigitRect(int digit) {
    // Digit 1 is cut at x = 0 and digit 9 at 21 * 8 = 168, which puts 0 last, at 189.
    return digit == 0 ? engine::Rect(189, 0, 21, 32) : engine::Rect(21.0f * float(digit - 1), 0, 21, 32);
}

PlayerRecordData& record() {
    return PlayerRecord::getInstance()->data;
}

// One frame of a banner's slide: in to its rest at the left edge (shown), or out to its place
// beyond it.
void slideBanner(engine::Node* node, bool in) {
    const float width = node->getContentSize().width;
    const float step = width / BANNER_SLIDE_FRAMES;
    const float x = node->getPositionX();
    if (in) {
        node->setVisible(true);
        if (x < -320) node->setPositionX(std::min(x + step, -320.0f));
        return;
    }
    const float parked = -320 - width;
    if (node->isVisible() && x > parked) node->setPositionX(std::max(x - step, parked));
}

}  // namespace

// A given `source` must already have its digits set, since its textures are reused.
void GameMan::InitMoneyDigits(Number* number, const Number* source) {
    for (int d = 0; d < Number::DIGIT_COUNT; ++d) {
        if (source) {
            number->Init(d, source->GetTexture(d), moneyDigitRect(d));
        } else {
            number->Init(d, "number01.png", moneyDigitRect(d));
        }
    }
}

// --- Singleton ---------------------------------------------------------------

GameMan* GameMan::GetInstance() {
    if (!mySingleton) {
        // The pointer is stored before init(), so code reached from init() can call GetInstance;
        // code reached from the constructor can't.
        mySingleton = new GameMan();
        mySingleton->init();
        // From here the object lives only until the pool drains, unless Setup has added it to a
        // layer by then.
        mySingleton->autorelease();
    }
    return mySingleton;
}

StallServices* StallServices::GetInstance() {
    return GameMan::GetInstance();
}

bool StallServices::IsAlive() {
    return GameMan::mySingleton != nullptr;
}

// Deletes nothing. A GetInstance call after this builds a new manager even while the old one is
// still in its scene.
void GameMan::Destroy() {
    mySingleton = nullptr;
}

GameMan::GameMan()
    : random(everyGameSeed ? *everyGameSeed : std::random_device("default")()),
      guestMan(std::make_unique<GuestMan>()),
      balloonMan(std::make_unique<BalloonMan>()) {
    engine::log("new GameMan");
    // The lottery gets its own seed so that the two generators don't produce the same sequence:
    // seed 7 gives 7 here and 8 there.
    if (everyGameSeed) guestMan->SeedLottery(*everyGameSeed + 1);
    // The array has no initialiser in the class, so its values are indeterminate until this fill.
    siireSelected.fill(Food::EMPTY_SLOT);
    // Clamped at 0 because a negative count would turn into a huge size_t.
    siireFoodSprites.assign(size_t(std::max(GameSystemData::getFoodMax(), 0)), nullptr);
    for (int id : GameSystemData::getGuestAllIds()) guestBookItems[id] = nullptr;
}

GameMan::~GameMan() {
    engine::log("delete GameMan");
    // The guests and balloons are members and still exist here; they are destroyed after this body
    // ends.
    Save();
    // The listener's callback holds `this`, so it must be gone before the object is. peekInstance
    // can return null, in which case there is no dispatcher left to ask.
    if (releaseListener) {
        if (engine::Director* director = engine::Director::peekInstance()) {
            director->getEventDispatcher()->removeEventListener(releaseListener.get());
        }
    }
    // Nodes that outlive a pool drain without Setup, or a scene torn down without
    // Destroy, must not leave the pointer dangling.
    if (mySingleton == this) mySingleton = nullptr;
}

// --- Setup -------------------------------------------------------------------

void GameMan::Setup(engine::Layer* layer, GameShowAdDelegate* delegate) {
    adDelegate = delegate;
    for (const char* sound : PRELOADED_SOUNDS) AudioManager::getInstance()->preload(sound);
    // Labels open their fonts themselves; there is no glyph atlas to prepare.
    gameLayer = layer;

    PlayerRecordData& r = record();
    if (!std::isfinite(r.foodBalance)) {
        engine::logWarning("GameMan: the saved pot balance is not a number; the pot starts empty");
        r.foodBalance = 0;
    }
    CreatePotSprites();
    gameLayer->addChild(this, 900);
    CreateMeterAndMoney();
    CreateButtons();
    CreateTitleBanners();
    balloonMan->Init();
    guestMan->Init();
    RegisterListeners();
    if (r.init) HelpInit();
    oyajiDatas = GuchiDAO::getOyajiDatas();
    UpdateNewOyaji();
    if (r.end && !r.endApplied) {
        // The last ending complaint was heard but the app closed before the main ending was
        // watched. Nothing queued survives a restart, and no guest with an ending comes back
        // before it: without it the stall would stay empty for good.
        engine::log("GameMan: the main ending was not watched yet; it plays now");
        eventSeat = -1;   // every seated guest pays and leaves
        ShowMainEnding();
    }
    corva::CorvaCore::getInstance()->startNativeAd();
    push = engine::Settings::getInstance()->getBoolForKey("push", true);
}

void GameMan::CreatePotSprites() {
    const std::string picture = Food::GetPotFileName(0, 0);
    for (size_t i = 0; i < potSprites.size(); ++i) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        const Compartment& c = COMPARTMENTS[i];
        sprite->setPosition(c.x, c.y);
        if (i < 4) sprite->setScale(BACK_ROW_SCALE);
        sprite->setFlippedX(c.mirrored);
        // Rising z values draw the front row over the back row, and each compartment over the one
        // before it.
        gameLayer->addChild(sprite, POT_Z + int(i));
        potSprites[i] = sprite;
    }
    UpdatePotSprite();
}

void GameMan::CreateMeterAndMoney() {
    engine::Sprite* meter = engine::Sprite::create("meter.png");
    meter->setPosition(-160, 508);
    gameLayer->addChild(meter, 800);

    potGauge = engine::Sprite::create("gauge.png");
    potGauge->setAnchorPoint(engine::Vec2(0, 0.5f));
    potGauge->setPosition(-252, 490);
    gameLayer->addChild(potGauge, 801);

    engine::Node* panel = engine::Node::create();
    panel->setPosition(-28, 530);
    gameLayer->addChild(panel, 801);
    moneyNumber = Number::create();
    InitMoneyDigits(moneyNumber, nullptr);
    panel->addChild(moneyNumber);
    moneyShown = CountingValue(record().money);
    moneyNumber->SetNumber(record().money);
}

void GameMan::CreateButtons() {
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    backButton = engine::Button::create("btn00_01.png", "btn00_02.png");
    backButton->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Size size = backButton->getContentSize();
    // Parked just off the left edge, from where SlideTitleBanners brings it in. Vertically its
    // lower edge sits 100 above the bottom of the screen: with a visible height of 1136 and a
    // button 80 high, y is -568 + 100 + 40 = -428.
    backButton->setPosition(-320 - size.width, -visibleHeight / 2 + 100 + size.height / 2);
    backButton->setVisible(false);
    backButton->addTouchEventListener([this](engine::Ref* s, engine::Button::TouchEventType t) { ButtonBackHandler(s, t); });
    addChild(backButton, 1000);

    // `button` refers to the manager's own field, so the loop below stores each new arrow straight
    // into it.
    struct Arrow {
        engine::Button*& button;
        float rotation, x, y;
        void (GameMan::*handler)(engine::Ref*, engine::Button::TouchEventType);
    };
    Arrow arrows[] = {
        {leftButton, 180, -288, 0, &GameMan::ButtonLeftHandler},
        {rightButton, 0, 288, 0, &GameMan::ButtonRightHandler},
        {upButton, -90, 288, 320, &GameMan::ButtonUpHandler},
        {downButton, 90, 288, -320, &GameMan::ButtonDownHandler},
    };
    for (Arrow& a : arrows) {
        a.button = engine::Button::create("arrow01.png");
        a.button->setRotation(a.rotation);
        a.button->setPosition(a.x, a.y);
        a.button->setVisible(false);
        // Copied out because the lambda outlives the local `arrows` array.
        auto handler = a.handler;
        a.button->addTouchEventListener(
            [this, handler](engine::Ref* s, engine::Button::TouchEventType t) { (this->*handler)(s, t); });
        addChild(a.button, 1501);
    }
}

void GameMan::CreateTitleBanners() {
    for (size_t i = 0; i < titleBanners.size(); ++i) {
        engine::Sprite* banner = engine::Sprite::create(asset_names::titleBanner(int(i)));
        banner->setAnchorPoint(engine::Vec2(0, 0.5f));
        banner->setPosition(-320 - banner->getContentSize().width, 336);
        banner->setVisible(false);
        addChild(banner, 1000);
        titleBanners[i] = banner;
    }
    siireMoneyNumber = Number::create();
    // Needs moneyNumber, so CreateMeterAndMoney has to run first.
    InitMoneyDigits(siireMoneyNumber, moneyNumber);
    siireMoneyNumber->setPosition(512, 32);
    // As a child of the banner, the number slides and hides with it.
    titleBanners[0]->addChild(siireMoneyNumber);
}

void GameMan::RegisterListeners() {
    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touch, this);
    // Kept in a field because the destructor needs it to remove the listener.
    releaseListener = dispatcher->addCustomEventListener(corva::CorvaCore::RELEASE_RESOURCE_EVENT,
                                                         [this](engine::EventCustom*) { callbackAdMovieIncentive(); });
}

// --- Frame step --------------------------------------------------------------

void GameMan::Update(float frameSeconds) {
    if (!gameLayer) return;   // nothing to run before Setup
    // Timers count the engine's frame time; the stall runs on wall-clock time (stallSeconds).
    saveTimer += frameSeconds;
    if (saveTimer >= SAVE_INTERVAL) {
        saveTimer = 0;
        PlayerRecord::getInstance()->QueueSave();
    }
    nativeAdTimer += frameSeconds;
    if (nativeAdTimer >= nativeAdInterval) {
        nativeAdTimer = 0;
        corva::CorvaCore::getInstance()->rotateNativeAd();
    }
    if (eventHoldTimer > 0) eventHoldTimer -= frameSeconds;
    ++frameCount;

    // One failing part (a bad content row, say) costs this frame's stall time, not the app.
    double stallSeconds = 0;
    try {
        stallSeconds = CatchUpWallClock(frameSeconds);
        UpdatePotGauge();
        SlideTitleBanners();
        PuffSteam();
        ServeQueueOrMenu();
        LandCoins();
        CountMoney(frameSeconds);
        if (mode != MODE_GUEST_ENDING && mode != MODE_MAIN_ENDING) guestMan->Update(stallSeconds, fever);
        balloonMan->Update(stallSeconds);
        UpdateWindows(stallSeconds);
        TellSaveNews();
        DrainPot(stallSeconds);
    } catch (const std::exception& e) {
        engine::logWarning("a standard exception was caught, with message '%s'", e.what());
    }

    if (mode == MODE_PLAY) PlayerRecord::getInstance()->AutoSave(stallSeconds);
}

double GameMan::CatchUpWallClock(float frameSeconds) {
    PlayerRecordData& r = record();
    const double now = engine::wallClockNow();
    const double stallSeconds = r.lastTime != 0 ? now - r.lastTime : double(frameSeconds);
    r.lastTime = now;
    // A clock set back runs nothing backwards; a broken saved time runs nothing at all.
    if (!std::isfinite(stallSeconds) || stallSeconds < 0) return 0;
    // A rush keeps its guests voicing, so the guests' slices never stop early: a longer absence
    // (a clock jumped years ahead) would end the same, only after millions of them.
    if (fever && stallSeconds > LONGEST_ABSENCE) {
        engine::log("GameMan: %.0f s away during a guest rush; caught up as %.0f s, after which nothing changes",
                    stallSeconds, double(LONGEST_ABSENCE));
        return LONGEST_ABSENCE;
    }
    return stallSeconds;
}

void GameMan::UpdatePotGauge() {
    engine::Texture* picture = potGauge->getTexture();
    if (!picture) return;
    const double balance = record().foodBalance;
    const float fraction = balance > 0 ? float(std::min(balance / FULL_POT, 1.0)) : 0.0f;
    const engine::Size size = picture->getContentSize();
    potGauge->setTextureRect(engine::Rect(0, 0, size.width * fraction, size.height));
}

void GameMan::SlideTitleBanners() {
    // The open menu's banner and the back button slide in; every other banner slides out from
    // wherever it is (one still leaving when the next menu opens included).
    const bool menuShown = titleIndex >= 0 && titleIndex < TITLE_BANNER_COUNT;
    for (int i = 0; i < TITLE_BANNER_COUNT; ++i) slideBanner(titleBanners[size_t(i)], menuShown && i == titleIndex);
    slideBanner(backButton, menuShown);
    // The back button takes touches only while it closes a menu in sight: not while it slides
    // out over the menu bar, nor under the help pages.
    backButton->setTouchEnabled(menuShown && menu != MENU_HELP);
}

void GameMan::PuffSteam() {
    if (frameCount % STEAM_PERIOD != 0) return;
    // Two to four puffs, as the upper bound is excluded.
    const int puffs = Range(2, 5);
    for (int n = 0; n < puffs; ++n) {
        engine::Sprite* pot = potSprites[size_t(Range(0, POT_SPRITE_COUNT))];
        engine::Sprite* steam = engine::Sprite::create("steam.png");
        const float x = Range(0.0f, 32.0f);
        const float y = Range(16.0f, 32.0f);
        steam->setPosition(x, y);
        steam->setOpacity(0);
        pot->addChild(steam, 1);
        // Rise, growth and fade all last 15 s (3.75 + 11.25 for the fade), so the puff is fully
        // transparent when RemoveSelf takes it away.
        steam->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(15, engine::Vec2(0, 160)), engine::ScaleTo::create(15, 2.0f),
                                  engine::Sequence::create(engine::FadeTo::create(3.75f, 50), engine::FadeOut::create(11.25f))),
            engine::RemoveSelf::create()));
    }
}

void GameMan::ServeQueueOrMenu() {
    if (endingLayer || opening) return;
    if (mode == MODE_PLAY) {
        if (touching || balloonMan->IsBusy() || windowQueue.empty()) return;
        const WindowRequest request = windowQueue.front();
        windowQueue.pop_front();   // dropped whether or not it makes a window
        if (FontWindow* window = CreateWindow(request)) {
            window->setPosition(STALL_POPUP_AT);
            propertyWindow = AddWindow(window, 900);
            mode = MODE_EVENT;
            modeKind = EVENT_POPUP;
        }
    } else if (mode == MODE_MENU) {
        bool horizontal = false;
        if (engine::Node* layer = OpenMenuLayer(horizontal)) AutoScrollLayer(layer, horizontal);
        const MenuRow& row = MenuRowOf(menu);
        if (row.frame) (this->*row.frame)();
    }
}

void GameMan::LandCoins() {
    // Coins added while these land (by a node's exit hook, say) are looked at from the next frame.
    size_t stepped = coins.size();
    for (size_t i = 0; i < stepped;) {
        if (coins[i].sprite->getNumberOfRunningActions() > 0) {
            ++i;
            continue;
        }
        const FloatingCoin coin = coins[i];
        const bool onlyCoin = coins.size() == 1;
        coins.erase(coins.begin() + long(i));
        --stepped;
        PlaySE("SE_CoinCount.ogg");
        moneyShown.CountTo(onlyCoin ? record().money : coin.money);
        coin.sprite->removeFromParent();
    }
}

void GameMan::CountMoney(float frameSeconds) {
    if (moneyShown.IsCounting()) moneyNumber->SetNumber(moneyShown.Step(frameSeconds));
}

void GameMan::UpdateWindows(double stallSeconds) {
    // Windows added while these run are stepped from the next frame. Their fades and showing
    // times are seconds long: a float of the frame's time is all they need.
    const size_t stepped = windows.size();
    for (size_t i = 0; i < stepped; ++i) windows[i]->Update(float(stallSeconds));
    for (auto window = windows.begin(); window != windows.end();) {
        if (!(*window)->IsTerm()) {
            ++window;
            continue;
        }
        ForgetWindow(window->get());
        window = windows.erase(window);
    }
}

void GameMan::ForgetWindow(const FontWindow* window) {
    for (FontWindow** pointer : {&propertyWindow, &eventWindow, &ownerWindow}) {
        if (*pointer == window) *pointer = nullptr;
    }
}

void GameMan::DrainPot(double stallSeconds) {
    PlayerRecordData& r = record();
    const int before = PotLevel(r.foodBalance);
    const bool wasBelowZero = r.foodBalance < 0;
    r.foodBalance -= stallSeconds;
    if (PotLevel(r.foodBalance) != before || (!wasBelowZero && r.foodBalance < 0)) UpdatePotSprite();
    if (r.foodBalance < 0) r.foodBalance = 0;
}

// --- Pot ---------------------------------------------------------------------

int GameMan::PotLevel(double balance) {
    if (!(balance > 0)) return 0;
    if (balance >= FULL_POT) return POT_LEVELS;
    return int(std::ceil(balance * POT_LEVELS / FULL_POT));
}

namespace {

/// The pot picture variant (0 or 1) compartment `i` shows at `level`; -1 while it is hidden.
int compartmentVariant(int i, int level) {
    if (i > level) return -1;
    return i + 8 >= level ? 1 : 0;
}

}  // namespace

void GameMan::UpdatePotSprite() {
    const double balance = record().foodBalance;
    std::vector<int> foods;
    if (balance > 0) {
        foods = PotFoods();
        if (foods.empty()) engine::logWarning("GameMan: the pot has time left but no food; it shows empty");
    }
    const int level = PotLevel(balance);
    for (int i = 0; i < POT_SPRITE_COUNT; ++i) {
        engine::Sprite* sprite = potSprites[size_t(i)];
        const int variant = compartmentVariant(i, level);
        sprite->setVisible(!foods.empty() && variant >= 0);
        if (sprite->isVisible()) Food::SetSpriteTexture(sprite, foods[size_t(i) % foods.size()], variant);
    }
}

std::vector<std::string> GameMan::PotPictures() {
    const float balance = record().foodBalance;
    const std::vector<int> foods = balance > 0 ? PotFoods() : std::vector<int>();
    std::vector<std::string> pictures;
    for (int i = 0; i < POT_SPRITE_COUNT && !foods.empty(); ++i) {
        const int variant = compartmentVariant(i, PotLevel(balance));
        if (variant < 0) continue;
        const std::string picture = Food::GetPotFileName(foods[size_t(i) % foods.size()], variant);
        if (std::find(pictures.begin(), pictures.end(), picture) == pictures.end()) pictures.push_back(picture);
    }
    return pictures;
}

// --- Chance and services -------------------------------------------------------

int GameMan::Range(int a, int b) {
    if (b <= a) {
        engine::logWarning("GameMan::Range: empty range [%d, %d)", a, b);
        return a;
    }
    return std::uniform_int_distribution<int>(a, b - 1)(random);
}

float GameMan::Range(float a, float b) {
    // The negated test also returns `a` when either bound is NaN.
    if (!(b > a)) return a;
    return std::uniform_real_distribution<float>(a, b)(random);
}

// Leaves the guest lottery's separate generator untouched.
void GameMan::SeedRandom(uint32_t seed) {
    random.seed(seed);
}

void GameMan::SeedEveryGame(std::optional<uint32_t> seed) {
    everyGameSeed = seed;
}

void GameMan::Save() {
    PlayerRecord::getInstance()->Save();
}

void GameMan::PlaySE(const std::string& fileName) {
    AudioManager::getInstance()->playSe(fileName);
}

void GameMan::PlayBGM(const std::string& fileName) {
    AudioManager::getInstance()->playBgm(fileName, true);
}

bool GameMan::CanExit() const {
    return IsPlain() && windowQueue.empty();
}

bool GameMan::IsPlain() const {
    return !endingLayer && !opening && mode == MODE_PLAY;
}

void GameMan::ShowAd() {
    if (adDelegate) adDelegate->ShowAd();
}

void GameMan::HideAd() {
    if (adDelegate) adDelegate->HideAd();
}

/*
 * Builds the play screen once its entry transition is over, then steps GameMan each frame and
 * routes touches, menu buttons and the back key to it. FirstFramePictures works ahead of that and
 * names the pictures to decode. BuildScreen places the layer, adds the background and menu bar,
 * sets up GameMan, and only then starts updates and key handling. GameMan is destroyed with this
 * layer, so callbacks that may run later ask IsAlive first.
 */
#include "stall/GameScene.h"

#include "monetization/CorvaCore.h"
#include "monetization/Zelmanager.h"
#include "data/PlayerRecord.h"
#include "platform/AssetNames.h"
#include "platform/Util.h"
#include "screens/Food.h"
#include "screens/QuitDialog.h"
#include "stall/GameMan.h"
#include "stall/Guest.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float DESIGN_WIDTH = 640;
constexpr int MENU_BAR_Z = 500;
constexpr int SETTING_BUTTON_Z = 800;
constexpr int EXIT_LAYER_Z = 2000;

/// Opens `menu` when the touch ended on its button.
void openMenu(engine::Button::TouchEventType type, GameMan::MENU menu) {
    if (type == engine::Button::TouchEventType::ENDED && GameMan::IsAlive()) GameMan::GetInstance()->SetMenu(menu);
}

/// The menu whose button is in bar slot `slot`; MENU_NONE when none is.
GameMan::MENU menuAt(int slot) {
    for (int m = 0; m < GameMan::MENU_COUNT; ++m) {
        const GameMan::MenuRow& row = GameMan::MenuRowOf(GameMan::MENU(m));
        if (row.barPicture && row.barSlot == slot) return row.menu;
    }
    return GameMan::MENU_NONE;
}
}  // namespace

engine::Scene* GameScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

GameScene* GameScene::create() {
    return engine::createAutoreleased<GameScene>();
}

std::vector<std::string> GameScene::FirstFramePictures(bool freshSave) {
    std::vector<std::string> pictures = {
        "bg02_01.png", "bg02_02.png", "bg02_03.png", "btn01.png",    "btn02.png",   "btn03.png",
        "btn04.png",   "caution.png", "btn05.png",   "meter.png",    "gauge.png",   "number01.png",
        "btn00_01.png", "btn00_02.png", "arrow01.png", "message.png", "btn15_01.png", "btn15_02.png",
        Food::GetPotFileName(0, 0),
    };
    for (const std::string& pot : GameMan::PotPictures()) {
        if (std::find(pictures.begin(), pictures.end(), pot) == pictures.end()) pictures.push_back(pot);
    }
    for (int banner = 0; banner < asset_names::TITLE_BANNERS; ++banner) pictures.push_back(asset_names::titleBanner(banner));
    const PlayerRecordData& r = PlayerRecord::getInstance()->data;
    for (size_t seat = 0; seat < r.characterId.size(); ++seat) {
        // An empty seat has a negative character id, and a guest already gone shows no picture.
        // The status and guchiPopCount entries share the seat index, so they must be at least as
        // long as characterId.
        if (r.characterId[seat] < 0 || r.status[seat] == Guest::STATUS_GONE) continue;
        // The mood comes from the saved count just as in Guest's constructor, so this is the name
        // InitSprite will ask for. A count of 23 gives level 2.
        const std::string guest = Guest::GetGuestFileName(r.characterId[seat], Guest::GetFeelLevel(r.guchiPopCount[seat]));
        if (std::find(pictures.begin(), pictures.end(), guest) == pictures.end()) pictures.push_back(guest);
    }
    for (int page = 0; freshSave && page < asset_names::HELP_PAGES; ++page) pictures.push_back(asset_names::helpPage(page));
    return pictures;
}

GameScene::~GameScene() {
    // Setup gave the manager this layer, so the manager must not outlive it.
    GameMan::Destroy();
}

void GameScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (built) return;
    built = true;
    BuildScreen();
}

void GameScene::BuildScreen() {
    // The callback can be asked before the quit dialog exists, which is why IsPlain tests
    // exitLayer for null.
    Zelmanager::getInstance()->EnterGameScene(this, [this] { return IsPlain(); });
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
    // A screen 720 wide gives a scale of 1.125, so design x = 320 lands 360 from the centre, on
    // the right edge. Height takes the same factor, which keeps the pictures' proportions.
    setScale(visible.width / DESIGN_WIDTH);
    AddBackground();
    AddMenuBar();
    GameMan::GetInstance()->Setup(this, this);
    corva::CorvaCore::getInstance()->initMovie();
    scheduleUpdate();
    ListenToKeys();
    // OnKeyReleased uses exitLayer without a null test, so the dialog has to be created in the
    // same run that registers the key listener.
    exitLayer = QuitDialog::create([this] { ButtonYesHandler(); }, [this] { ButtonNoHandler(); });
    addChild(exitLayer, EXIT_LAYER_Z);
}

void GameScene::AddBackground() {
    // The street, the counter, and the pot's front over its foods.
    engine::Sprite* street = engine::Sprite::create("bg02_01.png");
    // The gaps in the z values matter: Guest puts its pictures at 200, so guests stand in front of
    // the street at 100 and behind the counter at 300.
    addChild(street, 100);
    addChild(engine::Sprite::create("bg02_02.png"), 300);
    engine::Sprite* front = engine::Sprite::create("bg02_03.png");
    front->setAnchorPoint(engine::Vec2(1, 0));
    front->setPosition(320, -480);
    addChild(front, 330);

    // Touches nothing above claimed land on the street; their moves collect balloons.
    auto* background = engine::EventListenerTouchOneByOne::create();
    background->setSwallowTouches(true);
    // Claiming the touch here is what makes its later moves arrive in onTouchMoved.
    background->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    background->onTouchMoved = [](engine::Touch* touch, engine::Event* event) {
        if (GameMan::IsAlive()) GameMan::GetInstance()->onTouchMoved(touch, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(background, street);
}

void GameScene::AddMenuBar() {
    // The menus' buttons from the menu table: those of the bottom slots in a row with 16-pixel gaps,
    // centred, 100 pixels above the bottom edge; the gear at the top left.
    const float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    float slots = 0;
    for (int m = 0; m < GameMan::MENU_COUNT; ++m) {
        const GameMan::MenuRow& row = GameMan::MenuRowOf(GameMan::MENU(m));
        // The total must be known before the first button can be centred, hence a separate pass.
        // It counts table rows, so a button that cannot be made leaves a gap and the others keep
        // their places.
        if (row.barPicture && row.barSlot != GameMan::GEAR_SLOT) ++slots;
    }
    for (int m = 0; m < GameMan::MENU_COUNT; ++m) {
        const GameMan::MenuRow& row = GameMan::MenuRowOf(GameMan::MENU(m));
        if (!row.barPicture) continue;
        engine::Button* button = corva::Util::createButton(row.barPicture);
        if (!button) continue;   // logged by the factory; the menu stays out of reach
        const GameMan::MENU menu = row.menu;
        button->addTouchEventListener([menu](engine::Ref*, engine::Button::TouchEventType t) { openMenu(t, menu); });
        if (row.barSlot == GameMan::GEAR_SLOT) {
            button->setPosition(-262, 404);
            addChild(button, SETTING_BUTTON_Z);
            continue;
        }
        const engine::Size size = button->getContentSize();
        const float gap = size.width + 16;
        // With four buttons 130 wide, the step from one to the next is 146 and the row is 4 * 146
        // - 16 = 568 wide. Its left edge is at -284, so the centres run from 65 - 284 = -219 to
        // -219 + 3 * 146 = 219.
        button->setPosition(std::trunc(size.width / 2 - (slots * gap / 2 - 8)) + float(row.barSlot) * gap,
                            -visibleHeight / 2 + 100 + size.height / 2);
        addChild(button, MENU_BAR_Z);
        if (menu == GameMan::MENU_OYAJI) {
            // As a child of the button, the badge is placed from the button's bottom left corner.
            // If the button could not be made, cautionBadge stays null and update skips it.
            cautionBadge = engine::Sprite::create("caution.png");
            // On the button's top right corner, moved in by half its width: the last button's
            // right edge is near the screen's, and the badge stays wholly on the screen.
            cautionBadge->setPosition(size.width - cautionBadge->getContentSize().width / 2, size.height);
            cautionBadge->setVisible(false);
            button->addChild(cautionBadge, 1);
        }
    }
}

void GameScene::ListenToKeys() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void GameScene::OnKeyReleased(engine::EventKeyboard::KeyCode key) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    // The order decides what one press closes: the confirmation lies on top and goes first, then
    // GameMan may use the key, and only a key it leaves unused leads to quitting.
    if (exitLayer->isVisible()) {
        exitLayer->Hide();
        return;
    }
    if (GameMan::IsAlive() && GameMan::GetInstance()->OnBackKey()) return;
    Zelmanager* zel = Zelmanager::getInstance();
    if (zel->ownQuitDialog) {
        exitLayer->Show();
    } else {
        zel->ZelManagerCallJni("Quit");
    }
}

bool GameScene::IsPlain() const {
    return GameMan::IsAlive() && GameMan::GetInstance()->IsPlain() && !(exitLayer && exitLayer->isVisible());
}

void GameScene::ButtonYesHandler() {
    corva::CorvaCore::getInstance()->stopNativeAd();
    engine::Director::getInstance()->end();
}

void GameScene::ButtonNoHandler() {
    exitLayer->Hide();
}

void GameScene::update(float dt) {
    if (!GameMan::IsAlive()) return;
    GameMan* stall = GameMan::GetInstance();
    stall->Update(dt);
    // Read after the step, so a note that arrives during it shows its badge in the same frame.
    if (cautionBadge && cautionBadge->isVisible() != stall->IsOyajiNew()) cautionBadge->setVisible(stall->IsOyajiNew());
}

// The handlers look their menu up by slot when touched, so they follow the table if a menu changes
// its slot.
void GameScene::Button01Handler(engine::Ref*, engine::Button::TouchEventType type) {
    openMenu(type, menuAt(0));
}

void GameScene::Button02Handler(engine::Ref*, engine::Button::TouchEventType type) {
    openMenu(type, menuAt(1));
}

void GameScene::Button03Handler(engine::Ref*, engine::Button::TouchEventType type) {
    openMenu(type, menuAt(2));
}

void GameScene::Button04Handler(engine::Ref*, engine::Button::TouchEventType type) {
    openMenu(type, menuAt(3));
}

void GameScene::ButtonSettingHandler(engine::Ref*, engine::Button::TouchEventType type) {
    openMenu(type, menuAt(GameMan::GEAR_SLOT));
}

void GameScene::ShowInterstitialAd() {
    corva::CorvaCore::getInstance()->showInterstitial();
}

void GameScene::ShowAd() {
    corva::CorvaCore::getInstance()->startNativeAd();
}

void GameScene::HideAd() {
    corva::CorvaCore::getInstance()->stopNativeAd();
}

void GameScene::adBaseIntestitialClosed() {
    engine::log("GameScene::adBaseIntestitialClosed");
}

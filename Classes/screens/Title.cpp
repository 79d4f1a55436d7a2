/*
 * Builds the title screen in stages and decides where its input goes. Creation prepares the tap
 * sound and the side background and notifies the host; the nodes, the key listener and the quit
 * confirmation follow once the entering transition has ended, and the touch listener only when the
 * title picture has finished fading in. From then on a touch ends either at the host or in a fade
 * to a new game scene, while the back key works the quit confirmation or passes the quit to the
 * host.
 */
#include "screens/Title.h"

#include "monetization/Zelmanager.h"
#include "platform/AudioManager.h"
#include "platform/Util.h"
#include "screens/QuitDialog.h"
#include "stall/GameScene.h"

#include "engine/Actions.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Transition.h"

namespace {

const char* const TAP_SOUND = "SE_Tap_Fix.ogg";
const char* const GAME_MUSIC = "BGM_Game.ogg";
constexpr float TAP_TAP_Y = -360;
constexpr float PROMPT_Y = -300;
// The prompt blinks: fades in, stays, fades out.
constexpr float PROMPT_FADE_SECONDS = 1;
constexpr float PROMPT_SHOWN_SECONDS = 4;
constexpr int BACKGROUND_Z = 100;
constexpr int PICTURE_Z = 300;
constexpr int PROMPT_Z = 500;
constexpr int OVERLAY_Z = 2000;   // the host's button and the quit confirmation

}  // namespace

engine::Scene* Title::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

Title* Title::create() {
    return engine::createAutoreleased<Title>();
}

bool Title::init() {
    if (!CorvaBaseScene::init()) return false;
    corva::Util::showSideBackground();
    engine::AudioEngine::preload(TAP_SOUND);
    Zelmanager::getInstance()->ZelManagerCallJni("ShowSplash");
    return true;
}

void Title::onEnterTransitionDidFinish() {
    CorvaBaseScene::onEnterTransitionDidFinish();
    // A repeated call must not add the nodes and listeners a second time.
    if (built) return;
    built = true;
    BuildScreen();
}

// The key listener and the dialog it works on are made in the same call, so OnKeyReleased finds
// quitDialog set.
void Title::BuildScreen() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    // Positions below count from the middle: with a visible area of 640 x 960 the layer sits at
    // (320, 480), and the background, left at (0, 0), is centred.
    setPosition(visible.width / 2, visible.height / 2);
    addChild(engine::Sprite::create("bg01_01.png"), BACKGROUND_Z);
    if (Zelmanager::getInstance()->tapTapEnabled) AddTapTapButton();
    AddTitlePicture();

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event*) { OnKeyReleased(key); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    quitDialog = QuitDialog::create([this] { ButtonYesHandler(); }, [this] { ButtonNoHandler(); });
    addChild(quitDialog, OVERLAY_Z);
    director->setClearColor(engine::Color4B(0, 0, 0, 255));
}

void Title::AddTapTapButton() {
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    tapTapSprite = engine::Sprite::create("Zelres/Zeltaptap.png");
    // Puts the picture's left edge on the screen's left edge: with a visible width of 640 and a
    // picture 100 wide, x is -320 + 50 = -270, so it spans -320 to -220.
    tapTapSprite->setPosition(-visibleWidth / 2 + tapTapSprite->getContentSize().width / 2, TAP_TAP_Y);
    addChild(tapTapSprite, OVERLAY_Z);
}

void Title::AddTitlePicture() {
    engine::Sprite* picture = engine::Sprite::create("bg01_02.png");
    picture->setOpacity(0);
    addChild(picture, PICTURE_Z);
    // OnPictureShown runs 0.5 + 1 = 1.5 s after this. It is what registers the touch listener, so
    // the sequence must reach its end before the game can be started.
    picture->runAction(engine::Sequence::create(engine::DelayTime::create(PICTURE_DELAY),
                                                engine::FadeIn::create(PICTURE_FADE_SECONDS),
                                                engine::CallFunc::create([this] { OnPictureShown(); })));
}

void Title::OnPictureShown() {
    AudioManager::getInstance()->playBgm(GAME_MUSIC, true);

    engine::Sprite* prompt = engine::Sprite::create("start.png");
    prompt->setPositionY(PROMPT_Y);
    prompt->setOpacity(0);
    addChild(prompt, PROMPT_Z);
    // One blink takes 1 + 4 + 1 = 6 s and starts from the opacity 0 set above.
    prompt->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(PROMPT_FADE_SECONDS), engine::DelayTime::create(PROMPT_SHOWN_SECONDS),
        engine::FadeOut::create(PROMPT_FADE_SECONDS))));

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Claiming the touch here is what gets its end reported to onTouchEnded.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touches->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { OnTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void Title::OnTouchEnded(engine::Touch* touch) {
    // The flag is read again because the sprite only shows that it was on when the screen was
    // built. If it has been switched off since, the touch starts the game.
    if (tapTapSprite && Zelmanager::getInstance()->tapTapEnabled) {
        const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
        const engine::Vec2 centre = tapTapSprite->getPosition();
        const engine::Size size = tapTapSprite->getContentSize();
        // The touch area uses whole points, so a picture 151.6 wide counts as 151, centred on the
        // sprite.
        const float w = float(int(size.width));
        const float h = float(int(size.height));
        const engine::Rect button(centre.x - w / 2, centre.y - h / 2, w, h);
        if (button.containsPoint(at)) {
            Zelmanager::getInstance()->ZelManagerCallJni("TapTap");
            return;
        }
    }
    startGameHandler();
}

void Title::startGameHandler() {
    AudioManager::getInstance()->playSe(TAP_SOUND);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(GAME_FADE_SECONDS, GameScene::createScene()));
}

void Title::OnKeyReleased(engine::EventKeyboard::KeyCode key) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
    Zelmanager* zel = Zelmanager::getInstance();
    if (!zel->ownQuitDialog) {
        zel->ZelManagerCallJni("Quit");
        return;
    }
    if (quitDialog->isVisible()) {
        quitDialog->Hide();
        return;
    }
    // The dialog appears with its contents cleared, then the delegate's handler is called directly
    // to fade them in.
    quitDialog->Show();
    quitDialog->ClearContents();
    adBaseIntestitialClosed();
}

void Title::adBaseIntestitialClosed() {
    quitDialog->FadeInContents();
}

void Title::ButtonYesHandler() {
    engine::Director::getInstance()->end();
}

void Title::ButtonNoHandler() {
    quitDialog->Hide();
}

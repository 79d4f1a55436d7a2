#include "screens/Opening.h"

#include "data/EndingDAO.h"
#include "data/GameSystemData.h"
#include "platform/AudioManager.h"
#include "platform/Util.h"
#include "screens/Title.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

namespace {

const char* const OVERLAY_PICTURE = "bg06_01.png";
const char* const OPENING_MUSIC = "BGM_OP.ogg";
const char* const GAME_MUSIC = "BGM_Game.ogg";
constexpr float TEXT_TOP = 360;         // top of the story label in the text layer
constexpr float BUTTON_GAP = 62;        // from the label's bottom to the close button's centre
constexpr float BOTTOM_MARGIN = 36;     // below the close button's centre
constexpr float OVERLAY_IN_SECONDS = 1;
constexpr float OVERLAY_OUT_SECONDS = 0.25f;
constexpr float TITLE_FADE_SECONDS = 1;
// The waves at the end of the roll: 10 s a round, 5 x 5 cells, 20 waves, 14 points, vertical only.
constexpr float WAVE_SECONDS = 10;
constexpr unsigned WAVE_COUNT = 20;
constexpr float WAVE_AMPLITUDE = 14;
const engine::Size WAVE_GRID(5, 5);

}  // namespace

Opening* Opening::create() {
    return engine::createAutoreleased<Opening>();
}

engine::Scene* Opening::createScene() {
    engine::Scene* scene = engine::Scene::create();
    Opening* opening = create();
    opening->show(PAGE_OPENING);
    scene->addChild(opening);
    return scene;
}

bool Opening::init() {
    if (!StoryLayer::init()) return false;
    corva::Util::showSideBackground();
    return true;
}

void Opening::show(int set) {
    pageSet = set;
    BuildStage();
    HushStall();

    // The waves move the grid's rows sideways by up to their amplitude: the grid, and the dawn
    // stretched over it, reach that far past either side of the screen, so no edge comes into sight.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Size dawn(visible.width + 2 * WAVE_AMPLITUDE, visible.height);
    GetGrid()->setContentSize(dawn);
    overlay = engine::Sprite::create(OVERLAY_PICTURE);
    overlay->setPosition(dawn.width / 2, dawn.height / 2);
    const engine::Size picture = overlay->getContentSize();
    if (picture.width > 0 && picture.height > 0) overlay->setScale(dawn.width / picture.width, dawn.height / picture.height);
    overlay->setOpacity(0);
    GetGrid()->addChild(overlay);

    std::string text;
    std::string music = OPENING_MUSIC;
    if (pageSet == PAGE_CLOSING) {
        const int id = GameSystemData::getEndingMainEndId(1);
        const EndingDTO story = EndingDAO::getEnding(id);
        if (story.id == 0) engine::logWarning("Opening: the master data has no closing story (ending with main_end 1)");
        text = story.text1;
        music = MusicFile(story.bgmId);
    } else {
        text = GameSystemData::getSystemMessage("OPENING_TEXT");
        if (text.empty()) engine::logWarning("Opening: the master data has no OPENING_TEXT");
    }
    PlayMusic(music);

    engine::Label* label = AddStoryLabel(text, engine::Vec2(0.5f, 1), engine::Vec2(0, TEXT_TOP));
    const float buttonY = TEXT_TOP - label->getContentSize().height - BUTTON_GAP;
    AddCloseButton(buttonY);
    StartRoll(buttonY - BOTTOM_MARGIN);

    overlayThreshold = float(GetScrollEnd()) * (pageSet == PAGE_CLOSING ? 0.35f : 0.55f);
    endThreshold = float(GetScrollEnd()) - 1;
    schedule([this](float) { Step(); }, STEP_SECONDS, "Opening::Step");
}

void Opening::OnClosed() {
    if (delegate) {
        delegate->callbackOpeningClosed();   // the delegate removes this layer
        return;
    }
    AudioManager::getInstance()->preload(GAME_MUSIC);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(TITLE_FADE_SECONDS, Title::createScene()));
}

void Opening::Step() {
    const float y = GetTextLayer()->getPositionY();
    if (y > overlayThreshold) {
        if (!overlayShown) {
            FadeOverlay(true);
            // The waves wait for a later step, even if the text is already past the end threshold.
            return;
        }
        if (y > endThreshold) {
            if (!waving) StartWaves();
        } else if (waving) {
            StopWaves();
        }
        return;
    }
    if (overlayShown) FadeOverlay(false);
    if (waving) StopWaves();
}

void Opening::FadeOverlay(bool in) {
    overlayShown = in;
    overlay->stopAllActions();   // a fade the other way gives up at once
    // The cast gives both branches a common type; FadeIn and FadeOut pointers do not convert to
    // each other.
    overlay->runAction(in ? static_cast<engine::Action*>(engine::FadeIn::create(OVERLAY_IN_SECONDS))
                          : engine::FadeOut::create(OVERLAY_OUT_SECONDS));
}

void Opening::StartWaves() {
    waving = true;
    GetGrid()->runAction(engine::RepeatForever::create(
        engine::Waves::create(WAVE_SECONDS, WAVE_GRID, WAVE_COUNT, WAVE_AMPLITUDE, false, true)));
}

void Opening::StopWaves() {
    // Stops the actions of the grid node itself; the overlay's fade runs on the overlay sprite and
    // is stopped separately in FadeOverlay.
    GetGrid()->stopAllActions();
    waving = false;
}

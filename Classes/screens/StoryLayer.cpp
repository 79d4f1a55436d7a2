#include "screens/StoryLayer.h"

#include "monetization/CorvaCore.h"
#include "platform/AudioManager.h"
#include "platform/ResourceDef.h"
#include "platform/Util.h"
#include "stall/StallServices.h"

#include "engine/ActionManager.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/GridNode.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

const char* const BACKGROUND_PICTURE = "bg04_01.png";
const char* const CLOSE_PICTURE = "btn07_01.png";
const char* const CLOSE_SOUND = "SE_Tap_Fix.ogg";
constexpr float FONT_SIZE = 28;
constexpr float FADE_IN_SECONDS = 1;
constexpr uint8_t BACKGROUND_GREY = 127;
// Where the roll ends: the last item this far below the screen's centre, less the banner.
constexpr float ROLL_END_DEPTH = 480;
// The close button's touch area when its picture is missing (the picture's own size).
const engine::Size CLOSE_AREA(200, 72);

}  // namespace

std::string StoryLayer::MusicFile(int bgmId) {
    switch (bgmId) {
    case 1:
        return "BGM_OP.ogg";
    case 2:
        return "bgm_Ending_Bad.ogg";
    default:
        engine::logWarning("StoryLayer: no music for bgm_id %d; the music playing goes on", bgmId);
        return "";
    }
}

bool StoryLayer::IsRolling() const {
    return roll && roll->getTarget();
}

void StoryLayer::ButtonClosedHandler() {
    WakeStall();
    AudioManager* audio = AudioManager::getInstance();
    audio->stop();
    audio->playSe(CLOSE_SOUND);
    OnClosed();
}

void StoryLayer::BuildStage() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    // Centred on its content, so that what it holds covers the screen it captures for effects.
    grid = engine::GridNode::create();
    grid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    grid->setPosition(centre);
    addChild(grid, 1, GRID_TAG);

    engine::Sprite* background = engine::Sprite::create(BACKGROUND_PICTURE);
    background->setPosition(centre);
    background->setColor(engine::Color3B(BACKGROUND_GREY, BACKGROUND_GREY, BACKGROUND_GREY));
    background->setOpacity(0);
    background->runAction(engine::FadeIn::create(FADE_IN_SECONDS));
    addChild(background, -1, BACKGROUND_TAG);

    engine::Node* holder = engine::Node::create();
    holder->setPosition(centre);
    addChild(holder, 2);
    textLayer = engine::Layer::create();
    holder->addChild(textLayer);

    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        TouchBegan(convertToNodeSpace(touch->getLocation()));
        return true;
    };
    touches->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        TouchMoved(convertToNodeSpace(touch->getLocation()));
    };
    touches->onTouchEnded = [this](engine::Touch*, engine::Event*) { TouchEnded(); };
    // A touch the system takes away must not leave the roll held.
    touches->onTouchCancelled = [this](engine::Touch*, engine::Event*) { TouchEnded(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
}

void StoryLayer::HushStall() {
    if (!StallServices::IsAlive()) return;
    StallServices::GetInstance()->HideAd();
    AudioManager* audio = AudioManager::getInstance();
    effectsWereMuted = audio->getMuteSe();
    audio->setMuteSe(true);
    hushed = true;
}

void StoryLayer::WakeStall() {
    if (!hushed) return;
    hushed = false;
    if (StallServices::IsAlive()) StallServices::GetInstance()->ShowAd();
    // The player's own switch comes back, not a plain "on".
    AudioManager::getInstance()->setMuteSe(effectsWereMuted);
}

void StoryLayer::PlayMusic(const std::string& music) {
    if (!music.empty()) AudioManager::getInstance()->playBgm(music, true);
}

engine::Label* StoryLayer::AddStoryLabel(const std::string& text, const engine::Vec2& anchor,
                                         const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, ResourceDef::getFontFamilyName(), FONT_SIZE);
    label->enableOutline(engine::Color4B::BLACK, 1);
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setOpacity(0);
    label->runAction(engine::FadeIn::create(FADE_IN_SECONDS));
    textLayer->addChild(label);
    return label;
}

void StoryLayer::AddCloseButton(float y) {
    engine::Button* button = corva::Util::createButton(CLOSE_PICTURE);
    if (!button) {
        // Without a way to close, the story would hold the player for good.
        engine::logWarning("StoryLayer: the close button picture %s is missing; a bare touch area stands in",
                           CLOSE_PICTURE);
        button = engine::Button::create("");
        button->setContentSize(CLOSE_AREA);
    }
    button->setPosition(0, y);
    button->addClickEventListener([this](engine::Ref*) { ButtonClosedHandler(); });
    textLayer->addChild(button);
}

void StoryLayer::StartRoll(float bottom) {
    const float banner = corva::CorvaCore::getInstance()->getAdBannerViewHeight();
    // A text shorter than the screen has nothing to roll (and a negative end would roll it down).
    scrollEnd = std::max(0, int(-bottom - (ROLL_END_DEPTH - banner)));
    Roll();
}

void StoryLayer::Roll() {
    const float y = textLayer->getPositionY();
    roll = textLayer->runAction(engine::MoveTo::create((float(scrollEnd) - y) / SPEED, engine::Vec2(0, float(scrollEnd))));
}

void StoryLayer::TouchBegan(const engine::Vec2& point) {
    dragging = false;
    lastTouch = point;
    if (IsRolling()) engine::Director::getInstance()->getActionManager()->pauseTarget(textLayer);
}

void StoryLayer::TouchMoved(const engine::Vec2& point) {
    engine::Vec2 delta = point - lastTouch;
    const float y = textLayer->getPositionY();
    // Nothing to pull below the top or above the end.
    if ((y <= 0 && delta.y < 0) || (y >= float(scrollEnd) && delta.y > 0)) delta.y = 0;
    if (dragging) {
        textLayer->setPositionY(std::clamp(y + delta.y, 0.0f, float(scrollEnd)));
    } else {
        dragging = delta.lengthSquared() > DRAG_START * DRAG_START;
    }
    if (dragging) lastTouch = point;
}

void StoryLayer::TouchEnded() {
    if (!IsRolling()) return;
    // The held roll gives way to one from here, so the text goes on at the same speed.
    textLayer->stopAction(roll.get());
    Roll();
}

// The settings: music, sound effects and notifications, and the help. Each
// switch takes effect at once and goes to the settings store at once (which
// writes its file when the app goes to the background).
#include "stall/GameMan.h"

#include "platform/AudioManager.h"
#include "platform/Util.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"

namespace {

constexpr int MUSIC_TAG = 9, SOUND_TAG = 10, PUSH_TAG = 11, HELP_TAG = 12;
// A switch ("btn11_0N.png", 160 wide) with its lamp (48 wide) 8 to its left.
constexpr float SWITCH_X = 168, HELP_X = 148, LAMP_X = 56;
constexpr float TITLE_Y = -22;
constexpr int CONTENT_Z = 2;

/// The button of tag t sits at y = 1298 - 120 t, its lamp beside it.
float rowY(int tag) {
    return 1298 - 120 * float(tag);
}

const char* buttonPicture(bool on) {
    return on ? "btn11_02.png" : "btn11_01.png";
}

const char* lampPicture(bool on) {
    return on ? "setting01_02.png" : "setting01_01.png";
}

bool isOn(const GameMan& stall, int tag) {
    AudioManager* audio = AudioManager::getInstance();
    switch (tag) {
    case MUSIC_TAG: return !audio->getMuteBgm();
    case SOUND_TAG: return !audio->getMuteSe();
    default: return stall.isPush();
    }
}

void flip(GameMan& stall, int tag) {
    AudioManager* audio = AudioManager::getInstance();
    switch (tag) {
    case MUSIC_TAG: audio->setMuteBgm(!audio->getMuteBgm()); break;
    case SOUND_TAG: audio->setMuteSe(!audio->getMuteSe()); break;
    default: stall.setPush(!stall.isPush()); break;
    }
}

}  // namespace

void GameMan::SettingMenuInit() {
    EnterMenu(MENU_SETTING);
    settingLayer = AddMenuLayer();
    engine::Sprite* title = engine::Sprite::create("setting.png");
    title->setPositionY(TITLE_Y);
    settingLayer->addChild(title, 1);
    for (int tag = MUSIC_TAG; tag <= HELP_TAG; ++tag) {
        const bool help = tag == HELP_TAG;
        engine::Button* button = corva::Util::createButton(help ? "btn12.png" : buttonPicture(isOn(*this, tag)));
        if (!button) {
            engine::logWarning("GameMan: the picture of setting button %d is missing; the button is left out", tag);
            continue;
        }
        button->setPosition(help ? HELP_X : SWITCH_X, rowY(tag));
        button->addTouchEventListener([this](engine::Ref* s, engine::Button::TouchEventType t) { SettingHandler(s, t); });
        // Under the help pages the buttons stay in place: a swipe over one must still reach the pages.
        button->setSwallowTouches(false);
        settingLayer->addChild(button, CONTENT_Z, tag);
        settingButtons[size_t(tag - MUSIC_TAG)] = button;
    }
    for (int tag = MUSIC_TAG; tag <= PUSH_TAG; ++tag) {
        engine::Sprite* lamp = engine::Sprite::create(lampPicture(isOn(*this, tag)));
        lamp->setPosition(LAMP_X, rowY(tag));
        settingLayer->addChild(lamp, CONTENT_Z);
        settingLamps[size_t(tag - MUSIC_TAG)] = lamp;
    }
}

void GameMan::SettingMenuTerm() {
    settingLamps.fill(nullptr);
    settingButtons.fill(nullptr);
    DropMenuLayer(settingLayer);
    LeaveMenu(MENU_SETTING);
}

void GameMan::SettingHandler(engine::Ref* sender, engine::Button::TouchEventType type) {
    // Under the help pages the buttons still see touches; only the open settings take their taps.
    if (type != engine::Button::TouchEventType::ENDED || menu != MENU_SETTING) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    const int tag = button ? button->getTag() : -1;
    if (tag == HELP_TAG) {
        PlaySE("SE_Tap_Fix.ogg");
        HelpInit();
        return;
    }
    if (tag < MUSIC_TAG || tag > PUSH_TAG) return;
    flip(*this, tag);
    const bool on = isOn(*this, tag);
    button->loadTextureNormal(buttonPicture(on));   // 9-slice: keeps its size
    settingLamps[size_t(tag - MUSIC_TAG)]->setTexture(lampPicture(on));
    PlaySE("SE_Tap_Fix.ogg");   // after the change: silent when the effects were just switched off
    AudioManager::getInstance()->saveParams();
    engine::Settings::getInstance()->setBoolForKey("push", push);
}

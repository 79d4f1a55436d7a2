// The settings: music, sound effects and notifications, and the help.
#include "stall/GameMan.h"

void GameMan::SettingMenuInit() {
    EnterMenu(MENU_SETTING);
}

void GameMan::SettingMenuTerm() {
    LeaveMenu(MENU_SETTING);
}

void GameMan::SettingHandler(engine::Ref*, engine::Button::TouchEventType) {}

// Stocking: the stocking menu, its automatic choice and manual list, paying
// for the pot, and the pot's pictures.
#include "stall/GameMan.h"

void GameMan::SiireMenuInit() {
    EnterMenu(MENU_SIIRE);
}

void GameMan::SiireMenuTerm() {
    if (menu == MENU_SIIRE_MANUAL) PopMenu();
    LeaveMenu(MENU_SIIRE);
}

void GameMan::SiireSelectedInit() {}

void GameMan::SiireSelectedTerm() {}

void GameMan::SiireManualInit() {
    EnterMenu(MENU_SIIRE_MANUAL);
}

void GameMan::SiireManualTerm() {
    LeaveMenu(MENU_SIIRE_MANUAL);
}

void GameMan::ButtonSiireHandler(engine::Ref*, engine::Button::TouchEventType) {}

void GameMan::ButtonAutoSiireHandler(engine::Ref*, engine::Button::TouchEventType) {}

void GameMan::ButtonManualSiireHandler(engine::Ref*, engine::Button::TouchEventType) {}

void GameMan::UpdateSiireFood() {}

void GameMan::UpdateSiireSelected() {}

void GameMan::UpdateOdenSelected(int, int) {}

int GameMan::PickSiireFood(engine::Touch*) const {
    return -1;
}

void GameMan::TapSiireFood(int) {}

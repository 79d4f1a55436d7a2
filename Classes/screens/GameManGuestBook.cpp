// The guest book, a guest's personal page and its complaint text windows.
#include "stall/GameMan.h"

void GameMan::GuestMenuInit() {
    EnterMenu(MENU_GUEST);
}

void GameMan::GuestMenuTerm() {
    LeaveMenu(MENU_GUEST);
}

void GameMan::GuestPersonalMenuInit(int guestId) {
    personalGuestId = guestId;
    EnterMenu(MENU_GUEST_PERSONAL);
}

void GameMan::GuestPersonalSetTab(int tab) {
    personalTab = tab;
}

float GameMan::UpdateTabDisp(engine::Node*, const engine::Rect&) {
    return 0;
}

void GameMan::GuestPersonalMenuTerm() {
    LeaveMenu(MENU_GUEST_PERSONAL);
}

void GameMan::GuestTextInit(int, int) {
    EnterMenu(MENU_GUEST_TEXT);
}

void GameMan::GuestTextTerm() {
    LeaveMenu(MENU_GUEST_TEXT);
}

void GameMan::TabHandler(engine::Ref*, engine::Button::TouchEventType) {}

void GameMan::ButtonEndingHandler(engine::Ref*, engine::Button::TouchEventType) {}

int GameMan::PickGuest(engine::Touch*) const {
    return -1;
}

void GameMan::TapGuest(int) {}

engine::Node* GameMan::PersonalTabLayer() const {
    return nullptr;
}

int GameMan::PickComplaintRow(engine::Touch*) const {
    return -1;
}

void GameMan::TapComplaintRow(int) {}

void GameMan::PersonalFrame() {}

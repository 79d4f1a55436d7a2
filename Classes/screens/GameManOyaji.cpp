// The owner notes: the story replays and the owner's comments on heard complaints.
#include "stall/GameMan.h"

void GameMan::OyajiMenuInit() {
    EnterMenu(MENU_OYAJI);
}

void GameMan::OyajiMenuTerm() {
    LeaveMenu(MENU_OYAJI);
}

void GameMan::OyajiTextInit(int, int) {
    EnterMenu(MENU_OYAJI_TEXT);
}

void GameMan::OyajiTextTerm() {
    LeaveMenu(MENU_OYAJI_TEXT);
}

int GameMan::PickOyajiRow(engine::Touch*) const {
    return -1;
}

void GameMan::TapOyajiRow(int) {}

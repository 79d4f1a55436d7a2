// The oden catalogue: one page per unlocked food.
#include "stall/GameMan.h"

void GameMan::OdenMenuInit() {
    EnterMenu(MENU_ODEN);
}

void GameMan::OdenMenuTerm() {
    LeaveMenu(MENU_ODEN);
}

#include "stall/GuestMan.h"

void GuestMan::Init() {}

void GuestMan::Update(float, bool) {}

Guest* GuestMan::GetGuest(int) const {
    return nullptr;
}

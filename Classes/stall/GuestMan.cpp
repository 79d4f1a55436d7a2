#include "stall/GuestMan.h"

void GuestMan::Init() {}

void GuestMan::Update(float, bool) {}

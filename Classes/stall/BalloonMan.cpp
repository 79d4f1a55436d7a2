#include "stall/BalloonMan.h"

void BalloonMan::Init() {}

void BalloonMan::Update(float) {}

void BalloonMan::Touched(const engine::Vec2&) {}

bool BalloonMan::IsBusy() const {
    return false;
}

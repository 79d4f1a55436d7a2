#include "stall/BalloonMan.h"

#include "stall/Balloon.h"

BalloonMan::BalloonMan() = default;

BalloonMan::~BalloonMan() = default;

void BalloonMan::Init() {}

void BalloonMan::Update(float) {}

bool BalloonMan::CanAddText() const {
    return int(balloons.size()) < MAX_BALLOONS;
}

Balloon* BalloonMan::AddText(int, const GuchiDTO&, float) {
    return nullptr;
}

void BalloonMan::Add(Balloon* balloon) {
    balloons.emplace_back(balloon);
}

int BalloonMan::GetBalloonNum(int) const {
    return 0;
}

void BalloonMan::Touched(const engine::Vec2&) {}

bool BalloonMan::IsBusy() const {
    return false;
}

int BalloonMan::getNewBalloonId(int) const {
    return -1;
}

bool BalloonMan::IsNewEndingBalloonId() const {
    return false;
}

void BalloonMan::ClearAll(int) {}

void BalloonMan::SetVisibleAll(bool) {}

std::map<int, GuchiDTO> BalloonMan::GetBalloonDataArray(int) {
    return {};
}

GuchiDTO BalloonMan::GetBalloonData(int) {
    return {};
}

#include "monetization/Zelmanager.h"

bool Zelmanager::balloonBurst = false;
int Zelmanager::balloonBurstCount = 0;

Zelmanager* Zelmanager::getInstance() {
    static Zelmanager manager;
    return &manager;
}

void Zelmanager::reset() {
    balloonBurst = false;
    balloonBurstCount = 0;
    *getInstance() = Zelmanager();
}

void Zelmanager::initJni() {}

void Zelmanager::ZelManagerCallJni(const std::string&) {}

void Zelmanager::JavaCallBack(int) {}

void Zelmanager::EnterGameScene(engine::Node* scene) {
    parentNode = scene;
}

void Zelmanager::LoadDBAndSetCD() {}

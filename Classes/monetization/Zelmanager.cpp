#include "monetization/Zelmanager.h"

bool Zelmanager::balloonBurst = false;
int Zelmanager::balloonBurstCount = 0;

void Zelmanager::reset() {
    balloonBurst = false;
    balloonBurstCount = 0;
}

#include "screens/CountingValue.h"

#include <algorithm>

CountingValue::CountingValue(int value) : from(value), target(value), shown(value) {}

void CountingValue::CountTo(int newTarget) {
    from = shown;
    target = newTarget;
    elapsed = 0;
}

int CountingValue::Step(float dt) {
    if (!IsCounting()) return shown;
    elapsed += dt;
    const double fraction = std::min(double(elapsed) / COUNT_SECONDS, 1.0);
    // In 64 bits: the distance between two sums may pass the int range. Truncated towards the
    // start, so the count never passes its target.
    const long long distance = (long long)target - from;
    shown = int(from + (long long)(double(distance) * fraction));
    if (fraction >= 1) shown = target;
    return shown;
}

bool CountingValue::IsCounting() const {
    return shown != target;
}

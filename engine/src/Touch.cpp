/*
 * Holds a touch's id with its start, previous and current locations; moveTo saves the current one
 * as previous first, so their difference is the latest step.
 */
#include "engine/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
    Touch* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

Touch::Touch(int id_, const Vec2& start) : id(id_), location(start), previousLocation(start), startLocation(start) {}

void Touch::moveTo(const Vec2& newLocation) {
    previousLocation = location;
    location = newLocation;
}

}  // namespace engine

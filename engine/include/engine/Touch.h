// One finger (or the mouse button) from down to up, in design space (y up).
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    /// A touch that starts at `location` (autoreleased).
    static Touch* create(int id, const Vec2& location);

    /// The input's identifier while it is down (finger index; 0 for the mouse).
    int getId() const { return id; }
    Vec2 getLocation() const { return location; }
    /// Where the touch was before its last move (the start location until it moves).
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
    /// Location minus previous location.
    Vec2 getDelta() const { return location - previousLocation; }
    /// Moves the touch; the current location becomes the previous one.
    void moveTo(const Vec2& newLocation);

private:
    Touch(int id, const Vec2& location);

    int id;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine

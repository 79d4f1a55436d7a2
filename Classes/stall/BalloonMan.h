// The complaint balloons floating above the counter (at most 30): restoring
// them from the player record, their motion, collecting them by touch.
//
// For now there are no balloons: the game manager creates, restores, steps
// and touches the balloon set at its places, and balloons come later.
#pragma once

#include "engine/Math.h"

class BalloonMan {
public:
    BalloonMan() = default;
    virtual ~BalloonMan() = default;
    BalloonMan(const BalloonMan&) = delete;
    BalloonMan& operator=(const BalloonMan&) = delete;

    /// Restores the balloons saved in the player record (during GameMan::Setup).
    void Init();
    /// Moves, saves and retires balloons by `dt` seconds.
    void Update(float dt);
    /// Collects at most one floating balloon near `point` (game-manager space).
    void Touched(const engine::Vec2& point);
    /// True while a collected balloon is still flying off (holds the window queue back).
    bool IsBusy() const;
};

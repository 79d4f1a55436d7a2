// The video-ad cooldown of one game scene: counts the cooldown down every
// frame and, when it has run out, has the manager make the button, once; the
// countdown then waits until the manager restarts it. It goes with its
// scene; the manager forgets it (and the scene) then.
#pragma once

#include "engine/Node.h"

class ZelUpdateNode : public engine::Node {
public:
    /// A full cooldown counting, autoreleased; add it to the game scene.
    static ZelUpdateNode* create();
    bool init() override;

    /// Counts down `remaining` seconds (0 .. the cooldown) of a full cooldown; no button shown.
    void SetCD(float remaining);
    /// A full cooldown from now; no button shown.
    void reStartCD();
    /// The frame step (dt in seconds).
    void Zel_Update(float dt);

    float cooldownTotal = 0;      // seconds of the cooldown
    float cooldownElapsed = 0;    // seconds of it counted so far

protected:
    ~ZelUpdateNode() override;
};

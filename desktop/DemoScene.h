// The engine demo shown until the game has scenes of its own: a sample of
// each kind of node and action, and a fade to a second scene and back.
#pragma once

#include "engine/Math.h"
#include "engine/Scene.h"

namespace demo {

// Where the demo puts things that hold still, in design points; the scenario
// test looks for these colours in screenshots.
constexpr engine::Color4B FIRST_BACKGROUND{28, 32, 56, 255};
constexpr engine::Color4B SECOND_BACKGROUND{52, 104, 76, 255};
constexpr engine::Color4B POLYGON_COLOR{240, 140, 40, 255};
constexpr engine::Vec2 POLYGON_CENTER{160, 560};
constexpr float POLYGON_RADIUS = 100;
constexpr engine::Vec2 BUTTON_CENTER{320, 250};
constexpr engine::Size BUTTON_SIZE{360, 100};
constexpr engine::Vec2 VIDEO_BUTTON_CENTER{320, 400};   // SecondScene's reward-video button

/// Sprites turning, flipped, pulsing and fading; a TTF label with an outline;
/// a filled polygon; a wave grid; a 9-slice button that fades to SecondScene.
/// The back key ends the program.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();
    bool init() override;
};

/// A plain scene with its own colour; its button and the back key fade back to DemoScene,
/// a second button asks the host for a reward video ("ShowVideo").
class SecondScene : public engine::Scene {
public:
    static SecondScene* create();
    bool init() override;
};

}  // namespace demo

// One complaint balloon: its picture and text drifting in the box above the
// counter, withering after twelve hours, flying off when collected.
//
// The picture and the text are two nodes of the game layer (z 400..460,
// newer balloons above older ones); the balloon keeps both alive while it
// exists, and BalloonMan deletes it once it IsTerm.
#pragma once

#include "data/GuchiDTO.h"

#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"

class Balloon {
public:
    enum State { STATE_FLOATING = 1, STATE_COLLECTED = 3, STATE_DONE = 4 };

    static constexpr float FLOAT_INTERVAL = 0.9f;   // s between two random kicks
    static constexpr float SPOIL_TIME = 43200.0f;   // s of age at which a balloon withers
    static constexpr float DISPOSE_TIME = 1.0f;     // s of the fly-off: the hop, then the flight

    static engine::Rect _range;             // the box balloons float in, game-layer points
    static float _initVelo;                 // half the box height: rising speed and kick size, points/s
    static int _addBalloonLoopCount;        // draw-order counter, 0..59
    static engine::Vec2 _dispose;           // where collected balloons fly to

    /// Fixes the box (game-layer points) and resets the draw order.
    static void Init(const engine::Rect& box);
    /// A new floating balloon rising from the guest in `seat`, its picture and text on the game
    /// layer; the caller owns it.
    static Balloon* create(const GuchiDTO& complaint, int seat);

    virtual ~Balloon() = default;

    /// Ages, withers, moves and kicks a floating balloon by `dt` seconds; retires a collected one
    /// whose flight ended.
    void Update(double dt);
    /// Collects it: the guest in its seat is billed, and the balloon flies off.
    void Touched();
    /// Moves the balloon with its picture and text (game-layer points).
    void setPosition(const engine::Vec2& point);
    /// Shows or hides picture and text.
    void setVisible(bool visible);
    /// The part of the box the centre may take: narrowed so that the picture stays inside the
    /// screen's 640-wide band (game-layer points).
    engine::Rect GetCentreBox() const;
    /// True once the fly-off has ended.
    bool IsTerm() const { return state == STATE_DONE; }
    /// Picture and text still floating (not collected).
    bool IsFloating() const { return state == STATE_FLOATING; }

    GuchiDTO complaint;                     // the complaint shown
    engine::Vec2 position;                  // centre, game-layer points
    // Seconds since creation. Double: a float stops counting 1/60 s frames after about six days,
    // and with it the kicks.
    double age = 0;
    int state = STATE_FLOATING;
    int seat = 0;                           // seat of the guest who voiced it
    engine::RefPtr<engine::Sprite> sprite;  // "balloonNN.png" by balloon type, "balloonxx.png" withered
    engine::RefPtr<engine::Label> label;    // the complaint's text; null once withered
    engine::Vec2 velocity;                  // points per second

private:
    Balloon() = default;
    /// Clamps to the centre box and brakes, one 1/60 s step whatever the frame time.
    void Drift();
    /// The hop, bounce and fly-off of a collected balloon, for its picture or text.
    engine::Action* FlyOffAction(float flightAngle) const;
};

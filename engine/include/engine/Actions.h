// The actions a node can run: timed changes of position, scale, rotation and
// opacity, jumps, delays, and instant actions (call, remove, show, hide).
// Sequences, spawns and repeats are in ActionGroups.h, eases in ActionEase.h;
// this header includes both.
//
// "By" actions change the value the node has when the action starts by an
// amount; "To" actions end at a given value. Every one lands exactly on its end
// value on its last step. Actions write absolute values, so two running at once
// on the same property of a node fight (the one stepped last wins).
//
// Durations are in seconds; create() returns an autoreleased action, clone() a
// fresh one, reverse() (where there is one) the action played backwards.
#pragma once

#include "engine/Action.h"
#include "engine/ActionEase.h"
#include "engine/ActionGroups.h"
#include "engine/Math.h"

#include <functional>

namespace engine {

/// Base of the actions that take one property of the target from a start value
/// to an end value, both fixed when the action starts.
template <typename Value>
class Tween : public ActionInterval {
public:
    void startWithTarget(Node* t) override {
        ActionInterval::startWithTarget(t);
        setRange(read(*t));
    }
    void update(float t) override {
        if (target) write(*target, valueAt(t));
    }

protected:
    virtual Value read(const Node& node) const = 0;
    virtual void write(Node& node, const Value& value) const = 0;
    /// Sets `from` and `to` given the property's value at the start.
    virtual void setRange(const Value& current) = 0;
    /// Linear; exactly `from` at 0 and `to` at 1.
    virtual Value valueAt(float t) const { return from * (1 - t) + to * t; }

    Value from{};
    Value to{};
};

/// Waits.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

// --- Position ---------------------------------------------------------------

class MoveBy : public Tween<Vec2> {
public:
    /// Moves by `delta` design points.
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 read(const Node& node) const override;
    void write(Node& node, const Vec2& value) const override;
    void setRange(const Vec2& current) override;

    Vec2 delta;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

protected:
    void setRange(const Vec2& current) override;

    Vec2 end;
};

/// Moves by `delta` while hopping `jumps` times, each a parabola `height` points high.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    /// A negative jump count counts as 0 (a plain move).
    bool init(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 valueAt(float t) const override;

    float height = 0;
    int jumps = 1;
};

/// Jumps to `position` (see JumpBy).
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

protected:
    void setRange(const Vec2& current) override;

    Vec2 end;
};

// --- Scale ------------------------------------------------------------------

/// Multiplies the scale by the factors.
class ScaleBy : public Tween<Vec2> {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    /// nullptr when a factor is 0.
    ScaleBy* reverse() const override;

protected:
    Vec2 read(const Node& node) const override;
    void write(Node& node, const Vec2& value) const override;
    void setRange(const Vec2& current) override;

    Vec2 factor{1, 1};
};

class ScaleTo : public ScaleBy {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    ScaleTo* reverse() const override { return nullptr; }

protected:
    void setRange(const Vec2& current) override;

    Vec2 end{1, 1};
};

// --- Rotation ---------------------------------------------------------------

/// Turns by `degrees` (positive clockwise).
class RotateBy : public Tween<float> {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    float read(const Node& node) const override;
    void write(Node& node, const float& value) const override;
    void setRange(const float& current) override;

    float degrees = 0;
};

/// Turns the shorter way to `degrees` and ends with exactly that rotation.
class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    RotateTo* reverse() const override { return nullptr; }

protected:
    void setRange(const float& current) override;

    float end = 0;
};

// --- Opacity ----------------------------------------------------------------

/// Changes the node's opacity (0..255) to `opacity`.
class FadeTo : public Tween<float> {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;

protected:
    float read(const Node& node) const override;
    void write(Node& node, const float& value) const override;
    void setRange(const float& current) override;

    uint8_t end = 255;
};

/// Fades to opaque (255) from the current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
};

/// Fades to transparent (0) from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
};

// --- Instant ----------------------------------------------------------------

/// Calls a function when reached.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    void update(float) override;
    CallFunc* clone() const override;

private:
    std::function<void()> function;
};

/// Removes the target from its parent with cleanup (stopping its actions).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float) override;
    RemoveSelf* clone() const override;
};

/// Sets the target's visibility.
class SetVisible : public ActionInstant {
public:
    static SetVisible* create(bool visible);
    bool init(bool v);
    void update(float) override;
    SetVisible* clone() const override;

private:
    bool visible = true;
};

class Show : public SetVisible {
public:
    static Show* create();
};

class Hide : public SetVisible {
public:
    static Hide* create();
};

}  // namespace engine

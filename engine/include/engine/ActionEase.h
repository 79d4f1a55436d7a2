// Eases: wrap an interval action and bend its progress with a curve. Every
// curve gives exactly 0 at t = 0 and exactly 1 at t = 1; in between some
// overshoot (back, elastic).
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

namespace engine {

/// Base of the eases: runs the inner action with progress ease(t).
class ActionEase : public ActionInterval {
public:
    /// Takes the inner action's duration; fails (with a log line) for nullptr.
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    /// The curve, for t in 0..1.
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner;
};

/// Base of the eases shaped by a rate (an exponent); a rate <= 0 counts as 1 (linear).
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);

protected:
    float rate = 1;
};

/// t^rate: starts slowly.
class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;
};

/// t^(1/rate): ends slowly.
class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;
};

/// Eases in over the first half and out over the second.
class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseInOut* clone() const override;
};

/// sin(t * pi / 2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineOut* clone() const override;
};

/// Overshoots the end by about 10% and settles back (overshoot constant 1.70158).
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackOut* clone() const override;
};

/// Springs past the end and rings down: 2^(-10t) * sin((t - period/4) * 2pi / period) + 1.
class EaseElasticOut : public ActionEase {
public:
    /// `period` in units of the action's progress; <= 0 counts as 0.3.
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    bool init(ActionInterval* action, float period);
    float ease(float t) const override;
    EaseElasticOut* clone() const override;

private:
    float period = 0.3f;
};

}  // namespace engine

/*
 * Bends the progress of a wrapped interval action. The wrapper takes over the inner action's
 * duration and does the timekeeping; the inner action is not stepped here, only started, updated
 * and stopped along with it. Each progress goes through the subclass's curve on its way to the
 * inner update(), and some curves pass 1 before they settle.
 */
#include "engine/ActionEase.h"

#include "engine/Log.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultElasticPeriod = 0.3f;
}  // namespace

// --- ActionEase -------------------------------------------------------------

bool ActionEase::init(ActionInterval* action) {
    if (!action) {
        logWarning("Ease: no action to ease");
        return false;
    }
    inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    inner->startWithTarget(t);
}

void ActionEase::stop() {
    inner->stop();
    ActionInterval::stop();
}

// Curves need not end on 1 by themselves: the elastic one with period 0.3 gives about 1.0005 at t
// = 1. An inner sequence or spawn finishes its last parts only when it receives exactly 1.
void ActionEase::update(float t) {
    // The ends are pinned so that the inner action lands exactly.
    inner->update(t == 0 || t == 1 ? t : ease(t));
}

bool EaseRateAction::init(ActionInterval* action, float r) {
    // NaN fails this test too. Zero must not get through, as EaseOut divides by the rate; a rate
    // of 1 leaves the progress unchanged.
    if (!(r > 0)) {
        logWarning("Ease: rate %g must be positive; using 1", static_cast<double>(r));
        r = 1;
    }
    rate = r;
    return ActionEase::init(action);
}

// --- Rate eases -------------------------------------------------------------

EaseIn* EaseIn::create(ActionInterval* action, float r) { return createAutoreleased<EaseIn>(action, r); }

// Slow start for rates above 1: with rate 2, t = 0.5 gives 0.25.
float EaseIn::ease(float t) const { return std::pow(t, rate); }

// The inner action carries running state, so the copy gets a clone of its own.
EaseIn* EaseIn::clone() const { return create(inner->clone(), rate); }

EaseOut* EaseOut::create(ActionInterval* action, float r) { return createAutoreleased<EaseOut>(action, r); }

// The inverse of EaseIn at the same rate: with rate 2, t = 0.25 gives 0.5.
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate); }

EaseOut* EaseOut::clone() const { return create(inner->clone(), rate); }

EaseInOut* EaseInOut::create(ActionInterval* action, float r) { return createAutoreleased<EaseInOut>(action, r); }

float EaseInOut::ease(float t) const {
    // Doubled, t runs 0..1 over the first half and 1..2 over the second, which mirrors the first.
    // With rate 2, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

EaseInOut* EaseInOut::clone() const { return create(inner->clone(), rate); }

// --- Curves -----------------------------------------------------------------

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return createAutoreleased<EaseSineOut>(action); }

float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }

EaseSineOut* EaseSineOut::clone() const { return create(inner->clone()); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createAutoreleased<EaseBackOut>(action); }

float EaseBackOut::ease(float t) const {
    const float s = kBackOvershoot;
    // Shifted to -1..0, so the cubic ends at 1 when t reaches 0. Halfway, t = -0.5 gives about
    // 1.09, already past the end, and the curve then comes back.
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

EaseBackOut* EaseBackOut::clone() const { return create(inner->clone()); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float p) {
    return createAutoreleased<EaseElasticOut>(action, p);
}

bool EaseElasticOut::init(ActionInterval* action, float p) {
    if (!(p > 0)) {
        logWarning("EaseElasticOut: period %g must be positive; using %g", static_cast<double>(p),
                   static_cast<double>(kDefaultElasticPeriod));
        p = kDefaultElasticPeriod;
    }
    period = p;
    return ActionEase::init(action);
}

float EaseElasticOut::ease(float t) const {
    // The quarter period shift puts the sine at -1 for t = 0, so the curve starts at 0; the power
    // of two then shrinks the swing around 1.
    return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
}

EaseElasticOut* EaseElasticOut::clone() const { return create(inner->clone(), period); }

}  // namespace engine

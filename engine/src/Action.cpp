/*
 * Gives actions their clock. Starting binds an action to a node and rewinds it, each step turns
 * the elapsed time into a progress of 0 to 1 for update(), and isDone() tells the caller when to
 * stop it.
 */
#include "engine/Action.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are floats; their sum may fall a hair short of the duration.
constexpr double kDoneTolerance = 1e-6;   // fraction of the duration
}  // namespace

// --- Action ---------------------------------------------------------------

void Action::startWithTarget(Node* t) {
    // Start and stop both change generation, so a group that noted it can tell when one of its
    // parts stopped or restarted it.
    originalTarget = target = t;
    ++generation;
}

void Action::stop() {
    target = nullptr;
    ++generation;
}

bool Action::isDone() const { return true; }

// --- FiniteTimeAction -----------------------------------------------------

void FiniteTimeAction::setDuration(float d) {
    // Negated so that NaN is caught as well; it also fails the test below and becomes 0.
    if (!(d >= 0)) logWarning("Action: duration %g is not a time; using 0", static_cast<double>(d));
    duration = d > 0 ? d : 0;
}

// --- ActionInterval -------------------------------------------------------

bool ActionInterval::initWithDuration(float d) {
    setDuration(d);
    return true;
}

void ActionInterval::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    elapsed = 0;
}

bool ActionInterval::isDone() const { return elapsed >= duration * (1 - kDoneTolerance); }

void ActionInterval::step(float dt) {
    if (dt > 0) elapsed += dt;
    if (isDone()) {
        update(1);
        return;
    }
    // A zero duration is done at once, so it does not reach this division.
    update(static_cast<float>(std::min(elapsed / duration, 1.0)));
}

// --- ActionInstant --------------------------------------------------------

void ActionInstant::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    done = false;
}

void ActionInstant::step(float /*dt*/) {
    // Set before the update, so that a restart from inside it, which clears the flag, is not
    // undone.
    done = true;
    update(1);
}

}  // namespace engine

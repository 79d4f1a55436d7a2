// Base classes of actions: timed changes run on a node by the action manager.
//
// An interval action is stepped with the elapsed time; update(t) receives the
// fraction 0..1 and is always called with exactly 1 on the step that ends it,
// so actions land on their end values whatever the frame times. The first step
// after the start advances by its dt like any other (a 1 s action stepped twice
// by 0.5 s is done); a zero-length action completes on its first step.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// Called by the action manager when the action starts on `target`.
    virtual void startWithTarget(Node* target);
    /// Called when the action is stopped or done; clears the target.
    virtual void stop();
    virtual bool isDone() const;
    /// One frame of `dt` seconds (negative counts as 0).
    virtual void step(float dt) = 0;
    /// Progress 0..1 (eases may pass values slightly outside).
    virtual void update(float t) = 0;
    /// A fresh copy (autoreleased) that can run on another target.
    virtual Action* clone() const = 0;

    /// The node while running, else nullptr.
    Node* getTarget() const { return target; }
    Node* getOriginalTarget() const { return originalTarget; }
    void setTarget(Node* t) { target = t; }
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }

protected:
    Node* target = nullptr;           // not retained; the manager keeps the pair alive
    Node* originalTarget = nullptr;
    int tag = INVALID_TAG;
    // Bumped by every start and stop, so that a composite can tell that a
    // child's callback stopped or restarted it.
    unsigned generation = 0;
};

/// An action with a duration in seconds (0 allowed).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }
    /// Seconds; negative or NaN becomes 0.
    void setDuration(float d);
    /// The action played backwards, when it has one (else nullptr).
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration = 0;
};

/// An action that runs over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    /// True once the elapsed time reaches the duration (within a millionth of it,
    /// so that frame times summing to the duration finish it).
    bool isDone() const override;
    void step(float dt) override;
    /// Seconds since the start.
    float getElapsed() const { return static_cast<float>(elapsed); }
    ActionInterval* clone() const override = 0;

protected:
    double elapsed = 0;   // double: long actions stepped in small frames keep their accuracy
};

/// An action that happens at once (duration 0): update(1) on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done; }
    void step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    bool done = false;
};

}  // namespace engine

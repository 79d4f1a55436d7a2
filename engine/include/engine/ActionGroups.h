// Actions made of actions: one after another (Sequence, Repeat), side by side
// (Spawn), and for ever (RepeatForever).
//
// A part that takes no time runs as soon as the group reaches it, so instant
// actions at the start of a sequence run on its first step, and all parts a
// long frame passes over run in order in that frame. A part's callback may stop
// or restart the group, or remove the target: the group then does no more in
// that step.
#pragma once

#include "engine/Action.h"
#include "engine/Ref.h"

#include <vector>

namespace engine {

/// Base of the groups that run parts one after another.
class ActionChain : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    virtual size_t partCount() const = 0;
    virtual FiniteTimeAction* part(size_t index) const = 0;
    /// Seconds from the start of the chain to the end of the part.
    virtual float partEnd(size_t index) const = 0;

private:
    size_t current = 0;            // the first part not finished
    bool currentStarted = false;
};

class Sequence : public ActionChain {
public:
    /// Null entries are skipped with a log line; an empty sequence ends at once.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Sequence* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    /// The reversed parts in reverse order; nullptr when a part has no reverse.
    Sequence* reverse() const override;

protected:
    size_t partCount() const override { return parts.size(); }
    FiniteTimeAction* part(size_t index) const override { return parts[index].get(); }
    float partEnd(size_t index) const override { return ends[index]; }

private:
    std::vector<RefPtr<FiniteTimeAction>> parts;
    std::vector<float> ends;       // running sum of the parts' durations
};

/// Runs an action `times` times in a row (0: does nothing).
class Repeat : public ActionChain {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;

protected:
    size_t partCount() const override { return times; }
    FiniteTimeAction* part(size_t) const override { return inner.get(); }
    float partEnd(size_t index) const override;

private:
    RefPtr<FiniteTimeAction> inner;
    unsigned times = 1;
};

/// Runs actions at the same time; lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    /// Null entries are skipped with a log line.
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* create(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> parts;
    std::vector<bool> finished;    // per part, during a run
};

/// Restarts an interval action each time it ends, carrying over the time a
/// frame ran past its end; never done (stop it). A zero-length action runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    /// Progress of the current round.
    void update(float t) override;
    RepeatForever* clone() const override;

private:
    RefPtr<ActionInterval> inner;
};

}  // namespace engine

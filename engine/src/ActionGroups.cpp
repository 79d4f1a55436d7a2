/*
 * Combines actions into one: parts in a row, one part a number of times, parts side by side, or
 * one part without end. Except for the endless repeat, which steps its inner action, a group keeps
 * the time itself and converts its progress to seconds and then to each part's own progress. A
 * part is started before its updates and stopped after its update(1). That update may stop or
 * restart the group, so generation is compared before any more state is touched.
 */
#include "engine/ActionGroups.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Retained copies of the non-null actions.
std::vector<RefPtr<FiniteTimeAction>> collectParts(const std::vector<FiniteTimeAction*>& actions,
                                                   const char* group) {
    std::vector<RefPtr<FiniteTimeAction>> parts;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            parts.emplace_back(action);
        } else {
            logWarning("%s: skipping a null action", group);
        }
    }
    return parts;
}

// The copies are held by plain pointers only until the new group's init retains them through
// collectParts.
std::vector<FiniteTimeAction*> cloneParts(const std::vector<RefPtr<FiniteTimeAction>>& parts) {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& part : parts) copies.push_back(part->clone());
    return copies;
}

}  // namespace

// --- ActionChain ------------------------------------------------------------

void ActionChain::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // No part is started here; update() starts each one when its turn comes, after the part before
    // it has stopped.
    current = 0;
    currentStarted = false;
}

void ActionChain::stop() {
    // Parts before the current one were stopped as they ended, and later ones have not started.
    if (currentStarted && current < partCount()) part(current)->stop();
    currentStarted = false;
    ActionInterval::stop();
}

// One call can end several parts, so a long frame loses no time. With parts of 1 s and 2 s, t =
// 0.5 is 1.5 s: the first part gets update(1) and stops, the second starts and gets 0.5 / 2 =
// 0.25. Ended parts are not reopened if an ease moves t backwards.
void ActionChain::update(float t) {
    if (!target) return;
    const float time = t * duration;
    const unsigned run = generation;
    while (current < partCount()) {
        FiniteTimeAction* action = part(current);
        if (!currentStarted) {
            action->startWithTarget(target);
            currentStarted = true;
        }
        // The last part ends only with the chain, so that an overshooting ease
        // on the chain carries through to it.
        const bool last = current + 1 == partCount();
        const bool finishes = last ? t == 1 : partEnd(current) <= time;
        if (!finishes) {
            const float start = current > 0 ? partEnd(current - 1) : 0;
            const float length = action->getDuration();
            // A last part of zero length waits here without an update until t is 1, which also
            // keeps the division from a zero length.
            if (length > 0) action->update((time - start) / length);
            return;
        }
        action->update(1);
        // After a restart current is 0 again, and the lines below would stop the fresh run's part
        // and skip ahead by one.
        if (generation != run) return;   // the part stopped or restarted this chain
        action->stop();
        currentStarted = false;
        ++current;
    }
}

// --- Sequence ---------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    parts = collectParts(actions, "Sequence");
    float sum = 0;
    for (const auto& action : parts) {
        sum += action->getDuration();
        // Running sums, so parts of 1, 2 and 0.5 s end at 1, 3 and 3.5. The last sum is also the
        // duration; an empty list gives 0 and is done at its first step.
        ends.push_back(sum);
    }
    return initWithDuration(sum);
}

Sequence* Sequence::clone() const { return create(cloneParts(parts)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        // One part that cannot be reversed makes the whole sequence irreversible, rather than
        // leaving a gap in it.
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

// --- Repeat -----------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned n) {
    if (!action) {
        logWarning("Repeat: no action to repeat");
        return false;
    }
    inner = action;
    times = n;
    // With times = 0 the duration is 0, so the action is done at its first step.
    return initWithDuration(static_cast<float>(times) * action->getDuration());
}

Repeat* Repeat::clone() const { return create(inner->clone(), times); }

float Repeat::partEnd(size_t index) const {
    // Same expression as the duration for the last part, so they agree exactly.
    return static_cast<float>(index + 1) * inner->getDuration();
}

// --- Spawn ------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    parts = collectParts(actions, "Spawn");
    // Runs parallel to parts: one flag for each, set once that part has had its update(1) and been
    // stopped.
    finished.assign(parts.size(), false);
    float longest = 0;
    for (const auto& action : parts) longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    // Cleared again because the same spawn may be run more than once, for example inside a repeat.
    finished.assign(parts.size(), false);
    for (const auto& action : parts) action->startWithTarget(t);
}

void Spawn::stop() {
    for (size_t i = 0; i < parts.size(); ++i) {
        // Finished parts were already stopped by update(). A part that stops the spawn from its
        // own update(1) is not yet marked, so it is stopped here.
        if (!finished[i]) parts[i]->stop();
    }
    ActionInterval::stop();
}

// Every unfinished part sees the same time, scaled to its own length. With parts of 1 s and 2 s, t
// = 0.75 is 1.5 s: the shorter gets update(1), stops and is skipped from then on, while the longer
// gets 0.75.
void Spawn::update(float t) {
    if (!target) return;
    const float time = t * duration;
    const unsigned run = generation;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (finished[i]) continue;
        FiniteTimeAction* action = parts[i].get();
        const float length = action->getDuration();
        // The longest parts end only with the spawn (see ActionChain::update).
        const bool finishes = t == 1 || (length < duration && length <= time);
        if (!finishes) {
            if (length > 0) action->update(time / length);
            continue;
        }
        action->update(1);
        // The flags now belong to a stopped or restarted spawn; marking this part would leave it
        // out of the new run.
        if (generation != run) return;
        action->stop();
        finished[i] = true;
    }
}

Spawn* Spawn::clone() const { return create(cloneParts(parts)); }

// --- RepeatForever ----------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) {
        logWarning("RepeatForever: no action to repeat");
        return false;
    }
    inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner->startWithTarget(t);
}

void RepeatForever::stop() {
    inner->stop();
    Action::stop();
}

// Time left over at the end of a round goes into the next, so the rhythm does not drift with the
// frame rate. With a 1 s action, a step to 1.25 s restarts it and steps it by 0.25; an overrun of
// several rounds goes through the loop once for each.
void RepeatForever::step(float dt) {
    const unsigned run = generation;
    inner->step(dt);
    // An unchanged generation also means target is still set for the restart below.
    while (generation == run && inner->isDone()) {
        const float overrun = inner->getElapsed() - inner->getDuration();
        inner->stop();
        inner->startWithTarget(target);
        // A zero-length action is done again after each restart and would keep this loop going
        // forever, so it runs one round a frame. Without an overrun there is no time to carry on.
        if (inner->getDuration() <= 0 || overrun <= 0) break;
        inner->step(overrun);
    }
}

void RepeatForever::update(float t) { inner->update(t); }

RepeatForever* RepeatForever::clone() const { return create(inner->clone()); }

}  // namespace engine

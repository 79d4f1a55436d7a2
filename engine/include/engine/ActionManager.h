// Runs actions on their targets, once per frame.
//
// Targets and actions are retained while an action runs. Actions added,
// stopped or finished during the update (including from a call action, or by
// removing the target) are handled safely: no action is stepped after it was
// stopped, none twice in a frame, and a target is never used after release.
// Removed actions, and targets left without actions, are released through the
// autorelease pool, so nothing dies inside a call into the manager.
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts the action on the target and retains both; `paused` applies when the
    /// target has no running action yet. An action already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    /// Stops the action (it is not stepped again) and releases it.
    void removeAction(Action* action);
    /// Stops the target's first running action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// First running action with the tag on the target, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// A paused target's actions keep their place and are not stepped.
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Steps every running action of every unpaused target by dt seconds, in the
    /// order they were added; actions added meanwhile take their first step next frame.
    void update(float dt);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

// Runs actions on their targets, once per frame.
//
// Targets and actions are retained while an action runs. Actions added,
// stopped or finished during the update (including from a call action, or by
// removing the target) are handled safely: no action is stepped after it was
// stopped, none twice in a frame, and a target is never used after release.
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

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// First running action with the tag on the target, or nullptr.
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Steps every running action of every unpaused target by dt seconds.
    void update(float dt);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

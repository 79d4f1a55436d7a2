#include "engine/ActionManager.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// The running actions of one node. While the manager updates, removed actions
// leave a null slot and emptied targets stay listed, so that indices held by
// the update loop stay valid; the sweep after the loop compacts them.
struct TargetActions {
    Node* target = nullptr;              // retained while listed
    std::vector<Action*> actions;        // retained; null = removed, swept later
    bool paused = false;

    bool hasLiveActions() const {
        return std::any_of(actions.begin(), actions.end(), [](Action* a) { return a != nullptr; });
    }
};

}  // namespace

struct ActionManager::State {
    std::vector<std::unique_ptr<TargetActions>> targets;        // in order of first action
    std::unordered_map<const Node*, TargetActions*> byNode;
    bool updating = false;
    bool dirty = false;                  // some slot is null

    TargetActions* find(const Node* node) const {
        auto it = byNode.find(node);
        return it == byNode.end() ? nullptr : it->second;
    }

    // Stops the action in `slot` and lets it go. The release goes through the
    // autorelease pool: the action may be in the middle of its own step (a
    // callback stopping its sequence), and a node may be stopping its own
    // actions, so nothing may be deleted inside a call into the manager.
    void clearSlot(Action*& slot) {
        Action* action = slot;
        slot = nullptr;
        dirty = true;
        action->stop();
        action->autorelease();
    }

    // Index loops: an action's stop() may start others.
    void clearAll(TargetActions& entry) {
        for (size_t i = 0; i < entry.actions.size(); ++i) {
            if (entry.actions[i]) clearSlot(entry.actions[i]);
        }
    }

    // Drops null slots, and targets left without actions (releasing them as above).
    void sweep() {
        if (updating || !dirty) return;
        dirty = false;
        for (auto& entry : targets) {
            auto& list = entry->actions;
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            if (list.empty()) {
                byNode.erase(entry->target);
                entry->target->autorelease();
            }
        }
        targets.erase(std::remove_if(targets.begin(), targets.end(),
                                     [](const auto& entry) { return entry->actions.empty(); }),
                      targets.end());
    }

    void stepTarget(TargetActions& entry, float dt) {
        const size_t count = entry.actions.size();   // actions added meanwhile wait a frame
        for (size_t i = 0; i < count && !entry.paused; ++i) {
            Action* action = entry.actions[i];
            if (!action) continue;
            action->step(dt);
            // The step may have removed the action, or removed and re-added it
            // elsewhere in the list; only a slot still holding it is finished here.
            if (entry.actions[i] == action && action->isDone()) clearSlot(entry.actions[i]);
        }
    }
};

ActionManager::ActionManager() : state(std::make_unique<State>()) {}

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logWarning("ActionManager: addAction needs an action and a target");
        return;
    }
    if (action->getTarget()) {
        logWarning("ActionManager: the action is already running; clone it to run it twice");
        return;
    }
    TargetActions* entry = state->find(target);
    if (!entry) {
        state->targets.push_back(std::make_unique<TargetActions>());
        entry = state->targets.back().get();
        entry->target = target;
        target->retain();
        state->byNode[target] = entry;
        entry->paused = paused;
    } else if (!entry->hasLiveActions()) {
        entry->paused = paused;
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetActions* entry = state->find(action->getOriginalTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it == entry->actions.end()) return;
    state->clearSlot(*it);
    state->sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* entry = state->find(target);
    if (!entry || tag == Action::INVALID_TAG) return;
    for (Action*& slot : entry->actions) {
        if (slot && slot->getTag() == tag) {
            state->clearSlot(slot);
            break;
        }
    }
    state->sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* entry = state->find(target);
    if (!entry) return;
    state->clearAll(*entry);
    state->sweep();
}

void ActionManager::removeAllActions() {
    for (size_t t = 0; t < state->targets.size(); ++t) state->clearAll(*state->targets[t]);
    state->sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetActions* entry = state->find(target);
    if (!entry || tag == Action::INVALID_TAG) return nullptr;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) return action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* entry = state->find(target);
    if (!entry) return 0;
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* entry = state->find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* entry = state->find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    if (state->updating) return;   // re-entered from an action: the running update covers this frame
    state->updating = true;
    // Entries are only freed by the sweep after the loop, so the pointer stays
    // valid even when targets are appended; those appended wait a frame.
    const size_t count = state->targets.size();
    for (size_t t = 0; t < count; ++t) {
        TargetActions* entry = state->targets[t].get();
        if (!entry->paused) state->stepTarget(*entry, dt);
    }
    state->updating = false;
    state->sweep();
}

}  // namespace engine

// Routes touches, key releases and custom events to listeners.
// (Declared here as the scene graph needs it; see EventListener.h for listeners.)
#pragma once

#include <memory>

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Listeners bound to the node (scene-graph priority) stop or restart receiving.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine

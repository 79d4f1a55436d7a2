// Routes touches, key events and custom events to listeners.
//
// Order of delivery for one event: fixed-priority listeners with a negative
// priority (ascending), then scene-graph listeners, topmost-drawn node first
// (the running scene's drawing order reversed), then fixed positive
// priorities (ascending); equal places keep the order of registration.
// Skipped: disabled listeners, and those whose node is paused, not running
// or not in the running scene. Invisible nodes are not skipped.
//
// One-by-one touches: a listener that claims a touch (onTouchBegan returns
// true) receives its moves and its end; listeners that did not claim it
// receive nothing more of it. When a claimer swallows, the listeners after it
// receive nothing of that touch at all.
//
// Listeners and nodes may be added and removed from inside callbacks: each
// dispatch works on a snapshot that retains the listeners and their nodes, a
// removed listener receives nothing more, an added one takes part from the
// next dispatch on.
#pragma once

#include "engine/Event.h"
#include "engine/Math.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class EventListener;
class EventListenerCustom;
class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // --- Registration ----------------------------------------------------
    /// Retains the listener and offers it events in the node's drawing order.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// Retains the listener; priority < 0 comes before scene-graph listeners, > 0 after; 0 is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// A custom-event listener at fixed priority 1; owned by the dispatcher until removed.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);
    /// Unregisters and releases the listener (unknown listeners are ignored).
    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    /// Listeners bound to the node (scene-graph priority) stop or restart receiving.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);
    void removeEventListenersForTarget(Node* target);

    // --- Dispatch --------------------------------------------------------
    /// Delivers the event; the caller keeps ownership.
    void dispatchEvent(Event* event);
    /// Delivers an EventCustom with that name carrying `userData` (not owned).
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // --- Touch input (called by the main loop, locations in design space) -
    /// A finger (id) goes down; an id already down is cancelled first.
    void handleTouchBegan(int id, const Vec2& location);
    /// Moves and ends of ids that are not down are ignored.
    void handleTouchMoved(int id, const Vec2& location);
    void handleTouchEnded(int id, const Vec2& location);
    void handleTouchCancelled(int id, const Vec2& location);

private:
    struct State;
    struct Delivery;

    void registerListener(EventListener* listener, Node* node, int priority);
    void removeListenersIf(const std::function<bool(const EventListener&)>& doomed);
    /// The listeners for the event in delivery order, retained with their nodes.
    Delivery deliveryFor(const Event& event) const;
    bool isReceiving(const EventListener& listener) const;
    void dispatchTouchEvent(EventTouch& event);
    /// Drops every claim on an ended touch.
    void forgetTouch(const Touch* touch);
    void finishTouch(int id, const Vec2& location, EventTouch::EventCode code);

    std::unique_ptr<State> state;
};

}  // namespace engine

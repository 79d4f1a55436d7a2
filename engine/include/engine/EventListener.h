// Listeners: callbacks that the event dispatcher offers events to.
//
// A listener is a Ref; the dispatcher retains it from registration until it
// is removed. A listener is registered once, with either a node (scene-graph
// priority) or a fixed priority; see EventDispatcher.h for the order.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return type; }
    /// A disabled listener is skipped (and keeps its registration).
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }
    /// True from registration until removal.
    bool isRegistered() const { return registered; }

protected:
    explicit EventListener(Type t) : type(t) {}

private:
    friend class EventDispatcher;

    Type type;
    bool enabled = true;
    // Registration, kept by the dispatcher.
    bool registered = false;
    Node* node = nullptr;         // scene-graph priority when set; not retained
    int fixedPriority = 0;        // used when node is null
};

/// Offered each touch on its own; claims it by returning true from onTouchBegan.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    /// Returns true to claim the touch: its moves and end then reach this listener.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /// A swallowed claimed touch reaches no other listener (default off).
    void setSwallowTouches(bool on) { swallowTouches = on; }
    bool isSwallowTouches() const { return swallowTouches; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool swallowTouches = false;
    std::vector<RefPtr<Touch>> claimedTouches;   // claimed and not yet ended
};

/// Offered key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

/// Offered the custom events with one name.
class EventListenerCustom : public EventListener {
public:
    /// Autoreleased listener for events named `eventName`.
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return eventName; }

private:
    friend class EventDispatcher;
    EventListenerCustom(const std::string& name, std::function<void(EventCustom*)> cb)
        : EventListener(Type::CUSTOM), eventName(name), callback(std::move(cb)) {}

    std::string eventName;
    std::function<void(EventCustom*)> callback;
};

}  // namespace engine

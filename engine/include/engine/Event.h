// Events the dispatcher delivers: touches, keys and named custom events.
//
// Events are plain values made by the sender; listeners get a pointer that is
// valid only during their callback.
#pragma once

#include <string>

namespace engine {

class Node;
class Touch;

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    virtual ~Event() = default;
    Type getType() const { return type; }
    /// Listeners after the current one do not receive this event.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }
    /// Node of the listener being called (nullptr for fixed-priority listeners).
    Node* getCurrentTarget() const { return currentTarget; }

protected:
    explicit Event(Type t) : type(t) {}

private:
    friend class EventDispatcher;

    Type type;
    bool stopped = false;
    Node* currentTarget = nullptr;   // set by the dispatcher around each callback
};

/// One phase of one touch.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    /// The touch is not retained; it must outlive the dispatch.
    EventTouch(EventCode code, Touch* touch) : Event(Type::TOUCH), code(code), touch(touch) {}
    EventCode getEventCode() const { return code; }
    Touch* getTouch() const { return touch; }

private:
    EventCode code;
    Touch* touch;
};

/// A key going down or up.
class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE,   // a key the engine does not name
        KEY_BACK,   // the phone's back key (Escape on the desktop)
    };

    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode(keyCode), pressed(pressed) {}
    KeyCode getKeyCode() const { return keyCode; }
    /// True for the key going down, false for its release.
    bool isPressed() const { return pressed; }

private:
    KeyCode keyCode;
    bool pressed;
};

/// An event with a name that listeners subscribe to, carrying the sender's data.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), eventName(eventName) {}
    const std::string& getEventName() const { return eventName; }
    /// The sender's data; not owned, valid during the dispatch.
    void setUserData(void* data) { userData = data; }
    void* getUserData() const { return userData; }

private:
    std::string eventName;
    void* userData = nullptr;
};

}  // namespace engine

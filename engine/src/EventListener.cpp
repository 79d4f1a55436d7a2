/*
 * Puts each new listener under autorelease before handing it out, so the caller doesn't have to
 * release it, and one that wants to keep the listener for later has to retain it.
 */
#include "engine/EventListener.h"

namespace engine {

namespace {

template <typename T>
T* autoreleased(T* listener) {
    listener->autorelease();
    return listener;
}

}  // namespace

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleased(new EventListenerTouchOneByOne());
}

EventListenerKeyboard* EventListenerKeyboard::create() { return autoreleased(new EventListenerKeyboard()); }

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    return autoreleased(new EventListenerCustom(eventName, std::move(callback)));
}

}  // namespace engine

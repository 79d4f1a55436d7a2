/*
 * Delivers touch, keyboard and custom events to registered listeners, and tracks the fingers that
 * are down. A dispatch first takes an ordered snapshot of the matching listeners, then asks again
 * before a callback whether that listener may still receive, so callbacks can add, remove or pause
 * listeners or dispatch again. Touches work by claims: a listener that accepts the start of a
 * touch gets its later moves and its end. All removals end in one function that returns the
 * listener to its unregistered state.
 */
#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {

// Rank of a listener's node that the walk from the running scene did not reach; real ranks count
// up from 0.
constexpr size_t NOT_DRAWN = std::numeric_limits<size_t>::max();

bool listensTo(const EventListener& listener, const Event& event) {
    switch (event.getType()) {
    case Event::Type::TOUCH:
        return listener.getType() == EventListener::Type::TOUCH_ONE_BY_ONE;
    case Event::Type::KEYBOARD:
        return listener.getType() == EventListener::Type::KEYBOARD;
    case Event::Type::CUSTOM:
        return listener.getType() == EventListener::Type::CUSTOM &&
               static_cast<const EventListenerCustom&>(listener).getEventName() ==
                   static_cast<const EventCustom&>(event).getEventName();
    }
    return false;
}

// Numbers the nodes present in `rank` in drawing order: children with a
// negative z, the node itself, then the other children.
void rankInDrawingOrder(Node* node, std::unordered_map<const Node*, size_t>& rank, size_t& next) {
    // The first loop stops at the first child with a z of 0 or more, so it relies on the children
    // being sorted by z. A node N with children A (z -1) and B (z 0), all present in `rank`, gives
    // A 0, N 1 and B 2; nodes without an entry use up no number.
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) rankInDrawingOrder(children[i], rank, next);
    auto found = rank.find(node);
    if (found != rank.end()) found->second = next++;
    for (; i < children.size(); ++i) rankInDrawingOrder(children[i], rank, next);
}

}  // namespace

struct EventDispatcher::State {
    std::vector<RefPtr<EventListener>> listeners;   // registered, in registration order
    std::unordered_set<const Node*> pausedTargets;  // paused or exited nodes (not retained)
    // One Touch object stands for a finger from down to up, so claims can be matched by pointer.
    std::map<int, RefPtr<Touch>> touches;           // fingers down, by id
};

// The listeners one dispatch offers its event to, in order, with their nodes
// retained so that callbacks may remove either.
struct EventDispatcher::Delivery {
    std::vector<RefPtr<EventListener>> listeners;
    std::vector<RefPtr<Node>> nodes;
};

EventDispatcher::EventDispatcher() : state(std::make_unique<State>()) {}

// Removing the listeners, rather than just dropping them, resets their registration fields, which
// matters when someone else still holds one.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    state->touches.clear();
}

// --- Registration ---------------------------------------------------------

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        logWarning("EventDispatcher: scene-graph listener without a node; not added");
        return;
    }
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (priority == 0) {
        logWarning("EventDispatcher: fixed priority 0 is reserved for scene-graph listeners; not added");
        return;
    }
    registerListener(listener, nullptr, priority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                            std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// The `registered` flag lives in the listener, so a listener has one registration at a time, with
// one node or one priority. A listener added from a callback misses the event being delivered,
// since that list was already built.
void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority) {
    if (!listener) {
        logWarning("EventDispatcher: null listener; not added");
        return;
    }
    if (listener->registered) {
        logWarning("EventDispatcher: listener is already registered; not added again");
        return;
    }
    listener->registered = true;
    listener->node = node;
    listener->fixedPriority = priority;
    state->listeners.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    removeListenersIf([listener](const EventListener& l) { return &l == listener; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeListenersIf([&eventName](const EventListener& l) {
        return l.getType() == EventListener::Type::CUSTOM &&
               static_cast<const EventListenerCustom&>(l).getEventName() == eventName;
    });
}

void EventDispatcher::removeAllEventListeners() {
    removeListenersIf([](const EventListener&) { return true; });
}

// Pausing keeps the registration; isReceiving skips the node's listeners instead. The set does not
// count, so one resume undoes several pauses.
void EventDispatcher::pauseEventListenersForTarget(Node* target) {
    if (target) state->pausedTargets.insert(target);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target) { state->pausedTargets.erase(target); }

void EventDispatcher::removeEventListenersForTarget(Node* target) {
    // The set holds plain addresses: an entry left behind could pause a later node created at the
    // same address.
    state->pausedTargets.erase(target);
    removeListenersIf([target](const EventListener& l) { return l.node == target; });
}

void EventDispatcher::removeListenersIf(const std::function<bool(const EventListener&)>& doomed) {
    // Released only once the list is consistent again: a listener's last
    // release may destroy nodes that call back into the dispatcher.
    std::vector<RefPtr<EventListener>> removed;
    auto& listeners = state->listeners;
    // A stable partition keeps the survivors in registration order, which settles ties when a
    // dispatch sorts them.
    auto keep = std::stable_partition(listeners.begin(), listeners.end(),
                                      [&doomed](const RefPtr<EventListener>& l) { return !doomed(*l); });
    std::move(keep, listeners.end(), std::back_inserter(removed));
    listeners.erase(keep, listeners.end());
    // A delivery in progress may still hold these listeners; the cleared flag makes isReceiving
    // turn them down.
    for (RefPtr<EventListener>& listener : removed) {
        listener->registered = false;
        listener->node = nullptr;
        // Claims must go too, or a listener registered again during the same touch would get its
        // moves without having claimed it anew.
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
            static_cast<EventListenerTouchOneByOne&>(*listener).claimedTouches.clear();
    }
}

// --- Dispatch -------------------------------------------------------------

EventDispatcher::Delivery EventDispatcher::deliveryFor(const Event& event) const {
    // Splits the matches into three groups: fixed priorities -3, -1, 1 and 5 plus scene-graph
    // listeners come out as -3, -1, the graph, 1, 5.
    std::vector<EventListener*> before, graph, after;
    for (const RefPtr<EventListener>& listener : state->listeners) {
        if (!listensTo(*listener, event)) continue;
        if (listener->node) graph.push_back(listener.get());
        else if (listener->fixedPriority < 0) before.push_back(listener.get());
        else after.push_back(listener.get());
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority < b->fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> rank;
        for (const EventListener* listener : graph) rank.emplace(listener->node, NOT_DRAWN);
        Director* director = Director::peekInstance();
        if (Scene* scene = director ? director->getRunningScene() : nullptr) {
            size_t next = 0;
            rankInDrawingOrder(scene, rank, next);
        }
        graph.erase(std::remove_if(graph.begin(), graph.end(),
                                   [&rank](const EventListener* l) { return rank[l->node] == NOT_DRAWN; }),
                    graph.end());
        // Highest rank first: what is drawn last lies on top and is asked first. With A 0, N 1 and
        // B 2 the order is B, N, A; listeners on one node keep their registration order.
        std::stable_sort(graph.begin(), graph.end(), [&rank](const EventListener* a, const EventListener* b) {
            return rank[a->node] > rank[b->node];
        });
    }

    Delivery delivery;
    for (const auto* group : {&before, &graph, &after}) {
        for (EventListener* listener : *group) {
            // A node already in its destructor cannot be kept alive.
            if (listener->node && listener->node->getReferenceCount() == 0) continue;
            delivery.listeners.emplace_back(listener);
            if (listener->node) delivery.nodes.emplace_back(listener->node);
        }
    }
    return delivery;
}

// Asked right before a callback and not while the list is built, because an earlier callback may
// have disabled, removed or paused this listener. Fixed-priority listeners have no node and depend
// on the first test alone.
bool EventDispatcher::isReceiving(const EventListener& listener) const {
    if (!listener.registered || !listener.isEnabled()) return false;
    const Node* node = listener.node;
    return !node || (node->isRunning() && state->pausedTargets.count(node) == 0);
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch&>(*event));
        return;
    }
    // The snapshot retains its listeners, so a callback that removes its own listener does not
    // destroy the function it is running in.
    Delivery delivery = deliveryFor(*event);
    for (const RefPtr<EventListener>& listener : delivery.listeners) {
        if (!isReceiving(*listener)) continue;
        event->currentTarget = listener->node;
        if (listener->getType() == EventListener::Type::CUSTOM) {
            auto& custom = static_cast<EventListenerCustom&>(*listener);
            if (custom.callback) custom.callback(static_cast<EventCustom*>(event));
        } else if (listener->getType() == EventListener::Type::KEYBOARD) {
            auto& keys = static_cast<EventListenerKeyboard&>(*listener);
            auto& keyEvent = static_cast<EventKeyboard&>(*event);
            auto& callback = keyEvent.isPressed() ? keys.onKeyPressed : keys.onKeyReleased;
            if (callback) callback(keyEvent.getKeyCode(), event);
        }
        event->currentTarget = nullptr;
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouchEvent(EventTouch& event) {
    Touch* touch = event.getTouch();
    if (!touch) return;
    // Callbacks may drop the other references, yet the pointer is still compared with claims after
    // they return.
    RefPtr<Touch> keepTouch(touch);
    const EventTouch::EventCode code = event.getEventCode();
    const bool ending = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;

    Delivery delivery = deliveryFor(event);
    for (const RefPtr<EventListener>& entry : delivery.listeners) {
        auto& listener = static_cast<EventListenerTouchOneByOne&>(*entry);
        event.currentTarget = listener.node;
        if (code == EventTouch::EventCode::BEGAN) {
            if (!isReceiving(listener) || !listener.onTouchBegan) continue;
            bool claimed = listener.onTouchBegan(touch, &event);
            // A listener that removed itself in onTouchBegan has had its claims cleared and must
            // not gain a new one.
            if (claimed && listener.registered) listener.claimedTouches.emplace_back(touch);
            // Swallowing ends delivery here, so listeners further back get no chance to claim the
            // touch and will not see its moves or its end either.
            if (claimed && listener.swallowTouches) break;
        } else {
            auto& claims = listener.claimedTouches;
            auto claim = std::find(claims.begin(), claims.end(), touch);
            if (claim == claims.end()) continue;
            // Erased before the callback, which could remove the listener and clear the vector
            // under this iterator. It also happens when the listener is paused and gets no
            // callback.
            if (ending) claims.erase(claim);
            if (isReceiving(listener)) {
                auto& callback = code == EventTouch::EventCode::MOVED   ? listener.onTouchMoved
                                 : code == EventTouch::EventCode::ENDED ? listener.onTouchEnded
                                                                        : listener.onTouchCancelled;
                if (callback) callback(touch, &event);
            }
            // A claimant that is paused or disabled still swallows the event.
            if (listener.swallowTouches) break;
        }
        if (event.isStopped()) break;
    }
    event.currentTarget = nullptr;
    if (ending) forgetTouch(touch);
}

// Sweeps up claims of listeners the delivery loop did not reach, because of a swallow, a stop or a
// node that is no longer drawn.
void EventDispatcher::forgetTouch(const Touch* touch) {
    for (const RefPtr<EventListener>& listener : state->listeners) {
        if (listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
        auto& claims = static_cast<EventListenerTouchOneByOne&>(*listener).claimedTouches;
        claims.erase(std::remove(claims.begin(), claims.end(), touch), claims.end());
    }
}

// --- Touch input ----------------------------------------------------------

void EventDispatcher::handleTouchBegan(int id, const Vec2& location) {
    auto down = state->touches.find(id);
    if (down != state->touches.end()) {
        logWarning("EventDispatcher: touch %d began again before it ended; cancelling the first", id);
        // Claimants of the first touch get their cancel before the id is reused. The call erases
        // the entry, so `down` is invalid afterwards.
        handleTouchCancelled(id, down->second->getLocation());
    }
    RefPtr<Touch> touch(Touch::create(id, location));
    state->touches[id] = touch;
    EventTouch event(EventTouch::EventCode::BEGAN, touch.get());
    dispatchTouchEvent(event);
}

void EventDispatcher::handleTouchMoved(int id, const Vec2& location) {
    auto down = state->touches.find(id);
    if (down == state->touches.end()) return;
    RefPtr<Touch> touch = down->second;
    touch->moveTo(location);
    EventTouch event(EventTouch::EventCode::MOVED, touch.get());
    dispatchTouchEvent(event);
}

void EventDispatcher::handleTouchEnded(int id, const Vec2& location) {
    finishTouch(id, location, EventTouch::EventCode::ENDED);
}

void EventDispatcher::handleTouchCancelled(int id, const Vec2& location) {
    finishTouch(id, location, EventTouch::EventCode::CANCELLED);
}

// The entry is looked up and erased before dispatch, so a second end or cancel for the same finger
// finds nothing and is ignored.
void EventDispatcher::finishTouch(int id, const Vec2& location, EventTouch::EventCode code) {
    auto down = state->touches.find(id);
    if (down == state->touches.end()) return;
    RefPtr<Touch> touch = down->second;
    state->touches.erase(down);   // the id may go down again from a callback
    touch->moveTo(location);
    EventTouch event(code, touch.get());
    dispatchTouchEvent(event);
}

}  // namespace engine

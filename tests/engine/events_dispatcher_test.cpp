/*
 * Feeds touches, key presses and named custom events into the engine's event dispatcher and checks
 * which listeners are called, and in what order. The fixture runs a scene on the director and uses
 * that director's dispatcher; listeners write a line per callback into a shared journal, which a
 * test then compares with the expected sequence. A touch is known by its id, so it has to begin
 * before a move or an end with that id has any effect. Objects from create() are also held by the
 * autorelease pool, so the tests about lifetime drain it after registration and before they
 * dispatch or remove.
 */
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

/// A node that counts its destructions (to catch double deletes and leaks).
class CountedNode : public Node {
public:
    // The pool holds the new node until it is drained, so a test that counts destructions has to
    // drain before it looks at the counter.
    static CountedNode* create() { return createAutoreleased<CountedNode>(); }
    ~CountedNode() override { ++destroyed; }
    // Static, so it outlives a single test; SetUp sets it back to 0, and a test that loops either
    // resets it or expects a running total.
    static inline int destroyed = 0;
};

// Gives each test a running scene and an empty journal, with helpers to build nodes, listeners and
// a whole touch.
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CountedNode::destroyed = 0;
        scene = Scene::create();
        // The scene has to run before touches are sent, because listeners on nodes outside a
        // running scene are skipped.
        Director::getInstance()->runWithScene(scene);
        // Fetched again for each test, since TearDown destroys the director it came from.
        dispatcher = Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override { Director::destroyInstance(); }

    /// A node added to `parent` with local z-order `z`.
    Node* addNode(Node* parent, int z) {
        // The parent holds the node, so the returned pointer is good for as long as the node stays
        // in the tree.
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    /// A touch listener writing "name phase" lines; `claim` is what onTouchBegan returns.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim = false, bool swallow = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The lambdas copy `name` because they run long after this call has returned, when a
        // temporary argument would be gone.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            // Written before the claim is returned, so a listener that declines still leaves its
            // began line, but no line for a later phase.
            journal.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { journal.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { journal.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { journal.push_back(name + " cancelled"); };
        return listener;
    }

    /// Down, one move, up at the same point (touch id 0).
    void drag(const Vec2& p = Vec2(10, 10)) {
        // With the default point the touch goes down at (10, 10), moves to (15, 10) and ends
        // there.
        dispatcher->handleTouchBegan(0, p);
        dispatcher->handleTouchMoved(0, p + Vec2(5, 0));
        dispatcher->handleTouchEnded(0, p + Vec2(5, 0));
    }

    /// Hands every autoreleased object to its owners, so that the dispatcher's
    /// references are the last ones and a use after free would show.
    static void drainPool() { AutoreleasePool::getInstance().drain(); }

    // A plain pointer, like the dispatcher below; neither may be used once TearDown has destroyed
    // the director.
    Scene* scene = nullptr;
    EventDispatcher* dispatcher = nullptr;
    // Empty at the start of a test because gtest builds a new fixture object for each one; tests
    // with several steps clear it themselves.
    Journal journal;
};

}  // namespace

// Node listeners are called in reverse drawing order, so the topmost picture is asked first: c, b,
// b1, a2, a, a1 and at last the scene. Fixed priorities below 0 come before that block and those
// above 0 after it, both in rising order. Registration is shuffled so that it cannot produce the
// expected order by chance. The recorders all decline, which lets the touch travel the whole way.
TEST_F(EventsTest, OrderIsNegativeFixedThenTopmostDrawnThenPositiveFixed) {
    // Drawing order: a1 (z -1 under a), a, a2, b1 (z -5 under b), b, c (same z as b, added later).
    Node* a = addNode(scene, 0);
    Node* b = addNode(scene, 1);
    Node* c = addNode(scene, 1);
    Node* a1 = addNode(a, -1);
    Node* a2 = addNode(a, 2);
    Node* b1 = addNode(b, -5);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed+3"), 3);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("a"), a);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed-1"), -1);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("b1"), b1);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("scene"), scene);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("c"), c);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed+1"), 1);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("a1"), a1);
    dispatcher->addEventListenerWithFixedPriority(recorder("fixed-2"), -2);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("b"), b);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("a2"), a2);

    dispatcher->handleTouchBegan(0, Vec2());
    EXPECT_EQ(journal, (Journal{"fixed-2 began", "fixed-1 began", "c began", "b began", "b1 began", "a2 began",
                                "a began", "a1 began", "scene began", "fixed+1 began", "fixed+3 began"}));
    // Writes nothing, as nobody claimed the touch, but frees id 0; otherwise the next down would
    // count as a repeat.
    dispatcher->handleTouchEnded(0, Vec2());

    // The order follows z-order changes made after registration.
    journal.clear();
    // With z 5 node a now lies above b and c, which have 1. Its children travel with it, so a2, a
    // and a1 move to the front as a block.
    a->setLocalZOrder(5);
    dispatcher->handleTouchBegan(0, Vec2());
    EXPECT_EQ(journal, (Journal{"fixed-2 began", "fixed-1 began", "a2 began", "a began", "a1 began", "c began",
                                "b began", "b1 began", "scene began", "fixed+1 began", "fixed+3 began"}));
}

// Unlike siblings of equal z, where the later one is asked first, listeners on the same node are
// called in the order they were added.
TEST_F(EventsTest, ListenersOnOneNodeKeepRegistrationOrder) {
    Node* node = addNode(scene, 0);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("first"), node);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("second"), node);
    dispatcher->handleTouchBegan(0, Vec2());
    EXPECT_EQ(journal, (Journal{"first began", "second began"}));
}

// A true from onTouchBegan earns the later phases, and swallowing also keeps the touch from the
// listeners behind. Swallowing counts only together with a claim: in the third case top is set to
// swallow but declines, so bottom still gets the touch.
TEST_F(EventsTest, ClaimAndSwallowDecideWhoGetsTheTouch) {
    struct Case {
        const char* what;
        bool topClaims, topSwallows, bottomClaims;
        Journal expected;
    };
    const Case cases[] = {
        {"top claims and swallows", true, true, true, {"top began", "top moved", "top ended"}},
        {"both claim, top lets through", true, false, true,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {"top declines, bottom claims", false, true, true,
         {"top began", "bottom began", "bottom moved", "bottom ended"}},
        {"top claims, bottom declines", true, false, false, {"top began", "bottom began", "top moved", "top ended"}},
        {"nobody claims", false, false, false, {"top began", "bottom began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The nodes of earlier cases stay in the scene, but without their listeners they add
        // nothing to the journal.
        dispatcher->removeAllEventListeners();
        journal.clear();
        Node* bottom = addNode(scene, 0);
        // The higher z puts top in front, so it is asked first although it is registered second.
        Node* top = addNode(scene, 1);
        dispatcher->addEventListenerWithSceneGraphPriority(recorder("bottom", c.bottomClaims), bottom);
        dispatcher->addEventListenerWithSceneGraphPriority(recorder("top", c.topClaims, c.topSwallows), top);
        drag();
        EXPECT_EQ(journal, c.expected);
    }
}

// Swallowing also cuts off fixed listeners further down the order. "early" comes before the node
// and claims without swallowing, so both of them go on to receive the move and the end.
TEST_F(EventsTest, ASwallowedTouchReachesNoFixedListenerAfterTheClaimer) {
    Node* node = addNode(scene, 0);
    dispatcher->addEventListenerWithFixedPriority(recorder("early", true), -1);
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("node", true, true), node);
    dispatcher->addEventListenerWithFixedPriority(recorder("late", true), 1);
    drag();
    EXPECT_EQ(journal,
              (Journal{"early began", "node began", "early moved", "node moved", "early ended", "node ended"}));
}

// Two touches overlap here, so data kept for the wrong id would show up in the points or in the
// order of ids.
TEST_F(EventsTest, TouchesAreTrackedPerIdWithStartPreviousAndDelta) {
    std::vector<Vec2> seen;   // location, previous, start, delta of each phase
    auto* listener = EventListenerTouchOneByOne::create();
    auto record = [&seen](Touch* t) {
        // Adds four entries per call, so the began of touch 0 fills indices 0 to 3 and its move 4
        // to 7.
        seen.insert(seen.end(), {t->getLocation(), t->getPreviousLocation(), t->getStartLocation(), t->getDelta()});
    };
    std::vector<int> ids;
    listener->onTouchBegan = [&](Touch* t, Event* e) {
        EXPECT_EQ(static_cast<EventTouch*>(e)->getEventCode(), EventTouch::EventCode::BEGAN);
        ids.push_back(t->getId());
        if (t->getId() == 0) record(t);
        // Both touches have to be claimed, or their moves and ends would not be delivered.
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        ids.push_back(t->getId());
        if (t->getId() == 0) record(t);
    };
    listener->onTouchEnded = [&](Touch* t, Event*) { ids.push_back(t->getId()); };
    dispatcher->addEventListenerWithFixedPriority(listener, 1);

    dispatcher->handleTouchBegan(0, Vec2(10, 20));
    dispatcher->handleTouchBegan(1, Vec2(300, 300));
    dispatcher->handleTouchMoved(0, Vec2(15, 30));
    dispatcher->handleTouchMoved(1, Vec2(310, 300));
    dispatcher->handleTouchMoved(7, Vec2(1, 1));   // never went down: ignored
    dispatcher->handleTouchEnded(1, Vec2(310, 300));
    dispatcher->handleTouchEnded(0, Vec2(15, 30));
    dispatcher->handleTouchEnded(0, Vec2(15, 30));   // already up: ignored

    // Down 0, down 1, move 0, move 1, up 1, up 0; the stray move of id 7 and the second up of id 0
    // leave no entry.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 0, 1, 1, 0}));
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], Vec2(10, 20));   // began: all at the start
    EXPECT_EQ(seen[1], Vec2(10, 20));
    EXPECT_EQ(seen[3], Vec2(0, 0));
    EXPECT_EQ(seen[4], Vec2(15, 30));   // moved
    EXPECT_EQ(seen[5], Vec2(10, 20));
    EXPECT_EQ(seen[6], Vec2(10, 20));
    // The delta is location minus previous location: (15, 30) - (10, 20) = (5, 10).
    EXPECT_EQ(seen[7], Vec2(5, 10));
}

// A second down for an id still in progress first cancels the running touch for its claimer and
// then starts a new one, so each began is matched by a cancelled or an ended.
TEST_F(EventsTest, AnIdGoingDownTwiceCancelsTheFirstTouch) {
    LogCapture log;
    dispatcher->addEventListenerWithFixedPriority(recorder("l", true), 1);
    dispatcher->handleTouchBegan(0, Vec2());
    dispatcher->handleTouchBegan(0, Vec2());
    dispatcher->handleTouchEnded(0, Vec2());
    EXPECT_EQ(journal, (Journal{"l began", "l cancelled", "l began", "l ended"}));
    EXPECT_EQ(log.count("touch 0 began again"), 1u);
}

// Removal works at once, even for a listener whose turn is still to come. Top claims but is gone
// afterwards, so it hears no move; bottom is removed by middle before it is asked, so it never
// appears. The second drag therefore reaches middle alone.
TEST_F(EventsTest, RemovedListenersReceiveNothingMoreEvenMidDispatch) {
    Node* bottom = addNode(scene, 0);
    Node* middle = addNode(scene, 1);
    Node* top = addNode(scene, 2);
    auto* bottomListener = recorder("bottom", true);
    auto* middleListener = recorder("middle", true);
    auto* topListener = recorder("top", true);
    // The top listener removes itself on began (after claiming), the middle one removes the bottom one.
    auto topBegan = topListener->onTouchBegan;
    // Wraps the recorder's own callback, kept as a copy in topBegan, so that the journal line is
    // still written.
    topListener->onTouchBegan = [this, topBegan, topListener](Touch* t, Event* e) {
        bool claimed = topBegan(t, e);
        // After the drain this drops the last reference from outside the running callback, so the
        // dispatcher has to keep the listener alive until the callback returns.
        dispatcher->removeEventListener(topListener);
        return claimed;
    };
    auto middleBegan = middleListener->onTouchBegan;
    middleListener->onTouchBegan = [this, middleBegan, bottomListener](Touch* t, Event* e) {
        dispatcher->removeEventListener(bottomListener);
        return middleBegan(t, e);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(bottomListener, bottom);
    dispatcher->addEventListenerWithSceneGraphPriority(middleListener, middle);
    dispatcher->addEventListenerWithSceneGraphPriority(topListener, top);
    drainPool();   // the dispatcher now holds the only references

    drag();
    drag();
    EXPECT_EQ(journal, (Journal{"top began", "middle began", "middle moved", "middle ended", "middle began",
                                "middle moved", "middle ended"}));
}

// Having claimed a touch gives no right to its end once the listener is removed, and no cancelled
// is sent in its place. The remover has the lower priority number, so its move runs first and
// already takes that same move away from the claimer.
TEST_F(EventsTest, AClaimerRemovedDuringATouchGetsNoEnd) {
    auto* claimer = recorder("claimer", true);
    auto* remover = recorder("remover", true);
    remover->onTouchMoved = [this, claimer](Touch*, Event*) {
        journal.push_back("remover moved");
        dispatcher->removeEventListener(claimer);
    };
    dispatcher->addEventListenerWithFixedPriority(remover, 1);
    dispatcher->addEventListenerWithFixedPriority(claimer, 2);
    drag();
    EXPECT_EQ(journal, (Journal{"remover began", "claimer began", "remover moved", "remover ended"}));
}

// The node leaves the scene from inside its own began callback, which drops the last owning
// reference while the dispatcher is still working on it.
TEST_F(EventsTest, RemovingTheNodeInItsOwnCallbackIsSafe) {
    // Twice: the second node must not meet anything left over from the first.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        journal.clear();
        Node* node = CountedNode::create();
        scene->addChild(node);
        auto* listener = recorder("node", true, true);
        // Replaces only the began callback; the recorder's moved and ended stay in place and would
        // write a line if the touch were still delivered to the node.
        listener->onTouchBegan = [this, node](Touch*, Event*) {
            journal.push_back("node began");
            node->removeFromParent();
            EXPECT_FALSE(node->isRunning());   // kept alive until the dispatch ends
            return true;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        dispatcher->addEventListenerWithFixedPriority(recorder("after", true), 1);
        // Leaves the scene as the node's only owner; with the pool still holding it, the
        // destruction count below would lag behind.
        drainPool();

        drag();
        drag();
        // Claimed and swallowed, so "after" never saw the first touch; the node was gone for the second.
        EXPECT_EQ(journal, (Journal{"node began", "after began", "after moved", "after ended"}));
        // The counter is not reset between rounds, so it reads 1 after the first and 2 after the
        // second.
        EXPECT_EQ(CountedNode::destroyed, round);
        // Drops "after", which hangs on no node and would otherwise be called twice in the next
        // round.
        dispatcher->removeAllEventListeners();
    }
}

// Two listeners sit on the owned node, so its destructor changes the dispatcher's records while
// the dispatcher is still busy removing the owner. Both ways of removing have to cope with that
// nested change.
TEST_F(EventsTest, RemovingAListenerThatOwnsANodeWithListenersIsSafe) {
    // The owner's last release destroys the node, whose destructor removes the node's listeners.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "remove all" : "remove one");
        CountedNode::destroyed = 0;
        Node* owned = CountedNode::create();
        // The dispatcher must not keep the node alive through this registration, or the count at
        // the end would stay 0.
        dispatcher->addEventListenerWithSceneGraphPriority(recorder("owned"), owned);
        dispatcher->addEventListenerWithSceneGraphPriority(recorder("owned too"), owned);
        // The RefPtr in the capture makes the callback an owner of the node, so the node lives
        // exactly as long as that callback once the pool is drained.
        EventListenerCustom* owner =
            dispatcher->addCustomEventListener("ev", [keep = RefPtr<Node>(owned)](EventCustom*) {});
        drainPool();   // the node now lives in the owner's callback only
        if (all) dispatcher->removeAllEventListeners();
        else dispatcher->removeEventListener(owner);
        EXPECT_EQ(CountedNode::destroyed, 1);
    }
}

// A listener added during a dispatch does not join it, wherever it would stand: "new" belongs
// before the adder and "newFixed" after it, yet neither hears the touch in progress.
TEST_F(EventsTest, AListenerAddedDuringDispatchStartsWithTheNextTouch) {
    Node* node = addNode(scene, 0);
    Node* above = addNode(scene, 1);
    bool added = false;
    auto* adder = recorder("adder", true);
    adder->onTouchBegan = [&](Touch*, Event*) {
        journal.push_back("adder began");
        // The adder is asked again by the second touch and must not register another pair then.
        if (!added) {
            added = true;
            dispatcher->addEventListenerWithSceneGraphPriority(recorder("new", true), above);
            dispatcher->addEventListenerWithFixedPriority(recorder("newFixed", true), 1);
        }
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(adder, node);
    drag();
    EXPECT_EQ(journal, (Journal{"adder began", "adder moved", "adder ended"}));
    journal.clear();
    dispatcher->handleTouchBegan(0, Vec2());
    // The new listeners now take their normal places: the node with z 1, then the one with z 0,
    // then the positive fixed priority.
    EXPECT_EQ(journal, (Journal{"new began", "adder began", "newFixed began"}));
}

// The dispatcher skips paused nodes, disabled listeners and nodes outside the running scene, but
// does not look at visibility. Code that wants hidden nodes to ignore touches has to check that in
// its own callback.
TEST_F(EventsTest, PausedDisabledAndOffStageListenersAreSkippedButInvisibleOnesAreNot) {
    Node* node = addNode(scene, 0);
    auto* listener = recorder("node");
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    // Registration is accepted before the node has a parent; the listener simply stays silent
    // until the node enters the scene.
    Node* offStage = Node::create();
    dispatcher->addEventListenerWithSceneGraphPriority(recorder("offStage"), offStage);
    // Clears first and returns a copy, so each result holds the lines of one tap only.
    auto tapAndTake = [this] {
        journal.clear();
        dispatcher->handleTouchBegan(0, Vec2());
        dispatcher->handleTouchEnded(0, Vec2());
        return journal;
    };

    EXPECT_EQ(tapAndTake(), Journal{"node began"});
    node->pause();
    EXPECT_EQ(tapAndTake(), Journal{});
    node->resume();
    node->setVisible(false);
    EXPECT_EQ(tapAndTake(), Journal{"node began"});
    listener->setEnabled(false);
    EXPECT_EQ(tapAndTake(), Journal{});
    listener->setEnabled(true);
    // Passing false leaves out the cleanup, so the listener survives the exit and answers again
    // once the node is back in the scene.
    node->removeFromParentAndCleanup(false);   // exits: paused, not running
    EXPECT_EQ(tapAndTake(), Journal{});
    scene->addChild(node);
    scene->addChild(offStage);
    // Both nodes have the same z, and offStage was added last, so it is on top and comes first.
    EXPECT_EQ(tapAndTake(), (Journal{"offStage began", "node began"}));
}

// Listeners are picked by event name, and the user data pointer arrives unchanged. The test
// compares addresses only.
TEST_F(EventsTest, CustomEventsCarryUserDataToListenersOfTheirName) {
    int payload = 42;
    std::vector<void*> received;
    dispatcher->addCustomEventListener("reward", [&](EventCustom* e) {
        EXPECT_EQ(e->getEventName(), "reward");
        received.push_back(e->getUserData());
    });
    // Would add a null pointer to the list, so a delivery under the wrong name could not go
    // unnoticed.
    dispatcher->addCustomEventListener("other", [&](EventCustom*) { received.push_back(nullptr); });

    dispatcher->dispatchCustomEvent("reward", &payload);
    dispatcher->dispatchCustomEvent("nobody listens");
    // An event built by hand takes the same path as dispatchCustomEvent.
    EventCustom event("reward");
    event.setUserData(&journal);
    dispatcher->dispatchEvent(&event);
    EXPECT_EQ(received, (std::vector<void*>{&payload, &journal}));

    dispatcher->removeCustomEventListeners("reward");
    dispatcher->dispatchCustomEvent("reward", &payload);
    EXPECT_EQ(received.size(), 2u);
}

// The first callback removes itself and the second listener, which has not had its turn. The first
// dispatch gives "first" and "third", the next one "third" alone.
TEST_F(EventsTest, CustomListenersMayRemoveThemselvesAndOthersInTheirCallback) {
    // Both are captured by reference and read only when the event fires, by which time they have
    // been assigned.
    EventListenerCustom* second = nullptr;
    EventListenerCustom* first = nullptr;
    first = dispatcher->addCustomEventListener("ev", [&](EventCustom*) {
        journal.push_back("first");
        // The callback goes on to read `second` through its captures, so the listener must stay
        // alive until it returns.
        dispatcher->removeEventListener(first);
        dispatcher->removeEventListener(second);
    });
    second = dispatcher->addCustomEventListener("ev", [&](EventCustom*) { journal.push_back("second"); });
    dispatcher->addCustomEventListener("ev", [&](EventCustom*) { journal.push_back("third"); });
    drainPool();

    dispatcher->dispatchCustomEvent("ev");
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_EQ(journal, (Journal{"first", "third", "third"}));
}

// Custom listeners run in registration order, so stopping in the first one keeps the event from
// the second.
TEST_F(EventsTest, StopPropagationEndsTheDispatch) {
    dispatcher->addCustomEventListener("ev", [&](EventCustom* e) {
        journal.push_back("first");
        e->stopPropagation();
    });
    dispatcher->addCustomEventListener("ev", [&](EventCustom*) { journal.push_back("second"); });
    dispatcher->dispatchCustomEvent("ev");
    EXPECT_EQ(journal, Journal{"first"});
}

// The flag given to EventKeyboard picks the callback: true leads to onKeyPressed, false to
// onKeyReleased.
TEST_F(EventsTest, BackKeyReleaseReachesKeyboardListeners) {
    Node* node = addNode(scene, 0);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event* e) {
        journal.push_back(code == EventKeyboard::KeyCode::KEY_BACK ? "back released" : "other released");
        // While a node's listener runs, the event's current target is the node it was registered
        // with.
        EXPECT_EQ(e->getCurrentTarget(), node);
    };
    keys->onKeyPressed = [&](EventKeyboard::KeyCode, Event*) { journal.push_back("pressed"); };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, node);

    EventKeyboard down(EventKeyboard::KeyCode::KEY_BACK, true);
    EventKeyboard up(EventKeyboard::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&down);
    dispatcher->dispatchEvent(&up);
    EXPECT_EQ(journal, (Journal{"pressed", "back released"}));
}

// Four calls are refused, each with one log line: priority 0, a null node, a null listener and a
// second registration. The one valid call logs nothing.
TEST_F(EventsTest, BadRegistrationsAreRefusedWithALogLine) {
    LogCapture log;
    auto* listener = recorder("l");
    // Fixed priorities are either negative or positive; the place between them belongs to the node
    // listeners.
    dispatcher->addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher->addEventListenerWithSceneGraphPriority(listener, nullptr);
    dispatcher->addEventListenerWithFixedPriority(nullptr, 1);
    // Works with the same listener because the refused attempts left it unregistered.
    dispatcher->addEventListenerWithFixedPriority(listener, 1);
    dispatcher->addEventListenerWithFixedPriority(listener, 2);   // already registered
    EXPECT_EQ(log.lines().size(), 4u);
    EXPECT_EQ(log.count("priority 0"), 1u);
    EXPECT_EQ(log.count("already registered"), 1u);

    dispatcher->handleTouchBegan(0, Vec2());
    EXPECT_EQ(journal, Journal{"l began"});   // registered once only
}

// When actions run: sequences, spawns and repeats, per-target counts, stop,
// pause and resume, and changes made from inside a running action.
#include "engine/Actions.h"
#include "engine/Log.h"

#include "action_fixture.h"

#include <string>
#include <vector>

using namespace engine;
using engine_test::ActionFixture;
using engine_test::CountedNode;

// Drives actions one frame at a time with chosen lengths and checks three things: which callbacks
// ran and in what order, where the nodes ended up, and how many actions each target still has.
// Callbacks made by note() append their names to calls, so an unwanted step shows up as an extra
// or misplaced name. The inherited fixture starts a scene with one node before a test and destroys
// the director after it, then compares nodes created with nodes destroyed. Tests that remove nodes
// midway therefore also depend on that final count.
class ActionFlowTest : public ActionFixture {
protected:
    std::vector<std::string> calls;
    CallFunc* note(const std::string& name) {
        // The name is captured by value because the callback runs in a later frame, when the
        // argument string may be gone.
        return CallFunc::create([this, name] { calls.push_back(name); });
    }
};

// --- Sequence, Spawn, Repeat ------------------------------------------------

TEST_F(ActionFlowTest, SequenceRunsInstantPartsAtOnceWhenReached) {
    node->runAction(Sequence::create(note("start"), MoveBy::create(1, Vec2(10, 0)), note("after move"),
                                     DelayTime::create(0), note("after zero delay"), MoveTo::create(0, Vec2(0, 5)),
                                     note("after zero move"), MoveBy::create(1, Vec2(10, 0)), note("end")));
    // A zero-length frame is enough to run "start", but the one-second move behind it holds back
    // the rest.
    frame(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
    frame(0.6f);
    EXPECT_EQ(calls.size(), 1u);
    frame(0.4f);   // reaches the end of the first move exactly
    // One frame finishes the move and runs all parts of zero length behind it, stopping at the
    // second move. "end" is therefore still absent.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "after move", "after zero delay", "after zero move"}));
    // MoveTo is absolute, so it discards the 10 gained by the first move. The second move then
    // starts from x = 0, which gives 5 halfway through.
    EXPECT_EQ(node->getPosition(), Vec2(0, 5));
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 5);
    frame(0.5f);
    EXPECT_EQ(calls.back(), "end");
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionFlowTest, OneLongFrameRunsEveryPartInOrder) {
    node->runAction(Sequence::create(
        Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), note("a")),
        Sequence::create(note("b"), Repeat::create(Sequence::create(DelayTime::create(0.1f), note("r")), 3)),
        Spawn::create({note("s"), MoveBy::create(0.2f, Vec2(0, 1))})));
    // The parts last 0.1 + 3 * 0.1 + 0.2 = 0.6 s, so a single 5 s frame passes every end,
    // including those of the nested sequences and the repeat. The moves must still land exactly,
    // on (1, 0) and then (1, 1).
    frame(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "r", "r", "r", "s"}));
    EXPECT_EQ(node->getPosition(), Vec2(1, 1));
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionFlowTest, SequenceOfOnlyInstantActionsIsDoneOnItsFirstStep) {
    node->runAction(Sequence::create(note("a"), Hide::create(), note("b")));
    frame(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionFlowTest, SpawnLastsAsLongAsItsLongestPart) {
    Spawn* spawn = Spawn::create(MoveBy::create(0.5f, Vec2(10, 0)), ScaleTo::create(2, 3), DelayTime::create(1));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 2);
    node->runAction(spawn);
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 10);   // the short part is done
    // At 1.9 s the move and the delay are over and only the scaling is left. The spawn counts as
    // one action however many parts it has.
    frame(1.4f);
    EXPECT_EQ(running(node), 1u);
    frame(0.1f);
    EXPECT_EQ(running(node), 0u);
    EXPECT_EQ(node->getScale(), 3);
}

TEST_F(ActionFlowTest, RepeatRunsItsCountAndRepeatForeverCarriesOverlongFrames) {
    int repeated = 0, forever = 0, instant = 0;
    // Four rounds of 0.3 s end at 0.3, 0.6, 0.9 and 1.2 s, while the endless action below fires
    // every 0.2 s. The checks at 0.5, 1.1 and 2.1 s fall between those ends, so rounding in the
    // summed 1/60 s frames cannot change a count.
    node->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.3f), CallFunc::create([&repeated] { ++repeated; })), 4));
    node->runAction(Repeat::create(CallFunc::create([&instant] { ++instant; }), 3));
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([&forever] { ++forever; }))));
    frame(0);
    EXPECT_EQ(instant, 3);
    for (int i = 0; i < 30; ++i) frame(1.0f / 60);   // 0.5 s
    EXPECT_EQ(repeated, 1);
    EXPECT_EQ(forever, 2);
    // From 0.5 to 1.1 s the repeat passes 0.6 and 0.9, going from 1 to 3, and the endless one
    // passes 0.6, 0.8 and 1.0, going from 2 to 5. Time left over from one round has to be carried
    // into the next for these counts to hold.
    frame(0.6f);   // 1.1 s: one long frame passing several ends
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 5);
    for (int i = 0; i < 60; ++i) frame(1.0f / 60);   // 2.1 s
    EXPECT_EQ(repeated, 4);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(running(node), 1u);   // only the endless one
    // With a count of 0 the inner 0.5 s does not matter: 0 rounds take no time.
    EXPECT_EQ(Repeat::create(MoveBy::create(0.5f, Vec2()), 0)->getDuration(), 0);
}

// --- Per-target counts, stop, pause ---------------------------------------

TEST_F(ActionFlowTest, CountsStopsAndTagsArePerTarget) {
    Node* other = addNode();
    Action* tagged = MoveBy::create(1, Vec2(10, 0));
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(RotateBy::create(1, 90));
    // The RefPtr keeps the action alive after it finishes, so that the stopAction call below is
    // handed a valid pointer.
    RefPtr<Action> scale = node->runAction(ScaleTo::create(0.5f, 2));   // kept past its end
    other->runAction(DelayTime::create(1));
    EXPECT_EQ(running(node), 3u);
    EXPECT_EQ(running(other), 1u);
    EXPECT_EQ(node->getActionByTag(7), tagged);
    EXPECT_EQ(other->getActionByTag(7), nullptr);

    frame(0.5f);   // the scale ends
    EXPECT_EQ(running(node), 2u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(running(node), 1u);
    node->stopAction(scale.get());   // already finished: nothing happens
    EXPECT_EQ(running(node), 1u);
    node->stopAllActions();
    EXPECT_EQ(running(node), 0u);
    EXPECT_EQ(running(other), 1u);
    // Another half second passes with nothing running. The move and the rotation must stay at
    // their halfway values, 5 of 10 and 45 of 90.
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 5);   // stopped where it was
    EXPECT_EQ(node->getRotation(), 45);
}

TEST_F(ActionFlowTest, PausedTargetsHoldTheirPlaceAndResumeFromIt) {
    Node* other = addNode();
    node->runAction(MoveBy::create(1, Vec2(100, 0)));
    other->runAction(MoveBy::create(1, Vec2(100, 0)));
    frame(0.25f);
    node->pause();
    frame(0.25f);
    EXPECT_EQ(node->getPositionX(), 25);
    EXPECT_EQ(other->getPositionX(), 50);
    EXPECT_EQ(running(node), 1u);
    node->resume();
    frame(0.25f);
    // The scene has run for 0.75 s but this node's move only for 0.5 s, so it stands at 50. Time
    // spent paused is not made up.
    EXPECT_EQ(node->getPositionX(), 50);

    // A node outside the running scene holds its actions until it enters.
    Node* outside = CountedNode::create();
    outside->runAction(MoveBy::create(1, Vec2(100, 0)));
    frame(0.5f);
    EXPECT_EQ(outside->getPositionX(), 0);
    // The half second that passed outside the scene does not count: the move starts from 0 here
    // and reaches 50 after the next frame.
    scene->addChild(outside);
    frame(0.5f);
    EXPECT_EQ(outside->getPositionX(), 50);
}

TEST_F(ActionFlowTest, RunningAnActionTwiceIsRefusedWithALogLine) {
    LogCapture log;
    Action* move = node->runAction(MoveBy::create(1, Vec2(10, 0)));
    // The second target is refused, and the first run must go on undisturbed, which the full move
    // to 10 below confirms.
    addNode()->runAction(move);
    EXPECT_EQ(log.count("already running"), 1u);
    frame(1);
    EXPECT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionFlowTest, BadArgumentsLogAndBehaveSanely) {
    LogCapture log;
    FiniteTimeAction* missing = nullptr;
    node->runAction(Sequence::create(missing, MoveBy::create(0.5f, Vec2(10, 0))));
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    node->runAction(EaseOut::create(RotateBy::create(1, 100), 0));   // falls back to linear
    node->runAction(ScaleTo::create(-1, 2));                         // takes no time
    Node* jumper = addNode();
    jumper->runAction(JumpBy::create(0.5f, Vec2(4, 0), 10, -2));    // a plain move
    // This is half of the jumper's 0.5 s, where a hop of height 10 would lift it off the line. A y
    // of 0 shows that only the (4, 0) move is left.
    frame(0.25f);
    EXPECT_EQ(jumper->getPosition(), Vec2(2, 0));
    EXPECT_EQ(node->getScale(), 2);
    frame(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    // Half of the one-second, 100 degree turn is done. Exactly 50 at the halfway point is what a
    // linear rate gives.
    EXPECT_NEAR(node->getRotation(), 50, 1e-4);
    EXPECT_EQ(log.count("Sequence: skipping a null action"), 1u);
    EXPECT_EQ(log.count("Repeat: no action"), 1u);
    EXPECT_EQ(log.count("Ease: no action"), 1u);
    EXPECT_EQ(log.count("rate 0 must be positive"), 1u);
    EXPECT_EQ(log.count("duration -1 is not a time"), 1u);
    EXPECT_EQ(log.count("negative jump count"), 1u);
}

// --- Changes from inside a running action ---------------------------------

TEST_F(ActionFlowTest, CallbackRemovingItsOwnTargetFromTheSceneDeletesItOnce) {
    // The second round would show any state that removing a target in the middle of a step had
    // left behind.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int destroyedBefore = CountedNode::destroyed;
        Node* doomed = addNode();
        Node* bystander = addNode();
        doomed->runAction(MoveBy::create(1, Vec2(10, 0)));   // stepped before the sequence
        doomed->runAction(Sequence::create(DelayTime::create(0.1f),
                                           CallFunc::create([doomed] { doomed->removeFromParent(); }), note("never")));
        doomed->runAction(MoveBy::create(1, Vec2(0, 10)));   // would be stepped after it
        bystander->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
        // The callback fires in this frame while its own target is being stepped. The bystander
        // comes after that target, so its 5 shows that stepping carried on past the removed node.
        frame(0.1f);
        EXPECT_EQ(CountedNode::destroyed, destroyedBefore + 1);
        EXPECT_EQ(bystander->getPositionX(), 5);
        frame(0.1f);
        EXPECT_EQ(bystander->getPositionX(), 10);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(CountedNode::destroyed, destroyedBefore + 1);
    }
}

TEST_F(ActionFlowTest, RemoveSelfRemovesTheTargetWithCleanup) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int destroyedBefore = CountedNode::destroyed;
        Node* doomed = addNode();
        doomed->runAction(RotateBy::create(1, 90));
        doomed->runAction(Sequence::create(DelayTime::create(0.2f), RemoveSelf::create(), note("never")));
        frame(0.1f);
        EXPECT_EQ(doomed->getParent(), scene);
        frame(0.1f);
        EXPECT_EQ(CountedNode::destroyed, destroyedBefore + 1);
        // From here on doomed points to a deleted node, so the checks use the scene and the
        // counters instead.
        EXPECT_EQ(scene->getChildrenCount(), 1u);   // only the fixture's node
        frame(0.1f);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ActionFlowTest, CallbackStoppingOtherActionsKeepsThemFromStepping) {
    // Targets are stepped in the order of their first action: before, node, after.
    Node* before = addNode();
    Node* after = addNode();
    before->runAction(MoveBy::create(1, Vec2(100, 0)));
    node->runAction(CallFunc::create([&] {
        before->stopAllActions();   // already stepped this frame
        after->stopAllActions();    // not yet stepped
    }));
    after->runAction(MoveBy::create(1, Vec2(100, 0)));
    // The first node has already moved 50 when the callback stops it, and it keeps that distance.
    // The last one is stopped before its turn and stays at 0.
    frame(0.5f);
    EXPECT_EQ(before->getPositionX(), 50);
    EXPECT_EQ(after->getPositionX(), 0);
    EXPECT_EQ(running(before), 0u);
    EXPECT_EQ(running(after), 0u);

    // Stopping a later action of the same target, and the callback's own sequence.
    Action* later = MoveBy::create(1, Vec2(0, 100));
    later->setTag(3);
    // "a" stands between the two stops: stopping a different action lets the sequence continue,
    // while stopping all of them ends it before "never".
    node->runAction(Sequence::create(CallFunc::create([this] { node->stopActionByTag(3); }), note("a"),
                                     CallFunc::create([this] { node->stopAllActions(); }), note("never")));
    node->runAction(later);
    frame(0.5f);
    EXPECT_EQ(node->getPositionY(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_EQ(running(node), 0u);

    // The same from inside a spawn.
    node->runAction(Spawn::create(CallFunc::create([this] { node->stopAllActions(); }), note("never")));
    // The callback is the spawn's first part, so stopping from there must also keep its second
    // part from running. The list still holds only the earlier "a".
    frame(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(ActionFlowTest, CallbackRemovingAnotherNodeFromTheSceneIsSafe) {
    Node* victim = addNode();
    // This node gets its action before the victim does, so the callback runs first and the
    // victim's move is still waiting. The pointer is captured by reference and cleared, which also
    // proves below that the callback ran.
    node->runAction(CallFunc::create([&victim] {
        victim->removeFromParent();
        victim = nullptr;
    }));
    victim->runAction(MoveBy::create(1, Vec2(100, 0)));   // stepped after the callback
    const int destroyedBefore = CountedNode::destroyed;
    frame(0.5f);
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(CountedNode::destroyed, destroyedBefore + 1);
    // One more frame runs after the deletion, to show that no step still reaches the removed node.
    frame(0.5f);
}

TEST_F(ActionFlowTest, ActionsStartedFromInsideAnActionStepFromTheNextFrame) {
    Node* other = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([this, other] {
                                         node->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
                                         other->runAction(MoveBy::create(0.2f, Vec2(10, 0)));
                                     })));
    frame(0.1f);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(other->getPositionX(), 0);
    // The sequence has ended and the new move has taken its place, giving a count of 1. The move
    // has not used any of this frame's time.
    EXPECT_EQ(running(node), 1u);
    frame(0.1f);
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(other->getPositionX(), 5);
    frame(0.1f);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 10);

    // A sequence that stops and restarts itself from its last part runs again from the top.
    int rounds = 0;
    // Declared ahead of its creation because the last callback refers to the sequence it belongs
    // to. The capture is by reference, so it sees the pointer assigned afterwards.
    Sequence* loop = nullptr;
    loop = Sequence::create(CallFunc::create([&rounds] { ++rounds; }), DelayTime::create(0.1f),
                            CallFunc::create([this, &rounds, &loop] {
                                // The stop has to come first, since running an action that is
                                // already running is refused.
                                node->stopAllActions();
                                if (rounds < 3) node->runAction(loop);
                            }),
                            note("never"));
    node->runAction(loop);
    // Each round lasts 0.1 s, so ten frames leave ample time for a fourth round if the limit of
    // three failed.
    for (int i = 0; i < 10; ++i) frame(0.1f);
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(running(node), 0u);
}

TEST_F(ActionFlowTest, NodeHeldOnlyByItsActionsLivesUntilTheFrameEnds) {
    Node* loose = CountedNode::create();   // outside the scene: only its action keeps it
    loose->runAction(MoveBy::create(1, Vec2(1, 0)));
    // Once this frame has passed, the action alone keeps the node alive. The baseline count is
    // read after it for that reason.
    frame(0);
    const int destroyedBefore = CountedNode::destroyed;
    loose->cleanup();   // stops its actions, then goes on using itself
    EXPECT_EQ(CountedNode::destroyed, destroyedBefore);
    // The node is still readable after its last action was stopped. Its deletion waits for the
    // next frame, after which the pointer must not be used.
    EXPECT_EQ(running(loose), 0u);
    frame(0);
    EXPECT_EQ(CountedNode::destroyed, destroyedBefore + 1);
}

TEST_F(ActionFlowTest, TeardownReleasesTargetsWithRunningActions) {
    Node* outside = CountedNode::create();   // not in the scene: its actions wait paused
    outside->runAction(MoveBy::create(1, Vec2(1, 0)));
    // This action never finishes by itself, so its target can only be let go by the teardown.
    node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    frame(0.5f);
    // TearDown destroys the director and checks that every node was deleted once.
}

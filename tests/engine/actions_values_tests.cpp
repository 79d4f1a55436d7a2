// What actions do to a node: exact end values whatever the frame times, ease
// curves, jump arcs, reverses and clones.
#include "engine/Actions.h"

#include "action_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine_test::ActionFixture;

namespace {

// Both the action's node and the node it is compared with start from this state. Some end
// functions in the table below repeat its numbers by hand, such as 755 for RotateBy (30 + 725) or
// x 20 for Repeat (10 + 5 * 2), so a change here has to be carried over there.
void setStart(Node& n) {
    n.setPosition(10, 20);
    n.setScale(1.2f);
    n.setRotation(30);
    n.setOpacity(200);
    n.setVisible(true);
}

// Compares with EXPECT_EQ, not with a tolerance, so an end value that is off by a single float
// rounding step fails. The two scale axes are checked apart because some cases scale them
// differently.
void expectSameState(const Node& actual, const Node& expected) {
    EXPECT_EQ(actual.getPosition().x, expected.getPosition().x);
    EXPECT_EQ(actual.getPosition().y, expected.getPosition().y);
    EXPECT_EQ(actual.getScaleX(), expected.getScaleX());
    EXPECT_EQ(actual.getScaleY(), expected.getScaleY());
    EXPECT_EQ(actual.getRotation(), expected.getRotation());
    EXPECT_EQ(actual.getOpacity(), expected.getOpacity());
    EXPECT_EQ(actual.isVisible(), expected.isVisible());
}

// One action and the state it must leave behind. The action comes from a factory because the table
// is walked once per frame pattern, and each run needs a new action that has not been started.
struct EndCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<void(Node&)> end;   // applied to a node in the start state
};

// The table is a function-local static, so it is built on the first call and then shared. Building
// it only stores lambdas; no action is created until make is called inside a test.
const std::vector<EndCase>& endCases() {
    static const std::vector<EndCase> cases = {
        {"MoveTo", [] { return MoveTo::create(0.7f, Vec2(123.4f, -56.7f)); },
         [](Node& n) { n.setPosition(123.4f, -56.7f); }},
        {"MoveBy", [] { return MoveBy::create(0.35f, Vec2(0.1f, -0.3f)); },
         [](Node& n) { n.setPosition(n.getPosition() + Vec2(0.1f, -0.3f)); }},
        {"JumpTo", [] { return JumpTo::create(0.8f, Vec2(300, 5.5f), 60, 3); },
         [](Node& n) { n.setPosition(300, 5.5f); }},
        {"JumpBy", [] { return JumpBy::create(0.45f, Vec2(-7.3f, 2.2f), 25, 2); },
         [](Node& n) { n.setPosition(n.getPosition() + Vec2(-7.3f, 2.2f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.3f, 1.7f); }, [](Node& n) { n.setScale(1.7f); }},
        {"ScaleTo xy", [] { return ScaleTo::create(0.3f, 2.1f, 0.3f); }, [](Node& n) { n.setScale(2.1f, 0.3f); }},
        {"ScaleBy xy", [] { return ScaleBy::create(0.55f, 1.5f, 0.25f); },
         [](Node& n) { n.setScale(1.2f * 1.5f, 1.2f * 0.25f); }},
        {"RotateTo", [] { return RotateTo::create(0.9f, 350); }, [](Node& n) { n.setRotation(350); }},
        {"RotateBy", [] { return RotateBy::create(1.3f, 725); }, [](Node& n) { n.setRotation(755); }},
        {"FadeTo", [] { return FadeTo::create(1.1f, 77); }, [](Node& n) { n.setOpacity(77); }},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, [](Node& n) { n.setOpacity(0); }},
        {"FadeIn", [] { return FadeIn::create(0.2f); }, [](Node& n) { n.setOpacity(255); }},
        {"Sequence",
         [] {
             // The MoveBy shifts x by 5, but the later MoveTo sets the position outright, so (1,
             // 2) is the end whatever came before. The rotation is relative and ends at 30 + 90 =
             // 120. The delay and the empty callback leave the state alone and only have to be
             // passed through.
             return Sequence::create(MoveBy::create(0.2f, Vec2(5, 0)), DelayTime::create(0.1f), CallFunc::create([] {}),
                                     MoveTo::create(0.3f, Vec2(1, 2)), RotateBy::create(0.25f, 90));
         },
         [](Node& n) {
             n.setPosition(1, 2);
             n.setRotation(120);
         }},
        {"Sequence of sequences",
         [] {
             // Mixes timed parts with Hide, which takes no time, one level down. The move is
             // relative and ends at (13, 24), while scale, visibility and rotation end at fixed
             // values.
             return Sequence::create(Sequence::create(MoveBy::create(0.1f, Vec2(3, 4)), ScaleTo::create(0.2f, 0.5f)),
                                     Sequence::create(Hide::create(), RotateTo::create(0.3f, -90)));
         },
         [](Node& n) {
             n.setPosition(n.getPosition() + Vec2(3, 4));
             n.setScale(0.5f);
             n.setVisible(false);
             n.setRotation(-90);
         }},
        {"Spawn",
         [] {
             // The three parts last 0.4, 1.0 and 0.6 s, so the move and the fade are over well
             // before the scale. They must hold their end values until the longest part is done.
             return Spawn::create(MoveTo::create(0.4f, Vec2(9, 9)), ScaleTo::create(1.0f, 3), FadeTo::create(0.6f, 10));
         },
         [](Node& n) {
             n.setPosition(9, 9);
             n.setScale(3);
             n.setOpacity(10);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.15f, Vec2(2, 0)), 5); },
         [](Node& n) { n.setPosition(20, 20); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveTo::create(0.5f, Vec2(-40, 80))); },
         [](Node& n) { n.setPosition(-40, 80); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(ScaleTo::create(0.75f, 0.5f)); },
         [](Node& n) { n.setScale(0.5f); }},
        {"EaseElasticOut period", [] { return EaseElasticOut::create(RotateBy::create(0.6f, -33.3f), 0.45f); },
         [](Node& n) { n.setRotation(30 - 33.3f); }},
        {"EaseInOut", [] { return EaseInOut::create(MoveTo::create(0.6f, Vec2(33, 44)), 2.5f); },
         [](Node& n) { n.setPosition(33, 44); }},
        {"EaseOut", [] { return EaseOut::create(FadeTo::create(0.4f, 128), 3); }, [](Node& n) { n.setOpacity(128); }},
        {"EaseIn", [] { return EaseIn::create(RotateTo::create(0.5f, 0), 2); }, [](Node& n) { n.setRotation(0); }},
        {"EaseSineOut", [] { return EaseSineOut::create(MoveTo::create(0.65f, Vec2(0.3f, 0.7f))); },
         [](Node& n) { n.setPosition(0.3f, 0.7f); }},
        {"EaseBackOut on a sequence",
         [] {
             // This curve rises above 1 on its way, so the sequence is driven past its end and
             // back again, and must still finish exactly on the MoveTo's target.
             return EaseBackOut::create(
                 Sequence::create(MoveBy::create(0.3f, Vec2(100, 0)), MoveTo::create(0.3f, Vec2(110, 120))));
         },
         [](Node& n) { n.setPosition(110, 120); }},
    };
    return cases;
}

// A way of cutting time into frames. The test steps through the list and starts again when it runs
// out, so a single entry means a constant frame time.
struct FramePattern {
    const char* name;
    std::vector<float> frames;   // cycled
};

// The irregular list adds up to about 0.518 s, so the longest action, RotateBy with 1.3 s, goes
// through it more than twice. The 30 s frame is longer than any action in the table and so covers
// ending in a single step.
const std::vector<FramePattern> framePatterns = {
    {"60 fps", {1.0f / 60}},
    {"irregular", {0.016f, 0.051f, 0.0013f, 0.2f, 0.033f, 0.12f, 0.0071f, 0.09f}},
    {"one long frame", {30.0f}},
};

}  // namespace

class ActionValuesTest : public ActionFixture {};

// Runs each action under each pattern, then builds the expected state by applying the case's end
// function to a second node that never runs an action.
TEST_F(ActionValuesTest, EveryActionLandsExactlyOnItsEndValueOnTheFrameItsTimeIsUp) {
    for (const FramePattern& pattern : framePatterns) {
        for (const EndCase& c : endCases()) {
            SCOPED_TRACE(std::string(c.name) + " at " + pattern.name);
            // The same node serves all the cases, so whatever the previous one left, such as the
            // node hidden by the nested sequence, has to be undone first.
            setStart(*node);
            FiniteTimeAction* action = c.make();
            const double duration = action->getDuration();
            node->runAction(action);
            // The sums are doubles, so adding up many float frame times does not bring in rounding
            // that would blur the checks on when the action ended.
            double elapsedBefore = 0, elapsed = 0;
            // The limit turns an action that never finishes into a failed check below instead of a
            // test that hangs.
            for (size_t i = 0; running(node) > 0 && i < 100000; ++i) {
                elapsedBefore = elapsed;
                const float dt = pattern.frames[i % pattern.frames.size()];
                elapsed += dt;
                frame(dt);
            }
            EXPECT_EQ(running(node), 0u);
            // The time before the last frame must still be short of the duration. For the 0.7 s
            // MoveTo at 60 fps the last frame is the 42nd, and the 41 before it make about 0.683
            // s.
            EXPECT_LT(elapsedBefore, duration) << "ran a frame more than needed";
            // The margin lets an action end a hair early, as float frame times may add up to
            // slightly less than the duration. For 0.7 s it is 7 microseconds, far less than a
            // frame.
            EXPECT_GE(elapsed, duration * (1 - 1e-5));
            Node* expected = Node::create();
            setStart(*expected);
            c.end(*expected);
            expectSameState(*node, *expected);
        }
    }
}

// The first frame after runAction already counts in full: half a second of a one second move puts
// the node at 50, not at 0.
TEST_F(ActionValuesTest, FirstStepAdvancesByItsFrameAndZeroLengthEndsAtOnce) {
    node->runAction(MoveTo::create(1, Vec2(100, 0)));
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 50);
    frame(0.5f);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(running(node), 0u);

    // With no length there is no share of the time to work out, so even a frame of 0 s must put
    // the node on the target and finish the action.
    node->runAction(MoveTo::create(0, Vec2(7, 8)));
    frame(0);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(running(node), 0u);
}

namespace {

// A curve and one point on it: after the share t of the time, the wrapped action should be at the
// share expected of its way. The flag says whether the curve goes clearly above 1 before it
// settles.
struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float t;
    double expected;
    bool overshoots;
};

const double kPi = 3.14159265358979323846;

// The points give values that can be worked out by hand. EaseIn is t^rate, 0.5^3 = 0.125; EaseOut
// is t^(1/rate), 0.125^(1/3) = 0.5. EaseInOut with rate 2 gives 0.5 * 0.5^2 = 0.125 at 0.25, and
// its mirror image 1 - 0.125 at 0.75. The sine at a third of the time is sin 30 degrees = 0.5.
// EaseBackOut comes to about 1.088 at 0.5. With period 0.5 the elastic sine is at -1 at t = 0.5,
// which leaves 1 - 1/32.
const std::vector<EaseCase> easeCases = {
    {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.5f, 0.125, false},
    {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.25f, 0.5, false},
    {"EaseOut 3", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 0.125f, 0.5, false},
    {"EaseInOut 2 first half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125, false},
    {"EaseInOut 2 second half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f, 0.875, false},
    {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 1.0f / 3, 0.5, false},
    {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f,
     0.25 * (2.70158 * -0.5 + 1.70158) + 1, true},
    {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.25f,
     std::pow(2.0, -2.5) * std::sin((0.25 - 0.075) * 2 * kPi / 0.3) + 1, true},
    {"EaseElasticOut period 0.5", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.5f); }, 0.5f,
     1 - std::pow(2.0, -5), true},
};

}  // namespace

TEST_F(ActionValuesTest, EasesFollowTheirCurvesAndEndExactly) {
    for (const EaseCase& c : easeCases) {
        SCOPED_TRACE(c.name);
        // At the chosen t.
        node->setPosition(0, 0);
        // The move lasts 1 s over 1000 units, so one frame of t seconds is the point t on the
        // curve, and x / 1000 is the curve's value there.
        node->runAction(c.wrap(MoveTo::create(1, Vec2(1000, 0))));
        frame(c.t);
        EXPECT_NEAR(node->getPositionX() / 1000, c.expected, 1e-5);
        // The first run is only part way; left in place it would go on moving the node during the
        // second run.
        node->stopAllActions();

        // Exact ends, and overshoot only where the curve has it.
        node->setPosition(0, 0);
        node->runAction(c.wrap(MoveTo::create(1, Vec2(1000, 0))));
        // A frame of no time shows the curve's value at 0, which must be exactly 0. The elastic
        // curve gets there as 1 + sin(-90 degrees).
        frame(0);
        EXPECT_EQ(node->getPositionX(), 0);
        float highest = 0;
        // 0.01f is slightly below 0.01, so the 100 frames add up to a touch less than 1 s, and the
        // action must still count as finished.
        for (int i = 0; i < 100; ++i) {
            frame(0.01f);
            highest = std::max(highest, node->getPositionX());
        }
        EXPECT_EQ(running(node), 0u);
        EXPECT_EQ(node->getPositionX(), 1000);
        if (c.overshoots) {
            // Five percent is well within reach: EaseBackOut is at about 1088 halfway, and the
            // elastic curve with period 0.5 is near 1177 at a quarter of the time.
            EXPECT_GT(highest, 1050);
        } else {
            EXPECT_LE(highest, 1000);
        }
    }
}

// When the curve passes 1, only the part that is playing may go beyond its end. Halfway through,
// the curve is at about 1.088, so the second move is at (1.088 - 0.5) / 0.5 = 1.175 of its way and
// y is near 117.5.
TEST_F(ActionValuesTest, EaseOnASequenceBendsItsLastPart) {
    node->setPosition(0, 0);
    node->runAction(EaseBackOut::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100)))));
    float highest = 0;
    for (int i = 0; i < 100; ++i) {
        frame(0.01f);
        highest = std::max(highest, node->getPositionY());
        EXPECT_LE(node->getPositionX(), 100);   // the finished first part stays put
    }
    EXPECT_GT(highest, 110);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
}

TEST_F(ActionValuesTest, JumpsFollowParabolasOfTheGivenHeightAndLandExactly) {
    node->setPosition(0, 0);
    node->runAction(JumpBy::create(1, Vec2(100, 0), 40, 2));
    float highest = 0, lowest = 0;
    // Counting from 1 makes i the number of frames played. Two hops in 1 s take 50 frames each, so
    // they peak at 25 and 75 and meet at 50, where x is half way.
    for (int i = 1; i <= 100; ++i) {
        frame(0.01f);
        highest = std::max(highest, node->getPositionY());
        lowest = std::min(lowest, node->getPositionY());
        if (i == 25 || i == 75) {
            EXPECT_NEAR(node->getPositionY(), 40, 1e-3) << "peak of hop at frame " << i;
        }
        if (i == 50) {
            EXPECT_NEAR(node->getPositionY(), 0, 1e-3) << "touches down between hops";
            EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
        }
    }
    EXPECT_NEAR(highest, 40, 1e-3);
    // Rounding may put the node slightly under the ground line at a touchdown; a real dip below it
    // may not happen.
    EXPECT_GE(lowest, -1e-4f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));

    // A jump to a lower point: the peak is `height` above the straight line.
    node->setPosition(0, 0);
    node->runAction(JumpTo::create(0.5f, Vec2(30, -20), 15, 1));
    frame(0.25f);
    EXPECT_NEAR(node->getPositionY(), -10 + 15, 1e-4);
    frame(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(30, -20));
}

TEST_F(ActionValuesTest, RotateToTurnsTheShorterWay) {
    struct Turn { float from, to; };
    // The wrapped differences are 20, -20 and 90 degrees, so the midpoints are 0, 0 and 45. The
    // last start lies two full turns away, which must not be unwound.
    for (Turn turn : {Turn{350, 10}, Turn{10, 350}, Turn{-720, 90}}) {
        SCOPED_TRACE(std::to_string(turn.from) + " to " + std::to_string(turn.to));
        node->setRotation(turn.from);
        node->runAction(RotateTo::create(1, turn.to));
        frame(0.5f);
        // Folding into -180 to 180 compares directions, so it does not matter whether the node
        // passes through 0 or 360.
        const float mid = std::remainder(node->getRotation(), 360.0f);
        const float expectedMid = std::remainder(turn.to - std::remainder(turn.to - turn.from, 360.0f) / 2, 360.0f);
        EXPECT_NEAR(mid, expectedMid, 1e-3);
        frame(0.5f);
        // The end is the angle as given, 350 and not -10, so this check is made without folding.
        EXPECT_EQ(node->getRotation(), turn.to);
    }
}

TEST_F(ActionValuesTest, ReversesUndoAndClonesRepeat) {
    // All of these are relative or do nothing, so their opposites are known without a start state.
    const std::vector<std::pair<const char*, std::function<FiniteTimeAction*()>>> makers = {
        {"MoveBy", [] { return MoveBy::create(0.3f, Vec2(12, -7)); }},
        {"ScaleBy", [] { return ScaleBy::create(0.3f, 2, 0.5f); }},
        {"RotateBy", [] { return RotateBy::create(0.3f, 45); }},
        {"JumpBy", [] { return JumpBy::create(0.3f, Vec2(40, 0), 10, 2); }},
        {"DelayTime", [] { return DelayTime::create(0.3f); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveBy::create(0.2f, Vec2(5, 5)), RotateBy::create(0.1f, 90),
                                     DelayTime::create(0.1f));
         }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        setStart(*node);
        FiniteTimeAction* action = make();
        // The reverse is made before the action has run, so it cannot draw on anything learned
        // from the node.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
        node->runAction(Sequence::create(action, back));
        // The sequence is the longest maker: 0.4 s there and 0.4 s back fill the 80 frames
        // exactly. A longer maker needs more frames here.
        for (int i = 0; i < 80; ++i) frame(0.01f);
        EXPECT_EQ(running(node), 0u);
        EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
        EXPECT_NEAR(node->getPositionY(), 20, 1e-4);
        EXPECT_NEAR(node->getScaleX(), 1.2f, 1e-5);
        EXPECT_NEAR(node->getScaleY(), 1.2f, 1e-5);
        EXPECT_NEAR(node->getRotation(), 30, 1e-4);

        // A clone taken while the original runs starts fresh and ends the same.
        setStart(*node);
        Node* other = addNode();
        setStart(*other);
        FiniteTimeAction* original = make();
        node->runAction(original);
        frame(0.1f);
        other->runAction(original->clone());
        // 0.4 s is just enough for the longest clone to play from its own beginning, although it
        // joined 0.1 s after the original.
        for (int i = 0; i < 40; ++i) frame(0.01f);
        expectSameState(*other, *node);
    }
    // An action towards a fixed target does not know where it will start, so it has no reverse,
    // and one such part leaves a whole sequence without one.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveBy::create(1, Vec2()), MoveTo::create(1, Vec2()))->reverse(), nullptr);
}

// The scroll maths of a menu's layer, with no stall: the page an offset shows,
// the arrows, the drag with its threshold and its ends, and the glide with its
// momentum, page snapping and landings on exact page offsets.
#include "stall/ScrollAxis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

// The step one frame of page snapping adds to the offset: a layer at -400 heading for page 1 goes
// to about -421.33. Thirty steps cover one page of 640.
constexpr float SNAP = 21.333334f;

// Offsets run negative as the layer moves left, one page per 640. The half-way point belongs to
// the further page: -319.9 is still page 0, -320 is page 1 and -960 is page 2. A layer pulled
// right of the first page (200) still counts as page 0.
TEST(ScrollAxisTest, ThePageChangesHalfWayBetweenTwoPages) {
    const struct {
        float x;
        int page;
    } cases[] = {
        {0, 0}, {-319.9f, 0}, {-320, 1}, {-640, 1}, {-959.9f, 1}, {-960, 2}, {-2560, 4}, {200, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ScrollAxis::PageIndex(c.x), c.page) << c.x;
    // Only x decides the page, -1280 / 640 = 2; the 55 in y plays no part.
    EXPECT_EQ(ScrollAxis::Pages(6).PageAt(Vec2(-1280, 55)), 2);
    EXPECT_EQ(ScrollAxis::List(900).PageAt(Vec2(-1280, 500)), 0);   // a list has no pages
}

// Pages answer by the page shown, not by the raw offset: at -319 the layer has moved but still
// shows page 0, so there is nothing before it. A list answers by its offset within 0..500, so a
// single pixel is enough for something before. A negative length leaves no range, hence no arrows
// at all.
TEST(ScrollAxisTest, ArrowsShowWhileThereIsMoreToSee) {
    const struct {
        const char* name;
        ScrollAxis axis;
        Vec2 at;
        bool before, after;
    } cases[] = {
        {"first of three pages", ScrollAxis::Pages(3), Vec2(0, 0), false, true},
        {"under half a page in", ScrollAxis::Pages(3), Vec2(-319, 0), false, true},
        {"past half a page", ScrollAxis::Pages(3), Vec2(-321, 0), true, true},
        {"under half a page from the last", ScrollAxis::Pages(3), Vec2(-961, 0), true, false},
        {"the last page", ScrollAxis::Pages(3), Vec2(-1280, 0), true, false},
        {"a single page", ScrollAxis::Pages(1), Vec2(0, 0), false, false},
        {"top of a list", ScrollAxis::List(500), Vec2(0, 0), false, true},
        {"inside a list", ScrollAxis::List(500), Vec2(0, 1), true, true},
        {"bottom of a list", ScrollAxis::List(500), Vec2(0, 500), true, false},
        {"a list shorter than its view", ScrollAxis::List(-120), Vec2(0, 0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.axis.HasBefore(c.at), c.before) << c.name;
        EXPECT_EQ(c.axis.HasAfter(c.at), c.after) << c.name;
    }
}

TEST(ScrollAxisTest, ADragPassesTwelvePixelsThenFollowsTheFingerWithinTheRange) {
    const struct {
        const char* name;
        ScrollAxis axis;
        Vec2 at, delta;
        // Passed in and out: whether an earlier move of the same touch has already crossed the
        // threshold.
        bool scrolling;
        Vec2 to, velocity;
        // The expected flag after the call, and the expected result of Drag, which reports a
        // change of page and not a move: going from -100 to -130 gives false, from -300 to -330
        // crosses -320 and gives true.
        bool nowScrolling, pageChanged;
    } cases[] = {
        // Before the threshold only `scrolling` can change; the whole move counts.
        {"a 10-pixel wobble is no drag", ScrollAxis::Pages(3), Vec2(-640, 0), Vec2(-10, 0), false, Vec2(-640, 0),
         Vec2(7, 7), false, false},
        {"13 pixels is a drag", ScrollAxis::Pages(3), Vec2(-640, 0), Vec2(-13, 0), false, Vec2(-640, 0), Vec2(7, 7),
         true, false},
        {"a move across the axis counts too", ScrollAxis::List(500), Vec2(0, 100), Vec2(13, 0), false, Vec2(0, 100),
         Vec2(7, 7), true, false},
        {"a pull past the first page is no move", ScrollAxis::Pages(3), Vec2(0, 0), Vec2(30, 5), false, Vec2(0, 0),
         Vec2(7, 7), false, false},
        {"a pull past the last page is no move", ScrollAxis::Pages(3), Vec2(-1280, 0), Vec2(-30, 5), false,
         Vec2(-1280, 0), Vec2(7, 7), false, false},
        {"a pull above the top is no move", ScrollAxis::List(500), Vec2(0, 0), Vec2(5, -30), false, Vec2(0, 0),
         Vec2(7, 7), false, false},
        // Scrolling: the layer moves along the axis only, the move is the momentum.
        {"pages follow along x", ScrollAxis::Pages(3), Vec2(-100, 4), Vec2(-30, 50), true, Vec2(-130, 4),
         Vec2(-30, 0), true, false},
        {"crossing half a page changes the page", ScrollAxis::Pages(3), Vec2(-300, 0), Vec2(-30, 0), true,
         Vec2(-330, 0), Vec2(-30, 0), true, true},
        {"the first page stops a drag right", ScrollAxis::Pages(3), Vec2(-10, 0), Vec2(30, 0), true, Vec2(0, 0),
         Vec2(30, 0), true, false},
        {"the last page stops a drag left", ScrollAxis::Pages(3), Vec2(-1270, 0), Vec2(-30, 0), true,
         Vec2(-1280, 0), Vec2(-30, 0), true, false},
        {"a list follows along y", ScrollAxis::List(500), Vec2(3, 100), Vec2(40, 25), true, Vec2(3, 125),
         Vec2(0, 25), true, false},
        {"the bottom stops a list", ScrollAxis::List(500), Vec2(0, 490), Vec2(0, 25), true, Vec2(0, 500),
         Vec2(0, 25), true, false},
        {"a list shorter than its view stays at the top", ScrollAxis::List(-120), Vec2(0, 0), Vec2(0, 25), true,
         Vec2(0, 0), Vec2(0, 25), true, false},
    };
    for (const auto& c : cases) {
        // Drag writes to its arguments, so each case works on copies.
        Vec2 at = c.at;
        // A marker that differs from every velocity a scrolling case expects: finding (7, 7)
        // afterwards shows that Drag left the momentum alone. At an end only the offset is
        // clamped: -10 + 30 stops at 0 while the momentum stays 30.
        Vec2 velocity(7, 7);
        bool scrolling = c.scrolling;
        EXPECT_EQ(c.axis.Drag(at, c.delta, velocity, scrolling), c.pageChanged) << c.name;
        EXPECT_EQ(at, c.to) << c.name;
        EXPECT_EQ(velocity, c.velocity) << c.name;
        EXPECT_EQ(scrolling, c.nowScrolling) << c.name;
    }
}

TEST(ScrollAxisTest, OneFrameOfGlideSnapOrLanding) {
    const struct {
        const char* name;
        ScrollAxis axis;
        Vec2 at, velocity;
        bool autoPaging;
        // Counts only with autoPaging: the slow release at -400 has 0 here and still snaps toward
        // page 1.
        int targetPage;
        Vec2 to, nextVelocity;
        // The expected result of Glide: false once the layer has landed or stopped. The list given
        // autoPaging also expects false, although it moves by its momentum from 100 to 110.
        bool moves;
    } cases[] = {
        {"momentum glides and decays", ScrollAxis::Pages(3), Vec2(-400, 0), Vec2(-10, 0), false, 0, Vec2(-410, 0),
         Vec2(-9.5f, 0), true},
        {"slow, past half a page: snaps on", ScrollAxis::Pages(3), Vec2(-400, 0), Vec2(-1, 0), false, 0,
         Vec2(-400 - SNAP, 0), Vec2(0, 0), true},
        {"slow, short of half a page: snaps back", ScrollAxis::Pages(3), Vec2(-900, 0), Vec2(1, 0), false, 0,
         Vec2(-900 + SNAP, 0), Vec2(0, 0), true},
        {"within a step of the page: lands on it", ScrollAxis::Pages(3), Vec2(-630, 0), Vec2(0, 0), false, 0,
         Vec2(-640, 0), Vec2(0, 0), false},
        {"a snap toward the target page", ScrollAxis::Pages(3), Vec2(0, 0), Vec2(0, 0), true, 1, Vec2(-SNAP, 0),
         Vec2(-SNAP * 0.95f, 0), true},
        {"the snap lands exactly on the target", ScrollAxis::Pages(3), Vec2(-1270, 0), Vec2(0, 0), true, 2,
         Vec2(-1280, 0), Vec2(0, 0), false},
        {"a flick past the last page stops on it", ScrollAxis::Pages(3), Vec2(-1270, 0), Vec2(-30, 0), false, 0,
         Vec2(-1280, 0), Vec2(0, 0), false},
        {"a list glides", ScrollAxis::List(500), Vec2(0, 100), Vec2(0, 10), false, 0, Vec2(0, 110), Vec2(0, 9.5f),
         true},
        {"a slow list stops where it is", ScrollAxis::List(500), Vec2(0, 100), Vec2(0, 1.5f), false, 0,
         Vec2(0, 100), Vec2(0, 0), false},
        {"a list stops at its bottom", ScrollAxis::List(500), Vec2(0, 495), Vec2(0, 10), false, 0, Vec2(0, 500),
         Vec2(0, 0), false},
        {"a list has no pages to snap to", ScrollAxis::List(500), Vec2(0, 100), Vec2(0, 10), true, 3, Vec2(0, 110),
         Vec2(0, 9.5f), false},
    };
    for (const auto& c : cases) {
        Vec2 at = c.at;
        Vec2 velocity = c.velocity;
        EXPECT_EQ(c.axis.Glide(at, velocity, c.autoPaging, c.targetPage), c.moves) << c.name;
        EXPECT_EQ(at, c.to) << c.name;
        // The decayed velocity is a rounded product, so it is compared within a few units in the
        // last place, while the offset above must match.
        EXPECT_FLOAT_EQ(velocity.x, c.nextVelocity.x) << c.name;
        EXPECT_FLOAT_EQ(velocity.y, c.nextVelocity.y) << c.name;
    }
}

// Frames of Glide until the layer rests; its offset then.
float RestingX(const ScrollAxis& axis, float x, float velocity, bool autoPaging, int targetPage, int& frames) {
    Vec2 at(x, 0);
    Vec2 v(velocity, 0);
    // The condition does all the work. The call that returns false ends the loop before the
    // increment, so `frames` counts that call too; a layer that never rests leaves 601, which
    // fails the caller's limit.
    for (frames = 1; frames <= 600 && axis.Glide(at, v, autoPaging, targetPage); ++frames) {
    }
    return at.x;
}

// Steps of SNAP do not add up to whole pages in floats, so the exact comparison holds only if the
// landing sets the offset to the page's own. From -900.25, twelve steps leave about 4.25 to go and
// the thirteenth lands on -640. The flick of -150 could travel up to 150 / 0.05 = 3000, more than
// the 2200 to the last of six pages at -3200, so the end stops it.
TEST(ScrollAxisTest, EveryGlideComesToRestExactlyOnAPage) {
    const ScrollAxis axis = ScrollAxis::Pages(6);
    const struct {
        const char* name;
        float x, velocity;
        bool autoPaging;
        int targetPage;
        float restsAt;
    } cases[] = {
        {"a slow release snaps to the nearer page", -1900.5f, 0, false, 0, -1920},
        {"a slow release snaps back", -900.25f, 0, false, 0, -640},
        {"a fast flick glides into the last page", -1000, -150, false, 0, -3200},
        {"a snap over two pages", -1283, 0, true, 4, -2560},
        {"a snap back to the first page", -2000.7f, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        int frames = 0;
        EXPECT_EQ(RestingX(axis, c.x, c.velocity, c.autoPaging, c.targetPage, frames), c.restsAt) << c.name;
        // The longest way here, 2000.7 back to the first page, takes 94 steps of SNAP.
        EXPECT_LE(frames, 120) << c.name;
    }
}

}  // namespace

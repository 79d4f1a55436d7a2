/*
 * Implements the timed actions on a node's position, scale, rotation and opacity, and the instant
 * ones that do their work in update. A timed property action gets at its node property through
 * read and write, while setRange turns a current value into the ends `from` and `to`. The relative
 * kinds compute `to` from the current value and a stored amount; the absolute ones store the end
 * itself. Clones and reverses are built from those stored parameters, so they do not depend on the
 * range of a run.
 */
#include "engine/Actions.h"

#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

// --- DelayTime --------------------------------------------------------------

DelayTime* DelayTime::create(float d) { return createAutoreleased<DelayTime>(d); }

DelayTime* DelayTime::clone() const { return create(duration); }

// --- Position ---------------------------------------------------------------

MoveBy* MoveBy::create(float d, const Vec2& by) { return createAutoreleased<MoveBy>(d, by); }

bool MoveBy::init(float d, const Vec2& by) {
    delta = by;
    return initWithDuration(d);
}

MoveBy* MoveBy::clone() const { return create(duration, delta); }

MoveBy* MoveBy::reverse() const { return create(duration, -delta); }

Vec2 MoveBy::read(const Node& node) const { return node.getPosition(); }

void MoveBy::write(Node& node, const Vec2& value) const { node.setPosition(value); }

// The offset counts from `current`: with delta (10, 0) and current (5, 5) the range is (5, 5) to
// (15, 5).
void MoveBy::setRange(const Vec2& current) {
    from = current;
    to = current + delta;
}

MoveTo* MoveTo::create(float d, const Vec2& position) { return createAutoreleased<MoveTo>(d, position); }

bool MoveTo::init(float d, const Vec2& position) {
    end = position;
    return initWithDuration(d);
}

MoveTo* MoveTo::clone() const { return create(duration, end); }

void MoveTo::setRange(const Vec2& current) {
    from = current;
    to = end;
}

JumpBy* JumpBy::create(float d, const Vec2& by, float h, int n) { return createAutoreleased<JumpBy>(d, by, h, n); }

bool JumpBy::init(float d, const Vec2& by, float h, int n) {
    if (n < 0) logWarning("JumpBy: negative jump count %d, moving without jumping", n);
    height = h;
    // With 0 jumps f stays 0 in valueAt, so the height term vanishes and the straight move
    // remains.
    jumps = std::max(n, 0);
    return MoveBy::init(d, by);
}

JumpBy* JumpBy::clone() const { return create(duration, delta, height, jumps); }

// Only the offset is negated; the height keeps its sign, so the hops of the way back rise to the
// same side.
JumpBy* JumpBy::reverse() const { return create(duration, -delta, height, jumps); }

Vec2 JumpBy::valueAt(float t) const {
    // Each hop is the parabola 4h * f * (1 - f) over its share f of the way,
    // 0 at both feet, so the last hop lands exactly on the end point.
    float f = t * static_cast<float>(jumps);
    // Keeps the share of the current hop. With 2 jumps, t = 0.25 gives f = 0.5 and 4 * 0.5 * 0.5 =
    // 1, the full height; t = 1 gives 2 - 2 = 0, back on the line.
    f -= std::floor(f);
    return MoveBy::valueAt(t) + Vec2(0, height * 4 * f * (1 - f));
}

JumpTo* JumpTo::create(float d, const Vec2& position, float h, int n) {
    return createAutoreleased<JumpTo>(d, position, h, n);
}

bool JumpTo::init(float d, const Vec2& position, float h, int n) {
    end = position;
    // The zero offset only fills the parameter: setRange below takes the end point from `end` and
    // does not use delta.
    return JumpBy::init(d, Vec2(), h, n);
}

JumpTo* JumpTo::clone() const { return create(duration, end, height, jumps); }

void JumpTo::setRange(const Vec2& current) {
    from = current;
    to = end;
}

// --- Scale ------------------------------------------------------------------

ScaleBy* ScaleBy::create(float d, float f) { return create(d, f, f); }

ScaleBy* ScaleBy::create(float d, float fx, float fy) { return createAutoreleased<ScaleBy>(d, fx, fy); }

bool ScaleBy::init(float d, float fx, float fy) {
    factor = Vec2(fx, fy);
    return initWithDuration(d);
}

ScaleBy* ScaleBy::clone() const { return create(duration, factor.x, factor.y); }

ScaleBy* ScaleBy::reverse() const {
    // Either factor at 0 would make a division below infinite. Callers have to expect the null
    // result.
    if (factor.x == 0 || factor.y == 0) {
        logWarning("ScaleBy: a scale by 0 has no reverse");
        return nullptr;
    }
    // The reciprocal undoes the factor: a scale by 4 is reversed by one by 0.25.
    return create(duration, 1 / factor.x, 1 / factor.y);
}

Vec2 ScaleBy::read(const Node& node) const { return Vec2(node.getScaleX(), node.getScaleY()); }

void ScaleBy::write(Node& node, const Vec2& value) const { node.setScale(value.x, value.y); }

void ScaleBy::setRange(const Vec2& current) {
    from = current;
    // Multiplies per axis: a current scale of 1.5 with factor 2 ends at 3, and a current 0 stays
    // 0.
    to = Vec2(current.x * factor.x, current.y * factor.y);
}

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }

ScaleTo* ScaleTo::create(float d, float sx, float sy) { return createAutoreleased<ScaleTo>(d, sx, sy); }

bool ScaleTo::init(float d, float sx, float sy) {
    end = Vec2(sx, sy);
    return initWithDuration(d);
}

ScaleTo* ScaleTo::clone() const { return create(duration, end.x, end.y); }

void ScaleTo::setRange(const Vec2& current) {
    from = current;
    to = end;
}

// --- Rotation ---------------------------------------------------------------

RotateBy* RotateBy::create(float d, float deg) { return createAutoreleased<RotateBy>(d, deg); }

bool RotateBy::init(float d, float deg) {
    degrees = deg;
    return initWithDuration(d);
}

RotateBy* RotateBy::clone() const { return create(duration, degrees); }

RotateBy* RotateBy::reverse() const { return create(duration, -degrees); }

float RotateBy::read(const Node& node) const { return node.getRotation(); }

void RotateBy::write(Node& node, const float& value) const { node.setRotation(value); }

// The sum is not wrapped at 360, so 350 plus 90 runs on to 440 and an amount of 720 makes two full
// turns.
void RotateBy::setRange(const float& current) {
    from = current;
    to = current + degrees;
}

RotateTo* RotateTo::create(float d, float deg) { return createAutoreleased<RotateTo>(d, deg); }

bool RotateTo::init(float d, float deg) {
    end = deg;
    return initWithDuration(d);
}

RotateTo* RotateTo::clone() const { return create(duration, end); }

void RotateTo::setRange(const float& current) {
    // Start from the angle equal to `current` (mod 360) that lies within half a
    // turn of the end, so the turn takes the shorter way and ends on `end` itself.
    float turn = std::remainder(end - current, 360.0f);
    // From 350 to 10: end - current is -340, its remainder is 20, so the range runs from -10 to 10
    // instead of back through 340 degrees.
    from = end - turn;
    to = end;
}

// --- Opacity ----------------------------------------------------------------

FadeTo* FadeTo::create(float d, uint8_t opacity) { return createAutoreleased<FadeTo>(d, opacity); }

bool FadeTo::init(float d, uint8_t opacity) {
    end = opacity;
    return initWithDuration(d);
}

FadeTo* FadeTo::clone() const { return create(duration, end); }

float FadeTo::read(const Node& node) const { return node.getOpacity(); }

void FadeTo::write(Node& node, const float& value) const {
    // Clamped before the cast because a value such as 256 does not fit uint8_t; rounding makes
    // 127.5 into 128 where the cast alone would cut it to 127.
    node.setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

void FadeTo::setRange(const float& current) {
    from = current;
    to = end;
}

FadeIn* FadeIn::create(float d) { return createAutoreleased<FadeIn>(d, uint8_t{255}); }

FadeOut* FadeOut::create(float d) { return createAutoreleased<FadeOut>(d, uint8_t{0}); }

// --- Instant ----------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) { return createAutoreleased<CallFunc>(std::move(fn)); }

bool CallFunc::init(std::function<void()> fn) {
    function = std::move(fn);
    return true;
}

void CallFunc::update(float) {
    // An empty std::function throws when called, so an action created without one does nothing.
    if (function) function();
}

CallFunc* CallFunc::clone() const { return create(function); }

RemoveSelf* RemoveSelf::create() { return createAutoreleased<RemoveSelf>(); }

void RemoveSelf::update(float) {
    // The removal stops this action too, which clears `target`.
    if (Node* node = target) node->removeFromParentAndCleanup(true);
}

RemoveSelf* RemoveSelf::clone() const { return create(); }

SetVisible* SetVisible::create(bool v) { return createAutoreleased<SetVisible>(v); }

bool SetVisible::init(bool v) {
    visible = v;
    return true;
}

void SetVisible::update(float) {
    if (target) target->setVisible(visible);
}

SetVisible* SetVisible::clone() const { return create(visible); }

Show* Show::create() { return createAutoreleased<Show>(true); }

Hide* Hide::create() { return createAutoreleased<Hide>(false); }

}  // namespace engine

#include "stall/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float DRAG_THRESHOLD_SQ = 144;    // 12 pixels before a touch becomes a drag
constexpr float SNAP_SPEED = 21.333334f;    // pixels per frame: one page in 30 frames
constexpr float REST_SPEED_SQ = 4;          // under 2 pixels per frame the layer snaps
constexpr float MOMENTUM_KEPT = 0.95f;      // per frame
}  // namespace

ScrollAxis ScrollAxis::Pages(int pageCount) {
    return ScrollAxis(true, (1 - float(pageCount)) * PAGE_WIDTH, 0);
}

ScrollAxis ScrollAxis::List(float scrollLimit) {
    return ScrollAxis(false, 0, scrollLimit);
}

int ScrollAxis::PageIndex(float x) {
    return -int(std::trunc((x - PAGE_WIDTH / 2) / PAGE_WIDTH));
}

int ScrollAxis::PageAt(engine::Vec2 position) const {
    return paged ? PageIndex(position.x) : 0;
}

bool ScrollAxis::HasBefore(engine::Vec2 position) const {
    // Pages run toward negative x, a list toward positive y; an arrow shows from half a page on.
    return paged ? position.x < high - PAGE_WIDTH / 2 : position.y > low;
}

bool ScrollAxis::HasAfter(engine::Vec2 position) const {
    return paged ? position.x > low + PAGE_WIDTH / 2 : position.y < high;
}

bool ScrollAxis::Drag(engine::Vec2& position, engine::Vec2 delta, engine::Vec2& velocity, bool& scrolling) const {
    float& at = Along(position);
    float& move = Along(delta);
    if ((at == low && move < 0) || (at == high && move > 0)) move = 0;
    if (!scrolling) {
        // The threshold counts the whole move, across the axis too.
        scrolling = delta.lengthSquared() > DRAG_THRESHOLD_SQ;
        return false;
    }
    const int page = PageAt(position);
    velocity = engine::Vec2();
    Along(velocity) = move;
    at = std::clamp(at + move, low, Top());
    return PageAt(position) != page;
}

bool ScrollAxis::Glide(engine::Vec2& position, engine::Vec2& velocity, bool autoPaging, int targetPage) const {
    // v is the momentum kept for the next frame; step is this frame's move. A snap moves at a
    // steady SNAP_SPEED and keeps no momentum, so it never overshoots the page.
    float& at = Along(position);
    engine::Vec2 v = velocity;
    float step = Along(v);
    bool rests = false;
    bool landing = false;   // this frame ends exactly on the page at landAt
    float landAt = 0;
    if (autoPaging && !paged) {
        rests = true;   // a list has no pages to snap to: this frame's momentum, then rest
    } else if (autoPaging) {
        const float target = -float(targetPage) * PAGE_WIDTH;
        step = at > target ? -SNAP_SPEED : SNAP_SPEED;
        Along(v) = step;
        landing = at == target || (at > target) != (at + step > target);
        landAt = target;
    } else if (v.lengthSquared() < REST_SPEED_SQ) {
        v = engine::Vec2();
        step = 0;
        rests = !paged;
        if (paged) {
            // Offset into the page, in (-640, 0]; snap toward the nearer page edge.
            float c = at;
            while (c <= -PAGE_WIDTH) c += PAGE_WIDTH;
            if (c < -PAGE_WIDTH / 2) {
                step = -SNAP_SPEED;
                landing = -PAGE_WIDTH - c > step;
            } else if (c < 0) {
                step = SNAP_SPEED;
                landing = -c < step;
            }
            landAt = std::round(at / PAGE_WIDTH) * PAGE_WIDTH;   // the page within one step
        }
    }
    // A landing ends on the exact multiple of 640, whatever the float steps summed to.
    at = landing ? landAt : at + step;
    if (at <= low || at >= Top()) {
        at = at <= low ? low : Top();
        Along(v) = 0;
        rests = true;
    }
    velocity = v * MOMENTUM_KEPT;
    return !(rests || landing);
}

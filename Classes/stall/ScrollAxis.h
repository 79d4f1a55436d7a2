// The maths of a menu's scrolled layer along the one axis it moves on: the
// drag, the glide after the finger is up, the snap onto a page, the page an
// offset shows and which arrows it needs. Pure: it works on the numbers it is
// given; the game manager moves the layer, plays the sounds and shows the
// arrows and page dots.
//
// A paged (horizontal) layer's x runs from 0 (first page) down to
// (1 - pageCount) x 640 (last page); a list's (vertical) y from 0 (top) to
// scrollLimit, which is negative for a list shorter than its view (it then
// stays at 0). Positions are in the game manager's space, speeds in pixels per
// frame; the other coordinate of a position is left as it is.
#pragma once

#include "engine/Math.h"

class ScrollAxis {
public:
    static constexpr float PAGE_WIDTH = 640;

    /// The axis of a layer of `pageCount` (at least 1) pages side by side, moving along x.
    static ScrollAxis Pages(int pageCount);
    /// The axis of a list moving along y from 0 to `scrollLimit`.
    static ScrollAxis List(float scrollLimit);

    /// The page a paged layer at `x` shows, -trunc((x - 320) / 640): it changes half-way between two pages.
    static int PageIndex(float x);
    /// The page a layer at `position` shows; 0 on a list.
    int PageAt(engine::Vec2 position) const;
    /// A layer at `position` has more before it (earlier pages, the top of the list): its back arrow shows.
    bool HasBefore(engine::Vec2 position) const;
    /// A layer at `position` has more after it (later pages, the bottom of the list): its forward arrow shows.
    bool HasAfter(engine::Vec2 position) const;

    /// One touch move by `delta` of a layer at `position`. A pull past the end the layer rests on
    /// counts as no move along the axis. Until `scrolling`, it only sets `scrolling` once the move
    /// passes 12 pixels; while scrolling the layer follows within its range and `velocity` becomes
    /// the move. True when `position` ends on another page.
    bool Drag(engine::Vec2& position, engine::Vec2 delta, engine::Vec2& velocity, bool& scrolling) const;

    /// One frame of a layer at `position` left to itself: with `autoPaging` it snaps toward page
    /// `targetPage`, else it glides by `velocity` and, under 2 pixels per frame, snaps onto the
    /// nearer page (a list stops). A snap moves 21.333334 px a frame and lands exactly on a
    /// multiple of 640; an end of the range stops the layer. `velocity` becomes the momentum for
    /// the next frame (5 % less). False once the layer has come to rest.
    bool Glide(engine::Vec2& position, engine::Vec2& velocity, bool autoPaging, int targetPage) const;

private:
    ScrollAxis(bool paged, float low, float high) : paged(paged), low(low), high(high) {}

    /// The coordinate of `v` the axis moves along.
    float& Along(engine::Vec2& v) const { return paged ? v.x : v.y; }
    /// The largest offset a layer reaches: `high`, or `low` for a list shorter than its view.
    float Top() const { return high > low ? high : low; }

    bool paged;   // pages along x, or a list along y
    float low;    // the last page's x, or the top of the list (0)
    float high;   // the first page's x (0), or the list's scrollLimit (may be below low)
};

// The game manager's touches: routing by mode, dragging a menu's layer, its
// momentum and page snapping, and the page dots.
//
// Pages are 640 wide. A horizontal layer's x runs from 0 (first page) down to
// (1 - pageCount) x 640 (last page); a vertical layer's y from 0 to scrollLimit.
#include "stall/GameMan.h"

#include "stall/BalloonMan.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float DRAG_THRESHOLD_SQ = 144;    // 12 pixels before a touch becomes a drag
constexpr float FLICK_SPEED = 10;           // pixels in the last move that turn a page
constexpr float SNAP_SPEED = 21.333334f;    // pixels per frame: one page in 30 frames
constexpr float REST_SPEED_SQ = 4;          // under 2 pixels per frame the layer snaps
constexpr float MOMENTUM_KEPT = 0.95f;      // per frame
}  // namespace

int GameMan::PageIndex(float x) {
    return -int(std::trunc((x - PAGE_WIDTH / 2) / PAGE_WIDTH));
}

// --- Routing -------------------------------------------------------------------

bool GameMan::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (mode == MODE_EVENT) {
        // A queued popup closes by its own button; the owner's advice holds for its first seconds.
        if (modeKind == EVENT_CHECKOUT) {
            CloseCheckOut();
        } else if (modeKind == EVENT_OYAJI && eventHoldTimer <= 0) {
            CloseOyajiEvent();
        }
        return true;
    }
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    if (mode != MODE_MENU) {
        // Not claimed: the background's listener takes the touch and forwards its moves.
        balloonMan->Touched(point);
        return false;
    }
    if (autoPaging) {
        // A touch during a page snap stops it and counts as a drag, never as a tap.
        autoPaging = false;
        scrolling = true;
        touchPos = point;
    } else {
        scrolling = false;
        touchPos = point;
        const MenuRow& row = MenuRowOf(menu);
        if (row.pageDots && TouchPager(touch)) return false;
        touchedItem = row.pick ? (this->*row.pick)(touch) : -1;
    }
    touching = true;
    pageTurned = false;
    scrollVelocity = engine::Vec2();
    return true;
}

void GameMan::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (mode == MODE_PLAY) {
        balloonMan->Touched(convertToNodeSpace(touch->getLocation()));
    } else if (mode == MODE_MENU) {
        bool horizontal = false;
        if (engine::Node* layer = OpenMenuLayer(horizontal)) TouchScrollLayer(touch, layer, horizontal);
    }
}

void GameMan::onTouchEnded(engine::Touch*, engine::Event*) {
    bool horizontal = false;
    const MenuRow& row = MenuRowOf(menu);
    if (mode == MODE_MENU && touching && !scrolling && touchedItem != -1 && row.tap) {
        const int item = touchedItem;
        touchedItem = -1;   // the tap may open another menu; its items are picked anew
        touching = false;
        (this->*row.tap)(item);
        return;
    }
    if (mode == MODE_MENU && OpenMenuLayer(horizontal) && horizontal && scrolling) {
        if (pageTurned) {
            scrollVelocity.x = 0;   // the drag crossed a page already: snap to the nearest
        } else if (scrollVelocity.x > FLICK_SPEED) {
            AutoScrollLeft();
        } else if (scrollVelocity.x < -FLICK_SPEED) {
            AutoScrollRight();
        }
    }
    touching = false;
}

void GameMan::onTouchCancelled(engine::Touch*, engine::Event*) {
    // A drag under way glides on and snaps to a page as after a slow release.
    touching = false;
}

// --- Dragging ------------------------------------------------------------------

void GameMan::TouchScrollLayer(engine::Touch* touch, engine::Node* layer, bool horizontal) {
    if (!touching) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    engine::Vec2 d = point - touchPos;
    engine::Vec2 p = layer->getPosition();
    if (horizontal) {
        const float lastX = (1 - float(pageCount)) * PAGE_WIDTH;
        if ((p.x == 0 && d.x > 0) || (p.x == lastX && d.x < 0)) d.x = 0;
        if (scrolling) {
            const int page0 = PageIndex(p.x);
            scrollVelocity = engine::Vec2(d.x, 0);
            p.x = std::clamp(p.x + d.x, lastX, 0.0f);
            layer->setPosition(p);
            const int page = PageIndex(p.x);
            if (page != page0) {
                PlaySE("SE_Tap_FeedPage.ogg");
                UpdatePager(page);
                pageTurned = true;
            }
        } else if (d.lengthSquared() > DRAG_THRESHOLD_SQ) {
            scrolling = true;
        }
    } else {
        if ((p.y == 0 && d.y < 0) || (p.y == scrollLimit && d.y > 0)) d.y = 0;
        if (scrolling) {
            scrollVelocity = engine::Vec2(0, d.y);
            p.y = std::clamp(p.y + d.y, 0.0f, std::max(scrollLimit, 0.0f));
            layer->setPosition(p);
        } else if (d.lengthSquared() > DRAG_THRESHOLD_SQ) {
            scrolling = true;
        }
    }
    // Until the threshold is passed, distance is measured from the touch-down point.
    if (scrolling) touchPos = point;
}

// --- Momentum and snapping -----------------------------------------------------

void GameMan::AutoScrollLayer(engine::Node* layer, bool horizontal) {
    engine::Vec2 p = layer->getPosition();
    const float lastX = (1 - float(pageCount)) * PAGE_WIDTH;
    if (horizontal) {
        currentPage = PageIndex(p.x);
        leftButton->setVisible(p.x < -PAGE_WIDTH / 2);
        rightButton->setVisible(p.x > PAGE_WIDTH / 2 - PAGE_WIDTH * float(pageCount - 1));
        upButton->setVisible(false);
        downButton->setVisible(false);
    } else if (!endingLayer && !opening) {
        currentPage = 0;
        leftButton->setVisible(false);
        rightButton->setVisible(false);
        upButton->setVisible(p.y > 0);
        downButton->setVisible(p.y < scrollLimit);
    }
    if (touching || !(autoPaging || scrolling)) return;

    // v is the momentum kept for the next frame; step is this frame's move. A snap moves at a
    // steady 21.333334 px per frame and keeps no momentum, so it never overshoots the page.
    engine::Vec2 v = scrollVelocity;
    engine::Vec2 step = v;
    bool landing = false;   // this frame ends on the page at landX
    float landX = 0;
    if (autoPaging) {
        if (!horizontal) {
            autoPaging = false;
            scrolling = false;
        } else {
            const float target = -float(targetPage) * PAGE_WIDTH;
            step.x = p.x > target ? -SNAP_SPEED : SNAP_SPEED;
            v = step;
            if (p.x == target || (p.x > target) != (p.x + step.x > target)) {
                landing = true;
                landX = target;
                autoPaging = false;
                scrolling = false;
            }
        }
    } else if (v.lengthSquared() < REST_SPEED_SQ) {
        v = engine::Vec2();
        step = v;
        if (!horizontal) {
            scrolling = false;
        } else {
            // Offset into the page, in (-640, 0]; snap toward the nearer page edge.
            float c = p.x;
            while (c <= -PAGE_WIDTH) c += PAGE_WIDTH;
            if (c < -PAGE_WIDTH / 2) {
                step.x = -SNAP_SPEED;
                landing = -PAGE_WIDTH - c > step.x;
            } else if (c < 0) {
                step.x = SNAP_SPEED;
                landing = -c < step.x;
            }
            if (landing) {
                landX = std::round(p.x / PAGE_WIDTH) * PAGE_WIDTH;   // the page within one step
                scrolling = false;
            }
        }
    }

    if (horizontal) {
        // A landing ends on the exact multiple of 640, whatever the float steps summed to.
        p.x = landing ? landX : p.x + step.x;
        if (p.x >= 0 || p.x <= lastX) {
            p.x = p.x >= 0 ? 0 : lastX;
            v.x = 0;
            scrolling = false;
            autoPaging = false;
        }
        UpdatePager(PageIndex(p.x));
    } else {
        // A list shorter than its view (a negative limit) has nowhere to glide.
        const float limit = std::max(scrollLimit, 0.0f);
        p.y += step.y;
        if (p.y <= 0 || p.y >= limit) {
            p.y = p.y <= 0 ? 0 : limit;
            v.y = 0;
            scrolling = false;
            autoPaging = false;
        }
    }
    layer->setPosition(p);
    scrollVelocity = v * MOMENTUM_KEPT;
}

void GameMan::AutoScrollLeft() {
    if (!leftButton->isVisible()) return;
    PlaySE("SE_Tap_FeedPage.ogg");
    autoPaging = true;
    targetPage = currentPage - 1;
    scrollVelocity = engine::Vec2();
}

void GameMan::AutoScrollRight() {
    if (!rightButton->isVisible()) return;
    PlaySE("SE_Tap_FeedPage.ogg");
    autoPaging = true;
    targetPage = currentPage + 1;
    scrollVelocity = engine::Vec2();
}

bool GameMan::TouchPager(engine::Touch* touch) {
    const int dot = ItemUnder(pagerDots, touch);
    if (dot < 0 || dot == currentPage) return false;
    PlaySE("SE_Tap_FeedPage.ogg");
    autoPaging = true;
    targetPage = dot;
    scrollVelocity = engine::Vec2();
    return true;
}

void GameMan::UpdatePager(int page) {
    for (size_t i = 0; i < pagerDots.size(); ++i) {
        const bool current = int(i) == page;
        if (current != (int(i) == currentPage)) {
            pagerDots[i]->setTexture(current ? "page01_02.png" : "page01_01.png");
        }
    }
    currentPage = page;
}

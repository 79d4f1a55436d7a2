// The game manager's touches: routing by mode, dragging a menu's layer, its
// momentum and page snapping (their maths in ScrollAxis), and the page dots.
#include "stall/GameMan.h"

#include "stall/BalloonMan.h"
#include "stall/ScrollAxis.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

constexpr float FLICK_SPEED = 10;   // pixels in the last move that turn a page

// The axis the open menu's layer moves along: its pages, or its list.
ScrollAxis AxisOf(bool horizontal, int pageCount, float scrollLimit) {
    return horizontal ? ScrollAxis::Pages(pageCount) : ScrollAxis::List(scrollLimit);
}

}  // namespace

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

// --- Dragging, momentum and snapping (the maths in ScrollAxis) ---------------

void GameMan::TouchScrollLayer(engine::Touch* touch, engine::Node* layer, bool horizontal) {
    if (!touching) return;
    const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
    const ScrollAxis axis = AxisOf(horizontal, pageCount, scrollLimit);
    engine::Vec2 p = layer->getPosition();
    const bool pageChanged = axis.Drag(p, point - touchPos, scrollVelocity, scrolling);
    // Until the threshold is passed, distance is measured from the touch-down point.
    if (!scrolling) return;
    layer->setPosition(p);
    touchPos = point;
    if (pageChanged) {
        PlaySE("SE_Tap_FeedPage.ogg");
        UpdatePager(axis.PageAt(p));
        pageTurned = true;
    }
}

void GameMan::AutoScrollLayer(engine::Node* layer, bool horizontal) {
    const ScrollAxis axis = AxisOf(horizontal, pageCount, scrollLimit);
    engine::Vec2 p = layer->getPosition();
    if (horizontal || (!endingLayer && !opening)) {   // a story over a list leaves its arrows alone
        currentPage = axis.PageAt(p);
        leftButton->setVisible(horizontal && axis.HasBefore(p));
        rightButton->setVisible(horizontal && axis.HasAfter(p));
        upButton->setVisible(!horizontal && axis.HasBefore(p));
        downButton->setVisible(!horizontal && axis.HasAfter(p));
    }
    if (touching || !(autoPaging || scrolling)) return;
    if (!axis.Glide(p, scrollVelocity, autoPaging, targetPage)) scrolling = autoPaging = false;
    if (horizontal) UpdatePager(axis.PageAt(p));
    layer->setPosition(p);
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

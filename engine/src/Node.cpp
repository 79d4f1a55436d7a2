/*
 * Implements the tree that scenes are built from: parents hold references to their children,
 * children point back without one. Entering and leaving the running state travels down the tree
 * and resumes or pauses the actions, schedules and event listeners that the Director's managers
 * keep per node. Transforms, opacity and colour are combined from the root downwards. A frame
 * first searches front to back for a node that hides everything behind it, then draws back to
 * front from there, both in the order getSortedChildren() gives.
 */
#include "engine/Node.h"

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Shared by all nodes and raised at each insertion. It breaks ties between equal z orders, which
// std::sort alone would leave in no fixed order.
unsigned nextOrderOfArrival = 0;

// Calls fn on each child of a snapshot, keeping every child alive meanwhile,
// so that hooks may add or remove siblings.
template <typename Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn fn) {
    std::vector<Node*> snapshot = children;
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) fn(child);
    for (Node* child : snapshot) child->release();
}

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    for (Node* child : children) {
        // Someone else may still hold the child, so its back pointer is cleared before this node's
        // reference goes.
        child->parent = nullptr;
        child->release();
    }
    // peekInstance() may give null, in which case there are no managers to clear. Otherwise they
    // must forget this node now, since they know it by address.
    if (Director* director = Director::peekInstance()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

// --- Geometry -------------------------------------------------------------

void Node::setPosition(const Vec2& p) { position = p; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height);
}

void Node::setContentSize(const Size& size) { contentSize = size; }

// --- Appearance -----------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not this node's own. With 128 here and 128 displayed by the
    // parent, the result is 128 * 128 / 255 = 64; the product is computed as int, so it does not
    // overflow.
    if (!parent || !parent->cascadeOpacity) return opacity;
    return static_cast<uint8_t>(opacity * parent->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent || !parent->cascadeColor) return color;
    Color3B p = parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(color.r * p.r / 255), static_cast<uint8_t>(color.g * p.g / 255),
                   static_cast<uint8_t>(color.b * p.b / 255));
}

// --- Tree -----------------------------------------------------------------

void Node::addChild(Node* child) { insertChild(child, child ? child->localZOrder : 0, child ? child->tag : INVALID_TAG); }

void Node::addChild(Node* child, int z) { insertChild(child, z, child ? child->tag : INVALID_TAG); }

void Node::addChild(Node* child, int z, int t) { insertChild(child, z, t); }

// All addChild forms end here. A null child, the node itself and a child that already has a parent
// are ignored without a message, so moving a child means removing it first. The parent's reference
// is taken here and given back in detachChild.
void Node::insertChild(Node* child, int z, int t) {
    if (!child || child == this || child->parent) return;
    child->retain();
    child->parent = this;
    child->localZOrder = z;
    child->tag = t;
    child->orderOfArrival = nextOrderOfArrival++;
    children.push_back(child);
    childrenSortDirty = true;
    // A running parent has already sent its own enter calls, so a late child gets both at once. It
    // is fully linked by then, and its hooks can use the parent.
    if (running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) detachChild(child, static_cast<size_t>(it - children.begin()), cleanup);
}

// Takes the first match in the current list order, which sorting can change when several children
// share a tag.
void Node::removeChildByTag(int t, bool cleanup) {
    if (Node* child = getChildByTag(t)) removeChild(child, cleanup);
}

// Looks at the list afresh on each pass, so children that a hook adds during the removal are
// removed too. Starting from the back leaves no later elements to shift.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children.empty()) detachChild(children.back(), children.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent) parent->removeChild(this, cleanup);
}

// Takes a running child through its exit calls, cleans it up if asked, and only then unlinks it,
// so its hooks still see their parent. The index is just a hint saving a search, and is checked
// again after the hooks.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    child->retain();  // the exit hooks may drop other references
    if (running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The hooks may have changed the list; find the child again.
    if (index >= children.size() || children[index] != child) {
        auto it = std::find(children.begin(), children.end(), child);
        // An index equal to the size means that a hook has already removed the child; the parent's
        // reference is then gone and must not be released twice.
        index = it == children.end() ? children.size() : static_cast<size_t>(it - children.begin());
    }
    if (index < children.size()) {
        children.erase(children.begin() + static_cast<long>(index));
        child->parent = nullptr;
        child->release();
    }
    // Gives back the temporary reference from the top, which may destroy the child, so nothing may
    // touch it afterwards.
    child->release();
}

Node* Node::getChildByTag(int t) const {
    for (Node* child : children)
        if (child->tag == t) return child;
    return nullptr;
}

// Only marks the parent's list; the sorting waits for the next getSortedChildren(), so many
// changes in one frame cost one sort.
void Node::setLocalZOrder(int z) {
    if (z == localZOrder) return;
    localZOrder = z;
    if (parent) parent->childrenSortDirty = true;
}

// Climbs to the root and returns it only if it is running and really is a Scene; a detached
// subtree gives null.
Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent) root = root->parent;
    if (!root->running) return nullptr;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Sorts the child list itself and returns a reference to it, not a copy, so adding or removing
// children while walking the result would invalidate the walk.
const std::vector<Node*>& Node::getSortedChildren() {
    if (childrenSortDirty) {
        std::sort(children.begin(), children.end(), [](const Node* a, const Node* b) {
            if (a->localZOrder != b->localZOrder) return a->localZOrder < b->localZOrder;
            return a->orderOfArrival < b->orderOfArrival;
        });
        childrenSortDirty = false;
    }
    return children;
}

// --- Lifecycle ------------------------------------------------------------

void Node::onEnter() {
    // A child's hook may remove a sibling that has not entered yet (it stays out),
    // or add one while this node is not yet running (it enters once this node runs).
    forEachChildSafely(children, [this](Node* child) {
        if (child->parent == this) child->onEnter();
    });
    // Set between the two passes: from here on insertChild enters new children itself, so the
    // second pass needs to enter only those that are still not running.
    running = true;
    resume();
    forEachChildSafely(children, [](Node* child) {
        if (!child->isRunning()) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSafely(children, [](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChildSafely(children, [](Node* child) { child->onExitTransitionDidStart(); });
}

// Runs from the parent down. Clearing running before the children exit means that a child added by
// one of their hooks is not entered into a tree that is leaving.
void Node::onExit() {
    pause();
    running = false;
    forEachChildSafely(children, [](Node* child) { child->onExit(); });
}

// onExit only pauses, so a node can be taken out and put back with its actions intact. This drops
// actions and schedules for the whole subtree.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChildSafely(children, [](Node* child) { child->cleanup(); });
}

// --- Transforms -----------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
    // Read from right to left: the anchor moves to the origin, then scale, rotation and position
    // apply, so the node scales and turns about its anchor. With size 20 x 10, anchor (0.5, 0.5),
    // scale 2 and position (100, 50), the corner (0, 0) goes to (-10, -5), (-20, -10) and finally
    // (80, 40).
    Vec2 anchor = getAnchorPointInPoints();
    return AffineTransform::translation(position.x, position.y) * AffineTransform::rotationClockwise(rotation) *
           AffineTransform::scaling(scaleX, scaleY) * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, because its transform applies after those of the
    // nodes below it.
    for (const Node* p = parent; p; p = p->parent) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor point instead of the lower left corner: with the anchor at (10, 5), the
// node point (12, 5) becomes (2, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize.width, contentSize.height));
}

// --- Actions --------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument is true for a node outside a running tree; resume() in onEnter is what
    // later sets its actions going.
    Director::getInstance()->getActionManager()->addAction(action, this, !running);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int t) { Director::getInstance()->getActionManager()->removeActionByTag(t, this); }

Action* Node::getActionByTag(int t) const { return Director::getInstance()->getActionManager()->getActionByTag(t, this); }

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- Schedules ------------------------------------------------------------

void Node::scheduleUpdate() {
    // The callback holds a bare this, which is why the destructor has to unschedule everything for
    // the node.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, 0, !running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0,
                                                      !running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // No interval and no repeats: the delay alone decides when the single call comes.
    Director::getInstance()->getScheduler()->schedule(callback, this, 0, 0, delay, !running, key);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    if (Director* director = Director::peekInstance()) director->getScheduler()->unscheduleAllForTarget(this);
}

// --- Drawing --------------------------------------------------------------

DrawState Node::childState(const DrawState& parentState) const {
    // Begins from a fresh state, so the parent's cover path is not inherited; visit() passes it on
    // only to the one child that lies on it.
    DrawState own;
    own.transform = parentState.transform * getNodeToParentTransform();
    own.opacity = static_cast<uint8_t>(opacity * parentState.opacity / 255);
    own.color = Color3B(static_cast<uint8_t>(color.r * parentState.color.r / 255),
                        static_cast<uint8_t>(color.g * parentState.color.g / 255),
                        static_cast<uint8_t>(color.b * parentState.color.b / 255));
    return own;
}

void Node::visitFrame(Renderer& renderer, const Size& area) {
    // The root state points at this local vector, so the path has to outlive the visit() call
    // below.
    std::vector<const Node*> coverPath;
    DrawState root;
    if (findCover(root, area, coverPath)) root.coverPath = &coverPath;
    visit(renderer, root);
}

// On success, path lists the nodes from this one down to the cover; on failure it is left as it
// was found. Hidden nodes cannot cover, and neither can anything below them.
bool Node::findCover(const DrawState& parentState, const Size& area, std::vector<const Node*>& path) {
    if (!visible) return false;
    DrawState own = childState(parentState);
    DrawState forChildren = own;
    // Without cascading, children start from full opacity and white, the neutral factors in
    // childState, while this node keeps its own values. visit() has to do the same, or the search
    // would judge a different picture from the one drawn.
    if (!cascadeOpacity) forChildren.opacity = 255;
    if (!cascadeColor) forChildren.color = Color3B::WHITE;
    path.push_back(this);
    // When the children may not serve as covers, only the node itself is tested.
    if (!childrenCanCover(own, area)) {
        if (coversOpaquely(own, area)) return true;
        path.pop_back();
        return false;
    }
    const std::vector<Node*>& sorted = getSortedChildren();
    // Goes through the drawing order backwards: children with z of 0 or more from the front, then
    // this node, then those with negative z. The first cover found is therefore the frontmost, and
    // leaves the least to draw.
    size_t i = sorted.size();
    for (; i > 0 && sorted[i - 1]->localZOrder >= 0; --i) {
        if (sorted[i - 1]->findCover(forChildren, area, path)) return true;
    }
    if (coversOpaquely(own, area)) return true;
    for (; i > 0; --i) {
        if (sorted[i - 1]->findCover(forChildren, area, path)) return true;
    }
    path.pop_back();
    return false;
}

bool Node::coversArea(const AffineTransform& m, const Size& size, const Size& area) {
    if (m.b != 0 || m.c != 0) return false;   // turned or skewed: not worth the geometry
    // Two opposite corners are enough without rotation. A mirrored node may have them swapped:
    // scale x -1, tx 100 and width 100 give x = 100 and 0, which min and max put in order.
    const Vec2 p0 = m.apply(Vec2(0, 0)), p1 = m.apply(Vec2(size.width, size.height));
    return std::min(p0.x, p1.x) <= 0 && std::max(p0.x, p1.x) >= area.width && std::min(p0.y, p1.y) <= 0 &&
           std::max(p0.y, p1.y) >= area.height;
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!visible) return;
    DrawState own = childState(parentState);
    DrawState forChildren = own;
    if (!cascadeOpacity) forChildren.opacity = 255;
    if (!cascadeColor) forChildren.color = Color3B::WHITE;
    const std::vector<Node*>& sorted = getSortedChildren();
    size_t i = 0;
    // On the way to the covering node: what this node would draw before its child on the path is hidden.
    const std::vector<const Node*>* path = parentState.coverPath;
    const size_t depth = parentState.coverDepth;
    // The last node on the path is the cover itself. It fails the depth test and draws in the
    // normal way, with its own children around it.
    const bool onPath = path && depth + 1 < path->size() && (*path)[depth] == this;
    if (onPath) {
        const Node* next = (*path)[depth + 1];
        while (i < sorted.size() && sorted[i] != next) ++i;
        if (i < sorted.size()) {
            DrawState towardsCover = forChildren;
            towardsCover.coverPath = path;
            towardsCover.coverDepth = depth + 1;
            sorted[i++]->visit(renderer, towardsCover);
            // With z of 0 or more, the child is drawn after this node, so the node's own drawing
            // is hidden and skipped. For children z -1, 0 and 2 with the path through 0, only 0
            // and 2 are visited. With a negative z, this node still has to draw in front, so
            // control falls through to the normal order.
            if (next->localZOrder >= 0) {
                for (; i < sorted.size(); ++i) sorted[i]->visit(renderer, forChildren);
                return;
            }
        } else {
            i = 0;   // the path is stale: draw everything
        }
    }
    for (; i < sorted.size() && sorted[i]->localZOrder < 0; ++i) sorted[i]->visit(renderer, forChildren);
    // Uses own and not forChildren, which may have been reset to full opacity and white.
    draw(renderer, own);
    for (; i < sorted.size(); ++i) sorted[i]->visit(renderer, forChildren);
}

}  // namespace engine

/*
 * Decides whether a touch can count for a node, by its visibility up the parent chain and by its
 * rectangle and clips, and hooks up the listener that hears such touches.
 */
#include "WidgetTouch.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Node.h"

namespace engine::widget {

bool isShownInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool containsPoint(const Node& node, const Vec2& worldPoint) {
    // A node squashed flat (scale 0) covers no point; its transform has no inverse.
    const AffineTransform toWorld = node.getNodeToWorldTransform();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
    const Size& size = node.getContentSize();
    // The point is taken into the node's own space, so a plain rectangle test serves rotated and
    // scaled nodes too; the clip test takes the world point.
    return Rect(0, 0, size.width, size.height).containsPoint(toWorld.inverse().apply(worldPoint)) &&
           ClippingNode::isInsideClips(node, worldPoint);
}

void attachTouchListener(EventListenerTouchOneByOne& listener, Node& node) {
    if (!listener.isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(&listener, &node);
}

}  // namespace engine::widget

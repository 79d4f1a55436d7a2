#include "WidgetTouch.h"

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
    const Size& size = node.getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(worldPoint));
}

void attachTouchListener(EventListenerTouchOneByOne& listener, Node& node) {
    if (!listener.isRegistered())
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(&listener, &node);
}

}  // namespace engine::widget

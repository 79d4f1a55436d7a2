/*
 * Limits what is drawn in its subtree to its own content box, and answers whether a point lies
 * inside the clips around a node.
 */
#include "engine/ClippingNode.h"

#include "engine/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(const Size& size) { return createAutoreleased<ClippingNode>(size); }

bool ClippingNode::init(const Size& size) {
    if (!Node::init()) return false;
    setContentSize(size);
    return true;
}

bool ClippingNode::isInsideClips(const Node& node, const Vec2& worldPoint) {
    // Starts at the node itself, so a clipping node counts among its own clips. One box without
    // the point is enough for false; a chain without clipping nodes gives true.
    for (const Node* n = &node; n; n = n->getParent()) {
        const auto* clip = dynamic_cast<const ClippingNode*>(n);
        if (!clip) continue;
        const Size& size = clip->getContentSize();
        const Rect box = clip->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
        if (!box.containsPoint(worldPoint)) return false;
    }
    return true;
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parentState) {
    // Returns before the push, so pushClip and popClip stay paired.
    if (!isVisible()) return;
    const Size& size = getContentSize();
    const AffineTransform placed = parentState.transform * getNodeToParentTransform();
    renderer.pushClip(placed.apply(Rect(0, 0, size.width, size.height)));
    Node::visit(renderer, parentState);
    renderer.popClip();
}

bool ClippingNode::childrenCanCover(const DrawState& own, const Size& area) const {
    return coversArea(own.transform, getContentSize(), area);
}

}  // namespace engine

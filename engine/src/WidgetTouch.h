// Hit tests shared by the touch widgets (buttons, menus).
#pragma once

#include "engine/Math.h"

namespace engine {

class EventListenerTouchOneByOne;
class Node;

namespace widget {

/// Whether the node and every ancestor are visible.
bool isShownInTree(const Node& node);
/// Whether a design-space point lies in the node's content rectangle (edges count) and is not
/// cut away by a clipping node above it.
bool containsPoint(const Node& node, const Vec2& worldPoint);
/// Registers the widget's listener with the node's scene-graph priority unless it is registered.
void attachTouchListener(EventListenerTouchOneByOne& listener, Node& node);

}  // namespace widget
}  // namespace engine

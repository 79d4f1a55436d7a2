// The box a node's content covers on the screen, for tests that measure layout.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

#include <algorithm>

/// The axis-aligned box `node`'s content covers in world space (design units, y up).
inline engine::Rect screenBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 corners[] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, 0)),
                                    node->convertToWorldSpace(engine::Vec2(0, size.height)),
                                    node->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    engine::Vec2 low = corners[0];
    engine::Vec2 high = corners[0];
    for (const engine::Vec2& corner : corners) {
        low = engine::Vec2(std::min(low.x, corner.x), std::min(low.y, corner.y));
        high = engine::Vec2(std::max(high.x, corner.x), std::max(high.y, corner.y));
    }
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

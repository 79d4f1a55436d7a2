/*
 * Fills the node's content rectangle with its inherited colour and opacity, and offers itself as
 * an opaque cover only at opacity 255.
 */
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

void LayerColor::draw(Renderer& renderer, const DrawState& own) {
    Size size = getContentSize();
    renderer.fillRect(own.transform, Rect(0, 0, size.width, size.height), Color4B(own.color, own.opacity));
}

bool LayerColor::coversOpaquely(const DrawState& own, const Size& area) const {
    return own.opacity == 255 && coversArea(own.transform, getContentSize(), area);
}

}  // namespace engine

/*
 * Fills the layer's content rectangle with its colour and opacity, as combined with the parent's.
 */
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace engine {

void LayerColor::draw(Renderer& renderer, const DrawState& own) {
    Size size = getContentSize();
    renderer.fillRect(own.transform, Rect(0, 0, size.width, size.height), Color4B(own.color, own.opacity));
}

}  // namespace engine

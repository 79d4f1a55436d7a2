/*
 * Creates scenes and layers that take the window size at the moment they are initialised, and
 * coloured layers that can be given their own size. Nothing here follows later window changes.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return createAutoreleased<LayerColor>(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    Size size = Director::getInstance()->getWinSize();
    return init(Color4B::TRANSPARENT, size.width, size.height);
}

bool LayerColor::init(const Color4B& c, float width, float height) {
    setContentSize(Size(width, height));
    // Colour and alpha are stored apart, alpha becoming the node's opacity: (255, 0, 0, 128) turns
    // into pure red at opacity 128.
    setColor(Color3B(c.r, c.g, c.b));
    setOpacity(c.a);
    return true;
}

}  // namespace engine

// Scenes and layers: the roots and full-screen groups of the scene graph.
#pragma once

#include "engine/Node.h"

namespace engine {

/// Root of a running tree; its content size is the design size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    /// True for transition scenes, which the director switches differently.
    virtual bool isTransition() const { return false; }
};

/// A full-screen group node (content size = design size, anchor at the origin).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

/// A layer filled with one colour; the colour's alpha becomes the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init(const Color4B& color, float width, float height);
    bool init() override;
    void draw(Renderer& renderer, const DrawState& own) override;

protected:
    /// At full opacity over the whole area.
    bool coversOpaquely(const DrawState& own, const Size& area) const override;
};

}  // namespace engine

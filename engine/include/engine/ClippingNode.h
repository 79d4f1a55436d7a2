// A node that cuts what its subtree draws to its content rectangle.
//
// The rectangle (0,0)-(content size) is placed by the node's transform as the
// tree is drawn, in the units of the target drawn into (design space on the
// screen, the target's pixels inside a render target). Drawing is cut to the
// axis-aligned box holding the placed rectangle: for a node that is neither
// turned nor skewed that is the rectangle itself; a turned one cuts to the
// bounds of its turned rectangle, which let its corners' surroundings through.
// A clipping node inside another cuts to the part both share. The node's own
// content, its children and anything they draw into the same target are cut;
// a render target pushed inside starts uncut.
//
// Touches follow what is shown: the widgets' hit tests, and the game's own
// through isInsideClips, refuse points a clipping node above cuts away.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    /// A clipping node cutting to (0,0)-(size) of its own space; anchor at the origin.
    static ClippingNode* create(const Size& size);
    bool init(const Size& size);

    /// True when `worldPoint` (design space) lies inside the clip of every clipping node among
    /// `node` and its ancestors; true when there is none.
    static bool isInsideClips(const Node& node, const Vec2& worldPoint);

    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    /// A clipped child covers at most the clip: it counts only where the clip holds the area.
    bool childrenCanCover(const DrawState& own, const Size& area) const override;

private:
    using Node::init;
};

}  // namespace engine

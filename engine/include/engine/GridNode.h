// A node whose children can be drawn through a deformable grid, and the wave
// action that deforms it.
//
// While a grid is active the children are drawn into an offscreen texture
// the size of the node's content (the design size unless set), which is then
// drawn as a mesh of columns x rows cells whose corners may be displaced.
// Without a grid the children draw directly, as in any node.
#pragma once

#include "engine/Action.h"
#include "engine/Node.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

#include <vector>

namespace engine {

class GridNode : public Node {
public:
    /// A grid node covering the design size; anchor at the origin.
    static GridNode* create();
    bool init() override;

    /// Starts drawing through a flat grid of `gridSize` cells (columns x rows, each at least 1).
    void activateGrid(const Size& gridSize);
    /// Draws the children directly again.
    void deactivateGrid();
    bool isGridActive() const { return columns > 0; }
    /// Columns and rows of the active grid (0 x 0 when inactive).
    Size getGridSize() const { return Size(float(columns), float(rows)); }
    /// Where grid corner (column, row) lies undisplaced, in this node's space; (0,0) is the bottom left.
    Vec2 getOriginalVertex(int column, int row) const;
    /// Moves grid corner (column, row) by `offset` from its original place; ignored out of range.
    void setVertexOffset(int column, int row, const Vec2& offset);

    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    /// An active grid draws the children into a target first.
    bool childrenCanCover(const DrawState&, const Size&) const override { return !isGridActive(); }

private:
    int columns = 0;
    int rows = 0;
    std::vector<Vec2> offsets;     // per grid corner, row by row from the bottom
    std::vector<int> indices;      // two triangles per cell
    std::vector<Vertex> mesh;      // scratch for one draw
    RefPtr<Texture> target;        // the children's picture, remade when the content size changes
};

/// Waves over a grid node: corners move sinusoidally, `waves` full cycles over the duration,
/// by up to `amplitude` points. `horizontal` moves them up and down as a wave travels along x,
/// `vertical` left and right along y. When the action stops the grid goes away (flat).
class Waves : public ActionInterval {
public:
    static Waves* create(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    bool init(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal, bool vertical);

    /// The target must be a GridNode; any other node is logged and left alone.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Waves* clone() const override;

private:
    GridNode* grid() const;

    Size gridSize;
    unsigned waves = 0;
    float amplitude = 0;
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace engine

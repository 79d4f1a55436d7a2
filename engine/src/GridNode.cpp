/*
 * Draws a node's children into a texture and then shows that texture on a mesh whose points can be
 * shifted, with an action that moves those points in sine waves. Starting the action builds the
 * grid, each update rewrites the offsets, and stopping it removes the grid. Without an active
 * grid, a size of at least 1 or a texture, drawing falls back to that of a plain node.
 */
#include "engine/GridNode.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float TWO_PI = 6.2831853071795864f;
// One full wave spans 2π / 0.01, about 628 points.
constexpr float WAVE_PHASE_PER_POINT = 0.01f;   // radians of phase per design point along the wave
}  // namespace

// --- GridNode ---------------------------------------------------------------

GridNode* GridNode::create() { return createAutoreleased<GridNode>(); }

bool GridNode::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void GridNode::activateGrid(const Size& gridSize) {
    // Fractions are rounded and at least one cell is kept, so later divisions by the counts cannot
    // hit zero. A grid of 4 by 3 cells has 5 * 4 = 20 points.
    columns = std::max(1, int(std::lround(gridSize.width)));
    rows = std::max(1, int(std::lround(gridSize.height)));
    offsets.assign(size_t(columns + 1) * size_t(rows + 1), Vec2());
    indices.clear();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // Points are numbered row by row, and each cell becomes two triangles. With 4 columns,
            // row 1 and col 2 give corner 7 and above 12: triangles 7, 8, 13 and 7, 13, 12.
            int corner = row * (columns + 1) + col;
            int above = corner + columns + 1;
            indices.insert(indices.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
        }
    }
}

void GridNode::deactivateGrid() {
    columns = rows = 0;
    offsets.clear();
    indices.clear();
    target = RefPtr<Texture>();
}

Vec2 GridNode::getOriginalVertex(int column, int row) const {
    if (!isGridActive()) return Vec2();
    Size size = getContentSize();
    return Vec2(size.width * float(column) / float(columns), size.height * float(row) / float(rows));
}

void GridNode::setVertexOffset(int column, int row, const Vec2& offset) {
    if (column < 0 || column > columns || row < 0 || row > rows || !isGridActive()) return;
    offsets[size_t(row) * size_t(columns + 1) + size_t(column)] = offset;
}

void GridNode::visit(Renderer& renderer, const DrawState& parentState) {
    Size size = getContentSize();
    if (!isGridActive() || size.width < 1 || size.height < 1) {
        Node::visit(renderer, parentState);
        return;
    }
    if (!isVisible()) return;
    // Rounded up so that a fractional size still fits; the texture coordinates below divide by
    // these values, not by the content size.
    int width = int(std::ceil(size.width)), height = int(std::ceil(size.height));
    target = renderer.fitTargetTexture(target, width, height);
    if (!target) {
        Node::visit(renderer, parentState);
        return;
    }
    // The children are drawn at full strength in this node's space; the node's
    // colour and opacity then tint the mesh once, so overlaps fade together.
    renderer.pushRenderTarget(*target, Color4B::TRANSPARENT);
    for (Node* child : getSortedChildren()) child->visit(renderer, DrawState());
    renderer.popRenderTarget();

    DrawState own = childState(parentState);
    Color4B tint(isCascadeColorEnabled() ? own.color : Color3B::WHITE,
                 isCascadeOpacityEnabled() ? own.opacity : uint8_t(255));
    mesh.clear();
    for (int row = 0; row <= rows; ++row) {
        for (int col = 0; col <= columns; ++col) {
            Vec2 original = getOriginalVertex(col, row);
            Vec2 moved = original + offsets[size_t(row) * size_t(columns + 1) + size_t(col)];
            // The texture coordinate comes from the unshifted point, so the picture stretches with
            // the mesh. Its y is flipped: the row at y 0 reads at 1.
            mesh.push_back({own.transform.apply(moved), tint,
                            Vec2(original.x / float(width), (float(height) - original.y) / float(height))});
        }
    }
    renderer.drawTriangles(target.get(), mesh, indices);
}

// --- Waves ------------------------------------------------------------------

Waves* Waves::create(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    return createAutoreleased<Waves>(duration, gridSize, waves, amplitude, horizontal, vertical);
}

bool Waves::init(float duration, const Size& gridSize_, unsigned waves_, float amplitude_, bool horizontal_,
                 bool vertical_) {
    gridSize = gridSize_;
    waves = waves_;
    amplitude = amplitude_;
    horizontal = horizontal_;
    vertical = vertical_;
    return initWithDuration(duration);
}

GridNode* Waves::grid() const { return dynamic_cast<GridNode*>(target); }

void Waves::startWithTarget(Node* t) {
    // The base call comes first because grid() reads the `target` it sets.
    ActionInterval::startWithTarget(t);
    if (GridNode* g = grid()) {
        g->activateGrid(gridSize);
    } else {
        logWarning("Waves runs on a GridNode only; the target is left as it is");
    }
}

void Waves::update(float t) {
    GridNode* g = grid();
    if (!g) return;
    Size cells = g->getGridSize();
    // As t goes from 0 to 1 the phase passes through `waves` full cycles: with 4 waves, t = 0.25
    // completes the first.
    float phase = TWO_PI * float(waves) * t;
    for (int row = 0; row <= int(cells.height); ++row) {
        for (int col = 0; col <= int(cells.width); ++col) {
            Vec2 p = g->getOriginalVertex(col, row);
            // `vertical` shifts x by a sine along y, and `horizontal` shifts y by a sine along x;
            // both may be on together.
            Vec2 offset(vertical ? amplitude * std::sin(phase + p.y * WAVE_PHASE_PER_POINT) : 0,
                        horizontal ? amplitude * std::sin(phase + p.x * WAVE_PHASE_PER_POINT) : 0);
            g->setVertexOffset(col, row, offset);
        }
    }
}

void Waves::stop() {
    // The grid is removed before the base class handles the stop, since grid() needs `target`.
    if (GridNode* g = grid()) g->deactivateGrid();
    ActionInterval::stop();
}

Waves* Waves::clone() const { return create(duration, gridSize, waves, amplitude, horizontal, vertical); }

}  // namespace engine

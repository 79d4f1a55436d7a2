// A 9-slice sprite: the corners keep their pixel size, the edges stretch
// along one axis and the middle along both as the content size changes.
//
// Cap insets name the middle rectangle in texture pixels from the top left;
// an empty rectangle means the middle third of each side. When the content is
// smaller than the corners, the corners shrink to fit.
//
// Unturned, with its edges on whole design units, a 9-slice at its picture's
// size is drawn as one sprite copy; stretched, with every cell edge on whole
// units and pixels, as nine copies; otherwise as 18 textured triangles.
// Stretched cells copied are filtered as sprites are, where triangles sample
// the nearest pixel.
#pragma once

#include "engine/Node.h"
#include "engine/RenderDevice.h"
#include "engine/Texture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Scale9Sprite : public Node {
public:
    /// The picture of an image file with the middle third stretching; a missing file gives an empty node (logged).
    static Scale9Sprite* create(const std::string& fileName);
    static Scale9Sprite* create(const std::string& fileName, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture* texture, const Rect& capInsets);

    bool init() override;
    bool init(Texture* texture, const Rect& capInsets);

    /// The middle rectangle in texture pixels (empty = the middle third).
    void setCapInsets(const Rect& insets) { capInsets = insets; }
    const Rect& getCapInsets() const { return capInsets; }
    Texture* getTexture() const { return texture.get(); }
    /// The texture's size: the content size at which nothing stretches.
    Size getOriginalSize() const;

    void draw(Renderer& renderer, const DrawState& own) override;

private:
    /// The middle rectangle in effect, inside the texture.
    Rect effectiveInsets() const;
    /// True when `transform` neither turns nor skews and puts the vertical edges at `x` and the
    /// horizontal ones at `y` on whole units.
    static bool edgesLandOnWholeUnits(const AffineTransform& transform, std::initializer_list<float> x,
                                      std::initializer_list<float> y);

    RefPtr<Texture> texture;
    Rect capInsets;
    std::vector<Vertex> vertices;   // scratch: a 4 x 4 grid of corners
    std::vector<int> indices;       // the 9 cells, built once
};

}  // namespace engine

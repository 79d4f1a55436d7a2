// A node that draws a rectangle of a texture.
//
// The content size is the texture rectangle's size; the anchor is the centre.
// A file that cannot be loaded gives an empty sprite (one log line): it has
// zero size and draws nothing.
#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    /// A sprite without a texture.
    static Sprite* create();
    /// The whole picture of an image file (looked up through FileUtils, shared through the texture cache).
    static Sprite* create(const std::string& fileName);
    /// A rectangle of an image file, in its pixels from the top left.
    static Sprite* create(const std::string& fileName, const Rect& rect);
    /// The whole texture (null gives an empty sprite).
    static Sprite* createWithTexture(Texture* texture);
    /// A rectangle of the texture, in its pixels from the top left.
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    bool init() override;
    bool init(Texture* texture, const Rect& rect);

    /// Shows the whole texture (null empties the sprite).
    void setTexture(Texture* texture);
    /// Shows the whole picture of an image file; a missing one empties the sprite (logged).
    void setTexture(const std::string& fileName);
    Texture* getTexture() const { return texture.get(); }
    /// The rectangle shown, in texture pixels from the top left; the content size follows it.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return textureRect; }

    /// Mirrors the picture inside the content rectangle (the node's transform is unchanged).
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    void draw(Renderer& renderer, const DrawState& own) override;

protected:
    /// An opaque picture shown whole, at full opacity, over the whole area.
    bool coversOpaquely(const DrawState& own, const Size& area) const override;

private:
    RefPtr<Texture> texture;
    Rect textureRect;
    bool flippedX = false;
    bool flippedY = false;
};

}  // namespace engine

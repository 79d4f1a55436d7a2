// Textures of image files, loaded once and shared.
//
// Files are found through FileUtils and decoded by the Director's renderer;
// the cache keys them by full path.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    /// The texture of a PNG or JPEG file, owned by the cache; nullptr (one log line naming the
    /// file) when it is missing or undecodable, or when the director has no renderer.
    Texture* addImage(const std::string& fileName);
    /// Forgets every texture; those still shown by nodes live on until released.
    void removeAllTextures() { textures.clear(); }
    size_t getTextureCount() const { return textures.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures;   // by full path
};

}  // namespace engine

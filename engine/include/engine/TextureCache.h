// Textures of image files, loaded once and shared.
//
// Files are found through FileUtils and decoded by the Director's renderer;
// the cache keys them by full path. `preload` reads and decodes pictures on
// worker threads ahead of need, so that addImage only has to make the
// texture (textures are made on the main thread, where every call of the
// cache belongs). Textures no node holds are freed by removeUnusedTextures
// (the director calls it when a scene has been replaced) and load again when
// next asked for.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture.h"

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class DecodedPicture;
class WorkerPool;

class TextureCache {
public:
    TextureCache();
    /// Waits for the decodes in flight.
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a PNG or JPEG file, owned by the cache; nullptr (one log line naming the
    /// file) when it is missing or undecodable, or when the director has no renderer. A picture
    /// still being preloaded is waited for.
    Texture* addImage(const std::string& fileName);
    /// Starts reading and decoding the pictures on worker threads; the director's renderer must
    /// outlive the cache. Names already cached or preloading are skipped, and so are names not
    /// found (addImage logs them when asked); an undecodable picture is logged by its worker.
    void preload(const std::vector<std::string>& fileNames);
    /// Frees the textures only the cache holds (none a node shows); returns how many went.
    /// Preloaded pictures not yet asked for stay.
    size_t removeUnusedTextures();
    /// removeUnusedTextures, and drops the preloaded pictures not yet asked for (the platform is
    /// short of memory).
    void releaseMemory();
    /// Forgets every texture and preload; those still shown by nodes live on until released.
    void removeAllTextures();
    size_t getTextureCount() const { return textures.size(); }
    /// True when the file's texture is in the cache now (nothing is loaded).
    bool hasTexture(const std::string& fileName) const;

private:
    using Decoding = std::future<std::unique_ptr<DecodedPicture>>;

    std::unordered_map<std::string, RefPtr<Texture>> textures;   // by full path
    std::unordered_map<std::string, Decoding> preloads;          // by full path, until asked for
    std::unique_ptr<WorkerPool> workers;
};

}  // namespace engine

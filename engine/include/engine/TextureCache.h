// Textures of image files, loaded once and shared.
//
// Files are found through FileUtils and decoded by the Director's renderer;
// the cache keys them by full path. `preload` reads and decodes pictures on
// worker threads ahead of need; their textures are made on the main thread
// (where every call of the cache belongs), a little each frame, so that
// asking for them later costs nothing. Textures no node holds are freed by
// removeUnusedTextures (the director calls it when a scene has been
// replaced; a game may call it when it closes a screen of its own, keeping
// the most recently used of them up to a size) and load again when next
// asked for.
#pragma once

#include "engine/Ref.h"
#include "engine/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class DecodedPicture;
class PendingPicture;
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
    /// Frees the textures only the cache holds (none a node shows), least recently asked for
    /// first, until those left take at most `keptBytes` of pixels; returns how many went.
    /// Preloaded pictures not yet asked for stay.
    size_t removeUnusedTextures(size_t keptBytes = 0);
    /// Makes the textures of finished preloads until `budgetSeconds` have passed (the director
    /// calls it once a frame).
    void makePreloadedTextures(double budgetSeconds);
    /// removeUnusedTextures, and drops the preloaded pictures not yet asked for (the platform is
    /// short of memory).
    void releaseMemory();
    /// Forgets every texture and preload; those still shown by nodes live on until released.
    void removeAllTextures();
    /// Textures held, those made from preloads not yet asked for included.
    size_t getTextureCount() const { return textures.size() + preloaded.size(); }
    /// True when the file's texture is in the cache now (nothing is loaded).
    bool hasTexture(const std::string& fileName) const;

private:
    struct Preload {
        std::string fileName;                                  // as asked, for log lines
        std::shared_ptr<PendingPicture> picture;               // shared with the worker decoding it
    };

    struct Cached {
        RefPtr<Texture> texture;
        uint64_t lastAsked = 0;                                // askCount when last asked for
    };

    /// Caches `texture` under `fullPath` as asked for now; returns it.
    Texture* keep(const std::string& fullPath, const RefPtr<Texture>& texture);

    std::unordered_map<std::string, Cached> textures;             // by full path
    uint64_t askCount = 0;                                        // addImage calls answered from the cache
    std::unordered_map<std::string, Preload> preloads;            // by full path, decoding or decoded
    std::unordered_map<std::string, RefPtr<Texture>> preloaded;   // made from preloads, not yet asked
                                                                  // for (null: it failed, logged)
    std::unique_ptr<WorkerPool> workers;
};

}  // namespace engine

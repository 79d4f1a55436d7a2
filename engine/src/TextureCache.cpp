#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include "WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// Decoding is memory-bound past a few threads, and a phone has few big cores.
constexpr unsigned MAX_DECODE_THREADS = 4;

unsigned decodeThreads() {
    return std::min(MAX_DECODE_THREADS, std::max(1u, std::thread::hardware_concurrency()));
}

/// Reads and decodes the file at `fullPath` (found for `fileName`); nullptr when it cannot
/// (logged). Safe from any thread.
std::unique_ptr<DecodedPicture> readPicture(Renderer& renderer, const std::string& fullPath,
                                            const std::string& fileName) {
    std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    if (bytes.empty()) {
        // FileUtils logs a failed read but not an empty file, which is no picture either.
        logWarning("cannot load image %s: no data", fileName.c_str());
        return {};
    }
    return renderer.decode(bytes, fileName);   // logs why when it cannot
}

}  // namespace

/// A picture a worker decodes: filled once by the worker, taken once on the main thread.
class PendingPicture {
public:
    void fill(std::unique_ptr<DecodedPicture> decoded) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            picture = std::move(decoded);
            done = true;
        }
        filled.notify_all();
    }
    bool isDone() {
        std::lock_guard<std::mutex> lock(mutex);
        return done;
    }
    /// Waits until filled; null when the picture could not be decoded (the worker logged it).
    std::unique_ptr<DecodedPicture> take() {
        std::unique_lock<std::mutex> lock(mutex);
        filled.wait(lock, [this] { return done; });
        return std::move(picture);
    }

private:
    std::mutex mutex;
    std::condition_variable filled;
    std::unique_ptr<DecodedPicture> picture;   // guarded by mutex
    bool done = false;                         // guarded by mutex
};

TextureCache::TextureCache() : workers(std::make_unique<WorkerPool>(decodeThreads())) {}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture* TextureCache::addImage(const std::string& fileName) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(fileName);
    if (fullPath.empty()) {
        logWarning("image not found: %s", fileName.c_str());
        return nullptr;
    }
    auto cached = textures.find(fullPath);
    if (cached != textures.end()) {
        cached->second.lastAsked = ++askCount;
        return cached->second.texture.get();
    }
    auto made = preloaded.find(fullPath);
    if (made != preloaded.end()) {
        RefPtr<Texture> texture = made->second;
        preloaded.erase(made);
        if (!texture) return nullptr;   // logged when it failed
        return keep(fullPath, texture);
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        logWarning("cannot load image %s: no renderer", fileName.c_str());
        return nullptr;
    }
    std::unique_ptr<DecodedPicture> picture;
    auto decoding = preloads.find(fullPath);
    if (decoding != preloads.end()) {
        picture = decoding->second.picture->take();   // its worker has logged a failure
        preloads.erase(decoding);
    } else {
        picture = readPicture(*renderer, fullPath, fileName);
    }
    if (!picture) return nullptr;
    RefPtr<Texture> texture = renderer->createTexture(*picture, fileName);
    if (!texture) return nullptr;        // the device has logged why
    return keep(fullPath, texture);
}

Texture* TextureCache::keep(const std::string& fullPath, const RefPtr<Texture>& texture) {
    textures[fullPath] = Cached{texture, ++askCount};
    return texture.get();
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) return;   // addImage says so when asked
    FileUtils* files = FileUtils::getInstance();
    for (const std::string& fileName : fileNames) {
        std::string fullPath = files->fullPathForFilename(fileName);
        if (fullPath.empty() || textures.count(fullPath) || preloaded.count(fullPath) || preloads.count(fullPath)) {
            continue;
        }
        auto pending = std::make_shared<PendingPicture>();
        preloads.emplace(fullPath, Preload{fileName, pending});
        workers->post([pending, renderer, fullPath, fileName] {
            pending->fill(readPicture(*renderer, fullPath, fileName));
        });
    }
}

size_t TextureCache::removeUnusedTextures(size_t keptBytes) {
    // The cache's own reference is the last one: no node shows the texture.
    std::vector<std::unordered_map<std::string, Cached>::iterator> unused;
    for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
        if (entry->second.texture->getReferenceCount() == 1) unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastAsked > b->second.lastAsked; });
    size_t kept = 0;
    size_t removed = 0;
    for (const auto& entry : unused) {
        const Rect& stored = entry->second.texture->getStoredRect();
        const size_t bytes = size_t(stored.size.width) * size_t(stored.size.height) * 4;
        if (kept + bytes <= keptBytes) {
            kept += bytes;
            continue;
        }
        textures.erase(entry);
        ++removed;
    }
    return removed;
}

void TextureCache::makePreloadedTextures(double budgetSeconds) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer || preloads.empty()) return;
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(budgetSeconds);
    for (auto entry = preloads.begin(); entry != preloads.end() && std::chrono::steady_clock::now() - start < budget;) {
        Preload& preload = entry->second;
        if (!preload.picture->isDone()) {
            ++entry;
            continue;
        }
        std::unique_ptr<DecodedPicture> picture = preload.picture->take();
        RefPtr<Texture> texture;
        if (picture) texture = renderer->createTexture(*picture, preload.fileName);
        preloaded.emplace(entry->first, texture);
        entry = preloads.erase(entry);
    }
}

void TextureCache::releaseMemory() {
    const size_t removed = removeUnusedTextures();
    // A picture still decoding is freed by its worker when done.
    const size_t dropped = preloads.size() + preloaded.size();
    preloads.clear();
    preloaded.clear();
    log("low memory: %zu unused texture(s) freed, %zu preloaded picture(s) dropped", removed, dropped);
}

void TextureCache::removeAllTextures() {
    workers->cancelAndWait();
    preloads.clear();
    preloaded.clear();
    textures.clear();
}

bool TextureCache::hasTexture(const std::string& fileName) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(fileName);
    return !fullPath.empty() && (textures.count(fullPath) > 0 || preloaded.count(fullPath) > 0);
}

}  // namespace engine

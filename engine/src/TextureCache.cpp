/*
 * Loads an image file once and shares its texture afterwards; a failed load gives null and is not
 * remembered, so the next call tries again.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

Texture* TextureCache::addImage(const std::string& fileName) {
    FileUtils* files = FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(fileName);
    if (fullPath.empty()) {
        log("image not found: %s", fileName.c_str());
        return nullptr;
    }
    // Keyed by the resolved path, so two names for one file share a texture; a hit needs no
    // renderer.
    auto cached = textures.find(fullPath);
    if (cached != textures.end()) return cached->second.get();
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        log("cannot load image %s: no renderer", fileName.c_str());
        return nullptr;
    }
    std::vector<unsigned char> bytes = files->getDataFromFile(fullPath);
    if (bytes.empty()) {
        // FileUtils logs a failed read but not an empty file, which is no picture either.
        log("cannot load image %s: no data", fileName.c_str());
        return nullptr;
    }
    RefPtr<Texture> texture = renderer->createTexture(bytes, fileName);
    if (!texture) return nullptr;        // the device has logged why
    textures.emplace(fullPath, texture);
    // The map's reference keeps the texture alive after the local one goes.
    return texture.get();
}

}  // namespace engine

/*
 * Keeps source and opacity pairs in one flat list searched linearly, and turns a pair into a baked
 * texture once it is requested often enough. Each request advances a clock that stamps its entry;
 * the one that reaches the threshold checks the size, evicts the stalest copies until the pixel
 * budget fits, and renders the new copy. Pairs without a copy also take a slot, since they carry
 * the request count.
 */
#include "SdlFadedCopies.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlFadedCopies::SdlFadedCopies(SDL_Renderer* r) : renderer(r) {}

SdlFadedCopies::~SdlFadedCopies() {
    for (const Entry& entry : entries) {
        if (entry.copy) SDL_DestroyTexture(entry.copy);
    }
}

size_t SdlFadedCopies::copyCount() const {
    return size_t(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.copy != nullptr; }));
}

SDL_Texture* SdlFadedCopies::find(SDL_Texture* source, uint8_t alpha) {
    ++clock;
    size_t at = indexOf(source, alpha);
    if (at == entries.size()) {
        // Any entry may go here, with a copy or without, so a pair still being counted can lose
        // its count.
        if (entries.size() >= MAX_ENTRIES) drop(leastRecentlyUsed(false));
        entries.push_back({source, alpha, 0, clock, nullptr, 0});
        at = entries.size() - 1;
    }
    entries[at].used = clock;
    // The count equals the threshold on one request only: calls 1 to 7 return null, the 8th goes
    // on, and after a failure the 9th and later return null without another attempt.
    if (entries[at].copy || ++entries[at].draws != BAKE_AFTER_DRAWS) return entries[at].copy;
    // Asked for often enough: make the copy (once; a failed one leaves the texture drawn modulated).
    int w = 0, h = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
    const long long pixels = (long long)w * h;
    if (pixels > MAX_COPY_PIXELS) return nullptr;
    entries[at].used = 0;   // not itself dropped for room
    // Two 1024 x 1024 copies fill the budget of 2,097,152 pixels exactly, so a third evicts one.
    while (copiedPixels + pixels > MAX_COPY_PIXELS) {
        const size_t oldest = leastRecentlyUsed(true);
        if (oldest == entries.size()) break;
        drop(oldest);
    }
    // Each drop erases from the vector and may shift this entry to a lower index, so it is looked
    // up again.
    at = indexOf(source, alpha);
    entries[at].used = clock;
    entries[at].copy = bake(source, alpha);
    entries[at].pixels = entries[at].copy ? pixels : 0;
    copiedPixels += entries[at].pixels;
    return entries[at].copy;
}

void SdlFadedCopies::forget(SDL_Texture* source) {
    // Walks backwards because drop erases the element, which moves only entries already visited;
    // one source can have an entry per opacity.
    for (size_t i = entries.size(); i > 0; --i) {
        if (entries[i - 1].source == source) drop(i - 1);
    }
}

size_t SdlFadedCopies::indexOf(SDL_Texture* source, uint8_t alpha) const {
    size_t i = 0;
    while (i < entries.size() && !(entries[i].source == source && entries[i].alpha == alpha)) ++i;
    return i;
}

size_t SdlFadedCopies::leastRecentlyUsed(bool withCopy) const {
    size_t oldest = entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (withCopy && !entries[i].copy) continue;
        if (entries[i].used == 0) continue;   // the one making room
        if (oldest == entries.size() || entries[i].used < entries[oldest].used) oldest = i;
    }
    return oldest;
}

void SdlFadedCopies::drop(size_t index) {
    if (index >= entries.size()) return;
    if (entries[index].copy) SDL_DestroyTexture(entries[index].copy);
    copiedPixels -= entries[index].pixels;
    entries.erase(entries.begin() + std::ptrdiff_t(index));
}

SDL_Texture* SdlFadedCopies::bake(SDL_Texture* source, uint8_t alpha) {
    int w = 0, h = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        logWarning("cannot make a faded copy of a %d x %d texture: %s", w, h, SDL_GetError());
        return nullptr;
    }
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(source, &filter);
    SDL_SetTextureScaleMode(copy, filter);
    // Copied unblended with the alpha modulation: the copy's alpha is the picture's times the opacity.
    SDL_Texture* drawingInto = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // With blending off the scaled alpha is written as it is: a pixel of alpha 200 baked at 128 is
    // stored as about 100, its colour unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, alpha);
    const bool copied = SDL_RenderCopy(renderer, source, nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer, drawingInto);
    if (!copied) {
        logWarning("cannot make a faded copy of a %d x %d texture: %s", w, h, SDL_GetError());
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

}  // namespace engine

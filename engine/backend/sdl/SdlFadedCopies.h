// Copies of textures with a constant opacity baked into their alpha, for
// SDL's software renderer: a straight RGBA picture drawn with an alpha
// modulation goes through a generic per-pixel blender there, while a copy in
// the layout of the surfaces it draws into (ARGB), with nothing left to
// modulate, takes the fast blender.
//
// A copy is made once the same texture has been asked for at the same
// opacity BAKE_AFTER_DRAWS times (an opacity held, not a fade passing
// through), and kept while it is among the MAX_ENTRIES pairs used last and
// the copies together stay within MAX_COPY_PIXELS. Only pictures whose pixels
// never change may be given (not render targets).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlFadedCopies {
public:
    static constexpr unsigned BAKE_AFTER_DRAWS = 8;
    static constexpr size_t MAX_ENTRIES = 64;
    static constexpr long long MAX_COPY_PIXELS = 2 * 1024 * 1024;

    /// `renderer` is not owned; it must outlive this cache.
    explicit SdlFadedCopies(SDL_Renderer* renderer);
    ~SdlFadedCopies();
    SdlFadedCopies(const SdlFadedCopies&) = delete;
    SdlFadedCopies& operator=(const SdlFadedCopies&) = delete;

    /// The copy of `source` whose alpha is scaled by alpha / 255 (owned here, to be drawn blended
    /// without modulation), or nullptr while it is not worth making or cannot be made.
    SDL_Texture* find(SDL_Texture* source, uint8_t alpha);
    /// Drops what is kept for `source` (called when it is destroyed).
    void forget(SDL_Texture* source);
    /// Copies held now.
    size_t copyCount() const;

private:
    struct Entry {
        SDL_Texture* source;
        uint8_t alpha;
        unsigned draws;           // times asked for
        unsigned long long used;  // `clock` when last asked for (0 while it makes room for its copy)
        SDL_Texture* copy;        // owned; null until made
        long long pixels;         // of the copy (0 without one)
    };

    /// A new texture with `source`'s pixels at alpha * their alpha / 255; nullptr (logged) on failure.
    SDL_Texture* bake(SDL_Texture* source, uint8_t alpha);
    /// The entry of the pair, or entries.size().
    size_t indexOf(SDL_Texture* source, uint8_t alpha) const;
    /// The entry (with a copy, if asked) asked for longest ago, or entries.size() when there is none.
    size_t leastRecentlyUsed(bool withCopy) const;
    /// Removes entry `index` (nothing when out of range) and its copy.
    void drop(size_t index);

    SDL_Renderer* renderer;        // not owned
    std::vector<Entry> entries;    // at most MAX_ENTRIES
    unsigned long long clock = 0;  // counts finds
    long long copiedPixels = 0;    // of every copy held
};

}  // namespace engine

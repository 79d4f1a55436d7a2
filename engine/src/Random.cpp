#include "engine/Random.h"

#include <mutex>
#include <random>
#include <utility>

namespace engine {

namespace {

struct RandomSource {
    std::mutex mutex;
    std::mt19937 generator{std::random_device{}()};
};

RandomSource& source() {
    static RandomSource s;
    return s;
}

uint32_t next() {
    RandomSource& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<uint32_t>(s.generator());
}

}  // namespace

void seedRandom(uint32_t seed) {
    RandomSource& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.generator.seed(seed);
}

float random01() {
    // The top 24 bits fill a float's mantissa exactly, so 1.0 is never reached.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

int randomInt(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;  // 1 .. 2^32
    if (range > 0xffffffffull) return static_cast<int>(static_cast<int64_t>(lo) + next());
    // Rejection keeps every value equally likely: draws past the last whole
    // multiple of the range are redrawn.
    const uint64_t limit = (0x100000000ull / range) * range;
    uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(draw % range));
}

}  // namespace engine

// The engine's random source: one Mersenne Twister, seeded from the system at
// start and reseeded by tests for repeatable runs. The mapping from the
// generator to values is our own, so a seed gives the same values on every
// platform. Safe from any thread.
#pragma once

#include <cstdint>

namespace engine {

/// Restarts the sequence from `seed`.
void seedRandom(uint32_t seed);
/// Uniform in [0, 1).
float random01();
/// Uniform integer in [lo, hi], both ends included (the bounds may come in either order).
int randomInt(int lo, int hi);

}  // namespace engine

// The game's two random sources: the shared uniform generator and the system source. Both take one seed.
#pragma once

#include <cstdint>

namespace sv {

void seedRandom(std::uint64_t seed);
// A uniform integer in [lo, hi].
int randomInt(int lo, int hi);
// A uniform float in [0, 1).
float random01();
// The system source: a uniform 32-bit value.
std::uint32_t arc4random();

}  // namespace sv

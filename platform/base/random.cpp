/*
 * Two Mersenne Twisters live in function-local statics with fixed starting seeds, so a run that
 * never seeds them still repeats itself. Draws from one leave the other's sequence untouched.
 */
#include "platform/base/random.h"

#include <random>

namespace sv {
namespace {
std::mt19937& shared() {
  static std::mt19937 g(1);
  return g;
}
std::mt19937& system() {
  static std::mt19937 g(0x5eed);
  return g;
}
}  // namespace

void seedRandom(std::uint64_t seed) {
  shared().seed(static_cast<std::uint32_t>(seed));
  // Only the low 32 bits of the seed count. The XOR starts this generator from a different value
  // than the shared one.
  system().seed(static_cast<std::uint32_t>(seed ^ 0x9e3779b9u));
}
int randomInt(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(shared()); }
float random01() { return std::uniform_real_distribution<float>(0.f, 1.f)(shared()); }
std::uint32_t arc4random() { return static_cast<std::uint32_t>(system()()); }

}  // namespace sv

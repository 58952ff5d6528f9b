// Feeds a particle list to the reader, then runs an emitter made from it for a second and over one long frame,
// as a particle system in a scene would.
#include "fuzz/harness.h"
#include "platform/base/random.h"
#include "platform/particles/emitter.h"
#include "platform/particles/particle_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::fuzz::silenceTrace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sv::seedRandom(1);  // the same input takes the same course
  sv::particles::Emitter emitter(sv::particles::parseConfig(sv::fuzz::asText(data, size), "fuzz.plist"));
  constexpr int kFrames = 60;
  for (int frame = 0; frame < kFrames; ++frame) emitter.update(1.0f / 60, {0, 0});
  emitter.update(5, {100, 100});
  emitter.stop();
  emitter.update(1.0f / 60, {0, 0});
  emitter.reset();
  emitter.update(1.0f / 60, {0, 0});
  return 0;
}

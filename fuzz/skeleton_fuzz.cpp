// Feeds a rig, its skeleton and its atlas parted by a NUL byte, to the reader, then plays every animation on
// it the way a scene does, so that what the reader lets through is also posed and drawn.
#include <cstring>
#include <string_view>

#include "fuzz/harness.h"
#include "fuzz/play_rig.h"
#include "platform/skeleton/skeleton_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::fuzz::silenceTrace();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = sv::fuzz::asText(data, size);
  const std::size_t cut = input.find('\0');
  const std::string_view json = input.substr(0, cut);
  const std::string_view atlas = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
  sv::fuzz::playRig(sv::skeleton::parse(json, atlas, "fuzz.json", "fuzz.atlas", 0.5f));
  return 0;
}

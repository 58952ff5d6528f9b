// Feeds an atlas to the reader beside a real skeleton, the bath's cub, so that the regions it gives are drawn.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/harness.h"
#include "fuzz/play_rig.h"
#include "platform/skeleton/skeleton_data.h"

namespace {
std::string& skeletonText() {
  static std::string text;
  return text;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::fuzz::silenceTrace();
  const std::string file = std::string(SNORVALE_ASSETS) + "/Baby.json";
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.str().empty()) {
    std::fprintf(stderr, "cannot read the skeleton %s that the atlases are fuzzed beside\n", file.c_str());
    std::exit(1);
  }
  skeletonText() = text.str();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sv::fuzz::playRig(sv::skeleton::parse(skeletonText(), sv::fuzz::asText(data, size), "Baby.json", "fuzz.atlas", 1));
  return 0;
}

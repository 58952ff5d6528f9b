/*
 * Sets up full-frame scenes and layers, and shortens type names for makeScene.
 */
#include "platform/scene/scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace sv {

// At position (0, 0) the lower-left corner sits at the origin, and scaling keeps (384, 512) fixed.
Scene::Scene() {
  setContentSize(kDesignSize);
  setAnchor({0.5f, 0.5f});
  setIgnoreAnchorForPosition(true);
}

Layer::Layer() {
  setContentSize(kDesignSize);
  setAnchor({0.5f, 0.5f});
  setIgnoreAnchorForPosition(true);
}

std::string demangledName(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 && name ? name.get() : mangled;
  const auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace sv

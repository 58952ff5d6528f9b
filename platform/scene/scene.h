// Scenes and layers: a scene is a full design frame that the director runs; a screen is a layer in it.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/node.h"

namespace sv {

inline constexpr Size kDesignSize{768, 1024};

class Scene : public Node {
 public:
  Scene();
  // The class of the screen it shows, for the record of scene changes.
  const std::string& className() const { return className_; }
  void setClassName(std::string name) { className_ = std::move(name); }

 private:
  std::string className_ = "Scene";
};

// Fills the design frame, is placed by its lower-left corner and scales about its centre.
class Layer : public Node {
 public:
  Layer();
  // The second phase of construction, once the layer is in its scene; false when it cannot be built.
  virtual bool init() { return true; }
};

std::string demangledName(const char* mangled);

// A new scene holding one new layer of the given screen, built by its init.
template <class L>
std::unique_ptr<Scene> makeScene() {
  auto scene = std::make_unique<Scene>();
  L* layer = scene->addChild(std::make_unique<L>());
  scene->setClassName(demangledName(typeid(L).name()));
  if (!layer->init()) layer->removeFromParent();
  return scene;
}

}  // namespace sv

// Level selection: the nine level tiles in level order in a scrolling list with a knob that follows it, plus more
// games, the video sponsor and the icon ad. A tile starts its level.
#pragma once

#include <memory>

#include "app/screens/list_screen.h"
#include "platform/scene/scene.h"

namespace sv {

class LevelTiles;

class LevelScreenScroll : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<LevelScreenScroll>(); }
  bool init() override;

  LevelTiles* tiles() const { return levelTiles; }

 private:
  ListScreen screen;
  LevelTiles* levelTiles = nullptr;
};

}  // namespace sv

// Level selection: the nine level tiles in level order in a scrolling list with a knob that follows it, plus more
// games, the video sponsor and the icon ad. A tile starts its level.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace sv {

class LevelTiles;
class ScrollList;
class Sprite;

class LevelScreenScroll : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<LevelScreenScroll>(); }
  bool init() override;

  void color_testScroll();
  LevelTiles* tiles() const { return levelTiles; }

 private:
  void onTouchBegan(Vec2 point);

  Vec2 touchPoint;
  Sprite* knob = nullptr;
  ScrollList* scrollList = nullptr;
  LevelTiles* levelTiles = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* videoSponsorButton = nullptr;
};

}  // namespace sv

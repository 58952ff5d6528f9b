// Level selection: the nine level tiles in level order in a scrolling list with a knob that follows it, plus more
// games, the video sponsor and the icon ad. A tile starts its level.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace sv {

class LevelTiles;
class ScrollView;
class Sprite;

class LevelScreenScroll : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<LevelScreenScroll>(); }
  bool init() override;

  // On every event of the list, whatever its kind: the knob follows the scrolling.
  void color_testScroll();
  LevelTiles* tiles() const { return levelTiles; }

 private:
  void onTouchBegan(Vec2 point);

  Vec2 touchPoint;
  Sprite* knob = nullptr;
  ScrollView* scrollList = nullptr;
  LevelTiles* levelTiles = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* videoSponsorButton = nullptr;
};

}  // namespace sv

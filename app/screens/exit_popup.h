// The popup that an activity's level button pushes over it: Yes leaves for level selection, No pops back; more
// games, the video sponsor, the icon ad, a rectangle banner and a strip of level tiles. Its buttons act as soon
// as they are touched.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace sv {

class LevelTiles;
class Button;
class Sprite;

class Exit_PopUp_Ad_View : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<Exit_PopUp_Ad_View>(); }
  bool init() override;

  void Yes_touchEvent();
  void No_touchEvent();
  void More_touchEvent();
  void youtubeChannelBtn_touchEvent();
  void touchEvent() {}
  LevelTiles* tiles() const { return levelTiles; }

 private:
  Vec2 touchPoint;
  Button* backdropButton = nullptr;
  Button* textPanel = nullptr;
  Button* yesButton = nullptr;
  Button* noButton = nullptr;
  Button* moreButton = nullptr;
  Button* videoSponsorButton = nullptr;
  Sprite* iconAdFrame = nullptr;
  LevelTiles* levelTiles = nullptr;
};

}  // namespace sv

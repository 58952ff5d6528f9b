// The title screen after the splash: an animated title, Play to level selection, more games, the video sponsor,
// sharing and the icon ad. Any key release here ends the game.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace sv {

class Sprite;

class Main_Screen : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<Main_Screen>(); }
  bool init() override;

  void Redirect();

 private:
  void animateTitle();
  void onTouchBegan(Vec2 point);

  Vec2 touchPoint;
  Sprite* title = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* playButton = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* videoSponsorButton = nullptr;
  Sprite* shareButton = nullptr;
};

}  // namespace sv

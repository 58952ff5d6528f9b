// The screen between two activities: an interstitial and a rectangle banner, a bar that fills in 2 % steps and
// then opens the activity of LEVELNO, the rating popup once past half on later runs, and a strip of level tiles
// that can open any level instead.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace sv {

class Label;
class LevelTiles;
class ProgressTimer;
class Sprite;

class Loading_AD : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<Loading_AD>(); }
  bool init() override;

  void progressbar_fill_start();
  void progress_done();
  LevelTiles* tiles() const { return levelTiles; }

 private:
  void onTouchBegan(Vec2 point);
  void barEnds();

  Vec2 touchPoint;
  Size windowSize;
  float ratioX = 0, ratioY = 0;
  int captionStarted = 0;
  bool rateAsked = false;

  Sprite* barFrame = nullptr;
  ProgressTimer* bar = nullptr;
  Sprite* caption = nullptr;
  Sprite* moreGamesButton = nullptr;
  Label* percentLabel = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* videoSponsorButton = nullptr;
  LevelTiles* levelTiles = nullptr;
};

}  // namespace sv

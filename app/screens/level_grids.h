// The two 3 by 3 level grids, least played first, with share, video-sponsor and more-games buttons and the icon
// ad: the level grid that an activity's play-area button pushes (its Close pops back), and the unlock grid after
// the splash, which only a tile leaves.
#pragma once

#include <memory>

#include "app/level_tiles.h"
#include "platform/scene/scene.h"

namespace sv {

class Sprite;

class LevelGridScreen : public Layer {
 public:
  bool init() override;

  void CloseButton_OnButtonClick();
  LevelTiles* tiles() const { return levelTiles; }

 protected:
  struct Differences {
    TileLayout layout;
    Vec2 closePlace;
  };
  explicit LevelGridScreen(Differences differences) : differences_(differences) {}

 private:
  void onTouchBegan(Vec2 point);

  Differences differences_;
  Vec2 touchPoint;
  LevelTiles* levelTiles = nullptr;
  Sprite* iconAdFrame = nullptr;
  Sprite* moreGamesButton = nullptr;
  Sprite* shareButton = nullptr;
  Sprite* videoSponsorButton = nullptr;
};

class PlayArea_NewScreen : public LevelGridScreen {
 public:
  PlayArea_NewScreen() : LevelGridScreen({TileLayout::kLevelGrid, {715, 810}}) {}
  static std::unique_ptr<Scene> createScene() { return makeScene<PlayArea_NewScreen>(); }
};

class UnLockNewLevelScreen : public LevelGridScreen {
 public:
  // Its Close stands off screen for good.
  UnLockNewLevelScreen() : LevelGridScreen({TileLayout::kUnlockGrid, {71500, 81000}}) {}
  static std::unique_ptr<Scene> createScene() { return makeScene<UnLockNewLevelScreen>(); }
};

}  // namespace sv

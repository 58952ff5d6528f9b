// The nine level tiles that the shell screens offer, each with its "new" tag while the level was never started:
// in level order on the scrolling list of level selection, least played first on the two grids and on the tile
// strip of the ad-loading screen and the exit popup. A tile starts its level once per screen.
#pragma once

#include <array>

#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace sv {

enum class TileLayout {
  kSelectionList,  // level order, in a scrolling list that the screen owns
  kLevelGrid,      // the grid pushed over an activity
  kUnlockGrid,     // the grid after the splash, in reading order
  kLoadingStrip,   // the ad-loading screen's strip
  kPopupStrip,     // the exit popup's strip
};

class ScrollView;

class LevelTiles : public Node {
 public:
  // Reloads the play counts and builds the tiles: into `list` for level selection, onto the screen for a grid,
  // into a strip of its own for the others. Lives with the screen, and so does a dispatch it has scheduled.
  static LevelTiles* addTo(Node* screen, TileLayout layout, ScrollView* list = nullptr);

  // The tile start; only a touch that ends on the tile starts its level.
  void OnButtonClick(Button* tile, ButtonEvent event);
  // The level dispatch, scheduled by the delayed tile starts.
  void openLevel();

  bool levelStarted = false;
  std::array<Button*, 9> levelTiles{};
  std::array<Sprite*, 9> newTags{};
  std::array<Vec2, 9> tileSlots{};

 private:
  TileLayout layout_ = TileLayout::kLevelGrid;
};

}  // namespace sv

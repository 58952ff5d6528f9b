#include "app/screens/level_screen_scroll.h"

#include "app/level_tiles.h"
#include "platform/ui/scroll_view.h"

namespace sv {
namespace {

constexpr float kListHeight = 1570;
constexpr float kKnobTop = 394, kKnobBottom = 99;

}  // namespace

bool LevelScreenScroll::init() {
  screen.open(this, "LevelScreenScroll");
  auto list = screen.buildList(kListHeight, kKnobTop, kKnobBottom);
  levelTiles = LevelTiles::addTo(this, TileLayout::kSelectionList, list.get());
  addChild(std::move(list));
  screen.buildButtons();
  screen.listen();
  return true;
}

}  // namespace sv

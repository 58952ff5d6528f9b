/*
 * Builds the nine level buttons for one layout, moves them to their slots and turns a finished tap
 * into a level start. addTo looks up the layout's values, reloads the play counts, makes the tiles
 * in level order and only then places them. OnButtonClick looks the values up again through
 * layout_ and either dispatches at once or schedules openLevel. LEVELNO carries the chosen level
 * to the dispatch, so it is set first, and levelStarted drops the taps that follow.
 */
#include "app/level_tiles.h"

#include <string>

#include "app/bridges/blorvix.h"
#include "app/level_table.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/ui/scroll_view.h"

namespace sv {
namespace {

// The one level that starts without the top banner and the interstitial; the icon ad and the
// rectangle are hidden for it as for the others.
constexpr int kColouringBook = 7;

// Index k is the place of the k-th level of the order (of level k + 1 on the selection list).
using Slots = std::array<Vec2, 9>;
constexpr Slots kSelectionSlots{
    {{161, 1410}, {441, 1410}, {161, 1142}, {441, 1142}, {161, 874}, {441, 874}, {161, 606}, {441, 606}, {161, 338}}};
// Not in reading order: the first five places are two corners, the centre and the other two
// corners, so the least played levels spread over the whole grid before the edges fill.
constexpr Slots kLevelGridSlots{
    {{162, 650}, {612, 650}, {387, 400}, {162, 150}, {612, 150}, {387, 150}, {612, 400}, {162, 400}, {387, 650}}};
constexpr Slots kUnlockGridSlots{
    {{162, 650}, {387, 650}, {612, 650}, {162, 400}, {387, 400}, {612, 400}, {162, 150}, {387, 150}, {612, 150}}};
constexpr Slots kStripSlots{
    {{130, 125}, {335, 125}, {540, 125}, {745, 125}, {950, 125}, {1155, 125}, {1360, 125}, {1565, 125}, {1770, 125}}};

constexpr Vec2 kStripPlace{384, 120};
constexpr Size kStripView{768, 250}, kStripInner{1900, 220};
constexpr Vec2 kNewTagPlace{52, 246};
// A tile's picture; a tile whose picture is missing keeps this size, so that it is an empty button a child can still
// tap rather than a point.
constexpr Size kTileSize{240, 270};

// How a layout starts a level: whether it stops all audio, which ad it hides first, and how long it waits
// before the dispatch (0: at once, with the count after the ads).
struct TileStartForm {
  bool stopsAudio;
  bool hidesRectangleFirst;
  float dispatchDelay;
};

// slots points at one of the constant tables above and is never owned; addTo copies the table into
// the node.
struct LayoutValues {
  const Slots* slots;
  float scaleX, scaleY;
  bool byPlayCount;
  TileStartForm start;
};

constexpr LayoutValues values(TileLayout layout) {
  switch (layout) {
    case TileLayout::kSelectionList:
      return {&kSelectionSlots, 1, 0.9f, false, {false, false, 0.1f}};
    case TileLayout::kLevelGrid:
      return {&kLevelGridSlots, 0.9f, 0.9f, true, {true, false, 0}};
    case TileLayout::kUnlockGrid:
      return {&kUnlockGridSlots, 0.9f, 0.9f, true, {true, false, 0}};
    case TileLayout::kLoadingStrip:
      return {&kStripSlots, 0.8f, 0.8f, true, {false, true, 0.5f}};
    case TileLayout::kPopupStrip:
      return {&kStripSlots, 0.8f, 0.8f, true, {false, false, 0.5f}};
  }
  // Not reached by the five layouts. A new layout needs a case of its own, because slots is null
  // here and addTo dereferences it.
  return {};
}

void switchAdsForLevel(bool hidesRectangleFirst) {
  if (hidesRectangleFirst) {
    Blorvix::hideRectangleBanner();
    Blorvix::hideIconAd();
  } else {
    Blorvix::hideIconAd();
    Blorvix::hideRectangleBanner();
  }
  if (LEVELNO != kColouringBook) {
    Blorvix::showBannerAdsTop();
    Blorvix::showInterstitialAds();
  }
}

}  // namespace

LevelTiles* LevelTiles::addTo(Node* screen, TileLayout layout, ScrollView* list) {
  const LayoutValues v = values(layout);
  LevelTiles* tiles = screen->addChild(std::make_unique<LevelTiles>());
  tiles->layout_ = layout;
  tiles->tileSlots = *v.slots;

  // Owns the strip while it is being filled; list is a plain pointer to the same object and stays
  // valid when the ownership moves to the screen at the end.
  std::unique_ptr<ScrollView> strip;
  if (layout == TileLayout::kLoadingStrip || layout == TileLayout::kPopupStrip) {
    strip = ScrollView::create(ScrollDirection::kHorizontal, kStripView, kStripInner);
    strip->setAnchor({0.5f, 0.5f});
    strip->setPosition(kStripPlace);
    strip->setBounceEnabled(true);
    list = strip.get();
  }
  auto add = [&](std::unique_ptr<Button> tile) {
    return list ? list->addChild(std::move(tile)) : screen->addChild(std::move(tile));
  };

  loadPlayCounts();
  for (int level = 1; level <= 9; ++level) {
    auto tile = Button::create("Trova_Level_" + std::to_string(level) + ".png");
    if (tile->contentSize() == Size{}) tile->setContentSize(kTileSize);
    tile->setScale(v.scaleX, v.scaleY);
    tile->setTag(level);
    // The callback holds a plain pointer to the LevelTiles node, so no tile may outlive it; both
    // hang under the same screen.
    tile->setCallback([tiles](Button* t, ButtonEvent event) { tiles->OnButtonClick(t, event); });
    Button* placed = add(std::move(tile));
    auto tag = Sprite::create("NewTag_1.png");
    tag->setPosition(kNewTagPlace);
    // Reads the count that loadPlayCounts has just refreshed: 0 shows the tag, 1 or more hides it.
    tag->setVisible(LevelValue[level] < 1);
    tag->run(repeatForever(animate({"NewTag_1.png", "NewTag_2.png", "NewTag_3.png"}, 0.16f)));
    tiles->newTags[level - 1] = placed->addChild(std::move(tag));
    tiles->levelTiles[level - 1] = placed;
  }
  std::array<int, 9> order{1, 2, 3, 4, 5, 6, 7, 8, 9};
  if (v.byPlayCount) order = playCountOrder();
  // The arrays stay indexed by level and only positions follow the order. If the order begins 4,
  // 1, then on the level grid tile 4 goes to (162, 650) and tile 1 to (612, 650).
  for (int k = 0; k < 9; ++k) tiles->levelTiles[order[k] - 1]->setPosition(tiles->tileSlots[k]);

  if (strip) screen->addChild(std::move(strip));
  return tiles;
}

void LevelTiles::OnButtonClick(Button* tile, ButtonEvent event) {
  if (event != ButtonEvent::kEnded || levelStarted) return;
  const TileStartForm form = values(layout_).start;
  LEVELNO = tile->tag();
  // Zero marks the two grids; the selection list waits 0.1 s and the strips 0.5 s, through the
  // path below.
  if (form.dispatchDelay == 0) {
    if (form.stopsAudio) audio::stopAll();
    levelStarted = true;
    switchAdsForLevel(form.hidesRectangleFirst);
    countLevelStart(LEVELNO);
    // Nothing may touch the tiles after this call, since the scene that owns them may have been
    // replaced.
    dispatchLevel();
    return;
  }
  countLevelStart(LEVELNO);
  levelStarted = true;
  switchAdsForLevel(form.hidesRectangleFirst);
  // openLevel reads LEVELNO only when the wait is over, so the number must stay as the tap left it
  // until then.
  scheduleOnce(&LevelTiles::openLevel, form.dispatchDelay);
}

void LevelTiles::openLevel() { dispatchLevel(); }

}  // namespace sv

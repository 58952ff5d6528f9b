/*
 * Builds the level selection once in init; after that it runs on callbacks. Scrolling the list
 * moves the knob, and touches reach the two side buttons through one listener. The list is filled
 * with tiles through scrollList while init still owns it, and only then handed to the layer.
 */
#include "app/screens/level_screen_scroll.h"

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/level_tiles.h"
#include "app/screens/screen_parts.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/scene/texture_cache.h"
#include "platform/ui/scroll_view.h"

namespace sv {
namespace {

// The knob falls 5 points per percent, so its 295 points of travel are used up at 59 percent
// scrolled: 394 - 5 * 59 = 99. Beyond that it stays at the lowest place.
constexpr float kKnobTop = 394, kKnobBottom = 99;

}  // namespace

bool LevelScreenScroll::init() {
  textureCache().removeAll();
  analytics::setScreen("LevelScreenScroll", "LevelScreenScroll");
  Blorvix::showRectangleBanner(1);
  Blorvix::hideBannerAds();
  Blorvix::removeBlorvixRewardListener();

  placeSprite(this, "Firstaidkit_bg_FV.png", {384, 512});
  placeSprite(this, "Trova_popup.png", {384, 155})->setScale(1.1f, 1);
  placeSprite(this, "Trova_Scroll.png", {670, 232})->setScale(0.9f);
  knob = placeSprite(this, "Trova_Btn.png", {670, kKnobTop});
  knob->setScale(0.9f);

  auto list = ScrollView::create(ScrollDirection::kVertical, {632, 709}, {384, 1570});
  list->setPosition(378, 144);
  list->setBounceEnabled(true);
  list->setCallback([this](ScrollView*, ScrollEvent) { color_testScroll(); });
  list->setAnchor({0.5f, 0.5f});
  // The raw pointer is taken before the list is moved into the layer; the scroll callback, the
  // glide and the tiles use it.
  scrollList = list.get();
  // It first shows its bottom end, and 0.3 s later scrolls evenly to the top.
  list->setInnerContainerPosition({list->innerContainerPosition().x, 0});
  list->run(after(0.3f, call([this] { scrollList->scrollToTop(1); })));
  levelTiles = LevelTiles::addTo(this, TileLayout::kSelectionList, scrollList);
  addChild(std::move(list));

  moreGamesButton = placeSprite(this, "More_Games.png", {194, 590}, 10);
  // The frame waits far outside the layout. No other place is passed for it, so without a loaded
  // icon ad it stays there.
  iconAdFrame = placeSprite(this, "AD_Frame.png", {2000, 2000}, 10);
  showIconAdIfLoaded(iconAdFrame, {678, 599}, {678, 609});
  videoSponsorButton = placeSprite(this, "Youtube_Btn.png", {91, 590}, 12);

  IdleWobble::attach(this, {moreGamesButton, videoSponsorButton}, iconAdFrame);
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);
  return true;
}

void LevelScreenScroll::color_testScroll() { followList(knob, *scrollList, kKnobTop, kKnobBottom); }

// The two tests are independent of each other, so a point inside both boxes would act on both
// buttons.
void LevelScreenScroll::onTouchBegan(Vec2 point) {
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    RiRizozov::showVideoSponsorAds();
  }
  if (moreGamesButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
}

}  // namespace sv

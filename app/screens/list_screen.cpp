/*
 * Builds the shared parts of a list screen on a layer that the screen passes to open. The calls
 * run open, buildList, buildButtons, listen: the later ones place sprites on the layer kept by
 * open, and listen needs the sprites from buildButtons. After that, scroll events move the knob
 * and touches go to onTouchBegan.
 */
#include "app/screens/list_screen.h"

#include <algorithm>

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/screens/screen_parts.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/scene/texture_cache.h"
#include "platform/ui/scroll_view.h"

namespace sv {
namespace {

constexpr float kListWidth = 384;
constexpr Size kListView{632, 709};
constexpr Vec2 kListPlace{378, 144};
constexpr float kTrackX = 670;
constexpr float kGlideAfter = 0.3f, kGlide = 1;
constexpr Vec2 kIconFramePlace{678, 599}, kIconCentre{678, 609};
constexpr float kKnobPerPercent = 5;

}  // namespace

// Runs first: buildList, buildButtons and listen use layer_ without a check. The picture cache is
// emptied before this screen places its first sprite.
void ListScreen::open(Layer* layer, const std::string& screenName) {
  layer_ = layer;
  textureCache().removeAll();
  analytics::setScreen(screenName, screenName);
  Blorvix::showRectangleBanner(1);
  Blorvix::hideBannerAds();
  Blorvix::removeBlorvixRewardListener();
}

// The caller gets ownership, while list keeps a raw pointer that the glide and followList use, so
// the view has to stay alive as long as they run. Both lambdas hold this, so the ListScreen must
// not be moved or destroyed before the view.
std::unique_ptr<ScrollView> ListScreen::buildList(float contentHeight, float knobTop, float knobLowest) {
  knobTop_ = knobTop;
  knobLowest_ = knobLowest;
  background = placeSprite(layer_, "Firstaidkit_bg_FV.png", {384, 512});
  placeSprite(layer_, "Trova_popup.png", {384, 155})->setScale(1.1f, 1);
  placeSprite(layer_, "Trova_Scroll.png", {kTrackX, 232})->setScale(0.9f);
  knob = placeSprite(layer_, "Trova_Btn.png", {kTrackX, knobTop});
  knob->setScale(0.9f);

  auto scroll = ScrollView::create(ScrollDirection::kVertical, kListView, {kListWidth, contentHeight});
  scroll->setPosition(kListPlace);
  scroll->setBounceEnabled(true);
  scroll->setCallback([this](ScrollView*, ScrollEvent) { followList(); });
  scroll->setAnchor({0.5f, 0.5f});
  list = scroll.get();
  scroll->setInnerContainerPosition({scroll->innerContainerPosition().x, 0});
  scroll->run(after(kGlideAfter, call([this] { list->scrollToTop(kGlide); })));
  return scroll;
}

// The knob stands lower for each percent that the list has scrolled, and stays between its top place and its lowest.
void ListScreen::followList() {
  // With 394 at the top and 99 lowest, 20 percent puts the knob at 294, and from 59 percent on it
  // rests at 99. std::clamp requires knobLowest_ not to exceed knobTop_.
  const float y = knobTop_ - kKnobPerPercent * list->scrolledPercentVertical();
  knob->setPosition(knob->x(), std::clamp(y, knobLowest_, knobTop_));
}

void ListScreen::buildButtons() {
  moreGamesButton = placeSprite(layer_, "More_Games.png", {194, 590}, 10);
  iconAdFrame = placeSprite(layer_, "AD_Frame.png", {2000, 2000}, 10);
  showIconAdIfLoaded(iconAdFrame, kIconFramePlace, kIconCentre);
  videoSponsorButton = placeSprite(layer_, "Youtube_Btn.png", {91, 590}, 12);
}

// The button pointers are handed over by value here, so a call before buildButtons would pass
// nulls to the wobble.
void ListScreen::listen() {
  IdleWobble::attach(layer_, {moreGamesButton, videoSponsorButton}, iconAdFrame);
  listenForTouches(
      layer_, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);
}

// The sponsor is tested first, and one touch sets off at most one button.
void ListScreen::onTouchBegan(Vec2 point) {
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    RiRizozov::showVideoSponsorAds();
  } else if (moreGamesButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
}

}  // namespace sv

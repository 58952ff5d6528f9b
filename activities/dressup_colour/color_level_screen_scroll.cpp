/*
 * Shows the colouring pages in a vertical list and leaves their taps, locks and unlocking to
 * ColourPages. The set-up order matters: the page buttons come first, since the lock badges hang
 * on them and the popup uses the timer node handed over with them. Scroll events move the knob
 * beside the list, while the two advertising buttons are hit-tested by hand in onTouchBegan. An
 * earned reward passes straight on to the page tapped last.
 */
#include "activities/dressup_colour/color_level_screen_scroll.h"

#include "app/bridges/ri_rizozov.h"
#include "app/screens/screen_parts.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/scene/texture_cache.h"
#include "platform/ui/scroll_view.h"

using namespace sv;

namespace {

// The content is 2374 high in a window of 709, so the list can travel 1665.
constexpr Size kListView{632, 709}, kListContent{384, 2374};
constexpr Vec2 kListPlace{378, 144};
// Odd pages left, even pages right; the first row at the top of the content.
constexpr float kLeftColumn = 632.f / 2 - 155, kRightColumn = 632.f / 2 + 125;
constexpr float kFirstRow = 2214, kRowStep = 268;
constexpr float kGlideAfter = 0.3f, kGlide = 1;
constexpr float kKnobTop = 364, kKnobLowest = 99;
constexpr Vec2 kIconFramePlace{678, 599}, kIconCentre{678, 609};

// Two pages share a row. Page 1 lands at {161, 2214} and page 2 at {441, 2214}; page 15 is in row
// 7, alone on the left, at 2214 - 7 * 268 = 338.
Vec2 pagePlace(int page) {
  const int row = (page - 1) / 2;
  return {page % 2 == 1 ? kLeftColumn : kRightColumn, kFirstRow - kRowStep * float(row)};
}

}  // namespace

std::unique_ptr<Scene> ColorLevelScreenScroll::createScene() { return makeScene<ColorLevelScreenScroll>(); }

ColorLevelScreenScroll::~ColorLevelScreenScroll() {
  // Another screen may have registered itself by now, and its registration must survive this one's
  // end.
  if (blorvixRewardListener == this) Blorvix::removeBlorvixRewardListener();
}

bool ColorLevelScreenScroll::init() {
  // Emptied before this screen loads its first image, so nothing just loaded is thrown away.
  textureCache().removeAll();
  analytics::setScreen("ColorLevelScrollViewScreen", "ColorLevelScrollViewScreen");
  Blorvix::showRectangleBanner(1);
  Blorvix::hideBannerAds();
  // A listener left by an earlier screen must not receive a reward while this one is up.
  Blorvix::removeBlorvixRewardListener();

  background = placeSprite(this, "Firstaidkit_bg_FV.png", {384, 512});
  listFrame = placeSprite(this, "Trova_popup.png", {384, 155});
  listFrame->setScale(1.1f, 1);
  scrollTrack = placeSprite(this, "Trova_Scroll.png", {670, 232});
  scrollTrack->setScale(0.9f);
  scrollKnob = placeSprite(this, "Trova_Btn.png", {670, kKnobTop});
  scrollKnob->setScale(0.9f);
  buildPageList();

  moreGamesButton = placeSprite(this, "More_Games.png", {194, 590}, 10);
  iconAdFrame = placeSprite(this, "AD_Frame.png", {2000, 2000}, 10);
  showIconAdIfLoaded(iconAdFrame, kIconFramePlace, kIconCentre);
  videoSponsorButton = placeSprite(this, "Youtube_Btn.png", {91, 590}, 12);
  pages.buildPopup(this, this);

  IdleWobble::attach(this, {moreGamesButton, videoSponsorButton}, iconAdFrame);
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);
  return true;
}

// The list opens at its bottom end and glides evenly to its top, so that pages 1 and 2 end at the top.
void ColorLevelScreenScroll::buildPageList() {
  auto list = ScrollView::create(ScrollDirection::kVertical, kListView, kListContent);
  list->setPosition(kListPlace);
  list->setBounceEnabled(true);
  list->setCallback([this](ScrollView*, ScrollEvent) { color_testScroll(); });
  list->setAnchor({0.5f, 0.5f});
  // The plain pointer is set before the list first moves, because scroll events lead to
  // color_testScroll, which dereferences it. It stays valid after the list is handed to addChild
  // at the end, as only ownership moves.
  pageList = list.get();
  list->setInnerContainerPosition({list->innerContainerPosition().x, 0});
  list->run(after(kGlideAfter, call([this] { pageList->scrollToTop(kGlide); })));
  // The background serves as the timer node: the delay before a page opens runs on it.
  pages.createPageButtons(background, [this](std::unique_ptr<Button> button, int page) {
    button->setPosition(pagePlace(page));
    pageList->addChild(std::move(button));
  });
  addChild(std::move(list));
  pages.createLockBadges();
}

void ColorLevelScreenScroll::color_testScroll() { followList(scrollKnob, *pageList, kKnobTop, kKnobLowest); }

// Neither button waits for its wobble to end.
void ColorLevelScreenScroll::onTouchBegan(Vec2 point) {
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    RiRizozov::showVideoSponsorAds();
  } else if (moreGamesButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
}

// The reward names no page; the one unlocked is whichever was tapped last.
void ColorLevelScreenScroll::onUserEarnedReward() { pages.unlockCurrentPage(); }

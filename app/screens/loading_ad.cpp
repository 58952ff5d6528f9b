/*
 * Fills a bar on a timer and then opens the level in LEVELNO. init lays out the screen and waits
 * two seconds; progressbar_fill_start then repeats progress_done, which moves the bar until
 * barEnds clears up and dispatches. The level tiles run beside this, and their levelStarted flag
 * tells barEnds whether the start has been counted.
 */
#include "app/screens/loading_ad.h"

#include <cstdio>
#include <string>

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/level_table.h"
#include "app/level_tiles.h"
#include "app/screens/screen_parts.h"
#include "app/shared_state.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/scene/label.h"
#include "platform/scene/texture_cache.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

constexpr int kColouringBook = 7;
constexpr Color3 kLabelColour{180, 30, 218};

// The percentage right-aligned in three characters, then the sign: "  2%", "100%".
std::string percentText(float percent) {
  // Sixteen bytes hold even the longest int, its sign, the percent sign and the end mark. The
  // fraction is cut off, not rounded.
  char text[16];
  std::snprintf(text, sizeof text, "%3d%%", int(percent));
  return text;
}

}  // namespace

bool Loading_AD::init() {
  Blorvix::removeBlorvixRewardListener();
  windowSize = kDesignSize;
  ratioX = windowSize.width / 1024;
  ratioY = windowSize.height / 768;
  // The mean of both ratios gives one factor, so pictures scaled by it keep their proportions when
  // width and height scale differently.
  const float uniform = (ratioX + ratioY) / 2;
  analytics::setScreen("LoadingScreen", "LoadingScreen");
  Blorvix::showRectangleBanner(1);
  Blorvix::hideIconAd();
  Blorvix::hideBannerAds();
  Blorvix::showInterstitialAds();

  placeSprite(this, "LoadingS_BG.png", {384, 512})->setScale(uniform);
  placeSprite(this, "LS_Tittle.png", {384, 603 + 100000 - 120})->setScale(0.7f);
  barFrame = placeSprite(this, "loading_ani_0.png", {384, 163 * ratioY + 120});
  barFrame->setScale(uniform);
  // The bar is a child of its frame, so its place is in the frame's own coordinates and it takes
  // on the frame's scale.
  bar = place(barFrame, ProgressTimer::create("loading_ani_1.png"),
              {barFrame->contentSize().width / 2, barFrame->contentSize().height / 2});
  // Midpoint x 0 with a change rate in x alone makes the bar grow from its left edge towards the
  // right, at full height.
  bar->setMidpoint({0, 1});
  bar->setBarChangeRate({1, 0});
  caption = placeSprite(this, "LaodingLabel_Animation_1.png", {550 * ratioX - 80, 107 * ratioY + 120});
  caption->hide();
  moreGamesButton = placeSprite(this, "NA_EP_MORE.png", {99, 452});
  moreGamesButton->setScale(uniform);
  percentLabel = place(this, Label::create("0%", "arial.ttf", 40), {550 * ratioX + 120, 107 * ratioY + 120});
  percentLabel->setColor(kLabelColour);
  percentLabel->hide();
  iconAdFrame = placeSprite(this, "AD_Frame.png", {10691, 10080}, 10);
  constexpr Vec2 kFrameAway{69110000, 72};
  showIconAdIfLoaded(iconAdFrame, {659, 490}, {659, 500}, &kFrameAway);
  videoSponsorButton = placeSprite(this, "Youtube_Btn.png", {209, 452}, 12);

  scheduleOnce(&Loading_AD::progressbar_fill_start, 2);
  // Has to be set before the bar can end, since barEnds reads levelTiles without a null check.
  levelTiles = LevelTiles::addTo(this, TileLayout::kLoadingStrip);
  IdleWobble::attach(this, {moreGamesButton, videoSponsorButton}, iconAdFrame);
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, false, &touchPoint);
  return true;
}

void Loading_AD::progressbar_fill_start() {
  caption->show();
  schedule(&Loading_AD::progress_done, 0.1f);
}

// Runs every 0.1 s. Fifty calls take the bar from 0 to 100, and the 51st finds it full and ends
// it, so 100% stays readable for one interval. The rating test comes before the step: call 26
// brings the bar to 52, and call 27 is the first to see more than 50. rateAsked keeps the later
// calls from asking again.
void Loading_AD::progress_done() {
  if (bar->percentage() > 50 && RateUsManage && !rateAsked) {
    rateAsked = true;
    RiRizozov::RateGame();
  }
  // This method repeats, so the guard starts the endless caption animation once instead of adding
  // another on each call.
  if (captionStarted == 0) {
    captionStarted = 1;
    caption->run(repeatForever(
        animate({"LaodingLabel_Animation_1.png", "LaodingLabel_Animation_2.png", "LaodingLabel_Animation_3.png",
                 "LaodingLabel_Animation_4.png", "LaodingLabel_Animation_5.png", "LaodingLabel_Animation_4.png",
                 "LaodingLabel_Animation_3.png", "LaodingLabel_Animation_2.png", "LaodingLabel_Animation_1.png"},
                0.2f)));
  }
  if (bar->percentage() < 100) {
    percentLabel->show();
    bar->setPercentage(bar->percentage() + 2);
    percentLabel->setText(percentText(bar->percentage()));
    return;
  }
  barEnds();
}

void Loading_AD::barEnds() {
  caption->hide();
  percentLabel->hide();
  // Stops the timer before the dispatch, so that another tick cannot end the bar and dispatch a
  // second time.
  unschedule(&Loading_AD::progress_done);
  Blorvix::hideRectangleBanner();
  Blorvix::hideIconAd();
  if (LEVELNO != kColouringBook) Blorvix::showBannerAdsTop();
  textureCache().removeAll();
  // A tile taken in the last half second has counted its start already; its dispatch would come too late.
  if (!levelTiles->levelStarted) countLevelStart(LEVELNO);
  // Runs whether or not a tile was taken; levelStarted holds back only the count.
  dispatchLevel();
}

void Loading_AD::onTouchBegan(Vec2 point) {
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("button_tap.mp3");
    RiRizozov::showVideoSponsorAds();
  }
  if (moreGamesButton->boundingBox().contains(point)) {
    audio::play("tapbutton_Tesk.mp3");
    Blorvix::showMoreApps();
  }
}

}  // namespace sv

/*
 * Shows nine level pictures that grow in row by row, and opens the touched one through the table
 * with video locks. The pictures and the icons at the top are sprites that onTouchBegan tests by
 * their boxes; ready holds back the pictures, while the icons react from the start. The video
 * popup has button callbacks of its own, and a reward arrives in onUserEarnedReward, which unlocks
 * the level that LEVELNO names at that moment.
 */
#include "app/screens/level_screen.h"

#include <string>

#include "app/bridges/ri_rizozov.h"
#include "app/game_application.h"
#include "app/level_table.h"
#include "app/screens/main_screen.h"
#include "app/screens/screen_parts.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

namespace sv {
namespace {

constexpr std::array<float, 3> kColumns{133, 359, 602};
constexpr std::array<float, 3> kRows{681, 403, 135};
// The intro shows the rows in turn, the middle one from right to left.
constexpr std::array<std::array<int, 3>, 3> kIntroOrder{{{1, 2, 3}, {6, 5, 4}, {7, 8, 9}}};
// Equals three waits of 0.2 s, so the rows join without a gap: the pictures start at 0.2 s, 0.4 s
// and so on up to 1.8 s, and the last is full at 2 s.
constexpr float kRowInterval = 0.6f;
constexpr Vec2 kPopupAway{2000, 2000};
enum PopupButton { kWatch = 1, kClose = 2 };

// Level 3 gives "LEVEL3". Stored unlocks are found by this text, so changing it would lose them.
std::string unlockKey(int level) { return "LEVEL" + std::to_string(level); }

}  // namespace

bool LevelScreen::init() {
  checkMusic();
  Blorvix::removeBlorvixRewardListener();
  Blorvix::hideBannerAds();
  // No level is chosen yet; 0 also fails the range check in onUserEarnedReward.
  LEVELNO = 0;

  videoSponsorButton = placeSprite(this, "YoutubeButton.png", {645.05f, 942}, 12);
  videoSponsorButton->setScale(0.5f);
  videoSponsorButton->run(repeatForever(sequence(scaleTo(0.5f, 0.6f), scaleTo(0.5f, 0.5f))));
  background = placeSprite(this, "bglskar.png", {384, 512});
  for (int level = 1; level <= 9; ++level) {
    const int k = level - 1;
    // Level 6 has k = 5, so column 5 % 3 = 2 and row 5 / 3 = 1 put it at (602, 403).
    Sprite* picture =
        placeSprite(this, "chocolatelskar_" + std::to_string(level) + ".png", {kColumns[k % 3], kRows[k / 3]});
    picture->setScale(0);
    // A child of the picture: its place counts from the picture, and it scales along with it.
    Sprite* badge = placeSprite(picture, "Watch_AD_level.png", {99, 264});
    // Every badge starts hidden; the ones for locked levels would show only once a video has loaded.
    badge->setScale(0);
    badge->hide();
    levelPictures[k] = picture;
    lockBadges[k] = badge;
  }
  homeButton = placeSprite(this, "home_fin_new.png", {116, 954});
  moreGamesButton = placeSprite(this, "More_Games.png", {220, 954});
  buildPopup();

  ShowGlass();
  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);
  return true;
}

void LevelScreen::buildPopup() {
  auto popup = std::make_unique<Layer>();
  popup->setPosition(kPopupAway);
  popupLayer = addChild(std::move(popup), 1000);
  auto backdrop = Button::create("Back_Trans.png");
  backdrop->setPosition(384, 512);
  popupLayer->addChild(std::move(backdrop));
  placeSprite(popupLayer, "1adkar.png", {384, 512});
  auto watch = Button::create("watch-add_AD.png");
  watch->setTag(kWatch);
  watch->run(repeatForever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1))));
  auto close = Button::create("close-button_AD.png");
  close->setTag(kClose);
  // The plain pointers have to be taken here, because the place calls below move both buttons
  // away.
  for (auto* button : {watch.get(), close.get()})
    button->setCallback([this](Button* b, ButtonEvent event) { OnButtonClickVideoAd(b, event); });
  place(popupLayer, std::move(watch), {384, 370});
  place(popupLayer, std::move(close), {550, 640});
}

void LevelScreen::ShowGlass() {
  for (int row = 0; row < 3; ++row) {
    run(after(row * kRowInterval, call([this, row] { showRow(row); })));
  }
}

void LevelScreen::showRow(int row) {
  // For row 1 the order is 6, 5, 4, so picture 6 starts after 0.2 s, 5 after 0.4 s and 4 after 0.6
  // s.
  for (int i = 0; i < 3; ++i)
    levelPictures[kIntroOrder[row][i] - 1]->run(after(0.2f * float(i + 1), scaleTo(0.2f, 0.88f)));
  // Set as the last row begins, 1.2 s in, not when it is finished; a picture still at scale 0 has
  // a box without area.
  if (row == 2) ready = 1;
}

void LevelScreen::onTouchBegan(Vec2 point) {
  if (videoSponsorButton->boundingBox().contains(point)) {
    audio::play("chat.mp3");
    RiRizozov::showVideoSponsorAds();
  }
  if (homeButton->isVisible() && homeButton->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    director().replaceScene(Main_Screen::createScene());
  }
  if (moreGamesButton->isVisible() && moreGamesButton->boundingBox().contains(point)) {
    audio::play("Button_Click.mp3");
    Blorvix::showMoreApps();
  }
  if (ready != 1) return;
  for (int level = 1; level <= 9; ++level) {
    if (!levelPictures[level - 1]->boundingBox().contains(point)) continue;
    audio::play("touch_.mp3");
    // Must be set before the dispatch, which takes the level from LEVELNO.
    LEVELNO = level;
    Blorvix::hideIconAd();
    Blorvix::showBannerAdsTop();
    Blorvix::showInterstitialAds();
    dispatchLevel(lockedLevelFactory);
    return;
  }
}

void LevelScreen::OnButtonClickVideoAd(Button* button, ButtonEvent event) {
  if (event != ButtonEvent::kEnded) return;
  // A wait on the background guards against a double tap.
  if (background->runningActions() > 0) return;
  background->run(delay(1));
  // Recorded after the guard, so a tap that is ignored leaves it as it was.
  lastPopupButton = button->tag();
  if (lastPopupButton == kWatch) {
    audio::play("button_touch123k.mp3");
    // Ends at (0, 0) with scale 0, so it is invisible there; the close button parks the layer at
    // kPopupAway instead.
    popupLayer->run(sequence(scaleTo(0.3f, 0), place({0, 0})));
    Blorvix::setBlorvixRewardListener(this);
    Blorvix::showRewardAds();
  } else if (lastPopupButton == kClose) {
    audio::play("button_sound.mp3");
    popupLayer->run(sequence(scaleTo(0.3f, 0), place(kPopupAway)));
  }
}

void LevelScreen::onUserEarnedReward() {
  store::setBool(unlockKey(LEVELNO), true);
  // The check keeps the index within the nine badges; a LEVELNO of 0 would give -1.
  if (LEVELNO >= 1 && LEVELNO <= 9) lockBadges[LEVELNO - 1]->hide();
  // One reward per request: after this, the screen hears of no more until the next watch tap sets
  // it again.
  Blorvix::removeBlorvixRewardListener();
}

}  // namespace sv

/*
 * Plays the opening animation while a timed bar counts to 100, then picks the next scene. Control
 * passes along a chain of timers: init, spineCall after 0.5 s, OpenLevel 2 s later, then
 * progress_done and AdLoad side by side. AdLoad only changes the pace of progress_done, which
 * alone decides when route runs. The baby's entrance runs on its own actions and does not hold up
 * the bar.
 */
#include "app/screens/splash.h"

#include <string>

#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/game_application.h"
#include "app/screens/level_grids.h"
#include "app/screens/main_screen.h"
#include "app/screens/screen_parts.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/store/store.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

constexpr Vec2 kBarPlace{384, 246};
// Shared by the title and its overlay, so that the two pictures lie exactly on each other.
constexpr Vec2 kTitlePlace{396, 739};
// The play box uses its opacity as a flag: after the first tap it is 254, and further taps no
// longer pass the test.
constexpr std::uint8_t kArmed = 255, kUsed = 254;

// The host's launch answers that the splash knows.
enum Route { kUnlockGrid = 2, kMoreApps = 3, kOverlayAd = 4 };

}  // namespace

bool Loading_TubbinsGame::init() {
  checkMusic();
  background = placeSprite(this, kBackground, {384, 512});
  blinkingCharacter = place(this, SkeletonNode::create("Blink_Spine.json", "Blink_Spine.atlas"), {400, 339});
  blinkingCharacter->setAnimation(0, "Blink", true);
  title = placeSprite(this, "Account_Title_name.png", kTitlePlace);
  titleOverlay = placeSprite(this, "Account_Title_Dirt.png", kTitlePlace);
  titleOverlay->setOpacity(0);
  moreBox = placeSprite(this, "account_loading_more.png", {690, 100100}, 4);
  moreBox->setScale(0);
  playBox = placeSprite(this, "account_loading_Play.png", {384, 10200});
  playBox->setScale(0);
  // The frame starts left of the layout and slides in during spineCall. The bar itself already
  // stands at its final place, but shows nothing at 0 percent.
  barFrame = placeSprite(this, "Loding_Screen_Progress_2.png", {-512, 246});
  bar = place(this, ProgressTimer::create("Loding_Screen_Progress_1.png"), kBarPlace);
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(0);
  percentLabel = place(this, Label::create("0", "arial.ttf", 40), {397.394379f, 165});
  percentLabel->setScale(0);
  percentLabel->setColor({0, 0, 0});

  listenForTouches(
      this, [this](Vec2 point) { onTouchBegan(point); }, true, &touchPoint);

  // The id is kept so that the play box can stop this one sound and leave the others playing.
  laughSongId = audio::play("LaughSong.mp3", true, 1);
  scheduleOnce(&Loading_TubbinsGame::spineCall, 0.5f);
  return true;
}

// Counted from here, the baby and the sliding bar frame start at 1 s, the frame arrives at 1.5 s,
// and counting is set up at 2 s.
void Loading_TubbinsGame::spineCall() {
  blinkingCharacter->hide();
  blinkingCharacter->setPosition(2000, 2000);
  run(after(1, call([this] { babyJumpsIn(); })));
  barFrame->run(after(1, backInOut(moveTo(0.5f, kBarPlace))));
  scheduleOnce(&Loading_TubbinsGame::OpenLevel, 2);
}

void Loading_TubbinsGame::babyJumpsIn() {
  auto baby = SkeletonNode::create("Fendle_Dirt.json", "Fendle_Dirt.atlas");
  baby->setPosition(361, 339);
  baby->setScale(0.5f);
  // The layer takes ownership; the returned pointer is what the later steps use, since baby is
  // empty after the move.
  babyCharacter = addChild(std::move(baby));
  babyCharacter->setTimeScale(0.3f);
  babyCharacter->setAnimation(0, "jump", false);
  babyCharacter->run(after(2, call([this] { babyIdles(); })));
  // Both pictures get the same hop at the same time, so the overlay stays aligned while it fades
  // in.
  for (Sprite* t : {title, titleOverlay}) t->run(after(1.5f, jumpBy(1, {0, 0}, 30, 2)));
  titleOverlay->run(after(1.5f, fadeTo(1, 255)));
}

void Loading_TubbinsGame::babyIdles() {
  babyCharacter->setAnimation(0, "Normal", true);
  // Has to come first: it ends the laugh song, and placed later it would also cut off the sound
  // started below.
  audio::stopAll();
  checkMusic();
  audio::play("Tubbinssound.mp3");
}

// At 0.6 s a step, the bar needs about 60 s if no interstitial becomes ready.
void Loading_TubbinsGame::OpenLevel() {
  schedule(&Loading_TubbinsGame::progress_done, 0.6f);
  schedule(&Loading_TubbinsGame::AdLoad, 1);
}

// Polls once a second until an interstitial is loaded, then swaps the timer for one of 0.05 s.
// progressCount is kept, so the bar goes on from where it stood: from 40, the remaining 60 steps
// take 3 s.
void Loading_TubbinsGame::AdLoad() {
  if (!Blorvix::isInterstitalADLoaded()) return;
  unschedule(&Loading_TubbinsGame::AdLoad);
  unschedule(&Loading_TubbinsGame::progress_done);
  schedule(&Loading_TubbinsGame::progress_done, 0.05f);
}

void Loading_TubbinsGame::progress_done() {
  progressCount += 1;
  bar->setPercentage(float(progressCount));
  percentLabel->setScale(1);
  percentLabel->setText("Loading... " + std::to_string(progressCount) + " %");
  if (progressCount < 100) return;
  // AdLoad may still be polling if no ad came. Left running, it could schedule progress_done again
  // after the bar is full, and route would run once more.
  unschedule(&Loading_TubbinsGame::AdLoad);
  unschedule(&Loading_TubbinsGame::progress_done);
  percentLabel->run(scaleTo(0.5f, 0));
  percentLabel->hide();
  // The run that finds the mark unset only stores it and leaves RateUsManage alone; a later run
  // finds it and turns the flag on.
  if (store::getBool("FirstTimeRateUs")) {
    RateUsManage = true;
  } else {
    store::setBool("FirstTimeRateUs", true);
  }
  route();
}

// Zero, the starting value, and negative answers go to the main screen. An answer of 1 matches no
// branch.
void Loading_TubbinsGame::route() {
  if (UnistallSelect < 1) {
    RiRizozov::AppOpenMethod();
    director().replaceScene(Main_Screen::createScene());
  } else if (UnistallSelect == kUnlockGrid) {
    director().replaceScene(UnLockNewLevelScreen::createScene());
  } else if (UnistallSelect == kMoreApps) {
    Blorvix::showMoreApps();
    // The action runs on background, so the scene change follows 0.1 s after the call for more
    // apps.
    background->run(after(0.1f, call([] { director().replaceScene(Main_Screen::createScene()); })));
  } else if (UnistallSelect == kOverlayAd) {
    Blorvix::ShowOverlayAD();
    director().replaceScene(Main_Screen::createScene());
  }
  // Any other answer leaves the splash on screen, full.
}

void Loading_TubbinsGame::onTouchBegan(Vec2 point) {
  if (playBox->boundingBox().contains(point) && playBox->opacity() == kArmed) {
    audio::play("button_touch.mp3");
    playBox->setOpacity(kUsed);
    playBox->stopAllActions();
    audio::stop(laughSongId);
    Blorvix::ShowOverlayAD();
    director().replaceScene(Main_Screen::createScene());
  }
  if (moreBox->boundingBox().contains(point)) {
    audio::play("button_touch.mp3");
    Blorvix::showMoreApps();
  }
}

}  // namespace sv

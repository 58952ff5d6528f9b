/*
 * Places an activity's top bar on its layer, answers touches on it and carries a press on the next
 * button through to the scene change. Order matters: open stores the layer that the later calls
 * add to, and buildTopBar fills the button pointers, the test order and the next button's style
 * that the rest read. A touch goes from handleTopBar to test, button by button, and test itself
 * performs the action of the button it hits. The layer takes over the sprites and listeners, while
 * the frame keeps plain pointers to the sprites.
 */
#include "app/activity_frame.h"

#include "app/activity_sounds.h"
#include "app/bridges/blorvix.h"
#include "app/bridges/ri_rizozov.h"
#include "app/game_application.h"
#include "app/screens/exit_popup.h"
#include "app/screens/level_grids.h"
#include "app/screens/loading_ad.h"
#include "app/shared_state.h"
#include "app/wobble.h"
#include "platform/actions/actions.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

// The next button's opacity doubles as its state: 255 can still be pressed, 254 has been pressed,
// and the eye sees no difference.
constexpr std::uint8_t kArmed = 255, kUsed = 254;
// How far under its arrival point the next button waits: an arrival at y = 120 puts it at y =
// -880.
constexpr float kNextWaitsBelow = 1000;

}  // namespace

void ActivityFrame::open(Layer* layer, const std::string& screenName) {
  layer_ = layer;
  if (!screenName.empty()) analytics::setScreen(screenName, screenName);
  Blorvix::hideIconAd();
  Blorvix::removeBlorvixRewardListener();
  viewScale(layer);
}

// Gives a reference to the member pointer, so that buildTopBar can fill a button's slot through
// the same switch that test reads it with.
Sprite*& ActivityFrame::slot(TopBarButton button) {
  switch (button) {
    case TopBarButton::kVideoSponsor:
      return videoSponsor_;
    case TopBarButton::kPlayArea:
      return playArea_;
    case TopBarButton::kNext:
      return next_;
    case TopBarButton::kMoreGames:
      return moreGames_;
    case TopBarButton::kLevel:
      break;
  }
  return level_;
}

void ActivityFrame::buildTopBar(const ActivityFrameValues& values) {
  tests_ = values.tests;
  nextStyle_ = values.nextStyle;
  for (const TopBarPlace& b : values.topBar) {
    auto sprite = Sprite::create(b.file);
    sprite->setScale(b.scale);
    sprite->setPosition(b.place);
    if (b.button == TopBarButton::kNext) {
      // Kept before the sprite is shifted down, since bringNextButton needs the unshifted place as
      // its goal.
      nextArrival_ = b.place;
      if (values.nextWaitsBelow) sprite->setPosition(b.place.x, b.place.y - kNextWaitsBelow);
      auto sparkle = ParticleSystem::create("8.plist");
      sparkle->setPosition(sprite->contentSize().width / 2, sprite->contentSize().height / 2);
      // Held still until startSparkleLoop resets it, so the button does not sparkle while it
      // waits.
      sparkle->stopSystem();
      sparkle_ = sprite->addChild(std::move(sparkle));
    }
    slot(b.button) = layer_->addChild(std::move(sprite), b.z);
  }
}

void ActivityFrame::listen(std::function<bool(const Touch&)> began, std::function<void(const Touch&)> moved,
                           std::function<void(const Touch&)> ended, bool swallows, CancelledTouch cancelled) {
  auto touch = std::make_unique<TouchListener>();
  touch->began = std::move(began);
  touch->moved = std::move(moved);
  // Has to copy `ended` before the move that follows; after that move its content is unspecified.
  if (cancelled == CancelledTouch::kLifted) touch->cancelled = ended;
  touch->ended = std::move(ended);
  touch->swallows = swallows;
  layer_->setTouchListener(std::move(touch));
  auto keys = std::make_unique<KeyListener>();
  keys->released = [](Key) {};
  layer_->setKeyListener(std::move(keys));
}

IdleWobble* ActivityFrame::startWobble() {
  return IdleWobble::attach(layer_, {moreGames_, playArea_, videoSponsor_, next_});
}

// A press on next, more-games or level acts but still yields false, so the activity's own handler
// goes on with the same touch. `between` runs just before the next button's test, and not when an
// earlier button has spent the touch or the list has no next button.
bool ActivityFrame::handleTopBar(Vec2 point, const std::function<void()>& between) {
  for (const TopBarButton button : tests_) {
    if (button == TopBarButton::kNext && between) between();
    // test stands first in the condition because it performs the press: with the button check in
    // front, next, more-games and level would never act.
    if (test(button, point) && (button == TopBarButton::kVideoSponsor || button == TopBarButton::kPlayArea))
      return true;
  }
  return false;
}

bool ActivityFrame::test(TopBarButton button, Vec2 point) {
  Sprite* sprite = slot(button);
  // A button that the activity left out of its top bar has a null slot and simply fails the test.
  if (!sprite || !sprite->boundingBox().contains(point)) return false;
  switch (button) {
    case TopBarButton::kVideoSponsor:
      if (sprite->runningActions() > 0) return false;
      audio::play("button_touch.mp3");
      RiRizozov::showVideoSponsorAds();
      return true;
    case TopBarButton::kPlayArea:
      if (sprite->runningActions() > 0) return false;
      audio::play("button_touch.mp3");
      audio::pauseAll();
      director().pushScene(PlayArea_NewScreen::createScene());
      return true;
    case TopBarButton::kNext:
      // In the armed style the first press lowers the opacity to 254, so a second tap before the
      // scene changes fails here and LEVELNO goes up once.
      if (nextStyle_ == NextButtonStyle::kArmed ? sprite->opacity() != kArmed : !sprite->isVisible()) return false;
      pressNext();
      return true;
    case TopBarButton::kMoreGames:
      audio::play("button_touch.mp3");
      Blorvix::showMoreApps();
      return true;
    case TopBarButton::kLevel:
      audio::play("button_touch.mp3");
      director().pushScene(Exit_PopUp_Ad_View::createScene());
      return true;
  }
  return false;
}

void ActivityFrame::pressNext() {
  if (nextStyle_ == NextButtonStyle::kArmed) {
    // Comes before the click sound is played, which would otherwise be paused along with the rest.
    audio::pauseAll();
    next_->setOpacity(kUsed);
  }
  LEVELNO += 1;
  audio::play("Button_Click.mp3");
  // Left for good: the activity's loops must not come back at a later "resume all".
  activity_sounds::endAll();
  director().replaceScene(Loading_AD::createScene());
}

void ActivityFrame::bringNextButton(float wait) {
  // With wait = 2 the button arrives after 3 s and the sparkle starts then. The action holds
  // `this`, so the frame must live as long as the button can run it.
  next_->run(sequence(delay(wait), moveTo(1, nextArrival_), call([this] { startSparkleLoop(); })));
}

void ActivityFrame::startSparkleLoop(float wait) {
  // The loop captures this pointer instead of the frame and runs on the sparkle; only the optional
  // wait runs on the next button.
  ParticleSystem* sparkle = sparkle_;
  auto loop = [sparkle] {
    sparkle->run(repeatForever(sequence(call([sparkle] { sparkle->resetSystem(); }), delay(1))));
  };
  if (wait > 0) {
    next_->run(after(wait, call(loop)));
  } else {
    loop();
  }
}

}  // namespace sv

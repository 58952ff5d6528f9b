// The tray of five foods, and the two that go straight to the mouth: the apple and the banana.
#include <array>

#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace eating;

// Both sound timers are cancelled before the animation changes, so neither callback can fire once
// the boy is awake.
void EatingScene::wakeUp() {
  unschedule(&EatingScene::boyHeysound);
  unschedule(&EatingScene::boyCrysound);
  char_animation(2);
}

void EatingScene::pickFromTray() {
  // In the order the tray is tried; only one thumb can start a round.
  const std::array<std::pair<Sprite*, Food>, 5> thumbs{{{cornflakesThumb, Food::kCornflakes},
                                                        {milkThumb, Food::kMilk},
                                                        {appleThumb, Food::kApple},
                                                        {bananaThumb, Food::kBanana},
                                                        {iceCreamThumb, Food::kIceCream}}};
  for (const auto& [thumb, food] : thumbs) {
    // The busy flag is tested on every pass, not once before the loop. The first thumb taken sets
    // it, so the remaining passes skip; where two thumbs overlap under the finger, the earlier one
    // in the list wins.
    if (roundBusy != 0 || !touches(thumb) || !is(thumb, Held::kArmed)) continue;
    // All five go back to the common scale first, so a thumb enlarged in an earlier round does not
    // stay large beside the new one.
    for (const auto& other : thumbs) other.first->setScale(kThumbScale);
    thumb->setScale(kPickedThumbScale);
    Soundcall(21);
    handpointer(100);
    set(thumb, Held::kInHand);
    roundBusy = 1;
    startRound(food);
  }
}

void EatingScene::startRound(Food food) {
  switch (food) {
    case Food::kCornflakes:
      openPanel(cornflakesPanel, 9);
      break;
    case Food::kMilk:
      think(2);
      break;
    case Food::kApple:
      flyInFromLeft(appleUse, kAppleRest, 7, appleUse);
      break;
    case Food::kBanana:
      // The apple is one sprite throughout. The banana flies in as bananaUse but is carried and
      // eaten as bananaUseEat, the sprite whose state pickBanana tests.
      flyInFromLeft(bananaUse, kBananaRest, 6, bananaUseEat);
      break;
    case Food::kIceCream:
      for (Sprite* s : scoop) s->hide();
      openPanel(iceCreamPanel, 8);
      break;
  }
}

void EatingScene::pickApple() {
  // The thumb's state tells that the apple is the food chosen from the tray; the state of appleUse
  // tells that it is ready to be taken.
  if (!touches(appleUse) || !is(appleThumb, Held::kInHand) || !is(appleUse, Held::kArmed)) return;
  // Taken as it flies in, it stays under the finger: its flight and the arrow due at its end are over.
  appleUse->stopAllActions();
  pickUp(appleUse);
  roundBusy = 1;
}

void EatingScene::dragApple() {
  if (reachesMouth(appleUse, kAppleAtMouth)) think(1);
}

void EatingScene::releaseApple() {
  // A finger lifted while the apple is not in hand must not send it home.
  if (is(appleUse, Held::kInHand)) sendHome(appleUse, kAppleRest, 7, static_cast<std::uint8_t>(Held::kArmed), false);
}

void EatingScene::pickBanana() {
  if (!touches(bananaUse) || !is(bananaThumb, Held::kInHand) || !is(bananaUseEat, Held::kArmed)) return;
  pickUp(bananaUseEat);
  bananaUseEat->show();
}

void EatingScene::dragBanana() {
  if (reachesMouth(bananaUseEat, kBananaAtMouth)) think(4);
}

void EatingScene::releaseBanana() {
  if (is(bananaUseEat, Held::kInHand)) sendHome(bananaUseEat, kBananaEatRest, 6);
}

// Arming the thumb does not by itself reopen the tray: pickFromTray also needs roundBusy at 0, and
// this method leaves that flag as it is.
void EatingScene::resetApple() {
  appleUse->setScale(1);
  set(appleUse, Held::kArmed);
  appleUse->setPosition(kApplePark);
  set(appleThumb, Held::kArmed);
}

// Both banana sprites are armed and parked again, and bananaUse is shown again for the next
// flight.
void EatingScene::resetBanana() {
  bananaUseEat->setScale(1);
  set(bananaUseEat, Held::kArmed);
  bananaUseEat->setPosition(kBananaEatPark);
  set(bananaThumb, Held::kArmed);
  set(bananaUse, Held::kArmed);
  bananaUse->show();
  bananaUse->setPosition(kBananaPark);
}

}  // namespace sv

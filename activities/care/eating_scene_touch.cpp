// The feeding scene's touch handlers, and what every carried object does under the finger.
#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace eating;

// --- Touch handling: the top bar first, then the tray while no round runs, then every object of a round.

bool EatingScene::onTouchBegan(const Touch& touch) {
  // Every pick, drag and release method works from this shared point, so it has to be set before
  // any of them runs.
  touchPoint = toLocal(touch.location);
  if (frame_.handleTopBar(touchPoint)) return true;
  if (roundBusy == 0) {
    wakeUp();
    pickFromTray();
  }
  // The picks are all tried in turn, with no stop after a hit; each one's own state checks decide
  // whether it takes its object.
  pickBanana();
  pickCloth();
  pickApple();
  pickMeasuringSpoon();
  pickPowderSpoon();
  pickJug();
  pickCap();
  pickBottle();
  pickTubs();
  tapTick();
  pickCornflakesBox();
  pickMilkBox();
  pickEmptyCornSpoon();
  pickFullCornSpoon();
  return true;
}

// Drags also carry out the drop, as soon as the object overlaps its target, so a step can finish
// while the finger is still down.
void EatingScene::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  dragFullCornSpoon();
  dragEmptyCornSpoon();
  dragMilkBox();
  dragCornflakesBox();
  dragTubs();
  dragBanana();
  dragBottle();
  dragCap();
  dragJug();
  dragPowderSpoon();
  dragMeasuringSpoon();
  rubWithCloth();
  dragApple();
}

// An object already dropped is no longer kInHand, so its release does nothing; one still carried
// goes back home.
void EatingScene::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (rubSoundId != 0) audio::pause(rubSoundId);
  releaseFullCornSpoon();
  releaseEmptyCornSpoon();
  releaseCornflakesBox();
  releaseMilkBox();
  releaseTubs();
  releaseBanana();
  releaseBottle();
  releaseCap();
  releaseJug();
  releasePowderSpoon();
  releaseMeasuringSpoon();
  releaseApple();
  releaseCloth();
}

// --- What every carried object shares.

bool EatingScene::touches(const Node* node) const { return node->boundingBox().contains(touchPoint); }

// Compares bounding boxes only, so a hidden node can serve as a target, as bottleCapUse and
// cornSpoon do.
bool EatingScene::overlaps(const Node* a, const Node* b) { return a->boundingBox().intersects(b->boundingBox()); }

void EatingScene::pickUp(Node* object, Held inHand) {
  Soundcall(3);
  handpointer(100);
  set(object, inHand);
}

// An object's state is kept in its opacity. Taking the raw byte lets this serve both Held and
// CornSpoon values, and any fade on such an object changes its state too.
void EatingScene::clickUp(Node* object, std::uint8_t inHand) {
  handpointer(100);
  audio::play("Button_Click.mp3");
  object->setOpacity(inHand);
}

void EatingScene::follow(Node* object) { object->setPosition(touchPoint); }

// Marks the food kDone before returning true, so a single carry starts a single decision.
bool EatingScene::reachesMouth(Node* food, Vec2 atMouth) {
  if (!is(food, Held::kInHand)) return false;
  follow(food);
  if (!overlaps(food, mouthTarget)) return false;
  set(food, Held::kDone);
  food->setPosition(atMouth);
  return true;
}

// kReturning keeps the object from being picked during the 0.1 s trip; only on arrival does it get
// readyAt and its hint.
void EatingScene::sendHome(Node* object, Vec2 home, int hint, std::uint8_t readyAt, bool secondSound) {
  Soundcall(4);
  set(object, Held::kReturning);
  object->run(sequence(spawn(moveTo(kReturnTime, home), call([this, secondSound] {
                               if (secondSound) Soundcall(4);
                             })),
                       call([this, object, readyAt, hint] {
                         object->setOpacity(readyAt);
                         handpointer(hint);
                       })));
}

// The hint waits until the scale has reached 1, the value the panel picks compare with.
void EatingScene::openPanel(Layer* panel, int hint) {
  panel->run(sequence(spawn(scaleTo(kPanelOpenTime, 1), call([this] { Soundcall(8); })),
                      call([this, hint] { handpointer(hint); })));
}

void EatingScene::closePanel(Layer* panel, int hint) {
  panel->run(sequence(spawn(scaleTo(kPanelCloseTime, 0), call([this] { Soundcall(7); })),
                      call([this, hint] { handpointer(hint); })));
}

// The hint depends on waiting, which may be another node than the one flying, and is dropped if
// that one has already been taken.
void EatingScene::flyInFromLeft(Node* object, Vec2 to, int hint, const Node* waiting) {
  object->run(sequence(spawn(backInOut(moveTo(kFlyInTime, to)), call([this] { Soundcall(1); })),
                       call([this, hint, waiting] { hintIfWaiting(waiting, hint); })));
}

void EatingScene::hintIfWaiting(const Node* object, int hint) {
  if (is(object, Held::kArmed) && !hintUp(hint)) handpointer(hint);
}

// Codes are not arrow numbers: code 99 uses arrow 13, at index 12, and code 13 has no row, so it
// gives false. An arrow that is hidden but still running actions counts as up.
bool EatingScene::hintUp(int code) const {
  const HintPath* path = hintPath(code);
  if (!path) return false;
  const Sprite* arrow = hintArrows[path->arrow - 1];
  return arrow->isVisible() || arrow->runningActions() > 0;
}

// Gives the lowest marked food. Until think has marked one it returns false and leaves food
// untouched, so callers must check the result.
bool EatingScene::roundFood(Food& food) const {
  for (int k = 0; k < 5; ++k) {
    if (foodOffered[k] != 0) {
      food = static_cast<Food>(k);
      return true;
    }
  }
  return false;
}

}  // namespace sv

// The cornflakes round: flakes and then milk poured into the bowl; the panel closes, the full bowl stands by the
// cub, an empty spoon flies in, is dipped into the bowl and goes to the mouth.
#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace eating;

namespace {

// Seconds a box stays tipped over the bowl; the turn back, the flight home and what follows are
// all counted from its end.
constexpr float kPourTime = 2;

}  // namespace

// The scale must be exactly 1, so the box cannot be taken while the panel is still growing or
// shrinking.
void EatingScene::pickCornflakesBox() {
  if (!touches(cornflakesBox) || cornflakesPanel->scale() != 1 || !is(cornflakesBox, Held::kArmed)) return;
  clickUp(cornflakesBox, static_cast<std::uint8_t>(Held::kInHand));
}

// The drop happens during the move, on the first overlap with the bowl. tipOverBowl then marks the
// box kDone, so later moves stop at the first check and the pouring starts only once.
void EatingScene::dragCornflakesBox() {
  if (!is(cornflakesBox, Held::kInHand)) return;
  follow(cornflakesBox);
  if (!overlaps(cornflakesBox, bowlEmpty)) return;
  tipOverBowl(cornflakesBox);
  // Hint 10 comes after 2 + 0.5 + 1 = 3.5 s, when the box is upright and home again. pickMilkBox
  // waits for that hint, so this call also unlocks the milk.
  cornflakesBox->run(sequence(delay(kPourTime), call([this] { Soundcall(10); }), call([this] { particle(6); }),
                              rotateTo(0.5f, 0),
                              spawn(backInOut(moveTo(1, kCornflakesBoxHome)), call([this] { Soundcall(5); })),
                              call([this] { handpointer(10); })));
  particle(5);
}

void EatingScene::tipOverBowl(Node* box) {
  rendomsound();
  box->setRotation(kPouringAngle);
  box->setPosition(kPouringOverBowl);
  set(box, Held::kDone);
}

// A box that has already poured is kDone and brings itself home, so only one let go short of the
// bowl is sent back here.
void EatingScene::releaseCornflakesBox() {
  if (is(cornflakesBox, Held::kInHand)) sendHome(cornflakesBox, kCornflakesBoxHome, 9);
}

// The flakes box is kDone from the moment it tips, so that check alone would let the milk start in
// mid-pour; hintUp(10) holds it back until the flakes box is home.
void EatingScene::pickMilkBox() {
  if (!touches(milkBox) || !is(cornflakesBox, Held::kDone) || !is(milkBox, Held::kArmed) || !hintUp(10)) return;
  clickUp(milkBox, static_cast<std::uint8_t>(Held::kInHand));
}

void EatingScene::dragMilkBox() {
  if (!is(milkBox, Held::kInHand)) return;
  follow(milkBox);
  if (!overlaps(milkBox, bowlEmpty)) return;
  tipOverBowl(milkBox);
  milkBox->run(sequence(delay(kPourTime), call([this] { particle(8); }), rotateTo(0.5f, 0),
                        spawn(backInOut(moveTo(0.5f, kMilkBoxHome)), call([this] { Soundcall(5); })),
                        call([this] { Soundcall(11); })));
  particle(7);
}

void EatingScene::releaseMilkBox() {
  if (is(milkBox, Held::kInHand)) sendHome(milkBox, kMilkBoxHome, 10);
}

void EatingScene::finishBowl() {
  // The spoon's arrow comes when the spoon has arrived and can be taken, not as the panel closes.
  closePanel(cornflakesPanel);
  bowlFull->run(sv::show());
  // The spoon waits out the panel's one-second close, flies for 0.5 s, then fades to the opacity
  // that means kArmed. The fade is what makes it pickable, 1.6 s after the start.
  cornSpoonEmpty->run(
      sequence(delay(1), spawn(backInOut(moveTo(0.5f, kCornSpoonArrival)), call([this] { Soundcall(1); })),
               fadeTo(0.1f, static_cast<std::uint8_t>(CornSpoon::kArmed)), call([this] { handpointer(11); })));
}

void EatingScene::pickEmptyCornSpoon() {
  if (!touches(cornSpoonEmpty) || !is(cornSpoonEmpty, CornSpoon::kArmed)) return;
  clickUp(cornSpoonEmpty, static_cast<std::uint8_t>(CornSpoon::kInHand));
}

void EatingScene::dragEmptyCornSpoon() {
  if (!is(cornSpoonEmpty, CornSpoon::kInHand)) return;
  follow(cornSpoonEmpty);
  // The full spoon is still hidden here, yet its bounding box at kCornSpoonRest serves as the
  // dipping target.
  if (!overlaps(cornSpoonEmpty, cornSpoon)) return;
  cornSpoonEmpty->setRotation(-kCornSpoonParkAngle);
  set(cornSpoonEmpty, CornSpoon::kDipped);
  cornSpoonEmpty->hide();
  cornSpoon->setPosition(kCornSpoonRest);
  cornSpoon->show();
  handpointer(12);
  rendomsound();
}

// This spoon keeps CornSpoon states, so sendHome needs CornSpoon::kArmed as the value to restore;
// pickEmptyCornSpoon accepts no other.
void EatingScene::releaseEmptyCornSpoon() {
  if (is(cornSpoonEmpty, CornSpoon::kInHand))
    sendHome(cornSpoonEmpty, kCornSpoonArrival, 11, static_cast<std::uint8_t>(CornSpoon::kArmed));
}

// The full spoon is armed from the reset on, even while hidden, and touches ignores visibility.
// The kDipped check keeps it from being taken before it appears.
void EatingScene::pickFullCornSpoon() {
  if (!touches(cornSpoon) || !is(cornSpoonEmpty, CornSpoon::kDipped) || !is(cornSpoon, Held::kArmed)) return;
  clickUp(cornSpoon, static_cast<std::uint8_t>(Held::kInHand));
}

void EatingScene::dragFullCornSpoon() {
  if (reachesMouth(cornSpoon, kCornSpoonAtMouth)) think(6);
}

void EatingScene::releaseFullCornSpoon() {
  if (is(cornSpoon, Held::kInHand)) sendHome(cornSpoon, kCornSpoonRest, 12);
}

// The two boxes get only their state back, since their pouring sequences turn and move them home.
// kAway keeps the empty spoon from being picked until finishBowl has flown it in.
void EatingScene::resetCornflakes() {
  bowlFull->hide();
  bowlFull->setPosition(kBowlFullPlace);
  cornSpoonEmpty->show();
  cornSpoonEmpty->setPosition(kCornSpoonPark);
  cornSpoonEmpty->setRotation(kCornSpoonParkAngle);
  cornSpoon->setPosition(kCornSpoonRest);
  cornSpoon->hide();
  cornSpoon->setFile("Corn_Spoon.png");
  bowlEmpty->setFile("Cornflakes_Bowl_Empty.png");
  set(cornflakesBox, Held::kArmed);
  set(milkBox, Held::kArmed);
  set(cornSpoonEmpty, CornSpoon::kAway);
  set(cornSpoon, Held::kArmed);
  set(cornflakesThumb, Held::kArmed);
}

}  // namespace sv

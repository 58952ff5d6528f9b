// The milk round: a spoon of powder into the bottle, water from the jug, the teat cap on, a shake by itself; the
// panel closes and the finished bottle goes to the mouth.
#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace eating;

namespace {

// The panel's pictures line up with the screen only while it is fully open.
bool open(const Node* panel) { return panel->scale() == 1; }

// From the cap going on: the bottle shakes, then the panel closes and the bottle waits on the table.
constexpr float kShakeStarts = 1.5f;
// With kShakeMoves at 6 the shaking ends at 1.5 + 0.1 + 6 * 0.3 + 0.1 = 3.5 s, together with the
// milk's fade (kMilkFullIn) and half a second before the panel leaves. Change these times
// together.
constexpr float kShakeStep = 0.3f;
constexpr float kPanelLeaves = 4;
constexpr float kMilkFullIn = 3.5f;
// The jug is not offered until the powder has fallen.
constexpr float kJugArms = 2;

}  // namespace

// Only this first step asks whether the panel is open; the powder spoon, jug and cap each wait for
// a state that an earlier step sets.
void EatingScene::pickMeasuringSpoon() {
  if (touches(emptySpoon) && is(emptySpoon, Held::kArmed) && open(milkPanel)) pickUp(emptySpoon);
}

void EatingScene::dragMeasuringSpoon() {
  if (!is(emptySpoon, Held::kInHand)) return;
  follow(emptySpoon);
  if (!overlaps(emptySpoon, spoonPick)) return;
  rendomsound();
  set(emptySpoon, Held::kDone);
  emptySpoon->setPosition(kMeasuringSpoonDipped);
  // The dip takes 0.5 + 0.5 = 1 s, the same as the delay before spoonPick shows, so the empty
  // spoon is swapped for the full one without a gap.
  emptySpoon->run(sequence(rotateTo(0.5f, -30), rotateTo(0.5f, 0), sv::hide()));
  spoonPick->run(sequence(delay(1), sv::show(), call([this] { handpointer(2); })));
}

void EatingScene::releaseMeasuringSpoon() {
  if (is(emptySpoon, Held::kInHand)) sendHome(emptySpoon, kMeasuringSpoonHome, 1);
}

// The empty spoon is kDone as soon as it dips, one second before the full one appears, so
// visibility has to be checked as well.
void EatingScene::pickPowderSpoon() {
  if (touches(spoonPick) && is(emptySpoon, Held::kDone) && spoonPick->isVisible() && is(spoonPick, Held::kArmed))
    pickUp(spoonPick);
}

void EatingScene::dragPowderSpoon() {
  if (!is(spoonPick, Held::kInHand)) return;
  follow(spoonPick);
  // The cap's place on the bottle is the drop target for powder, water and cap alike; bottleCapUse
  // stays hidden there until the cap goes on.
  if (!overlaps(spoonPick, bottleCapUse)) return;
  rendomsound();
  set(spoonPick, Held::kDone);
  spoonPick->hide();
  spoonDrop->show();
  // The jug and its arrow come together.
  spoonPick->run(after(kJugArms, call([this] {
                         set(spoonPick, Held::kSpent);
                         // kSpent, set just before this two seconds after the drop, is what
                         // pickJug waits for.
                         handpointer(3);
                       })));
  spoonDrop->run(after(0.5f, sv::hide()));
  // The powder shows in the bottle as the falling powder below lands, after its 0.5 s delay and 1
  // s fall.
  powderInBottle->run(after(1.5f, sv::show()));
  // Taken before the spoon is moved to the bottle two statements on. From the dipping place (613,
  // 564) it gives (1413, 564); read after the move, it would give (1031.6, 667.94).
  const Vec2 away = emptySpoon->position() + kSpoonLeaves;
  emptySpoon->run(sequence(delay(0.5f), sv::show(), spawn(backInOut(moveTo(1, away)), call([this] { Soundcall(5); }))));
  emptySpoon->setPosition(spoonDrop->position());
  // The last move is made while hidden and puts the powder back at its starting point for the next
  // round.
  spoonProduct->run(
      sequence(delay(0.5f), sv::show(), moveTo(1, kPowderFallTo), sv::hide(), moveTo(1, kPowderFallFrom)));
}

void EatingScene::releasePowderSpoon() {
  if (is(spoonPick, Held::kInHand)) sendHome(spoonPick, kPowderSpoonHome, 2);
}

void EatingScene::pickJug() {
  if (touches(jugThumb) && is(spoonPick, Held::kSpent) && is(jugThumb, Held::kArmed)) pickUp(jugThumb);
}

void EatingScene::dragJug() {
  if (!is(jugThumb, Held::kInHand)) return;
  follow(jugThumb);
  if (!overlaps(jugThumb, bottleCapUse)) return;
  rendomsound();
  set(jugThumb, Held::kDone);
  // The carried jug is hidden for 2.5 s while jugUse pours in its place: 2 s upright and 0.5 s
  // tilting. It then shows where it was dropped and flies home, so hint 4 comes at 3.5 s.
  jugThumb->run(sequence(sv::hide(), delay(2.5f), sv::show(),
                         spawn(backInOut(moveTo(1, kJugHome)), call([this] { Soundcall(5); })),
                         call([this] { handpointer(4); })));
  jugUse->run(
      sequence(sv::show(), delay(2), call([this] { particle(4); }), rotateTo(0.5f, 70), sv::hide(), rotateTo(0.5f, 0)));
  // This fade also moves the round on: it reaches kWatered after 2 s, and pickCap tests for that
  // value.
  milkInBottle->run(sequence(delay(0.5f), sv::show(), fadeTo(1.5f, static_cast<std::uint8_t>(MilkLevel::kWatered))));
  particle(3);
}

void EatingScene::releaseJug() {
  if (is(jugThumb, Held::kInHand)) sendHome(jugThumb, kJugHome, 3);
}

// The water is ready at 2 s but the jug is home only at 3.5 s, so hint 4 is required too.
void EatingScene::pickCap() {
  if (touches(bottleCapThumb) && is(milkInBottle, MilkLevel::kWatered) && is(bottleCapThumb, Held::kArmed) && hintUp(4))
    pickUp(bottleCapThumb);
}

void EatingScene::dragCap() {
  if (!is(bottleCapThumb, Held::kInHand)) return;
  follow(bottleCapThumb);
  if (!overlaps(bottleCapThumb, bottleCapUse)) return;
  set(bottleCapThumb, Held::kDone);
  audio::play("put_on_tray_metal.mp3");
  bottleCapThumb->setPosition(bottleCapUse->position());
  bottleCapUse->show();
  bottleCapThumb->hide();
  // A hop on the spot, 40 points high. It lands after 1 s, with its sound, before the shaking
  // starts at 1.5 s.
  bottleCapUse->run(jumpBy(1, {0, 0}, 40, 1));
  bottleCapUse->run(after(1, call([this] { rendomsound(); })));
  shakeBottle();
  for (Sprite* part : {emptySpoon, spoonDrop, spoonPick, jugThumb}) part->run(after(kPanelLeaves, sv::hide()));
  // The bottle shows as the panel starts to close and can be taken during that second, so hint 5
  // is given only if it is still waiting.
  milkPanel->run(after(kPanelLeaves, sequence(spawn(scaleTo(kPanelCloseTime, 0), call([this] { Soundcall(7); })),
                                              call([this] { hintIfWaiting(milkBottleUse, 5); }))));
  milkBottleUse->run(after(kPanelLeaves, sv::show()));
  milkInBottle->run(fadeTo(kMilkFullIn, static_cast<std::uint8_t>(MilkLevel::kShaken)));
}

void EatingScene::shakeBottle() {
  const Vec2 p = bottleLayer->position();
  std::vector<std::unique_ptr<Action>> steps;
  steps.push_back(delay(kShakeStarts));
  steps.push_back(rotateBy(0.1f, 5));
  steps.push_back(call([this] { Soundcall(25); }));
  // Even steps go to p + (20, 50), odd ones to p - (20, 50). Both are measured from the start, so
  // the moves do not add up; the last leaves the layer at p - (20, 50) until resetMilk puts it
  // back.
  for (int k = 0; k < kShakeMoves; ++k) steps.push_back(moveTo(kShakeStep, k % 2 == 0 ? p + kShake : p - kShake));
  steps.push_back(call([this] { Soundcall(20); }));
  steps.push_back(rotateBy(0.1f, -5));
  bottleLayer->run(sequenceOf(std::move(steps)));
}

void EatingScene::releaseCap() {
  if (is(bottleCapThumb, Held::kInHand)) sendHome(bottleCapThumb, kCapHome, 4);
}

// The bottle is armed from the reset on but hidden until the cap is on, and touches does not look
// at visibility.
void EatingScene::pickBottle() {
  if (touches(milkBottleUse) && milkBottleUse->isVisible() && is(milkBottleUse, Held::kArmed)) pickUp(milkBottleUse);
}

// reachesMouth succeeds once per carry, so think(3) is not repeated by further moves over the
// mouth.
void EatingScene::dragBottle() {
  if (reachesMouth(milkBottleUse, kBottleAtMouth)) think(3);
}

void EatingScene::releaseBottle() {
  if (is(milkBottleUse, Held::kInHand)) sendHome(milkBottleUse, kBottleRest, 5);
}

// Puts every part back to its first state and place. With the panel at scale 0 the first spoon
// stays locked until openPanel has brought it to 1.
void EatingScene::resetMilk() {
  for (Sprite* part : {milkThumb, bottleCapThumb, jugThumb, jugUse, powderTin, spoonDrop, bottleFront, bottleBack,
                       powderInBottle, bottleCapUse, emptySpoon, spoonPick, milkBottleUse})
    set(part, Held::kArmed);
  set(milkInBottle, MilkLevel::kEmpty);
  bottleCapThumb->setPosition(kCapHome);
  jugThumb->setPosition(kJugHome);
  jugUse->setPosition(kJugPouring);
  powderTin->setPosition(kTinPlace);
  spoonDrop->setPosition(kSpoonDropPlace);
  emptySpoon->setPosition(kMeasuringSpoonHome);
  spoonPick->setPosition(kPowderSpoonHome);
  bottleBack->setPosition(kBottlePlace);
  bottleFront->setPosition(kBottlePlace);
  powderInBottle->setPosition(kBottlePlace);
  milkInBottle->setPosition(kMilkLevelPlace);
  bottleCapUse->setPosition(kCapOnBottle);
  bottleLayer->setPosition(0, 0);
  milkPanel->setScale(0);
  milkInBottle->hide();
  powderInBottle->hide();
  bottleCapUse->hide();
  jugThumb->show();
  emptySpoon->show();
  bottleCapThumb->show();
  milkBottleUse->hide();
  milkBottleUse->setPosition(kBottleRest);
}

}  // namespace sv

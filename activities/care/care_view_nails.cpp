// The hands under the finger: the magnifier shows a hand's long nails, and the cutter clips them one by one.
#include <cstddef>
#include <utility>

#include "activities/care/care_view.h"
#include "activities/care/care_view_hand.h"
#include "activities/care/care_view_tables.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace care;

// Lets the player look at each hand with the magnifier and then clip its four long nails. A
// pick-up checks the step and marks the tool as held, and the carry method then moves it with the
// finger until it meets its target. Both tools share the hidden tip probe: its position stands for
// the tip, and its opacity records which hands have been looked at. Each success schedules
// tray_out, which moves the scene on to the next step.
void Care_view::pickUpMagnifier(Vec2 point) {
  if (!contains(n.magnifier, point)) return;
  if (currentStep != CareStep::LookHandOne && currentStep != CareStep::LookHandTwo) return;
  audio::play("button_press.mp3");
  t.magnifierInHand = true;
  endReturn(n.magnifier);
  n.magnifier->setPosition(point);
}

// Done refuses the cutter from the fourth clip of one hand until carryMagnifier sets it to Ready
// for the second.
void Care_view::pickUpCutter(Vec2 point) {
  if (!contains(n.cutterThumb, point) || t.cutter == ToolState::Done) return;
  if (currentStep != CareStep::ClipHandOne && currentStep != CareStep::ClipHandTwo) return;
  audio::play("button_press.mp3");
  t.cutter = ToolState::InHand;
  takeFromTray(n.cutterThumb, n.cutterInHand, point);
}

// The first hand can be looked at once (the probe's opacity keeps count); the second only in its own step, once
// the first is done, so that one sweep across both hands cannot skip a step.
void Care_view::carryMagnifier(Vec2 point) {
  if (!t.magnifierInHand) return;
  n.magnifier->setPosition(point);
  n.tipProbe->setPosition(point);
  if (hitsCircle(n.tipProbe, kHandOne, kHandRadius) && n.tipProbe->opacity() == kFresh) {
    n.tipProbe->setOpacity(kUsedOnce);
    n.magnifier->setOpacity(kUsedOnce);
    parkHint(kOffScreen);
    t.magnifierInHand = false;
    audio::play("magic_jump_pum.mp3");
    n.magnifier->setPosition(571, 358);
    lookAtHand();
  }
  if (hitsCircle(n.tipProbe, kHandTwo, kHandRadius) && n.magnifier->opacity() == kUsedOnce &&
      currentStep == CareStep::LookHandTwo) {
    // finishHand left the cutter Done, the count at 5 and the long nails used and hidden. Without
    // this reset the second hand could not be clipped.
    t.cutter = ToolState::Ready;
    t.nailsClipped = 0;
    n.magnifier->setOpacity(kUsedTwice);
    for (Sprite* nail : n.longNails) {
      nail->setOpacity(kFresh);
      nail->show();
    }
    n.tipProbe->setOpacity(kUsedTwice);
    parkHint(kOffScreen);
    audio::play("magic_jump_pum.mp3");
    n.magnifier->setPosition(211, 358);
    t.magnifierInHand = false;
    lookAtHand();
  }
}

void Care_view::lookAtHand() {
  // The four parts take 2 s, so the magnifier is back in the tray before tray_out slides it away
  // at 2.2 s. The run is tagged, so a new pick-up ends it.
  n.magnifier->run(goingHome(
      sequence(sineIn(scaleTo(0.5f, 1.1f)), sineIn(scaleTo(0.5f, 1)), delay(0.5f), moveTo(0.5f, kMagnifierInTray))));
  n.nailView->run(sequence(delay(2), sineIn(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1))));
  scheduleOnce(&Care_view::Popup_Open, kLookedToTrayOut);
  scheduleOnce(&Care_view::tray_out, kLookedToTrayOut);
}

void Care_view::carryCutter(Vec2 point) {
  if (t.cutter != ToolState::InHand) return;
  n.cutterInHand->setPosition(point);
  n.tipProbe->setPosition(n.cutterInHand->position() + kCutterTip);
  for (std::size_t q = 0; q < n.longNails.size(); ++q) {
    // A clipped nail stays visible for another 0.3 s, so the opacity test is what keeps it from
    // being counted twice.
    if (n.tipProbe->boundingBox().intersects(n.longNails[q]->boundingBox()) && n.longNails[q]->opacity() == kFresh)
      clipNail(int(q));
    // Tested after each nail, so the hand ends on the same touch as its fourth clip. If that is
    // nail 1, finishHand sets the count to 5 and the passes for nails 2 and 3 do not finish the
    // hand again.
    if (t.nailsClipped == 4) finishHand();
  }
}

void Care_view::clipNail(int q) {
  Sprite* nail = n.longNails[std::size_t(q)];
  // Each clip holds every touch of the scene for a moment, the top bar's too, while the cutter snaps.
  listenersPaused = true;
  parkHint(kOffScreen);
  t.nailsClipped += 1;
  nail->setOpacity(kUsedOnce);
  nail->run(after(0.3f, sv::hide()));
  run(sequence(delay(0.3f), call([] { audio::play("mini_particles.mp3"); })));
  // Taken now and copied into the call, which runs 0.3 s later.
  const Vec2 sparkAt = nail->position() - Vec2{0, 20};
  run(sequence(delay(0.3f), call([this, sparkAt] {
                 n.effectParticle = placeParticles(this, "Nail_effect.plist", sparkAt, {.z = 2});
               })));
  n.cutterInHand->setPosition(kCutterOnNail[std::size_t(q)]);
  n.cutterInHand->run(animate({"nail_cutter_close.png", "nail_cutter_open.png"}, 0.3f));
  audio::play("nail_clipper.mp3");
  scheduleOnce(&Care_view::Sound, 0.3f);
  scheduleOnce(&Care_view::Touch_true, kNailLock);
}

// The runs here carry no going-home tag, so endReturn would not stop them; the Done state keeps
// the cutter from being picked up meanwhile. The cutter hides after 1 s, just as its thumb shows
// and the tray starts to leave.
void Care_view::finishHand() {
  t.cutter = ToolState::Done;
  t.nailsClipped = 5;
  scheduleOnce(&Care_view::Popup_Close, 1);
  setMood(Mood::Happy, 1.5f);
  n.cutterInHand->run(sequence(delay(0.5f), moveTo(0.5f, kMagnifierInTray), sv::hide()));
  n.cutterThumb->run(after(1, sv::show()));
  scheduleOnce(&Care_view::tray_out, kClippedToTrayOut);
}

void Care_view::Popup_Open(float) { audio::play("pop_up_open.mp3"); }
void Care_view::Popup_Close(float) { audio::play("pop_up_close.mp3"); }
void Care_view::Touch_true(float) {
  listenersPaused = false;
  // Reads and clears the flag in one go, so that one lift sends the tools home once.
  if (std::exchange(liftedInLock, false)) sendToolsHome();
}

}  // namespace sv

// The first two steps under the finger: the dirty diaper into the bin, the clean one onto the cub, its flaps shut.
#include "activities/care/care_view.h"
#include "activities/care/care_view_hand.h"
#include "activities/care/care_view_tables.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace care;

namespace {

constexpr Vec2 kLeftFlapHintFrom{146, 322}, kLeftFlapHintTo{156, 322};
constexpr FlapSlots kLeftFlap{"dyper_cut_laft_close", "dyper_cut_laft_open", {465, 328}, {475, 328}};
constexpr FlapSlots kRightFlap{"dyper_cut_right_close", "dyper_cut_right_open", {152, 321}, {162, 321}};

}  // namespace

void Care_view::pickUpDirtyDiaper(Vec2 point) {
  if (!contains(n.dirtyDiaper, point) || !n.dirtyDiaper->isVisible()) return;
  audio::play("getting_rid_of_dirty_diaper.mp3");
  t.dirtyDiaper = DirtyDiaperState::Carried;
  n.binnedDiaper->setPosition(point);
  n.dirtyDiaper->hide();
}

void Care_view::pickUpDiaper(Vec2 point) {
  if (!contains(n.diaperThumb, point) || t.diaper != DiaperState::Waiting || currentStep != CareStep::NewDiaper) return;
  audio::play("item_selection_1.mp3");
  t.diaper = DiaperState::InHand;
  takeFromTray(n.diaperThumb, n.cleanDiaper, point);
}

void Care_view::tapFlaps(Vec2 point) {
  if (t.diaper != DiaperState::FlapsOpen) return;
  shutFlap(n.leftFlap, n.leftFlapClosed, n.rightFlapClosed, kLeftFlap, point);
  shutFlap(n.rightFlap, n.rightFlapClosed, n.leftFlapClosed, kRightFlap, point);
  if (!n.leftFlapClosed->isVisible() || !n.rightFlapClosed->isVisible()) return;
  parkHint(kOffScreen);
  setSlotShown(n.baby, "dyper", true);
  for (const char* slot :
       {"dyper_cut_up", "dyper_cut_laft_close", "dyper_cut_laft_open", "dyper_cut_right_close", "dyper_cut_right_open"})
    setSlotShown(n.baby, slot, false);
  setMood(Mood::Clap, 0.2f);
  audio::play("mini_particles.mp3");
  t.diaper = DiaperState::Closed;
  placeParticles(this, "bigSparkles.plist", {380, 350});
  scheduleOnce(&Care_view::Sound, 1);
  scheduleOnce(&Care_view::tray_in, 1);
}

// A shut flap's closed picture shows, parked off screen, as its flag; the other flap's hint follows.
void Care_view::shutFlap(Sprite* flap, Sprite* closed, const Sprite* otherClosed, const FlapSlots& flapSlots,
                         Vec2 point) {
  if (!contains(flap, point) || closed->isVisible()) return;
  parkHint(kOffScreen);
  setSlotShown(n.baby, flapSlots.closed, true);
  setSlotShown(n.baby, flapSlots.open, false);
  if (!otherClosed->isVisible()) showHint(flapSlots.otherHintFrom, flapSlots.otherHintTo, 0.2f);
  audio::play("diaper_popup_close_side.mp3");
  closed->show();
  closed->setPosition(kOffScreen);
  flap->setPosition(kOffScreen);
}

// The bag has no release: it stays where the finger left it and follows the next drag from there.
void Care_view::carryDirtyDiaper(Vec2 point) {
  if (t.dirtyDiaper != DirtyDiaperState::Carried) return;
  n.binnedDiaper->setPosition(point);
  n.smell->setPosition(point);
  if (!n.binnedDiaper->boundingBox().intersects(kBinMouth)) return;
  setMood(Mood::Clap, 0.2f);
  parkHint(kFarAway);
  t.dirtyDiaper = DirtyDiaperState::Binned;
  audio::play("item_in_bin.mp3");
  placeParticles(this, "trashBagParticles.plist", {125, 240});
  n.smell->setPosition(kFarAway);
  n.binnedDiaper->setPosition(125, 235);
  n.binnedDiaper->run(
      sequence(spawn(jumpBy(0.5f, {0, 0}, 30, 1), rotateBy(0.5f, 360)), backInOut(moveTo(0.5f, {131, 93}))));
  scheduleOnce(&Care_view::tray_out, kBinnedToTrayOut);
  scheduleOnce(&Care_view::Sound, 0.5f);
}

void Care_view::carryDiaper(Vec2 point) {
  if (t.diaper != DiaperState::InHand) return;
  n.cleanDiaper->setPosition(point);
  if (!hitsCircle(n.cleanDiaper, kDiaperDrop, kDiaperDropRadius)) return;
  setMood(Mood::Clap, 0.2f);
  parkHint(kFarAway);
  t.diaper = DiaperState::FlapsOpen;
  audio::play("diaper_on.mp3");
  audio::play("after_changed_diaper.mp3");
  n.diaperThumb->setPosition(kFarAway);
  n.cleanDiaper->run(sequence(backIn(moveTo(0.2f, {389, 322})), sv::hide()));
  showHint(kLeftFlapHintFrom, kLeftFlapHintTo, 0.5f);
  scheduleOnce(&Care_view::SlotShow, 0.2f);
  scheduleOnce(&Care_view::tray_out, kDiaperOnToTrayOut);
}

// The new diaper opens on the cub a moment after it lands. Flaps are live from the landing, so a flap shut
// before then stays shut, and a diaper shut before then stays closed.
void Care_view::SlotShow(float) {
  if (t.diaper == DiaperState::Closed) return;
  setSlotShown(n.baby, "dyper_cut_up", true);
  if (!n.leftFlapClosed->isVisible()) setSlotShown(n.baby, "dyper_cut_laft_open", true);
  if (!n.rightFlapClosed->isVisible()) setSlotShown(n.baby, "dyper_cut_right_open", true);
}

}  // namespace sv

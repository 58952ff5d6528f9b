// The tools under the finger: what each does when it is picked up, carried onto its target or let go short of it.
// A tool is picked up only in its own step: the parked thumbs' edges may reach into the frame, and a tool used
// out of turn would finish a step that is not yet there and leave its own step with nothing to do.
#include <algorithm>
#include <string>

#include "activities/care/care_view.h"
#include "activities/care/care_view_tables.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

using namespace care;

// The runs that send a tool home: a pick-up ends them, so that the old return cannot pull the tool from under
// the finger or hide it in mid-drag.
constexpr int kGoingHome = 0x4ca2e;

ActionPtr goingHome(ActionPtr action) {
  action->setTag(kGoingHome);
  return action;
}

void endReturn(Node* node) { node->stopActionsByTag(kGoingHome); }

void setSlotShown(SkeletonNode* baby, const char* slot, bool shown) {
  baby->setSlotColor(slot, {255, 255, 255, std::uint8_t(shown ? 255 : 0)});
}

bool contains(const Node* node, Vec2 point) { return node->boundingBox().contains(point); }

// The tool shows under the finger in place of its thumb.
void takeFromTray(Sprite* thumb, Sprite* inHand, Vec2 point) {
  endReturn(inHand);
  endReturn(thumb);
  inHand->setPosition(point);
  inHand->show();
  thumb->hide();
}

// The tool flies back to the tray and its thumb comes back once it has landed.
void sendBack(Sprite* thumb, Sprite* inHand, Vec2 home) {
  audio::play("item_back_to_place.mp3");
  inHand->run(goingHome(sequence(moveTo(0.5f, home), sv::hide())));
  thumb->run(goingHome(after(0.5f, sv::show())));
}

constexpr Vec2 kLeftFlapHintFrom{146, 322}, kLeftFlapHintTo{156, 322};
constexpr FlapSlots kLeftFlap{"dyper_cut_laft_close", "dyper_cut_laft_open", {465, 328}, {475, 328}};
constexpr FlapSlots kRightFlap{"dyper_cut_right_close", "dyper_cut_right_open", {152, 321}, {162, 321}};

}  // namespace

Vec2 Care_view::pointOf(const Touch& touch) const { return toLocal(touch.location); }

bool Care_view::hitsCircle(const Node* node, Vec2 centre, float radius) const {
  const Rect box = node->boundingBox();
  const float dx = centre.x - std::clamp(centre.x, box.minX(), box.maxX());
  const float dy = centre.y - std::clamp(centre.y, box.minY(), box.maxY());
  return dx * dx + dy * dy <= radius * radius;
}

// --- Touch began: the top bar first, then every pick-up and tap whose place and state match.

bool Care_view::onTouchBegan(const Touch& touch) {
  // The nail-clip lock holds the whole scene still, its top bar too.
  if (listenersPaused) return false;
  const Vec2 point = pointOf(touch);
  if (frame_.handleTopBar(point)) return true;
  pickUpDirtyDiaper(point);
  pickUpDiaper(point);
  tapFlaps(point);
  pickUpTissue(point);
  pickUpCream(point);
  pickUpPowder(point);
  pickUpMagnifier(point);
  pickUpCutter(point);
  if (pickUpPacifier(point)) choosePacifier(point);
  return true;
}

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

void Care_view::pickUpTissue(Vec2 point) {
  if (!contains(n.tissueThumb, point) || t.tissue != ToolState::Ready || currentStep != CareStep::WipeNose) return;
  audio::play("ripping_present1.mp3");
  t.tissue = ToolState::InHand;
  endReturn(n.tissueInHand);
  n.tissueInHand->setPosition(point);
  n.tissueInHand->show();
}

void Care_view::pickUpCream(Vec2 point) {
  if (!contains(n.creamThumb, point) || t.cream != ToolState::Ready || t.pacifier == PacifierState::InMouth ||
      currentStep != CareStep::RashCream)
    return;
  setMood(Mood::Sad, 0.2f);
  audio::play("using_rash_cream.mp3");
  t.cream = ToolState::InHand;
  takeFromTray(n.creamThumb, n.creamInHand, point);
}

void Care_view::pickUpPowder(Vec2 point) {
  if (!contains(n.powderThumb, point) || t.powder != ToolState::Ready || currentStep != CareStep::Powder) return;
  audio::play("using_the_powder.mp3");
  t.powder = ToolState::InHand;
  takeFromTray(n.powderThumb, n.powderInHand, point);
}

void Care_view::pickUpMagnifier(Vec2 point) {
  if (!contains(n.magnifier, point)) return;
  if (currentStep != CareStep::LookHandOne && currentStep != CareStep::LookHandTwo) return;
  audio::play("button_press.mp3");
  t.magnifierInHand = true;
  endReturn(n.magnifier);
  n.magnifier->setPosition(point);
}

void Care_view::pickUpCutter(Vec2 point) {
  if (!contains(n.cutterThumb, point) || t.cutter == ToolState::Done) return;
  if (currentStep != CareStep::ClipHandOne && currentStep != CareStep::ClipHandTwo) return;
  audio::play("button_press.mp3");
  t.cutter = ToolState::InHand;
  takeFromTray(n.cutterThumb, n.cutterInHand, point);
}

bool Care_view::pickUpPacifier(Vec2 point) {
  if (t.pacifier == PacifierState::InMouth) return true;
  if (contains(n.pacifier, point) && t.pacifier == PacifierState::Waiting && currentStep == CareStep::Pacifier) {
    audio::play("button_press.mp3");
    t.pacifier = PacifierState::InHand;
    endReturn(n.pacifier);
  }
  return false;
}

void Care_view::choosePacifier(Vec2 point) {
  if (n.pacifierPopup->scale() <= 0.5f) return;
  for (std::size_t i = 0; i < n.pacifierChoices.size(); ++i) {
    if (!contains(n.pacifierChoices[i], point)) continue;
    n.pacifierPopup->run(sequence(delay(0.3f), sineOut(scaleTo(0.5f, 1.1f)), sineOut(scaleTo(0.5f, 0))));
    t.pacifier = PacifierState::Chosen;
    scheduleOnce(&Care_view::tray_out, kChosenToTrayOut);
    n.pacifier->setFile("pacifier_" + std::to_string(i + 1) + ".png");
    audio::play("pacifiers.mp3");
    audio::play("pop_up_close.mp3");
  }
}

// --- Touch moved: each tool in hand follows the finger and is tried on its target.

void Care_view::onTouchMoved(const Touch& touch) {
  if (listenersPaused) return;
  const Vec2 point = pointOf(touch);
  carryDirtyDiaper(point);
  carryDiaper(point);
  carryTissue(point);
  carryCream(point);
  carryPowder(point);
  carryMagnifier(point);
  carryPacifier(point);
  carryCutter(point);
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

void Care_view::carryTissue(Vec2 point) {
  if (t.tissue != ToolState::InHand) return;
  n.tissueInHand->setPosition(point);
  if (!n.tissueInHand->boundingBox().intersects(n.snot->boundingBox())) return;
  parkHint(kFarAway);
  t.tissue = ToolState::Done;
  setMood(Mood::Clap, 2);
  audio::play("tissue_blow_nose.mp3");
  n.tissueInHand->setPosition(418, 587);
  n.tissueInHand->run(sequence(moveTo(0.3f, {418, 612}), moveTo(0.3f, {418, 587}), moveTo(0.3f, {418, 612}),
                               moveTo(0.3f, {418, 587}), moveTo(0.5f, kThumbInTray), sv::hide()));
  run(sequence(delay(1.7f), call([this] {
                 n.effectParticle = placeParticles(this, "All_tool_final_pa.plist", {398, 628}, {.z = 2});
               })));
  n.tissueThumb->run(after(1.7f, sv::show()));
  scheduleOnce(&Care_view::tray_out, kWipedToTrayOut);
  n.snot->run(scaleTo(0.5f, 0));
}

void Care_view::carryCream(Vec2 point) {
  if (t.cream != ToolState::InHand) return;
  n.creamInHand->setPosition(point);
  n.tipProbe->setPosition(point + kCreamTip);
  for (std::size_t i = 0; i < n.darkSpots.size(); ++i) {
    Sprite* spot = n.darkSpots[i];
    if (!n.tipProbe->boundingBox().intersects(spot->boundingBox()) || spot->opacity() != kFresh) continue;
    parkHint(kFarAway);
    audio::play("cream.mp3");
    spot->setOpacity(kUsedOnce);
    spot->run(scaleTo(0.5f, 0));
    Sprite* dot = n.creamDots[i];
    dot->run(sequence(sv::show(), delay(0.5f), scaleTo(1.2f, 0)));
    run(sequence(delay(0.5f), call([this, dot] {
                   n.effectParticle = placeParticles(this, "Nail_effect.plist", dot->position(), {.z = 2});
                 })));
    scheduleOnce(&Care_view::Sound, 0.5f);
    const bool allCreamed =
        std::all_of(n.darkSpots.begin(), n.darkSpots.end(), [](const Sprite* s) { return s->opacity() == kUsedOnce; });
    if (!allCreamed) continue;
    n.effectParticle = placeParticles(this, "All_tool_final_pa.plist", {387, 486}, {.z = 2});
    setMood(Mood::Clap, 2);
    scheduleOnce(&Care_view::Sound, 1.8f);
    t.cream = ToolState::Done;
    n.creamInHand->run(sequence(delay(0.5f), moveTo(0.5f, kThumbInTray), sv::hide()));
    n.creamThumb->run(after(1, sv::show()));
    scheduleOnce(&Care_view::tray_out, kCreamedToTrayOut);
  }
}

void Care_view::carryPowder(Vec2 point) {
  if (t.powder != ToolState::InHand) return;
  n.powderInHand->setPosition(point);
  if (!hitsCircle(n.powderInHand, kPowderDrop, kPowderDropRadius)) return;
  parkHint(kFarAway);
  n.powderInHand->setPosition(403, 465);
  t.powder = ToolState::Done;
  audio::play("when_putting_baby_powder_2.mp3");
  // Shaken over the tummy, held still for a moment, then over the legs: 3.2 s in all.
  n.powderInHand->run(sequence(moveTo(0.3f, {392, 443}), moveTo(0.3f, {392, 443}), moveTo(0.3f, {403, 465}),
                               moveTo(0.3f, {392, 443}), moveTo(0.5f, {493, 454}), moveTo(0.3f, {447, 435}),
                               moveTo(0.3f, {493, 454}), moveTo(0.3f, {447, 435}), moveTo(0.3f, {493, 454}),
                               moveTo(0.3f, {447, 435}), sv::hide()));
  n.powderThumb->run(after(kPowderedToTrayOut, sv::show()));
  scheduleOnce(&Care_view::tray_out, kPowderedToTrayOut);
  schedule(&Care_view::particle_play, 1, 2, 0.3f);
  setMood(Mood::Clap, 3.5f);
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
  n.magnifier->run(goingHome(
      sequence(sineIn(scaleTo(0.5f, 1.1f)), sineIn(scaleTo(0.5f, 1)), delay(0.5f), moveTo(0.5f, kMagnifierInTray))));
  n.nailView->run(sequence(delay(2), sineIn(scaleTo(0.2f, 1.1f)), sineIn(scaleTo(0.2f, 1))));
  scheduleOnce(&Care_view::Popup_Open, kLookedToTrayOut);
  scheduleOnce(&Care_view::tray_out, kLookedToTrayOut);
}

void Care_view::carryPacifier(Vec2 point) {
  if (t.pacifier != PacifierState::InHand) return;
  n.pacifier->setPosition(point);
  if (!hitsCircle(n.pacifier, kMouth, kMouthRadius)) return;
  parkHint(kOffScreen);
  t.pacifier = PacifierState::InMouth;
  n.pacifier->setPosition(394, 490);
  audio::play("pop_up_open.mp3");
  setMood(Mood::Clap, 1.5f);
  n.pacifierPopup->run(sequence(sineIn(scaleTo(0.5f, 1.1f)), sineIn(scaleTo(0.5f, 1))));
}

void Care_view::carryCutter(Vec2 point) {
  if (t.cutter != ToolState::InHand) return;
  n.cutterInHand->setPosition(point);
  n.tipProbe->setPosition(n.cutterInHand->position() + kCutterTip);
  for (std::size_t q = 0; q < n.longNails.size(); ++q) {
    if (n.tipProbe->boundingBox().intersects(n.longNails[q]->boundingBox()) && n.longNails[q]->opacity() == kFresh)
      clipNail(int(q));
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

void Care_view::finishHand() {
  t.cutter = ToolState::Done;
  t.nailsClipped = 5;
  scheduleOnce(&Care_view::Popup_Close, 1);
  setMood(Mood::Happy, 1.5f);
  n.cutterInHand->run(sequence(delay(0.5f), moveTo(0.5f, kMagnifierInTray), sv::hide()));
  n.cutterThumb->run(after(1, sv::show()));
  scheduleOnce(&Care_view::tray_out, kClippedToTrayOut);
}

// --- Touch ended: every tool still in hand goes home.

void Care_view::onTouchEnded(const Touch&) {
  if (listenersPaused) return;
  sendToolsHome();
}

void Care_view::sendToolsHome() {
  const auto backToPlace = [] { audio::play("item_back_to_place.mp3"); };
  // The tissue box and the magnifier and pacifier, which are their own thumbs, stay in the tray.
  if (t.tissue == ToolState::InHand) {
    t.tissue = ToolState::Ready;
    backToPlace();
    n.tissueInHand->run(goingHome(sequence(moveTo(0.5f, n.tissueThumb->position()), sv::hide())));
  }
  if (t.diaper == DiaperState::InHand) {
    t.diaper = DiaperState::Waiting;
    sendBack(n.diaperThumb, n.cleanDiaper, kThumbInTray);
  }
  if (t.cream == ToolState::InHand) {
    t.cream = ToolState::Ready;
    sendBack(n.creamThumb, n.creamInHand, kThumbInTray);
  }
  if (t.powder == ToolState::InHand) {
    t.powder = ToolState::Ready;
    sendBack(n.powderThumb, n.powderInHand, kThumbInTray);
  }
  if (t.magnifierInHand) {
    t.magnifierInHand = false;
    backToPlace();
    // Once its tray has gone, the magnifier goes where the tray went.
    const bool trayIn = currentStep == CareStep::LookHandOne || currentStep == CareStep::LookHandTwo;
    n.magnifier->run(goingHome(moveTo(0.5f, trayIn ? kMagnifierInTray : kThumbWaiting)));
  }
  if (t.pacifier == PacifierState::InHand) {
    t.pacifier = PacifierState::Waiting;
    backToPlace();
    n.pacifier->run(goingHome(moveTo(0.5f, kThumbInTray)));
  }
  if (t.cutter == ToolState::InHand) {
    t.cutter = ToolState::Ready;
    sendBack(n.cutterThumb, n.cutterInHand, kMagnifierInTray);
  }
}

// --- Timers that only a tool starts.

void Care_view::SlotShow(float) {
  for (const char* slot : {"dyper_cut_up", "dyper_cut_laft_open", "dyper_cut_right_open"})
    setSlotShown(n.baby, slot, true);
}

void Care_view::particle_play(float) {
  constexpr std::array<Vec2, 2> kPuffs{{{317, 407}, {415, 399}}};
  const int puff = t.powderPuffs++;
  if (puff < int(kPuffs.size()))
    n.powderDust = placeParticles(this, "powderDust_Care_Vorny.plist", kPuffs[std::size_t(puff)]);
}

void Care_view::Popup_Open(float) { audio::play("pop_up_open.mp3"); }
void Care_view::Popup_Close(float) { audio::play("pop_up_close.mp3"); }
void Care_view::Touch_true(float) { listenersPaused = false; }

}  // namespace sv

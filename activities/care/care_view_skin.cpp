// The tissue for the nose, the rash cream, the powder and the pacifier under the finger.
#include <algorithm>
#include <array>
#include <string>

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

// Handles four tools that are dragged from the tray to the cub. Each pick-up tests the touch, the
// tool's state and the current step, and each carry method moves the tool with the finger until it
// reaches its target. On success the state changes at once, so later drags are ignored while the
// closing animation plays. The tissue, cream and powder then schedule tray_out themselves; the
// pacifier first opens a popup, and only the choice made there ends its step.
void Care_view::pickUpTissue(Vec2 point) {
  if (!contains(n.tissueThumb, point) || t.tissue != ToolState::Ready || currentStep != CareStep::WipeNose) return;
  audio::play("ripping_present1.mp3");
  t.tissue = ToolState::InHand;
  // takeFromTray is not used here because the thumb is not hidden: it stays in the tray while the
  // tissue is carried.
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

// Gives true only in the InMouth state, which carryPacifier sets as it opens the popup. A touch
// that picks the pacifier up still gives false.
bool Care_view::pickUpPacifier(Vec2 point) {
  if (t.pacifier == PacifierState::InMouth) return true;
  if (contains(n.pacifier, point) && t.pacifier == PacifierState::Waiting && currentStep == CareStep::Pacifier) {
    audio::play("button_press.mp3");
    t.pacifier = PacifierState::InHand;
    // The pacifier has no separate thumb: the same sprite lies in the tray and is carried. It is
    // not moved until the first drag.
    endReturn(n.pacifier);
  }
  return false;
}

void Care_view::choosePacifier(Vec2 point) {
  // The popup takes no choice until it has grown past half its size.
  if (n.pacifierPopup->scale() <= 0.5f) return;
  for (std::size_t i = 0; i < n.pacifierChoices.size(); ++i) {
    if (!contains(n.pacifierChoices[i], point)) continue;
    // The popup is gone after 0.3 + 0.5 + 0.5 = 1.3 s, which is when tray_out runs.
    n.pacifierPopup->run(sequence(delay(0.3f), sineOut(scaleTo(0.5f, 1.1f)), sineOut(scaleTo(0.5f, 0))));
    t.pacifier = PacifierState::Chosen;
    scheduleOnce(&Care_view::tray_out, kChosenToTrayOut);
    // The pictures are numbered from 1, so choice 2 of the array loads pacifier_3.png.
    n.pacifier->setFile("pacifier_" + std::to_string(i + 1) + ".png");
    audio::play("pacifiers.mp3");
    audio::play("pop_up_close.mp3");
  }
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
  // Four strokes of 0.3 s and a flight of 0.5 s make 1.7 s. The sparkle and the thumb wait for
  // that moment, and the tray leaves 0.1 s later.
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
  // The tip lies left of and below the finger: a finger at (441, 719) puts the probe at (391,
  // 689), on the third spot's place in the table.
  n.tipProbe->setPosition(point + kCreamTip);
  // One drag event can treat several spots, if the probe's box meets them together.
  for (std::size_t i = 0; i < n.darkSpots.size(); ++i) {
    Sprite* spot = n.darkSpots[i];
    if (!n.tipProbe->boundingBox().intersects(spot->boundingBox()) || spot->opacity() != kFresh) continue;
    parkHint(kFarAway);
    audio::play("cream.mp3");
    // Marked before it shrinks: the spot still has a box for up to 0.5 s, and the next drag would
    // otherwise cream it again.
    spot->setOpacity(kUsedOnce);
    spot->run(scaleTo(0.5f, 0));
    Sprite* dot = n.creamDots[i];
    dot->run(sequence(sv::show(), delay(0.5f), scaleTo(1.2f, 0)));
    run(sequence(delay(0.5f), call([this, dot] {
                   n.effectParticle = placeParticles(this, "Nail_effect.plist", dot->position(), {.z = 2});
                 })));
    scheduleOnce(&Care_view::Sound, 0.5f);
    // No count is kept; the step is complete when all five spots carry the used opacity, in
    // whatever order they were reached.
    const bool allCreamed =
        std::all_of(n.darkSpots.begin(), n.darkSpots.end(), [](const Sprite* s) { return s->opacity() == kUsedOnce; });
    if (!allCreamed) continue;
    n.effectParticle = placeParticles(this, "All_tool_final_pa.plist", {387, 486}, {.z = 2});
    setMood(Mood::Clap, 2);
    scheduleOnce(&Care_view::Sound, 1.8f);
    t.cream = ToolState::Done;
    // The cream is hidden after 1 s, when its thumb returns, which leaves 0.8 s before the tray
    // goes out.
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
  // Set before the shaking starts, so a finger that is still dragging no longer moves the powder.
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

// Does not schedule tray_out: the step stays open until choosePacifier gets a choice.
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

// Each call takes the next place from the table. The first two calls leave dust; a later one only
// raises the count.
void Care_view::particle_play(float) {
  constexpr std::array<Vec2, 2> kPuffs{{{317, 407}, {415, 399}}};
  const int puff = t.powderPuffs++;
  if (puff < int(kPuffs.size()))
    n.powderDust = placeParticles(this, "powderDust_Care_Vorny.plist", kPuffs[std::size_t(puff)]);
}

}  // namespace sv

// The three touch handlers, and the pick-up and release that every tool shares.
#include "activities/bath_aid/bath_view.h"

#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

struct ToolRow {
  Vec2 rest;         // where a release puts the dragged sprite back
  const char* loop;  // started and paused at the pick-up; a working drag resumes it
  bool hidesThumb;   // the tool is used through a sprite of its own, shown in the thumb's place
  bool looks;        // the cub in the tub looks at the tool picked up ...
  bool waves;        // ... and waves when it is let go short of its target
  int pickHint, releaseHint;
};

constexpr ToolRow kTools[] = {
    {{662, 200}, "salting.mp3", true, true, true, 4, 5},          // mop (row 6 for the second puddle)
    {{675, 155}, nullptr, true, false, false, 9, 8},              // bubble gel
    {{676, 110}, "rubbing_soap.mp3", true, true, true, 14, 13},   // soap
    {{674, 158}, nullptr, true, true, true, 17, 16},              // shampoo
    {{406, 101}, "rubbing_soap.mp3", false, true, true, 14, 17},  // sponge
    {{624, 158}, nullptr, false, true, true, 14, 20},             // goggles
    {{675, 112}, "towel.mp3", true, false, false, 24, 23},        // towel
};

constexpr int kSecondPuddleHint = 6;

const ToolRow& row(bath_view::Tool tool) { return kTools[std::size_t(tool)]; }

}  // namespace

bool bath_view::onTouchBegan(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  if (frame_.handleTopBar(touchPoint)) return true;
  calmCryingBaby();
  if (tap_ == TapState::kOff && hit(tapKnob)) turnOnTap();
  if (baby_ == BabyState::kStanding && hit(walkingBaby)) jumpIntoTub();
  for (Tool tool : {Tool::kMop, Tool::kGel, Tool::kSoap, Tool::kShampoo, Tool::kSponge, Tool::kGoggles})
    pickUpIfArmed(tool);
  tapShower();
  if (baby_ == BabyState::kReadyToLift && hintArrow->isVisible() && hit(walkingBaby)) liftOut();
  pickUpIfArmed(Tool::kTowel);
  if (toolState(Tool::kTowel) == ToolState::kDone && baby_ == BabyState::kLiftedOut) {
    for (const Sprite* area : finaleHitAreas)
      if (hit(area)) {
        BathFinale();
        break;
      }
  }
  return true;
}

void bath_view::onTouchMoved(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  for (std::size_t i = 0; i < kToolCount; ++i) dragIfInHand(Tool(i));
}

void bath_view::onTouchEnded(const Touch& touch) {
  touchPoint = toLocal(touch.location);
  for (std::size_t i = 0; i < kToolCount; ++i) releaseIfInHand(Tool(i));
}

bool bath_view::hit(const Node* node) const { return node->boundingBox().contains(touchPoint); }

void bath_view::calmCryingBaby() {
  if (baby_ != BabyState::kCrying) return;
  baby_ = BabyState::kCalming;
  scheduleOnce(&bath_view::stand_ani, 0.1f);
}

audio::SoundId& bath_view::loopOf(Tool tool) {
  switch (tool) {
    case Tool::kMop:
      return mopLoopId;
    case Tool::kTowel:
      return towelLoopId;
    default:
      return rubLoopId;
  }
}

void bath_view::pickUpIfArmed(Tool tool) {
  ToolSlot& s = slot(tool);
  if (s.state != ToolState::kArmed || !hit(s.thumb)) return;
  const ToolRow& r = row(tool);
  audio::play("Button_Drop_Sound.mp3");
  moveHint(tool == Tool::kMop && puddlesDry_ == 1 ? kSecondPuddleHint : r.pickHint);
  s.state = ToolState::kInHand;
  if (r.looks) scheduleOnce(&bath_view::look_ani, 0.1f);
  if (r.hidesThumb) {
    s.thumb->hide();
    s.dragged->show();
  }
  s.dragged->setPosition(touchPoint);
  if (r.loop) {
    loopOf(tool) = audio::play(r.loop, true);
    audio::pause(loopOf(tool));
  }
}

void bath_view::dragIfInHand(Tool tool) {
  if (slot(tool).state != ToolState::kInHand) return;
  switch (tool) {
    case Tool::kMop:
      return mopPuddle();
    case Tool::kGel:
      return squeezeGel();
    case Tool::kSoap:
      return soapBaby();
    case Tool::kShampoo:
      return pourShampoo();
    case Tool::kSponge:
      return scrubWithSponge();
    case Tool::kGoggles:
      return fitGoggles();
    case Tool::kTowel:
      return dryWithTowel();
  }
}

void bath_view::releaseIfInHand(Tool tool) {
  ToolSlot& s = slot(tool);
  if (s.state != ToolState::kInHand) return;
  const ToolRow& r = row(tool);
  if (tool == Tool::kMop) mopInHand->stopAllActions();
  if (tool == Tool::kSponge) spongeFoam->hide();
  audio::play("woosh.mp3");
  if (r.loop) audio::stop(loopOf(tool));
  moveHint(r.releaseHint);
  if (tool == Tool::kGel) hintArrow->hide();
  s.dragged->setPosition(r.rest);
  if (r.hidesThumb) {
    s.dragged->hide();
    s.thumb->show();
  }
  s.state = ToolState::kArmed;
  if (r.waves) scheduleOnce(&bath_view::hi_ani, 0.5f);
}

}  // namespace sv

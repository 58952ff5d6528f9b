// The steps that bring the cub into the tub and out again: the tap fills it, the cub jumps in, the mop dries the
// puddles and the gel goes in (steps 1 to 5); then the cub is lifted out, towelled dry and cheered (13 to 15).
// The wash between them is in bath_view_wash.cpp.
#include "activities/bath_aid/bath_view.h"
#include "activities/bath_aid/bath_view_places.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

namespace sv {

using namespace bath;

// --- Moving things in and out.

void bath_view::slideIn(Node* node, Vec2 to, float wait, Tool tool) {
  node->run(sequence(delay(wait), spawn(moveTo(kSlide, to), fadeTo(kSlide, 255)),
                     call([this, tool] { slot(tool).state = ToolState::kArmed; })));
}

void bath_view::leave(Node* node, Vec2 to, float wait) { node->run(after(wait, moveTo(kSlide, to))); }

void bath_view::progressIn(float wait) {
  leave(progressFrame, {32, 508}, wait);
  leave(progressBar, {8, 256}, wait);
}

void bath_view::progressOut(float wait, float x, bool empty) {
  leave(progressFrame, {x, 508}, wait);
  if (empty)
    progressBar->run(sequence(delay(wait), moveTo(kSlide, {x, 256}), progressTo(0.1f, 0)));
  else
    leave(progressBar, {x, 256}, wait);
}

void bath_view::addProgress(double amount) { progressBar->setPercentage(float(progressBar->percentage() + amount)); }

// --- BathStep 1: the tap fills the tub and the cub walks in.

void bath_view::turnOnTap() {
  audio::play("shower.mp3");
  moveHint(2);
  showFor(tapParticle, 3);
  tubWater->run(scaleTo(3, 1));
  walkingBaby->run(
      sequence(delay(3), spawn(moveTo(3, {294, 83}), fadeTo(3, 255)), call([this] { baby_ = BabyState::kStanding; })));
  scheduleOnce(&bath_view::change_animation, 6);
  scheduleOnce(&bath_view::cry_animation, 12);
  tap_ = TapState::kOn;
}

// --- BathStep 2: a tap on the standing cub, and it jumps into the tub.

void bath_view::jumpIntoTub() {
  audio::stopAll();
  unschedule(&bath_view::cry_animation);
  walkingBaby->run(sequence(call([this] {
                              walkingBaby->clearTracks();
                              walkingBaby->setToSetupPose();
                              walkingBaby->addAnimation(1, "Stand", true);
                            }),
                            delay(3), sv::hide()));
  walkingBaby->run(jumpTo(1, {362, 307}, kHopHeight, 1));
  walkingBaby->run(after(0.5f, call([this] { walkingBaby->setLocalZ(frontTub->localZ() - 1); })));
  // The cub in the tub takes over where the jumping one lands, behind the tub's front.
  tubBaby->run(sequence(delay(3), call([this] { tubBaby->setLocalZ(frontTub->localZ() - 1); }), sv::show()));
  run(after(1, call([] {
              audio::play("laughs-50.mp3");
              audio::play("splash_on_water.mp3");
            })));
  audio::play("Button_Drop_Sound.mp3");
  moveHint(3);
  waterSplash->run(sequence(delay(1), sv::show(),
                            animate({"Water_Animation_1.png", "Water_Animation_2.png", "Water_Animation_3.png",
                                     "Water_Animation_4.png", "Water_Animation_5.png", "Water_Animation_6.png"},
                                    0.1f),
                            sv::hide()));
  puddle2->run(after(1.6f, sv::show()));
  puddle1->run(after(1.6f, sv::show()));
  slideIn(mopThumb, {670, 180}, 4, Tool::kMop);
  progressIn(4);
  baby_ = BabyState::kInTub;
}

// --- BathSteps 3 and 4: the mop dries the two puddles in turn.

void bath_view::mopPuddle() {
  Sprite* puddle = puddlesDry_ == 0 ? puddle1 : puddle2;
  mopInHand->setPosition(touchPoint);
  if (mopInHand->boundingBox().intersects(puddle->boundingBox()) && puddle->opacity() > kPuddleFaint) {
    hintArrow->hide();
    audio::resume(mopLoopId);
    puddle->setOpacity(puddle->opacity() - 1);
    addProgress(kMopPerMove);
  }
  if (puddle->opacity() <= kPuddleDry) puddleDry(puddle);
}

void bath_view::puddleDry(Sprite* puddle) {
  random_sound_bathview();
  puddle->setOpacity(0);
  audio::stop(mopLoopId);
  puddleSparkle = placeBurst(this, "start.plist", puddle->position(), 0.5f, {.scale = 0.6f, .z = 10});
  audio::play("coloring_selected.mp3");
  mopInHand->hide();
  mopThumb->show();
  if (++puddlesDry_ == 1) {
    // The mop drops back onto its thumb at once, though the finger is still down.
    moveHint(5);
    mopInHand->setPosition(662, 200);
    progressBar->setPercentage(50);
    slot(Tool::kMop).state = ToolState::kArmed;
  } else {
    moveHint(7);
    mopInHand->setPosition(kParked);
    mopThumb->run(moveTo(kSlide, {1200, 180}));
    progressBar->setPercentage(100);
    slideIn(gelThumb, {675, 155}, 1, Tool::kGel);
    progressOut();
    slot(Tool::kMop).state = ToolState::kDone;
  }
}

// --- BathStep 5: bubble gel into the water.

void bath_view::squeezeGel() {
  gelInHand->setPosition(touchPoint);
  if (gelInHand->boundingBox().intersects(kGelTarget)) gelIntoWater();
}

void bath_view::gelIntoWater() {
  foamBubbles->setLocalZ(frontTub->localZ() - 1);
  shampooBubble->setLocalZ(frontTub->localZ() - 1);
  shampooBubble->run(after(1, fadeIn(3)));
  moveHint(10);
  shower->run(sequence(delay(5), spawn(moveTo(kSlide, kShowerDown), fadeTo(kSlide, 255)),
                       call([this] { shower_ = ShowerState::kArmedFirst; })));
  gelInHand->setPosition(617, 519);
  gelInHand->setRotation(-30);
  gelInHand->run(repeat(sequence(animate({"Bubble_Gel_Use_1.png", "Bubble_Gel_Use_2.png"}, 0.1f), delay(0.8f)), 2));
  gelInHand->run(after(2.1f, sv::hide()));
  gelDrop->run(dropFallsTwice(gelDrop->position(), {535, 427}));
  foamBubbles->run(after(4, sv::show()));
  gelThumb->run(sequence(delay(2.1f), sv::show(), moveTo(kSlide, {1200, 155})));
  slot(Tool::kGel).state = ToolState::kDone;
}

// --- BathStep 13: lift the cub out of the tub.

void bath_view::liftOut() {
  audio::play("Button_Drop_Sound.mp3");
  moveHint(22);
  waterDrops->show();
  walkingBaby->run(jumpTo(1, {363, 83}, kHopHeight, 1));
  walkingBaby->run(after(0.5f, call([this] { walkingBaby->setLocalZ(frontTub->localZ() + 1); })));
  progressIn(1.5f);
  slideIn(towelThumb, {681, 94}, 1.5f, Tool::kTowel);
  baby_ = BabyState::kLiftedOut;
}

// --- BathStep 14: dry the cub with the towel.

void bath_view::dryWithTowel() {
  towelInHand->setPosition(touchPoint);
  if (!containsAny(towelInHand->boundingBox(), kTowelTargets)) return;
  audio::resume(towelLoopId);
  waterDrops->setOpacity(waterDrops->opacity() > 0 ? waterDrops->opacity() - 1 : 0);
  addProgress(kRubPerMove);
  if (progressBar->percentage() >= kDried) towelDone();
}

void bath_view::towelDone() {
  moveHint(25);
  random_sound_bathview();
  audio::stop(towelLoopId);
  waterDrops->setOpacity(0);
  progressBar->setPercentage(100);
  leave(towelThumb, {1200, 94}, 0.5f);
  progressOut(0.5f, -80, false);
  towelInHand->hide();
  towelThumb->show();
  slot(Tool::kTowel).state = ToolState::kDone;
}

// --- BathStep 15, the finale: a last tap on the cub.

void bath_view::BathFinale() {
  end_particle();
  stopHint();
  gogglesOn->run(sequence(jumpTo(0.5f, {-10, 302}, 100, 1), moveTo(0.5f, {-10, -200})));
  baby_ = BabyState::kCelebrating;
}

}  // namespace sv

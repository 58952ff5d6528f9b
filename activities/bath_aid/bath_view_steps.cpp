// The fifteen steps of the bath, in the order they are played, with the drags that lead to them.
#include "activities/bath_aid/bath_view.h"

#include "app/placing.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

constexpr float kSlide = 1;  // every slide in or out takes a second

constexpr Vec2 kShowerDown{374, 934}, kShowerAway{374, 1300};
constexpr Vec2 kSpongeRest{406, 101};
constexpr Vec2 kParked{2000, 2000};
// The cub's hop into the tub and out of it: a big, joyful leap whose top takes its ears briefly past the screen.
constexpr float kHopHeight = 400;

constexpr Rect kGelTarget{581, 477, 5, 5};
// Two points over the waiting sponge, two over the cub's eyes, two on its body for the towel.
constexpr Vec2 kShampooTargets[] = {{367, 128}, {361, 82}};
constexpr Vec2 kGogglesTargets[] = {{281, 556}, {345, 564}};
constexpr Vec2 kTowelTargets[] = {{277, 405}, {405, 344}};

constexpr float kMopPerMove = 0.2f, kRubPerMove = 0.4f;
constexpr double kScrubbed = 95, kDried = 97;
// A puddle fades a step with every mopping move; this faint, it is dry.
constexpr std::uint8_t kPuddleFaint = 5, kPuddleDry = 10;
constexpr std::uint8_t kFoamFull = 244;

bool containsAny(const Rect& box, const Vec2 (&points)[2]) {
  return box.contains(points[0]) || box.contains(points[1]);
}

// A drop of gel or shampoo falls twice from its bottle, with a plop each time.
ActionPtr dropFallsTwice(Vec2 from, Vec2 to) {
  auto fall = [to] { return withSound("Button_Drop_Sound.mp3", moveTo(0.5f, to), fadeOut(0.5f)); };
  return sequence(fadeIn(0.5f), fall(), moveTo(0.1f, from), fadeIn(0.5f), fall());
}

void showFor(Node* node, float seconds) {
  node->show();
  node->run(after(seconds, sv::hide()));
}

}  // namespace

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

// --- BathSteps 6, 8 and 12: the shower, each time the step before it is done.

void bath_view::tapShower() {
  if (!hit(shower)) return;
  if (shower_ == ShowerState::kArmedFirst) firstShower();
  if (shower_ == ShowerState::kArmedSecond && toolState(Tool::kSoap) == ToolState::kDone) secondShower();
  if (shower_ == ShowerState::kArmedThird && toolState(Tool::kGoggles) == ToolState::kDone) thirdShower();
}

void bath_view::firstShower() {
  audio::play("shower.mp3");
  moveHint(12);
  shower->run(after(3, moveTo(kSlide, kShowerAway)));
  showFor(showerParticle, 3);
  foamBubbles->run(after(3, sv::hide()));
  shampooBubble->run(fadeTo(3, 0));
  slideIn(soapThumb, {676, 110}, 3.5f, Tool::kSoap);
  progressIn(3.5f);
  shower_ = ShowerState::kUsedFirst;
}

// --- BathStep 7: soap the cub until the foam is thick.

void bath_view::soapBaby() {
  soapInHand->setPosition(touchPoint);
  if (soapInHand->boundingBox().intersects(foam->boundingBox()) && foam->opacity() <= kFoamFull) {
    audio::resume(rubLoopId);
    foam->setOpacity(foam->opacity() + 1);
    addProgress(kRubPerMove);
  }
  if (progressBar->percentage() >= kScrubbed) soapDone();
}

void bath_view::soapDone() {
  moveHint(11);
  // The shower can be tapped again from the moment it starts to come down.
  shower->run(sequence(delay(2), call([this] { shower_ = ShowerState::kArmedSecond; }), moveTo(kSlide, kShowerDown)));
  random_sound_bathview();
  audio::stop(rubLoopId);
  foam->setOpacity(255);
  progressBar->setPercentage(100);
  soapInHand->hide();
  soapThumb->show();
  leave(soapThumb, {1200, 110}, 1);
  progressOut();
  slot(Tool::kSoap).state = ToolState::kDone;
}

void bath_view::secondShower() {
  audio::play("shower.mp3");
  moveHint(15);
  shower->run(after(3, moveTo(kSlide, kShowerAway)));
  showFor(showerParticle, 3);
  foam->run(fadeOut(3));
  shampooThumb->stopAllActions();
  sponge->stopAllActions();
  slideIn(shampooThumb, {674, 158}, 3, Tool::kShampoo);
  sponge->run(after(3, backInOut(moveTo(kSlide, kSpongeRest))));
  progressIn(3);
  shower_ = ShowerState::kUsedSecond;
}

// --- BathStep 9: shampoo onto the sponge.

void bath_view::pourShampoo() {
  shampooInHand->setPosition(touchPoint);
  if (containsAny(shampooInHand->boundingBox(), kShampooTargets)) shampooOntoSponge();
}

void bath_view::shampooOntoSponge() {
  moveHint(18);
  shampooInHand->setRotation(-50);
  shampooInHand->setPosition(475, 142);
  shampooInHand->run(sequence(delay(2), sv::hide(), moveTo(0.1f, kParked)));
  shampooDrop->run(dropFallsTwice(shampooDrop->position(), {379, 95}));
  sponge->run(sequence(delay(2.1f), fadeTo(1, 255), call([this] { slot(Tool::kSponge).state = ToolState::kArmed; })));
  shampooThumb->run(after(2, sv::show()));
  progressIn(2);
  slot(Tool::kShampoo).state = ToolState::kDone;
}

// --- BathStep 10: scrub the cub with the sponge.

void bath_view::scrubWithSponge() {
  sponge->setPosition(touchPoint);
  spongeFoam->setPosition(touchPoint + Vec2{-40, -20});
  if (sponge->boundingBox().intersects(foam->boundingBox())) {
    scheduleOnce(&bath_view::look_ani, 0.1f);
    audio::resume(rubLoopId);
    spongeFoam->show();
    addProgress(kRubPerMove);
  }
  if (progressBar->percentage() >= kScrubbed) spongeDone();
}

void bath_view::spongeDone() {
  spongeFoam->hide();
  scheduleOnce(&bath_view::look_ani, 0.1f);
  moveHint(19);
  random_sound_bathview();
  audio::stop(rubLoopId);
  sponge->setPosition(kSpongeRest);
  progressBar->setPercentage(100);
  leave(shampooThumb, {1200, 158}, 1);
  leave(sponge, {406, -100}, 1);
  progressOut();
  slideIn(gogglesThumb, {624, 158}, 2, Tool::kGoggles);
  slot(Tool::kSponge).state = ToolState::kDone;
}

// --- BathStep 11: goggles on.

void bath_view::fitGoggles() {
  gogglesThumb->setPosition(touchPoint);
  if (containsAny(gogglesThumb->boundingBox(), kGogglesTargets)) gogglesFitted();
}

void bath_view::gogglesFitted() {
  random_sound_bathview();
  // The cub of the tub hands over to the walking one, in the same place, which can wear the goggles.
  tubBaby->run(after(1, sv::hide()));
  walkingBaby->run(after(1, sv::show()));
  moveHint(11);
  shower->run(sequence(delay(2), call([this] { shower_ = ShowerState::kArmedThird; }), moveTo(kSlide, kShowerDown)));
  gogglesThumb->setPosition(356, 645);
  gogglesThumb->run(sequence(jumpTo(1, {356, 645}, 50, 1), sv::hide()));
  gogglesOn->run(after(1, sv::show()));
  slot(Tool::kGoggles).state = ToolState::kDone;
}

void bath_view::thirdShower() {
  audio::play("shower.mp3");
  moveHint(21);
  shower->run(after(3, moveTo(kSlide, kShowerAway)));
  showFor(showerParticle, 3);
  walkingBaby->run(after(3, call([this] { baby_ = BabyState::kReadyToLift; })));
  shower_ = ShowerState::kUsedThird;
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

// The wash, steps 6 to 12: the shower after each stage, soap, shampoo onto the sponge, the scrub and the goggles.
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

// --- BathSteps 6, 8 and 12: the shower, each time the step before it is done.

void bath_view::tapShower() {
  if (!hit(shower)) return;
  if (shower_ == ShowerState::kArmedFirst) firstShower();
  if (shower_ == ShowerState::kArmedSecond && toolState(Tool::kSoap) == ToolState::kDone) secondShower();
  if (shower_ == ShowerState::kArmedThird && toolState(Tool::kGoggles) == ToolState::kDone) thirdShower();
}

// Each shower: three seconds of water, then the shower slides away and the hint moves on to its row.
void bath_view::rinse(int hintRow) {
  audio::play("shower.mp3");
  moveHint(hintRow);
  shower->run(after(3, moveTo(kSlide, kShowerAway)));
  showFor(showerParticle, 3);
}

void bath_view::firstShower() {
  rinse(12);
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
  rinse(15);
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
  // The sponge brings the arrow back as it arms: shown before, the arrow would point at a sponge that cannot be taken.
  holdHint(18);
  shampooInHand->setRotation(-50);
  shampooInHand->setPosition(475, 142);
  shampooInHand->run(sequence(delay(2), sv::hide(), moveTo(0.1f, kParked)));
  shampooDrop->run(dropFallsTwice(shampooDrop->position(), {379, 95}));
  sponge->run(sequence(delay(2.1f), fadeTo(1, 255), call([this] {
                         slot(Tool::kSponge).state = ToolState::kArmed;
                         Pointer_movement(0);
                       })));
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
  rinse(21);
  walkingBaby->run(after(3, call([this] { baby_ = BabyState::kReadyToLift; })));
  shower_ = ShowerState::kUsedThird;
}

}  // namespace sv

// The cub's reactions and its crying cycle, the hint arrow, the praise voice and the finale.
#include "activities/bath_aid/bath_view.h"

#include "app/activity_sounds.h"
#include "app/hint_pointer.h"
#include "app/placing.h"
#include "app/praise.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

struct HintRow {
  Vec2 from, to;
  float delay;
};

// Row n of the steps' hints (row 1 is the tap at the start); a step moves the arrow by its row number.
constexpr HintRow kHints[] = {
    {{645, 578}, {651, 565}, 0.1f},  // 1 the tap
    {{266, 578}, {260, 594}, 6},     // 2 the cub, once it stands
    {{679, 252}, {663, 263}, 5},     // 3 the mop
    {{111, 169}, {95, 194}, 0.1f},   // 4 first puddle
    {{679, 252}, {663, 263}, 0.1f},  // 5 the mop again
    {{559, 129}, {536, 157}, 0.1f},  // 6 second puddle
    {{616, 202}, {597, 227}, 2},     // 7 the bubble gel
    {{616, 202}, {597, 227}, 0.1f},  // 8 the bubble gel again
    {{520, 486}, {500, 514}, 0.1f},  // 9 the water
    {{283, 950}, {310, 931}, 6},     // 10 the shower
    {{283, 950}, {310, 931}, 3},     // 11 the shower, for the second and third time
    {{627, 182}, {605, 200}, 4.5f},  // 12 the soap
    {{627, 182}, {605, 200}, 0.1f},  // 13 the soap again
    {{332, 741}, {336, 731}, 0.1f},  // 14 the cub, with soap, sponge or goggles in hand
    {{628, 228}, {613, 246}, 4},     // 15 the shampoo
    {{628, 228}, {613, 246}, 0.1f},  // 16 the shampoo again
    {{345, 131}, {329, 154}, 0.1f},  // 17 the sponge
    {{345, 131}, {329, 154}, 3.1f},  // 18 the sponge, once it has shampoo (it brings the arrow as it arms)
    {{617, 238}, {601, 263}, 3},     // 19 the goggles
    {{617, 238}, {601, 263}, 0.1f},  // 20 the goggles again
    {{239, 678}, {226, 694}, 4},     // 21 the cub, to lift it out
    {{614, 191}, {602, 205}, 2.5f},  // 22 the towel
    {{614, 191}, {602, 205}, 0.1f},  // 23 the towel again
    {{295, 473}, {281, 493}, 0.1f},  // 24 the cub, towel in hand
    {{349, 489}, {349, 479}, 1.5f},  // 25 the cub, for the last tap
};

constexpr const char* kPraise[] = {"wonderful.mp3", "fantastic.mp3", "beautyful.mp3", "awesome.mp3",
                                   "amezing.mp3",   "perfect.mp3",   "welldone.mp3"};

// A reaction starts afresh: no track of the one before may keep a bone where it left it.
void restart(SkeletonNode* skeleton, int track, const char* animation, float timeScale) {
  skeleton->run(call([=] {
    skeleton->clearTracks();
    skeleton->setToSetupPose();
    skeleton->addAnimation(track, animation, true);
    skeleton->setTimeScale(timeScale);
  }));
}

}  // namespace

void bath_view::Pointer_movement(float) { loopHint(*hintArrow, hintFrom, hintTo); }

void bath_view::moveHint(int row) {
  const HintRow& hint = kHints[row - 1];
  hintArrow->stopAllActions();
  if (hint.delay > 0.1f) hintArrow->hide();
  hintFrom = hint.from;
  hintTo = hint.to;
  scheduleOnce(&bath_view::Pointer_movement, hint.delay);
}

void bath_view::holdHint(int row) {
  moveHint(row);
  hintArrow->hide();
  unschedule(&bath_view::Pointer_movement);
}

void bath_view::stopHint() {
  unschedule(&bath_view::Pointer_movement);
  sv::stopHint(*hintArrow);
}

void bath_view::hi_ani(float) { restart(tubBaby, 1, "Hi", 0.5f); }

void bath_view::look_ani(float) { restart(tubBaby, 1, "Look", 0.2f); }

void bath_view::stand_ani(float) {
  audio::stopAll();  // the crying loop ends here
  walkingBaby->run(sequence(call([this] {
                              walkingBaby->clearTracks();
                              walkingBaby->setToSetupPose();
                              walkingBaby->addAnimation(1, "Stand", true);
                            }),
                            delay(0.1f), call([this] { baby_ = BabyState::kStanding; })));
  scheduleOnce(&bath_view::cry_animation, 5);
}

void bath_view::cry_animation(float) {
  // Only a cub that stands on the floor cries; in the tub it is busy.
  if (baby_ != BabyState::kStanding) return;
  activity_sounds::keep(audio::play("crying_baby.mp3", true));
  baby_ = BabyState::kCrying;
  walkingBaby->clearTracks();
  walkingBaby->setToSetupPose();
  walkingBaby->addAnimation(2, "Crying", true);
}

void bath_view::change_animation(float) {
  walkingBaby->clearTrack(0);
  walkingBaby->setSlotsToSetupPose();
  tubBaby->setSlotColor("shadow", {255, 255, 255, 0});
  walkingBaby->setSlotColor("shadow", {255, 255, 255, 0});
  walkingBaby->addAnimation(1, "Stand", true);
}

void bath_view::random_sound_bathview() { sayPraise(kPraise); }

void bath_view::end_particle() {
  confetti = placeBurst(this, "paperparticle.plist", {404, 997}, ParticleSystem::kEmitsForever, {.z = 10});
  audio::play("Claping.mp3");
  audio::play("cheer.mp3");
  frame_.bringNextButton();
}

}  // namespace sv

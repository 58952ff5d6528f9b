/*
 * Takes one rig through every skin and at most its first eight animations on a single skeleton.
 * The quads and boxes are thrown away, because computing them is what exercises the rig's data.
 */
#include "fuzz/play_rig.h"

#include <algorithm>

#include "platform/skeleton/skeleton.h"

namespace sv::fuzz {

void playRig(std::shared_ptr<const skeleton::SkeletonData> rig) {
  skeleton::Skeleton skeleton(rig);
  (void)skeleton.bounds();
  for (const skeleton::Skin& skin : rig->skins) {
    skeleton.setSkin(skin.name);
    (void)skeleton.quads();
  }
  // A rig of many animations would spend the run on playing rather than on reading.
  constexpr std::size_t kMostAnimations = 8;
  // The steps add up to about 3.4 s for each animation; the 0 asks for a pose before any time has
  // passed.
  constexpr float kSteps[] = {0, 1.0f / 60, 0.4f, 3};
  const std::size_t played = std::min(rig->animations.size(), kMostAnimations);
  for (std::size_t i = 0; i < played; ++i) {
    const std::string& name = rig->animations[i].name;
    skeleton.setAnimation(0, name, true);
    skeleton.addAnimation(1, name, false, 0.1f);
    for (const float dt : kSteps) {
      skeleton.update(dt);
      (void)skeleton.bounds();
    }
  }
  skeleton.setToSetupPose();
  (void)skeleton.quads();
}

}  // namespace sv::fuzz

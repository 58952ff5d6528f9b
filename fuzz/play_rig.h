// Plays a rig the way scenes do: each skin, each animation on two tracks over short and long frames, and the
// pose read back as quads and a box after each step.
#pragma once

#include <memory>

#include "platform/skeleton/skeleton_data.h"

namespace sv::fuzz {

void playRig(std::shared_ptr<const skeleton::SkeletonData> rig);

}  // namespace sv::fuzz

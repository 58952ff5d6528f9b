// The tipped bin in front of the cub reads as a bin knocked over, not as something the cub holds: each paw is
// either behind the bin or clear of it, never half over its edge as if gripping it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "platform/render/image.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "tests/support/game.h"

namespace firstaid_test {
namespace {

using sv::Vec2;
using Scene = first_aid_kit_view;

bool picturesBuilt() { return std::filesystem::exists(std::filesystem::path(SNORVALE_ASSETS) / "firstaidview.json"); }

// The middle of each paw in the scene. An arm's picture runs along its shoulder bone's y axis and ends in the
// paw, raised to the cub's chin: the paw is the arm's upper end, half the arm's width in from it.
std::vector<Vec2> paws(const sv::SkeletonNode& cub) {
  std::vector<Vec2> found;
  const sv::skeleton::Skeleton& rig = cub.skeleton();
  const sv::skeleton::Skin* skin = rig.data().findSkin("default");
  for (const char* slot : {"left_hand", "right_hand"}) {
    const int index = rig.data().findSlot(slot);
    const sv::skeleton::RegionAttachment* arm = skin ? skin->find(index, rig.slotAttachment(slot)) : nullptr;
    if (!arm) continue;
    const sv::Affine bone =
        rig.boneWorld(rig.data().bones[std::size_t(rig.data().slots[std::size_t(index)].bone)].name);
    const float inward = arm->height / 2 - arm->width / 2, turn = arm->rotation * 3.14159265f / 180;
    const Vec2 along{-std::sin(turn) * inward, std::cos(turn) * inward}, middle{arm->x, arm->y};
    const Vec2 a = cub.toWorld(bone.apply(middle + along)), b = cub.toWorld(bone.apply(middle - along));
    found.push_back(a.y > b.y ? a : b);
  }
  return found;
}

// How much of a disc round a scene point the bin's picture covers, from 0 to 1.
double covered(const sv::render::Image& picture, const sv::Sprite& bin, Vec2 centre, float radius) {
  int inside = 0, opaque = 0;
  for (float dy = -radius; dy <= radius; dy += 2)
    for (float dx = -radius; dx <= radius; dx += 2) {
      if (dx * dx + dy * dy > radius * radius) continue;
      ++inside;
      const Vec2 local = bin.toLocal(centre + Vec2{dx, dy});
      const int x = int(local.x), y = int(bin.contentSize().height - local.y);
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      if (picture.pixels[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4 + 3] > 128) ++opaque;
    }
  return inside == 0 ? 0 : double(opaque) / inside;
}

TEST(FirstAidTippedBin, NeitherPawSeemsToHoldTheBin) {
  if (!picturesBuilt()) GTEST_SKIP() << "the first-aid pictures are not built yet";
  support::Game game;
  game.open("5");
  Scene& scene = *game.layer<Scene>();
  const auto picture = sv::render::decodeImage("dustbin_01_FV.png");
  ASSERT_TRUE(picture);
  // Through the bin's shake and a while after it, while the bin waits for its tap.
  for (int frame = 0; frame < 40; ++frame) {
    const std::vector<Vec2> found = paws(*scene.patient);
    ASSERT_EQ(found.size(), 2u);
    for (Vec2 paw : found) {
      const double share = covered(*picture, *scene.tippedBin, paw, 24);
      EXPECT_TRUE(share < 0.1 || share > 0.9) << "at " << frame * 0.1 << " s the paw at (" << paw.x << ", " << paw.y
                                              << ") is " << share * 100 << " % over the bin, as if it held it";
    }
    game.wait(0.1f);
  }
}

}  // namespace
}  // namespace firstaid_test

// A playing skeleton without a scene: its pose, skin, slot colours and animation tracks, and the textured
// quads that it draws, so that scenes, tools and tests share one implementation.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_data.h"

namespace sv::skeleton {

// One region attachment as drawn, in the skeleton's space. Corners in the render device's order: top-left,
// bottom-left, top-right, bottom-right.
struct Quad {
  int page = 0;
  int region = 0;  // of the rig's atlas
  Vec2 corners[4];
  Vec2 uvs[4];
  Color4 color;  // the slot's, not yet multiplied with the node's
};

class Skeleton {
 public:
  // A null or empty rig makes a skeleton that draws nothing and does nothing, quietly.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }

  // Unknown names give one error naming the skeleton's file and the name; nothing else changes.
  bool setAnimation(int track, const std::string& name, bool loop);
  bool addAnimation(int track, const std::string& name, bool loop, float delay);
  void clearTrack(int track);
  void clearTracks();
  bool setSkin(const std::string& name);

  // Bones and slots as the files set them; this also ends the colours that the game gave to slots.
  void setToSetupPose();
  void setBonesToSetupPose();
  void setSlotsToSetupPose();

  // A colour set here wins over the animations until the slots return to their setup pose. Alpha 0 hides.
  bool setSlotColor(const std::string& slot, Color4 color);
  // The colour that the slot shows now; nothing for an unknown slot (which is reported).
  std::optional<Color4> slotColor(const std::string& slot) const;
  // The attachment that the slot shows now, empty for none.
  std::string slotAttachment(const std::string& slot) const;
  bool hasSlot(const std::string& slot) const { return data_->findSlot(slot) >= 0; }

  void setTimeScale(float scale) { timeScale_ = scale; }
  float timeScale() const { return timeScale_; }
  void update(float dt);

  // The pose at this moment, drawn in slot order.
  const std::vector<Quad>& quads() const;
  // The world transform of a bone (its base at the origin, its length along x); identity for an unknown one.
  Affine boneWorld(const std::string& bone) const;
  // What encloses the current attachments, in the skeleton's space; a point at the origin when none shows.
  Rect bounds() const;

 private:
  struct BonePose {
    float x, y, rotation, scaleX, scaleY;
    Affine world;
  };
  struct SlotPose {
    std::string attachment;
    Color4 color;
    std::optional<Color4> gameColor;
  };

  bool known(const void* found, const char* what, const std::string& name) const;
  // Brings the cached pose up to the tracks' times; the cache is all that changes.
  void pose() const;
  void applyAnimation(const Animation& animation, float time) const;

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_ = nullptr;
  mutable std::vector<BonePose> bones_;
  mutable std::vector<SlotPose> slots_;
  AnimationState state_;
  float timeScale_ = 1;
  mutable bool posed_ = false;
  mutable std::vector<Quad> quads_;
};

}  // namespace sv::skeleton

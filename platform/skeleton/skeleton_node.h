// A skeleton in the scene graph: it plays on the node's update, draws its attachments with the node's colour
// and opacity, and answers hit tests with the box of what it shows. It can have children like any node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/device.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton.h"

namespace sv {

class SkeletonNode : public Node {
 public:
  // A missing or damaged file gives one error and a node that draws nothing and ignores every call.
  static std::unique_ptr<SkeletonNode> create(const std::string& jsonFile, const std::string& atlasFile,
                                              float scale = 1);
  explicit SkeletonNode(std::shared_ptr<const skeleton::SkeletonData> data);

  const std::string& file() const { return skeleton_.data().file; }
  std::string listedAs() const override { return file(); }

  // Unknown names are reported with the skeleton's file and change nothing.
  void setAnimation(int track, const std::string& name, bool loop) { skeleton_.setAnimation(track, name, loop); }
  void addAnimation(int track, const std::string& name, bool loop, float delay = 0) {
    skeleton_.addAnimation(track, name, loop, delay);
  }
  void clearTrack(int track) { skeleton_.clearTrack(track); }
  void clearTracks() { skeleton_.clearTracks(); }
  void setToSetupPose() { skeleton_.setToSetupPose(); }
  void setBonesToSetupPose() { skeleton_.setBonesToSetupPose(); }
  void setSlotsToSetupPose() { skeleton_.setSlotsToSetupPose(); }
  void setTimeScale(float scale) { skeleton_.setTimeScale(scale); }
  float timeScale() const { return skeleton_.timeScale(); }
  void setSkin(const std::string& name) { skeleton_.setSkin(name); }
  bool findSlot(const std::string& name) const { return skeleton_.hasSlot(name); }
  // Stays until the slots return to their setup pose; alpha 0 hides the slot.
  void setSlotColor(const std::string& name, Color4 color) { skeleton_.setSlotColor(name, color); }

  skeleton::Skeleton& skeleton() { return skeleton_; }
  const skeleton::Skeleton& skeleton() const { return skeleton_; }

  void update(float dt) override { skeleton_.update(dt); }
  Rect boundingBox() const override;
  // The quads as drawn: in world points under this transform, coloured with the node's colour and opacity.
  struct DrawnQuad {
    int page, region;
    render::Vertex vertices[4];
  };
  std::vector<DrawnQuad> drawnQuads(const Affine& world) const;

 protected:
  void draw(DrawContext& ctx, const Affine& world) override;

 private:
  skeleton::Skeleton skeleton_;
  void loadPages();

  std::vector<std::shared_ptr<render::Texture>> pages_;
  // What each atlas region covers of its page: rigs are packed loosely, and their transparent corners would
  // cost fill.
  std::vector<render::PixelBox> regionCovers_;
  bool pagesLoaded_ = false;
};

}  // namespace sv

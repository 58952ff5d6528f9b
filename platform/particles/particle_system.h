// A particle emitter in the scene graph. Its particles live in its parent's space, so they stay where they were
// emitted when it moves; a hidden or finished system takes no time. When it finishes it stays in the tree.
#pragma once

#include <memory>
#include <string>

#include "platform/particles/emitter.h"
#include "platform/render/device.h"
#include "platform/scene/node.h"

namespace sv {

class ParticleSystem : public Node {
 public:
  // A missing or damaged list gives one error and a system that shows nothing.
  static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
  explicit ParticleSystem(particles::ParticleConfig config);

  // Ends emission; the living particles play out.
  void stopSystem() { emitter_.stop(); }
  // Starts again from the beginning, without the particles it had.
  void resetSystem() { emitter_.reset(); }
  bool isActive() const { return emitter_.isActive(); }
  bool isFinished() const { return emitter_.isFinished(); }
  static constexpr float kEmitsForever = -1;
  void setDuration(float seconds) { emitter_.setDuration(seconds); }
  float duration() const { return emitter_.config().duration; }
  int particleCount() const { return static_cast<int>(emitter_.particles().size()); }
  const particles::Emitter& emitter() const { return emitter_; }

  void update(float dt) override;

 protected:
  void draw(DrawContext& ctx, const Affine& world) override;

 private:
  bool shownWithAncestors() const;

  particles::Emitter emitter_;
  std::shared_ptr<render::Texture> texture_;
  bool textureLoaded_ = false;
};

}  // namespace sv

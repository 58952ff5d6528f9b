// The simulation of one particle emitter, without a scene: it emits where its source stands in the parent's
// space at that moment, and each particle stays where it was emitted however the emitter moves afterwards.
#pragma once

#include <array>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/particles/particle_config.h"

namespace sv::particles {

struct Particle {
  Vec2 origin;  // where the emitter stood in its parent's space at emission
  Vec2 pos;     // from there, in the emitter's own units
  Vec2 velocity;
  float radialAcceleration = 0, tangentialAcceleration = 0;
  float angle = 0, turnRate = 0, radius = 0, deltaRadius = 0;  // radius mode, in radians
  float size = 0, deltaSize = 0;
  float spin = 0, deltaSpin = 0;
  std::array<float, 4> color{}, deltaColor{};
  float life = 0;  // seconds left

  // The centre in the parent's space, given the emitter's current scale and turn (the linear part of its
  // transform to the parent).
  Vec2 placeIn(const Affine& linear) const { return origin + linear.apply(pos); }
};

class Emitter {
 public:
  explicit Emitter(ParticleConfig config);

  // Lets dt pass. origin is where the emitter's own (0, 0) stands in its parent's space now.
  void update(float dt, Vec2 origin);
  // Ends emission; the living particles play out.
  void stop() { active_ = false; }
  // Starts again from the beginning: no particles, the full duration ahead.
  void reset();

  bool isActive() const { return active_; }
  // Neither emitting nor showing anything: nothing to simulate until it is reset.
  bool isFinished() const { return !active_ && particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  const ParticleConfig& config() const { return config_; }
  void setDuration(float seconds) { config_.duration = seconds; }

 private:
  void emit(Vec2 origin);
  void step(Particle& p, float dt) const;

  ParticleConfig config_;
  std::vector<Particle> particles_;
  bool active_ = true;
  float elapsed_ = 0;
  float emitCounter_ = 0;
};

}  // namespace sv::particles

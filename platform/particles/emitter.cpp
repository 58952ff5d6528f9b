/*
 * Simulates one particle source: each update first emits what is due while the emitter is active,
 * then moves every particle, then erases the dead ones. Emission draws each particle's start
 * values and rates of change from the shared random generator, and stepping applies those rates
 * without drawing again. The configured mode selects between motion by forces and motion on a
 * circle around the source, and both halves must agree on it.
 */
#include "platform/particles/emitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/random.h"

namespace sv::particles {

namespace {
// A value spread evenly over base ± variance.
float spread(float base, float variance) { return base + variance * (random01() * 2 - 1); }
float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
}  // namespace

Emitter::Emitter(ParticleConfig config) : config_(std::move(config)) {
  // Emission stops at maxParticles, so the list does not outgrow this reservation.
  particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
}

void Emitter::reset() {
  particles_.clear();
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
}

void Emitter::update(float dt, Vec2 origin) {
  if (isFinished()) return;
  if (active_) {
    // Without a rate of its own, the emitter aims to keep the list full: 100 particles living 2
    // seconds give 50 a second.
    const float rate = config_.emissionRate > 0 ? config_.emissionRate
                       : config_.lifespan > 0   ? static_cast<float>(config_.maxParticles) / config_.lifespan
                                                : 0;
    if (rate > 0) {
      const float interval = 1 / rate;
      emitCounter_ += dt;
      // With an interval of 0.25 and a counter at 0.5, two are emitted. The counter drops even
      // when emit adds no particle, so the loop still ends.
      while (emitCounter_ >= interval && static_cast<int>(particles_.size()) < config_.maxParticles) {
        emit(origin);
        emitCounter_ -= interval;
      }
      // A full list does not save up emissions for later.
      emitCounter_ = std::min(emitCounter_, interval);
    }
    elapsed_ += dt;
    // A negative duration emits without end. Past a set duration only emission stops; living
    // particles play out their time.
    if (config_.duration >= 0 && elapsed_ >= config_.duration) active_ = false;
  }
  // Particles emitted just now are also moved by the full dt.
  for (Particle& p : particles_) step(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void Emitter::emit(Vec2 origin) {
  const ParticleConfig& c = config_;
  Particle p;
  p.life = std::max(0.0f, spread(c.lifespan, c.lifespanVariance));
  // Leaving here keeps a zero life out of the divisions below.
  if (p.life <= 0) return;
  p.origin = origin;
  // Each spread takes one number from the shared generator, so reordering or skipping draws
  // changes everything that follows for the same seed.
  p.pos = {spread(c.sourcePositionX, c.sourcePositionVarianceX), spread(c.sourcePositionY, c.sourcePositionVarianceY)};

  for (std::size_t i = 0; i < 4; ++i) {
    const float start = std::clamp(spread(c.startColor[i], c.startColorVariance[i]), 0.0f, 1.0f);
    const float end = std::clamp(spread(c.endColor[i], c.endColorVariance[i]), 0.0f, 1.0f);
    p.color[i] = start;
    // Change per second: from 1 to 0 over a life of 2 is -0.5.
    p.deltaColor[i] = (end - start) / p.life;
  }
  p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
  // A negative endSize means no end size is set, so no rate is computed here.
  if (c.endSize >= 0) p.deltaSize = (std::max(0.0f, spread(c.endSize, c.endSizeVariance)) - p.size) / p.life;
  p.spin = spread(c.startSpin, c.startSpinVariance);
  p.deltaSpin = (spread(c.endSpin, c.endSpinVariance) - p.spin) / p.life;

  const float direction = radians(spread(c.angle, c.angleVariance));
  if (c.mode == ParticleConfig::Mode::kGravity) {
    const float speed = spread(c.speed, c.speedVariance);
    p.velocity = Vec2(std::cos(direction), std::sin(direction)) * speed;
    p.radialAcceleration = spread(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = spread(c.tangentialAcceleration, c.tangentialAccelerationVariance);
  } else {
    p.angle = direction;
    p.radius = spread(c.startRadius, c.startRadiusVariance);
    if (c.endRadius >= 0) p.deltaRadius = (spread(c.endRadius, c.endRadiusVariance) - p.radius) / p.life;
    p.turnRate = radians(spread(c.rotatePerSecond, c.rotatePerSecondVariance));
    // Replaces the position drawn above, so the source variance has no effect in this mode.
    p.pos = Vec2(c.sourcePositionX, c.sourcePositionY) + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
  }
  particles_.push_back(p);
}

void Emitter::step(Particle& p, float dt) const {
  // A particle moves only for the life it has left: with 0.03 remaining and dt = 0.1 it advances
  // by 0.03, then its life falls below zero and update erases it.
  const float used = std::min(dt, p.life);
  p.life -= dt;
  if (config_.mode == ParticleConfig::Mode::kGravity) {
    // Towards or away from the source, and around it.
    const Vec2 offset = p.pos - Vec2(config_.sourcePositionX, config_.sourcePositionY);
    const float length = offset.length();
    // Exactly on the source there is no direction, and dividing by the zero length would give NaN.
    const Vec2 radial = length > 0 ? offset / length : Vec2();
    // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y, radial.x};
    const Vec2 acceleration = radial * p.radialAcceleration + tangential * p.tangentialAcceleration +
                              Vec2(config_.gravityX, config_.gravityY);
    p.velocity += acceleration * used;
    // Uses the velocity just updated, so swapping these two steps would alter the paths.
    p.pos += p.velocity * used;
  } else {
    p.angle += p.turnRate * used;
    p.radius += p.deltaRadius * used;
    p.pos =
        Vec2(config_.sourcePositionX, config_.sourcePositionY) + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
  }
  for (std::size_t i = 0; i < 4; ++i) p.color[i] = std::clamp(p.color[i] + p.deltaColor[i] * used, 0.0f, 1.0f);
  p.size = std::max(0.0f, p.size + p.deltaSize * used);
  p.spin += p.deltaSpin * used;
}

}  // namespace sv::particles

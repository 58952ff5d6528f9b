// What a particle list file says about an emitter: how many particles, how they start, move, grow, turn and
// fade, and with which picture and blend. Keys and their meaning are in this folder's README.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/render/device.h"

namespace sv::particles {

struct ParticleConfig {
  enum class Mode : std::uint8_t { kGravity, kRadius };
  using Rgba = std::array<float, 4>;

  Mode mode = Mode::kGravity;
  float duration = -1;  // seconds of emission; -1 for ever
  int maxParticles = 0;
  float emissionRate = 0;  // particles a second; 0 keeps the list full: maxParticles over the lifespan
  float lifespan = 1, lifespanVariance = 0;
  float angle = 90, angleVariance = 0;  // degrees counter-clockwise from +x: 90 is up
  float sourcePositionX = 0, sourcePositionY = 0, sourcePositionVarianceX = 0, sourcePositionVarianceY = 0;
  float startSize = 16, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;  // endSize -1: no change
  Rgba startColor{1, 1, 1, 1}, startColorVariance{}, endColor{1, 1, 1, 0}, endColorVariance{};
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;  // degrees clockwise

  // Gravity mode: thrown out at a speed, pulled by gravity and by accelerations towards and around the source.
  float speed = 0, speedVariance = 0;
  float gravityX = 0, gravityY = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radius mode: circling the source while the radius goes from start to end.
  float startRadius = 0, startRadiusVariance = 0, endRadius = -1, endRadiusVariance = 0;  // endRadius -1: no change
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;

  std::string textureFileName;
  render::Blend blend = render::Blend::kNormal;
};

// A damaged text gives one error naming the file and a config of no particles.
ParticleConfig parseConfig(std::string_view plistText, const std::string& file);
// The same from the assets; a missing file is reported likewise.
ParticleConfig loadConfig(const std::string& file);

}  // namespace sv::particles

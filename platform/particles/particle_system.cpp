/*
 * Ties an Emitter to a scene node: update passes it the time and the node's place in its parent,
 * and draw turns each living particle into one textured quad. The texture is fetched at the first
 * draw that has something to show.
 */
#include "platform/particles/particle_system.h"

#include <cmath>
#include <numbers>

#include "platform/scene/texture_cache.h"

namespace sv {

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
  return std::make_unique<ParticleSystem>(particles::loadConfig(plistFile));
}

ParticleSystem::ParticleSystem(particles::ParticleConfig config) : emitter_(std::move(config)) { scheduleUpdate(); }

bool ParticleSystem::shownWithAncestors() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void ParticleSystem::update(float dt) {
  // Time skipped here is not made up later: a system hidden for a while resumes with the particles
  // it had.
  if (emitter_.isFinished() || !shownWithAncestors()) return;
  emitter_.update(dt, nodeToParent().apply({0, 0}));
}

void ParticleSystem::draw(DrawContext& ctx, const Affine& world) {
  if (emitter_.particles().empty() || opacity() == 0) return;
  if (!textureLoaded_) {
    texture_ = textureCache().get(emitter_.config().textureFileName);
    // Set even when no texture came back, so a missing picture is not asked for again every frame.
    textureLoaded_ = true;
  }
  if (!texture_) return;

  // The particles' places are in the parent's space; only the system's scale and turn apply to them.
  const Affine toParent = nodeToParent();
  // Takes the node's own transform back out of world, leaving the parent's.
  const Affine parentWorld = world * toParent.inverse();
  // No translation: each particle's origin already holds the place where the node stood at
  // emission.
  const Affine linear{toParent.a, toParent.b, toParent.c, toParent.d, 0, 0};
  const Color3 tint = color();
  const render::Blend blend = emitter_.config().blend;
  for (const particles::Particle& p : emitter_.particles()) {
    const float half = p.size / 2;
    if (half <= 0) continue;
    const float turn = -p.spin * std::numbers::pi_v<float> / 180;  // spin is clockwise
    const float c = std::cos(turn) * half, s = std::sin(turn) * half;
    // In drawQuad's order, with y up. At spin 90, c is 0 and s is -half, so the first corner moves
    // from top-left to top-right: clockwise.
    const Vec2 corners[4] = {{-c - s, -s + c}, {-c + s, -s - c}, {c - s, s + c}, {c + s, s - c}};
    const auto channel = [](float v, std::uint8_t t) { return static_cast<std::uint8_t>(std::lround(v * t)); };
    const Color3 rgb{channel(p.color[0], tint.r), channel(p.color[1], tint.g), channel(p.color[2], tint.b)};
    const std::uint32_t rgba = render::packPremultiplied(rgb, channel(p.color[3], opacity()));
    constexpr Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    render::Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      // linear covers the corner as well as pos, so a node scaled by 2 doubles both a particle's
      // size and its distance from its origin.
      const Vec2 at = parentWorld.apply(p.origin + linear.apply(p.pos + corners[i]));
      v[i] = {at.x, at.y, uvs[i].x, uvs[i].y, rgba};
    }
    ctx.device.drawQuad(texture_.get(), v, blend, {});
  }
}

}  // namespace sv

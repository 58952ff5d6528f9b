// Putting a picture, a particle effect or any node into a scene at a place: the step that every scene's
// construction repeats, with the differences (scale, z, opacity state, shown or not) as values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/particles/particle_system.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace sv {

struct Placing {
  float scale = 1;
  int z = 0;
  std::uint8_t opacity = 255;  // doubles as the state of a tool or button
  bool shown = true;
};

// The parent owns the node; the scene keeps the plain pointer.
template <class T>
T* place(Node* parent, std::unique_ptr<T> node, Vec2 at, Placing how) {
  node->setPosition(at);
  node->setScale(how.scale);
  node->setOpacity(how.opacity);
  node->setVisible(how.shown);
  return parent->addChild(std::move(node), how.z);
}
// A place and a z alone, leaving the rest as the node was made (a skeleton keeps the scale of its rig): what the
// shell screens mostly give.
template <class T>
T* place(Node* parent, std::unique_ptr<T> node, Vec2 at, int z = 0) {
  node->setPosition(at);
  return parent->addChild(std::move(node), z);
}

inline Sprite* placeSprite(Node* parent, const std::string& file, Vec2 at, Placing how = {}) {
  return place(parent, Sprite::create(file), at, how);
}
inline Sprite* placeSprite(Node* parent, const std::string& file, Vec2 at, int z) {
  return place(parent, Sprite::create(file), at, z);
}

inline ParticleSystem* placeParticles(Node* parent, const std::string& plist, Vec2 at, Placing how = {}) {
  return place(parent, ParticleSystem::create(plist), at, how);
}
// A particle effect that emits for the given seconds (or ParticleSystem::kEmitsForever) from where it is placed.
inline ParticleSystem* placeBurst(Node* parent, const std::string& plist, Vec2 at, float seconds, Placing how = {}) {
  ParticleSystem* burst = placeParticles(parent, plist, at, how);
  burst->setDuration(seconds);
  return burst;
}

}  // namespace sv

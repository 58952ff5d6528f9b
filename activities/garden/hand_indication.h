// The garden's hint overlay: a glide hand that shows a drag, a marker that hops over what to tap, and reward
// particles that burst after a delay with the completion chime and the next praise line in turn.
#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/scene/scene.h"

namespace sv {

class Sprite;
class ParticleSystem;

class Hand_Indication : public Layer {
 public:
  bool init() override;

  void HideHand();
  // `repeats` is a count of glides; -1, as the garden passes it, goes on until HideHand.
  void OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeats);
  void Arrow1Indi(Vec2 pos, float delay, float scale, int repeats);
  void HideArrow1();
  void Particle(Vec2 pos, float scale, float delay, const std::string& plist);
  void Appriciation();

  // Read by tests and by the garden, which gives the hands its own picture.
  Sprite* praiseCooldown = nullptr;
  Sprite* glideHand = nullptr;
  Sprite* glideHand2 = nullptr;
  Sprite* tapMarker = nullptr;
  ParticleSystem* rewardParticle = nullptr;
  // Where the last glide started and where it points: what a child who follows it touches.
  Vec2 glideFrom, glideTo;
  // Where the last marker was put: the bottom of its hop.
  Vec2 markerAt;
};

}  // namespace sv

// The bath's places, amounts and timings that its steps share, and the small moves that several steps make.
#pragma once

#include <cstdint>

#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/base/geometry.h"
#include "platform/scene/node.h"

namespace sv::bath {

constexpr float kSlide = 1;  // every slide in or out takes a second

constexpr Vec2 kShowerDown{374, 934}, kShowerAway{374, 1300};
constexpr Vec2 kSpongeRest{406, 101};
constexpr Vec2 kParked{2000, 2000};
// The cub's hop into the tub and out of it: a big, joyful leap whose top takes its ears briefly past the screen.
constexpr float kHopHeight = 400;

constexpr Rect kGelTarget{581, 477, 5, 5};
// Two points over the waiting sponge, two over the cub's eyes, two on its body for the towel.
constexpr Vec2 kShampooTargets[] = {{367, 128}, {361, 82}};
constexpr Vec2 kGogglesTargets[] = {{281, 556}, {345, 564}};
constexpr Vec2 kTowelTargets[] = {{277, 405}, {405, 344}};

constexpr float kMopPerMove = 0.2f, kRubPerMove = 0.4f;
constexpr double kScrubbed = 95, kDried = 97;
// A puddle fades a step with every mopping move; this faint, it is dry.
constexpr std::uint8_t kPuddleFaint = 5, kPuddleDry = 10;
constexpr std::uint8_t kFoamFull = 244;

inline bool containsAny(const Rect& box, const Vec2 (&points)[2]) {
  return box.contains(points[0]) || box.contains(points[1]);
}

// A drop of gel or shampoo falls twice from its bottle, with a plop each time.
inline ActionPtr dropFallsTwice(Vec2 from, Vec2 to) {
  auto fall = [to] { return withSound("Button_Drop_Sound.mp3", moveTo(0.5f, to), fadeOut(0.5f)); };
  return sequence(fadeIn(0.5f), fall(), moveTo(0.1f, from), fadeIn(0.5f), fall());
}

inline void showFor(Node* node, float seconds) {
  node->show();
  node->run(after(seconds, sv::hide()));
}

}  // namespace sv::bath

// Where the feeding scene puts things and how long its moves take, in design points and seconds. Places where a
// food rests in front of the cub sit `kRestOffsetY` lower than their layout line, so that the food stands on the
// table's edge.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace sv::eating {

inline constexpr float kRestOffsetY = 60;
constexpr Vec2 rest(float x, float layoutY) { return {x, layoutY - kRestOffsetY}; }

// The cub and its mouth: every food is dropped on the mouth's box.
inline constexpr Vec2 kBabyPlace{365, -45};
inline constexpr float kBabyTimeScale = 0.7f;
inline constexpr Vec2 kMouth{383, 359};

inline constexpr float kThumbScale = 0.8f;
inline constexpr float kPickedThumbScale = 0.6f;

// The apple and the banana fly in from the left.
inline constexpr Vec2 kAppleFirstPark = rest(-300, 247.89f);
inline constexpr Vec2 kApplePark{-300, 247.89f};
inline constexpr Vec2 kAppleRest = rest(393.60f, 247.89f);
inline constexpr Vec2 kAppleAtMouth{382.20f, 368.83f};
inline constexpr Vec2 kBananaPark = rest(-300, 217.24f);
inline constexpr Vec2 kBananaRest{405.60f, 157.24f};
inline constexpr Vec2 kBananaEatRest = rest(348.00f, 224.45f);
inline constexpr Vec2 kBananaEatPark{-300, 187.89f};
inline constexpr Vec2 kBananaAtMouth{381.00f, 365.00f};

// The splat and the cloth.
inline constexpr Vec2 kSplatPlace{350.40f, 489.46f};
inline constexpr Vec2 kClothPark{-300, 236};
inline constexpr Vec2 kClothReady{135, 236};
inline constexpr float kClothRestScale = 0.5f;
inline constexpr float kClothInHandScale = 1;
// The sponge fills only this part of its picture, in the picture's own points: the clear margins above and below
// stretch its waiting box up under its arrow's tip, but only the sponge itself rubs.
inline constexpr Rect kSpongeDrawn{11, 187, 178, 112};
inline constexpr int kRubsToClean = 90;
inline constexpr int kRubFade = 2;
inline constexpr Vec2 kClothLeaves{-800, 0};

// The milk panel.
inline constexpr Vec2 kBottleRest = rest(247.20f, 283.94f);
inline constexpr Vec2 kBottleAtMouth{373.80f, 275.00f};
inline constexpr Vec2 kBottlePlace{205, 511.10f};
inline constexpr Vec2 kMilkLevelPlace{183.60f, 374.08f};
inline constexpr Vec2 kCapOnBottle{183.60f, 713.01f};
inline constexpr Vec2 kCapHome{205.20f, 261.41f};
inline constexpr Vec2 kJugHome{379.20f, 436.28f};
inline constexpr Vec2 kJugPouring{277.20f, 743.66f};
inline constexpr Vec2 kTinPlace{572.40f, 502.99f};
inline constexpr Vec2 kSpoonDropPlace{231.60f, 667.94f};
inline constexpr Vec2 kMeasuringSpoonHome{606.00f, 365.97f};
inline constexpr Vec2 kMeasuringSpoonDipped{613, 564};
inline constexpr Vec2 kPowderSpoonHome{590.40f, 565.18f};
inline constexpr Vec2 kPowderFallFrom{185.00f, 642.00f};
inline constexpr Vec2 kPowderFallTo{175.00f, 407.00f};
inline constexpr Vec2 kSpoonLeaves{800, 0};
inline constexpr Vec2 kShake{20, 50};
inline constexpr int kShakeMoves = 6;

// The ice-cream panel.
inline constexpr Vec2 kIceCreamPlace{388.20f, 330.07f};
inline constexpr Vec2 kConePlace{385.20f, 630.99f};
inline constexpr Vec2 kConeDropPlace{388.80f, 717.52f};
inline constexpr std::array<Vec2, 4> kTubHome{{{150, 386.70f}, {313, 386.70f}, {473, 386.70f}, {624, 386.70f}}};
inline constexpr Vec2 kTickPlace{672, 824};

// The cornflakes panel and its spoons.
inline constexpr Vec2 kBowlFullPlace = rest(380, 240.68f);
inline constexpr Vec2 kBowlEmptyPlace{218.40f, 420.96f};
inline constexpr Vec2 kMilkBoxHome{420.00f, 494.87f};
inline constexpr Vec2 kCornflakesBoxHome{595.20f, 437.18f};
inline constexpr Vec2 kPouringOverBowl{369.60f, 536.34f};
inline constexpr float kPouringAngle = -50;
inline constexpr Vec2 kCornSpoonPark = rest(920, 224.45f);
inline constexpr float kCornSpoonParkAngle = 20;
inline constexpr Vec2 kCornSpoonArrival = rest(600.00f, 224.45f);
inline constexpr Vec2 kCornSpoonRest = rest(465.60f, 296.56f);
inline constexpr Vec2 kCornSpoonAtMouth{419.40f, 374.24f};
inline constexpr Vec2 kFoodLeaves{800, 0};

// The hint arrows. Each arrow's tip is at its place; a slide runs from the object to its target, a bounce hops
// `kHintHop` up and back over what to tap, and the rubbing hint runs up and down over the splat.
enum class HintLoop { kSlide, kBounce, kUpAndDown };

struct HintPath {
  int code;
  int arrow;  // 1 to 15
  Vec2 from;
  Vec2 to;
  HintLoop loop;
};

inline constexpr float kHintHop = 10;

inline constexpr HintPath kHints[] = {
    {1, 1, {571.20f, 414.65f}, {560.40f, 631.89f}, HintLoop::kSlide},
    {2, 2, {560.40f, 631.89f}, {182, 712.11f}, HintLoop::kSlide},
    {3, 3, {362.40f, 548.06f}, {182, 712.11f}, HintLoop::kSlide},
    {4, 4, {204.00f, 353.35f}, {181.20f, 717.52f}, HintLoop::kSlide},
    {5, 5, rest(252.00f, 367.77f), kMouth, HintLoop::kSlide},
    {6, 6, rest(409.20f, 295.66f), kMouth, HintLoop::kSlide},
    {7, 7, rest(387.60f, 318.20f), kMouth, HintLoop::kSlide},
    {8, 8, {150.00f, 497.58f}, {376.80f, 747.27f}, HintLoop::kSlide},
    {9, 9, {592.80f, 562.48f}, {220.80f, 513.80f}, HintLoop::kSlide},
    {10, 10, {415.20f, 618.37f}, {223.20f, 505.69f}, HintLoop::kSlide},
    {11, 11, rest(577.20f, 287.55f), rest(422.40f, 323.61f), HintLoop::kSlide},
    {12, 12, rest(422.40f, 323.61f), rest(423.60f, 442.59f), HintLoop::kSlide},
    {14, 14, {135.60f, 343.44f}, {135.60f, 343.44f}, HintLoop::kBounce},
    {15, 15, {394.80f, 285.75f}, {394.80f, 652.62f}, HintLoop::kUpAndDown},
    {99, 13, {132, 137}, {132, 137}, HintLoop::kBounce},
};

// The row of a hint code, or null for a code outside the table.
constexpr const HintPath* hintPath(int code) {
  for (const HintPath& h : kHints)
    if (h.code == code) return &h;
  return nullptr;
}

// Timing.
inline constexpr float kIdleVoiceWait = 5;
inline constexpr float kFirstSparkle = 0.1f;
inline constexpr float kReturnTime = 0.1f;
inline constexpr float kFlyInTime = 0.5f;
inline constexpr float kPanelOpenTime = 0.5f;
inline constexpr float kPanelCloseTime = 1;
inline constexpr float kShrinkTime = 0.5f;

}  // namespace sv::eating

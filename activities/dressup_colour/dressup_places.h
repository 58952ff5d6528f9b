// The dress-up scene's places, timings and the table of its four categories.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace dressup_places {

struct CategoryRow {
  sv::Vec2 button;
  const char* thumb;  // item pictures: this, a "0", the item number, ".png"
  const char* worn;   // the same for the picture worn by the puppy
  sv::Vec2 wornPlace;
  const char* flyFirst;  // never seen: a flight always gives the flyer its item first
  float flightEndScale;
  const char* burst;
  float burstScale;
};

// Belts, dresses, shoes, goggles: category c is row c - 1.
constexpr std::array<CategoryRow, 4> kCategoryRows{{
    {{150, 62.2f}, "panel_belt_", "use_belt_", {384, 365}, "use_bowl_01.png", 0.8f, "activitySelection.plist", 0.8f},
    {{300, 62.2f}, "panel_dress_", "Use_dress_", {384, 350}, "cap_use_01.png", 0.8f, "FINAL_DONUT_MAIN.plist", 0.5f},
    {{450, 62.2f}, "panel_cap_", "cap_use_", {383, 210}, "cap_use_01.png", 0.9f, "activitySelection.plist", 0.8f},
    {{600, 62.2f},
     "panel_goggles_",
     "use_goggles_",
     {384, 594},
     "use_goggles_01.png",
     0.9f,
     "Back_Level_Button.plist",
     0.8f},
}};

constexpr sv::Vec2 kBackgroundPlace{384, 512};
constexpr sv::Vec2 kBodyPlace{384, 509};
constexpr sv::Vec2 kFacePlace{384, 488};  // the eye whites and the face
constexpr sv::Vec2 kLeftLensPlace{290, 600}, kRightLensPlace{478, 600};
constexpr sv::Vec2 kMouthPlace{384, 485};

// The panel's five slots, top to bottom; page 2 puts item k in slot k - 5.
constexpr std::array<sv::Vec2, 5> kSlots{{{75, 779.7f}, {75, 689.6f}, {75, 593.1f}, {75, 498.5f}, {75, 400}}};
constexpr sv::Vec2 kThumbParked{-200, 593.1f};
constexpr sv::Vec2 kPanelParked{-128, 590}, kPanelOpen{72, 590};
constexpr sv::Vec2 kPageDownPlace{72, 303}, kPageUpPlace{72, 879};
constexpr float kArrowScale = 0.9f;
constexpr sv::Vec2 kFlyerParked{1100, 2000};
constexpr int kFlyingZ = 2, kParticleZ = 10;
// Items 1 and 2 are never locked: their badges wait out of sight.
constexpr sv::Vec2 kFreeBadgeParked{2000, 2000};
constexpr float kBadgeTop = 869, kBadgeStep = 90;

// Category buttons: turn and hop in, one after another, and again at each opening.
constexpr float kIntroStep = 0.3f, kHopTime = 0.5f, kHopHeight = 100;

// Seconds.
constexpr float kOpeningLock = 1.8f, kCategoryLock = 1.1f, kPageLock = 1.2f, kItemLock = 0.8f;
constexpr float kPanelSlide = 1, kThumbMove = 1, kArrowShows = 1;
constexpr float kBadgeWait = 0.8f, kBadgeGrow = 0.2f;
constexpr float kFlight = 0.7f, kFlipHalf = 0.5f;
constexpr float kBurst = 0.3f;
constexpr float kNextWait = 1;

}  // namespace dressup_places

// The care scene's places, timings and step table, shared by its files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "activities/care/care_view.h"
#include "platform/base/geometry.h"

namespace sv::care {

// Opacity doubles as a state on the rash spots, the long nails, the magnifier and the tip probe.
constexpr std::uint8_t kFresh = 255, kUsedOnce = 254, kUsedTwice = 253;

// Off the frame, where nothing can be touched.
constexpr Vec2 kFarAway{20000, 20000};
constexpr Vec2 kOffScreen{2000, 2000};

constexpr Vec2 kTrayIn{685, 130}, kTrayOut{935, 130};
constexpr Vec2 kThumbInTray{580, 138}, kThumbWaiting{830, 138};
constexpr Vec2 kMagnifierInTray{580, 120};

constexpr Vec2 kRadioIn{145, 100}, kRadioOut{-145, 100};
constexpr Vec2 kNextArrival{65, 830};

constexpr std::array<Vec2, 5> kDarkSpots{{{246.783218f, 729.235291f},
                                          {477.183105f, 787.574097f},
                                          {391.167145f, 688.551636f},
                                          {307.199219f, 521.211426f},
                                          {343.039215f, 420.653748f}}};
constexpr std::array<Vec2, 5> kPacifierChoices{{{251, 383}, {555, 389}, {253, 248}, {547, 245}, {400, 313}}};
constexpr std::array<Vec2, 4> kNails{
    {{149.503311f, 488.971558f}, {312, 498}, {457.727142f, 504.323883f}, {613.375061f, 493.577209f}}};
// Where the cutter closes on each nail.
constexpr std::array<Vec2, 4> kCutterOnNail{{{70, 351}, {225, 357}, {375, 365}, {515, 353}}};

// The targets of the carried tools.
constexpr Rect kBinMouth{88, 210, 100, 20};
constexpr Vec2 kDiaperDrop{383, 361};
constexpr float kDiaperDropRadius = 10;
constexpr Vec2 kPowderDrop{390, 490};
constexpr float kPowderDropRadius = 10;
constexpr Vec2 kHandOne{571, 375}, kHandTwo{220, 375};
constexpr float kHandRadius = 5;
constexpr Vec2 kMouth{382, 590};
constexpr float kMouthRadius = 5;
// The cream's and the cutter's tips, from the finger and from the cutter's place.
constexpr Vec2 kCreamTip{-50, -30};
constexpr Vec2 kCutterTip{77, 72};

// A node that the tray brings in and takes out; nothing where it stays.
struct TraySlide {
  Sprite* CareNodes::*node;
  std::optional<Vec2> in;
  std::optional<Vec2> out;
};

struct StepRow {
  std::array<TraySlide, 3> slides;
  std::size_t slideCount;
  float inSeconds;
  Vec2 hintFrom, hintTo;
  // From tray out to the next tray in; nothing where a tool brings the next tray itself.
  std::optional<float> outToIn;
  bool closesNailView;
};

constexpr TraySlide kTray{&CareNodes::tray, kTrayIn, kTrayOut};
constexpr TraySlide thumb(Sprite* CareNodes::*node) { return {node, kThumbInTray, kThumbWaiting}; }
constexpr TraySlide kMagnifierSlide{&CareNodes::magnifier, kMagnifierInTray, kThumbWaiting};
constexpr TraySlide kNailTray{&CareNodes::nailTray, kTrayIn, kTrayOut};
constexpr TraySlide kCutterSlide{&CareNodes::cutterThumb, Vec2{592, 140}, kThumbWaiting};
constexpr Vec2 kBinIn{133, 113}, kBinOut{-167, 113};

// Steps 0 to 9; the lullaby of step 10 is the finale.
constexpr std::array<StepRow, 10> kSteps{{
    {{{{&CareNodes::dustbinFront, kBinIn, kBinOut},
       {&CareNodes::dustbinBack, kBinIn, kBinOut},
       {&CareNodes::binnedDiaper, std::nullopt, Vec2{-169, 93}}}},
     3,
     1,
     {302, 320},
     {85, 192},
     1.5f,
     false},
    {{{kTray, {&CareNodes::diaperThumb, kThumbInTray, std::nullopt}}},
     2,
     1,
     {500, 100},
     {304, 344},
     std::nullopt,
     false},
    {{{kTray, thumb(&CareNodes::tissueThumb)}}, 2, 1, {500, 100}, {343, 545}, 1.5f, false},
    {{{kTray, thumb(&CareNodes::creamThumb)}}, 2, 1, {500, 100}, {182, 683}, 1.0f, false},
    {{{kTray, thumb(&CareNodes::powderThumb)}}, 2, 1, {500, 100}, {305, 410}, 1.0f, false},
    {{{kTray, kMagnifierSlide}}, 2, 1, {500, 100}, {498, 350}, 0.5f, false},
    {{{kNailTray, kCutterSlide}}, 2, 0.5f, {500, 100}, {110, 466}, 1.0f, true},
    {{{kTray, kMagnifierSlide}}, 2, 1, {500, 100}, {140, 377}, 0.5f, false},
    {{{kNailTray, kCutterSlide}}, 2, 0.5f, {500, 100}, {110, 466}, 1.0f, true},
    {{{kTray, {&CareNodes::pacifier, kThumbInTray, std::nullopt}}}, 2, 1, {500, 100}, {330, 573}, 1.5f, false},
}};

// How long after each success the tray goes out.
constexpr float kBinnedToTrayOut = 1.2f;
constexpr float kDiaperOnToTrayOut = 1.0f;
constexpr float kWipedToTrayOut = 1.8f;
constexpr float kCreamedToTrayOut = 1.8f;
constexpr float kPowderedToTrayOut = 3.2f;
constexpr float kLookedToTrayOut = 2.2f;
constexpr float kClippedToTrayOut = 1.0f;
constexpr float kChosenToTrayOut = 1.3f;

constexpr float kHintDelay = 1.5f;
constexpr float kNailLock = 0.6f;

}  // namespace sv::care

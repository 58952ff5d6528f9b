// Where the house scene puts things, in design points, and the times that several of its steps share.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace house {

using sv::Vec2;

constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kHousePlace{411.6f, 411.0f};
// Where the house's shadow is placed; the house covers most of it, so its picture spreads wide at the foot.
constexpr Vec2 kHouseShadow{397.2f, 393.0f};
// Far enough off screen that nothing parked there shows or can be touched.
constexpr float kOffScreen = 1500;

// --- Logs.
constexpr std::array<Vec2, 3> kLogTargets{{{598.8f, 474.1f}, {540.0f, 556.2f}, {480.0f, 636.4f}}};
constexpr std::array<Vec2, 3> kLogHomes{{{585.6f, 127.1f}, {610.8f, 104.6f}, {651.6f, 85.6f}}};
constexpr std::array<int, 3> kLogZ{3, 2, 0};
constexpr std::array<float, 3> kLogRotation{-30, -10, -30};
constexpr float kLogsParkedY = 104.6f;

// --- Drill.
constexpr Vec2 kProbeStart{526.4f, 96.0f};
constexpr Vec2 kDrillHome{666.0f, 291.2f};
constexpr Vec2 kDrillInHandStart{598.8f, 290.3f};
constexpr float kDrillScale = 0.8f;
// The probe stands this far from the finger: above the drill's bit, which is left of and below the finger.
constexpr Vec2 kDrillProbe{-78, 36};
struct Hole {
  Vec2 place;
  Vec2 drillAt;  // where the drill stands so that its bit is on the hole
};
constexpr std::array<Hole, 6> kHoles{{{{537.6f, 480.5f}, {614.4f, 499.7f}},
                                      {{662.4f, 499.4f}, {739.3f, 519.7f}},
                                      {{482.4f, 556.2f}, {558.1f, 575.7f}},
                                      {{631.2f, 581.4f}, {707.6f, 601.8f}},
                                      {{414.0f, 642.7f}, {491.5f, 664.8f}},
                                      {{567.6f, 658.9f}, {642.0f, 679.3f}}}};

// --- Screws and hammer.
constexpr Vec2 kScrewHandHome{641.0f, 228.0f};
constexpr Vec2 kScrewThumbHome{660.0f, 236.2f};
constexpr Vec2 kScrewInHandParked{929.4f, 296.4f};
constexpr Vec2 kHammerThumbHome{675.6f, 271.3f};
constexpr Vec2 kHammerInHandHome{576.0f, 263.2f};
constexpr Vec2 kHammerProbe{0, 45};
struct Screw {
  Vec2 place;
  Vec2 over;  // the hammer over it
  Vec2 swingA, swingB;
};
constexpr std::array<Screw, 6> kScrews{{
    {{550.8f, 495.8f}, {567.6f, 464.2f}, {620.4f, 553.5f}, {610.8f, 539.0f}},
    {{675.6f, 514.7f}, {690.0f, 482.3f}, {747.6f, 575.1f}, {739.2f, 560.7f}},
    {{496.8f, 572.4f}, {510.0f, 537.2f}, {567.6f, 629.2f}, {555.6f, 617.5f}},
    {{644.4f, 597.6f}, {657.6f, 566.1f}, {714.0f, 656.2f}, {702.0f, 640.9f}},
    {{427.2f, 658.9f}, {444.0f, 625.6f}, {501.6f, 717.5f}, {486.0f, 704.9f}},
    {{580.8f, 674.3f}, {595.2f, 643.6f}, {649.2f, 732.8f}, {640.8f, 719.3f}},
}};
constexpr Vec2 kMeterPanel{384.0f, 955.5f};
constexpr std::array<Vec2, 3> kMeterParts{{{309.6f, 954.6f}, {385.2f, 955.5f}, {460.8f, 954.6f}}};
constexpr float kMeterPartsParkedUp = 500;
constexpr Vec2 kMeterZone{382.8f, 939.3f};
constexpr Vec2 kPointerLeft{300.0f, 914.0f}, kPointerRight{468.0f, 914.0f};

// --- Paint and tint.
constexpr Vec2 kProbePaint{-34, -16};
constexpr Vec2 kDabOffset{-34, -15};
constexpr float kPaintProbeScale = 3, kDabSize = 60;
constexpr Vec2 kBucketHome{630.0f, 121.7f};
constexpr Vec2 kBrushHome{542.4f, 89.2f};
constexpr Vec2 kBrushParked{2000, 2000};
constexpr Vec2 kSliderHome{724.8f, 766.2f};
constexpr Vec2 kTintDoneHome{723.6f, 567.0f};
constexpr Vec2 kTintPanelHome{724.8f, 732.8f};
constexpr float kSliderMinimum = -2, kSliderMaximum = 4, kSliderStart = 1.2f;
// Spread over the bare house in the order they are tested; the brush's probe marks the ones it touches.
constexpr std::array<Vec2, 89> kCheckpointPlaces{{
    {76.8f, 476.8f},  {109.2f, 504.8f}, {142.8f, 534.5f}, {175.2f, 574.2f}, {208.8f, 613.0f}, {243.6f, 647.2f},
    {291.6f, 681.5f}, {327.6f, 728.3f}, {376.8f, 725.6f}, {429.6f, 720.2f}, {478.8f, 722.0f}, {520.8f, 707.6f},
    {552.0f, 667.9f}, {580.8f, 635.5f}, {606.0f, 600.3f}, {630.0f, 565.2f}, {655.2f, 521.0f}, {681.6f, 479.5f},
    {640.8f, 470.5f}, {597.6f, 466.9f}, {550.8f, 464.2f}, {517.2f, 500.3f}, {495.6f, 539.9f}, {463.2f, 580.5f},
    {434.4f, 620.2f}, {402.0f, 656.2f}, {364.8f, 685.1f}, {456.0f, 660.7f}, {518.4f, 640.9f}, {496.8f, 603.9f},
    {558.0f, 597.6f}, {530.4f, 556.2f}, {584.4f, 554.4f}, {558.0f, 511.1f}, {604.8f, 516.5f}, {544.8f, 407.4f},
    {552.0f, 358.8f}, {554.4f, 284.8f}, {615.6f, 264.1f}, {688.8f, 263.2f}, {680.4f, 325.4f}, {673.2f, 389.4f},
    {607.2f, 351.5f}, {637.2f, 302.9f}, {622.8f, 399.3f}, {259.2f, 499.4f}, {202.8f, 458.8f}, {162.0f, 421.9f},
    {188.4f, 523.7f}, {264.0f, 570.6f}, {298.8f, 621.1f}, {339.6f, 600.3f}, {331.2f, 543.5f}, {140.4f, 367.8f},
    {132.0f, 319.1f}, {123.6f, 274.0f}, {114.0f, 218.1f}, {117.6f, 154.1f}, {184.8f, 149.6f}, {260.4f, 150.5f},
    {319.2f, 176.7f}, {378.0f, 205.5f}, {332.4f, 248.8f}, {242.4f, 206.4f}, {171.6f, 205.5f}, {230.4f, 276.7f},
    {226.8f, 272.2f}, {252.0f, 328.1f}, {267.6f, 382.2f}, {284.4f, 444.4f}, {351.6f, 469.6f}, {412.8f, 511.1f},
    {386.4f, 562.5f}, {441.6f, 444.4f}, {477.6f, 392.1f}, {481.2f, 322.7f}, {471.6f, 260.5f}, {500.4f, 206.4f},
    {420.0f, 250.6f}, {390.0f, 304.7f}, {361.2f, 365.1f}, {363.6f, 411.0f}, {424.8f, 389.4f}, {303.6f, 313.7f},
    {315.6f, 404.7f}, {211.2f, 407.4f}, {181.2f, 328.1f}, {146.4f, 476.8f}, {225.6f, 553.5f},
}};

// --- Name board, dog and food.
constexpr Vec2 kBoardHandHome{641.0f, 220.8f};
constexpr Vec2 kBoardHome{645.1f, 274.0f};
constexpr Vec2 kBoardOnHouse{325, 555};
// The board is fixed once its box covers one of these.
constexpr std::array<Vec2, 2> kBoardFixPoints{{{492.2f, 468.0f}, {561.6f, 459.6f}}};
constexpr Vec2 kNamePanelHome{709.2f, 445.3f};
constexpr std::array<Vec2, 6> kNameHomes{
    {{727.2f, 613.0f}, {726.0f, 546.3f}, {727.2f, 469.6f}, {726.0f, 401.1f}, {723.6f, 328.1f}, {728.4f, 252.4f}}};
constexpr Vec2 kNameParked{1500, 500};
constexpr Vec2 kTickPlace{718.8f, 137.0f};
constexpr Vec2 kTickParked{90000, 100000};
constexpr Vec2 kDogParked{-500, -70}, kDogHome{156, -70};
constexpr Vec2 kBowlHome{326.4f, 91.0f};
constexpr Vec2 kFullBowlPlace{327.6f, 90.1f};
constexpr Vec2 kFoodHome{505.2f, 61.3f};
constexpr Vec2 kFoodPouring{474.0f, 291.2f};
// The food pours once its box covers one of these, at and below the bowl's rim.
constexpr std::array<Vec2, 2> kFoodPourPoints{{{226.8f, 133.4f}, {220.8f, 56.8f}}};

// --- Jigsaw.
constexpr Vec2 kSidePanelHome{384, 94.6f};
constexpr float kTrayParkedDown = 500, kWaitingParkedRight = 1000;
constexpr std::array<Vec2, 4> kTrayPlaces{{{206.4f, 85}, {310.8f, 85}, {428.4f, 85}, {546.0f, 85}}};
constexpr Vec2 kWaitingPieces{911.3f, 85};
constexpr Vec2 kPuzzleDoneHome{722.4f, 765.3f};
// Four rows of four, top row first: each placed piece's centre.
constexpr std::array<Vec2, 16> kPieceTargets{{
    {168.0f, 672.5f},
    {303.6f, 654.4f},
    {464.4f, 674.3f},
    {622.8f, 656.2f},
    {144.0f, 566.1f},
    {302.4f, 567.0f},
    {464.4f, 567.0f},
    {596.4f, 567.9f},
    {171.6f, 457.9f},
    {303.6f, 457.0f},
    {466.8f, 457.9f},
    {624.0f, 458.8f},
    {146.4f, 369.6f},
    {304.8f, 352.5f},
    {468.0f, 368.7f},
    {600.0f, 350.6f},
}};

// --- Top bar and hints.
constexpr float kTopBarY = 935.7f;
constexpr Vec2 kNextArrival{261.2f, kTopBarY};
constexpr Vec2 kHintStart{118.1f, 331.2f};
struct HintEnds {
  Vec2 from, to;
};
constexpr HintEnds kLogHint{{498.0f, 99.2f}, {516.0f, 494.0f}};
constexpr HintEnds kDrillHint{{579.6f, 302.9f}, {490.8f, 460.6f}};
constexpr HintEnds kScrewHint{{619.2f, 218.1f}, {484.8f, 466.9f}};
constexpr HintEnds kPaintHint{{548.4f, 118.1f}, {326.4f, 445.3f}};
constexpr HintEnds kBoardHint{{602.4f, 227.2f}, {267.6f, 455.2f}};
constexpr HintEnds kFoodHint{{567.6f, 119.9f}, {231.6f, 106.4f}};

// --- Times that several places use.
constexpr float kToolHome = 0.5f;       // a tool let go flies home in this
constexpr float kReleaseUnlock = 0.6f;  // touches open again this long after a tool is let go, and its hint comes
constexpr float kAfterHit = 4.6f;       // touches open again this long after a strike drives a screw in

}  // namespace house

// The places and timings that several phases of the garden share.
#pragma once

#include "platform/base/geometry.h"

namespace sv::garden {

// What waits to come in stands this far beside its resting place.
constexpr float kParkedAside = 500;

constexpr Vec2 kBagPlace{176, 157};
constexpr Vec2 kBagGone{-324, 157};
// Where garbage and poos fall into the bag.
constexpr Vec2 kIntoBag{196, 273};
constexpr float kBagFall = 145;

// The bin as it stands for the yard and for the soil; the pot pieces and the roof take it lower.
constexpr Vec2 kBinPlace{595, 216};
constexpr Vec2 kLidPlace{597, 359};
constexpr Vec2 kLidOpen{627, 459};
constexpr float kLidRest = -27;
constexpr Vec2 kBinForPieces{595, 116};
constexpr Vec2 kLidForPieces{597, 259};
constexpr Vec2 kBinForRoof{595, 66};
constexpr Vec2 kLidForRoof{597, 209};
constexpr Vec2 kLidOpenForRoof{627, 309};

constexpr Vec2 kBroomPlace{630, 226};
constexpr Vec2 kBroomTip{-30, -120};
constexpr Vec2 kDustpanPlace{113, 572};
// The swept leaves, plant and soil fly here, onto the dustpan.
constexpr Vec2 kOntoDustpan{124, 479};
constexpr Vec2 kSweepReward{400, 550};
constexpr Vec2 kScreenCentre{384, 512};

constexpr Vec2 kThumbRest{590, 115};
constexpr Vec2 kSeedsRest{607, 127};
constexpr Vec2 kDrillRest{604, 107};
constexpr Vec2 kDrillParked{1104, 107};

constexpr Vec2 kBarIn{40, 504};
constexpr Vec2 kBarOut{-260, 504};

// The thumb rows of the decoration: thumb i at x = first + step * i.
constexpr Vec2 kRowFirst{150, 95};
constexpr float kRowStep = 160;
constexpr float kRowParkedY = -405;

}  // namespace sv::garden

// The first-aid scene's places that more than one phase uses, in design points, and the look of its tools.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace first_aid {

using sv::Vec2;

// Where every thumb of the kit stands in turn.
constexpr Vec2 kPanelPlace{553, 99};
constexpr Vec2 kKitPlace{607.199036f, 154.141068f};
constexpr Vec2 kBottlePlace{574.463013f, 89.81131f};
constexpr Vec2 kCottonHome{621.59906f, 107.267792f};
constexpr Vec2 kDabHome{576.511047f, 126.656883f};
constexpr Vec2 kCapOn{64.799347f, 100.957977f};  // in the bottle's own space
constexpr Vec2 kStripHome{563.199097f, 116.677879f};
constexpr Vec2 kSprayHome{641.999023f, 118.986107f};
constexpr Vec2 kCookieHome{566.271057f, 89.043686f};
constexpr Vec2 kParked{2000, 2000};

constexpr Vec2 kBarShown{34.799358f, 530.563354f};
constexpr Vec2 kBarAway{-100, 530.563354f};

constexpr std::array<Vec2, 2> kSmallWoundPlaces{{{540, 538}, {212, 574}}};
constexpr std::array<Vec2, 5> kDirtSpotPlaces{{{291, 674}, {336, 363}, {416, 280}, {460, 440}, {421, 715}}};
constexpr Vec2 kBigWoundPlace{295.935211f, 442.914612f};

// The tools' scale, and that of the rings that turn round what is to be treated.
constexpr float kToolScale = 0.8f;
constexpr float kSpinSeconds = 3;
constexpr float kSpinTurn = 720;

}  // namespace first_aid

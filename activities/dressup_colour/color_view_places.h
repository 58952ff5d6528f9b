// Where the canvas's top bar stands: it is built there and comes back there after every stroke.
#pragma once

#include <array>

#include "app/activity_frame.h"

namespace color_view_places {

struct TopBarHome {
  sv::TopBarButton button;
  const char* file;
  sv::Vec2 place;
};

// In the order they are built and parked.
constexpr std::array kTopBar{
    TopBarHome{sv::TopBarButton::kLevel, "LEVEL.png", {560, 970}},
    TopBarHome{sv::TopBarButton::kMoreGames, "MOREGAMES.png", {680, 970}},
    TopBarHome{sv::TopBarButton::kNext, "Next_Button.png", {680, 860}},
    TopBarHome{sv::TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {65, 970}},
    TopBarHome{sv::TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {175, 970}},
};
constexpr float kTopBarScale = 0.9f;
constexpr int kTopBarZ = 20;
// Far out of reach while a finger paints.
constexpr sv::Vec2 kParked{20000, 20000};

}  // namespace color_view_places

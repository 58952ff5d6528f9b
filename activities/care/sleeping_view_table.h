// Where each bedtime tool waits, where it is dropped, what it plays and how the hint shows it: one row a tool,
// in the order the cub gets them.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace bedtime {

struct ToolRow {
  float thumbX;
  sv::Vec2 dropCorner;  // of a 50 by 50 box that the tool in hand must touch
  const char* json;
  const char* atlas;
  const char* animation;
  const char* loop;
  float away;  // seconds until the cub comes back
  sv::Vec2 hintFrom, hintTo;
  sv::Vec2 stage;    // where the tool's skeleton plays
  bool handsHidden;  // the rig draws its own hands over the cub's
};

inline constexpr float kDropSide = 50;
inline constexpr sv::Vec2 kCubPlace{609, 246};

inline constexpr std::array<ToolRow, 5> kTools{{
    {84,
     {518, 456},
     "Pacifier.json",
     "Pacifier.atlas",
     "Pacifier",
     "pacifiers.mp3",
     10,
     {115, 95},
     {130, 140},
     kCubPlace,
     true},
    {233,
     {537, 343},
     "Radio.json",
     "Radio.atlas",
     "Radio",
     "toy_radio.mp3",
     10,
     {275, 93},
     {300, 140},
     kCubPlace,
     false},
    {385, {356, 388}, "toy.json", "toy.atlas", "Playing", "toy-rattle.mp3", 10, {411, 98}, {435, 140}, kCubPlace, true},
    {534,
     {521, 323},
     "Reading.json",
     "Reading.atlas",
     "Radio",
     "abc.mp3",
     19,
     {570, 100},
     {600, 144},
     kCubPlace,
     false},
    {684,
     {538, 332},
     "Teddy.json",
     "Teddy.atlas",
     "Sleeping",
     "radio_lullaby.mp3",
     10,
     {707, 100},
     {735, 144},
     {391, 201},
     false},
}};

inline constexpr int kTeddy = 5;

inline const ToolRow& tool(int k) { return kTools[k - 1]; }

}  // namespace bedtime

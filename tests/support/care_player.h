// Plays the care scene by touches alone, reading the scene only to decide where to touch: each step from the
// pointer's tip where its hint starts to its tip where it ends, some slowly and some quickly, lifting at once, and
// letting each carried tool go short of its target once on the way.
#pragma once

#include <functional>
#include <set>

#include "activities/care/care_view.h"
#include "tests/support/game.h"

namespace care_test {

class CarePlayer {
 public:
  explicit CarePlayer(support::Game& game) : game_(game) {}

  // Plays until the scene reaches the step, and unless told otherwise until the step's tool waits for a touch;
  // false when it got stuck.
  bool playUntil(sv::CareStep step, bool toolReady = true);
  // Plays to the end, waits for the finale and taps the next button; true once the ad-loading screen runs.
  bool finish();
  // The player's next move from wherever the scene stands, or a short wait while it waits for the scene.
  void step();

  sv::Care_view* care() const { return game_.layer<sv::Care_view>(); }
  // One touch: down, moves along the line over the given time, and up unless told to stay.
  void glide(sv::Vec2 from, sv::Vec2 to, float seconds);
  void moveAlong(sv::Vec2 from, sv::Vec2 to, float seconds);

 private:
  // The player's next move in the current step; nothing while it waits for the scene.
  std::function<void()> next();
  std::function<void()> flapHint();
  void tapFlap();
  void dragAlongHint();
  // Moves the finger that holds the step's tool: slowly or quickly, as the step is played.
  void carry(sv::Vec2 from, sv::Vec2 to);
  void creamSpots();
  void clipNails();
  void choosePacifier();
  void waitForFinale();
  // Once per step: the tool is carried part of the way along the hint and let go.
  bool letGoEarly();

  support::Game& game_;
  std::set<sv::CareStep> letGo_;
};

// At rest where the tray brought it.
bool arrived(const sv::Node* node, sv::Vec2 place);

}  // namespace care_test

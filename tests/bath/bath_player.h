// Plays the bath through by touches alone, from wherever the scene stands, to the next button. It reads the scene
// (states, boxes) to choose where to touch, never sets anything, and keeps the time each step's node armed.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "activities/bath_aid/bath_view.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "tests/support/game.h"

namespace bath_test {

class BathPlayer {
 public:
  explicit BathPlayer(support::Game& game) : game_(game) {}

  // Lets each tool go short of its target once, and checks that it went home armed.
  bool letGoEarly = false;
  // Taps and drags at every moving thumb and at the shower while they slide, before their step may be played.
  bool pester = false;

  // Plays until the finale has run; false (with a test failure) when the scene gets stuck.
  bool finish();
  // Then taps the next button once it has arrived.
  void pressNext();

  // Seconds from the step before to the moment each node armed, by name ("mop", "shower 2", ...).
  std::map<std::string, double> armedAfter;

  sv::bath_view* scene() const { return game_.layer<sv::bath_view>(); }

 private:
  using Tool = sv::bath_view::Tool;
  using ToolState = sv::bath_view::ToolState;

  bool waitUntil(const std::function<bool()>& ready, const std::string& what, double timeout = 20);
  bool playOneStep();
  bool showerStep(sv::bath_view::ShowerState armed, const std::string& name);
  void calm();
  void tapNode(const sv::Node* node);
  // Picks the tool up and moves it to where aim() says once it is in hand, rubbing to and fro by `rub` until done()
  // holds.
  bool useTool(Tool tool, const std::function<sv::Vec2()>& aim, sv::Vec2 rub, const std::function<bool()>& done,
               const std::string& name);
  // Where the hint arrow points: a little beyond its tip, the way it is turned.
  sv::Vec2 hinted() const;
  void letGoShort(Tool tool);
  void pesterMoving(const sv::Node* node);
  void noteStep();
  void noteArmed(const std::string& name);

  support::Game& game_;
  double lastStep_ = 0;
  std::map<Tool, bool> letGo_;
};

}  // namespace bath_test

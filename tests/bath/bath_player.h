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
  // The arrow hops between two places; a drag follows it from the one end or the other.
  enum class HintEnd { kFrom, kTo };
  HintEnd hintEnd = HintEnd::kFrom;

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
  // Follows the hint: picks the tool up at the arrow's tip, carries it to where the arrow then shows and rubs there
  // to and fro by `rub` until done() holds.
  bool useTool(Tool tool, sv::Vec2 rub, const std::function<bool()>& done, const std::string& name);
  // The arrow's tip, at the end of its hop that the player follows.
  sv::Vec2 hintTip() const;
  // What a tap on the arrow's object hits: a little beyond its tip, the way it is turned.
  sv::Vec2 pointedAt() const;
  void tapPointed();
  void letGoShort(Tool tool);
  void pesterMoving(const sv::Node* node);
  void noteStep();
  void noteArmed(const std::string& name);

  support::Game& game_;
  double lastStep_ = 0;
  std::map<Tool, bool> letGo_;
};

}  // namespace bath_test

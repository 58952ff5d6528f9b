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
  // The arrow hops between two places; a tap or a drag follows it from the one end or the other.
  enum class HintEnd { kFrom, kTo };
  HintEnd hintEnd = HintEnd::kFrom;
  // A finger that carries or rubs a tool: a quick one, or a child's slow one, under a point a frame.
  enum class Pace { kFast, kSlow };
  Pace pace = Pace::kFast;
  // Takes each tool the moment the arrow shows it, as a child who waits for the arrow does, rather than once the
  // tool has armed.
  bool atFirstSight = false;
  // Called just before each tap on what the arrow points at, while the arrow shows.
  std::function<void()> beforeTap;

  // Plays until the finale has run; false (with a test failure) when the scene gets stuck.
  bool playToFinale();
  // Then taps the next button once it has arrived.
  void pressNext();
  // Both: true once the ad-loading screen runs.
  bool finish();
  // One step of the bath from wherever it stands, with the waits before it, the next button after the finale;
  // false when the scene got stuck.
  bool step();

  // Seconds from the step before to the moment each node armed, by name ("mop", "shower 2", ...).
  std::map<std::string, double> armedAfter;

  sv::bath_view* scene() const { return game_.layer<sv::bath_view>(); }

 private:
  using Tool = sv::bath_view::Tool;
  using ToolState = sv::bath_view::ToolState;

  bool waitUntil(const std::function<bool()>& ready, const std::string& what, double timeout = 20);
  bool showerStep(sv::bath_view::ShowerState armed, const std::string& name);
  void calm();
  // Follows the hint: picks the tool up at the arrow's tip, carries it to where the arrow then shows and rubs there
  // to and fro by `rub` until done() holds.
  bool useTool(Tool tool, sv::Vec2 rub, const std::function<bool()>& done, const std::string& name);
  // Moves the finger that is down from one place to another at the player's pace, until stop() holds.
  void slide(sv::Vec2 from, sv::Vec2 to, const std::function<bool()>& stop);
  // The arrow's tip, at the end of its hop that the player follows.
  sv::Vec2 hintTip() const;
  // Waits for the arrow, then taps at its tip; a tap that does not act (acted() false) is a fault, unless the cub
  // has just begun to cry and the tap went to calm it.
  bool tapPointed(const std::function<bool()>& acted, const std::string& what);
  void letGoShort(Tool tool);
  void pesterMoving(const sv::Node* node);
  void noteStep();
  void noteArmed(const std::string& name);

  support::Game& game_;
  double lastStep_ = 0;
  std::map<Tool, bool> letGo_;
};

}  // namespace bath_test

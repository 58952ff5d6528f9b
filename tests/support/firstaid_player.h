// Plays the first-aid scene by touches alone, from wherever it stands to the next button, the way a child follows
// the hint: a tap goes to the pointer's very tip, and a drag starts where the pointer starts and goes where it
// goes, before it makes for the target. It reads the scene to choose where to touch when no hint shows, lifts the
// finger the moment a thing arrives, and lets each tool go short of its target once on the way.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "tests/support/game.h"

namespace firstaid_test {

// How the child plays.
struct Style {
  // Lets each tool go short of its target once: by turns lifted at once and let go part of the way.
  bool releaseEarly = true;
  // A pointer that nudges on the spot is tapped at its tip at this end of its hop: 0 the left, 1 the right.
  int hopEnd = 1;
  // Design points a frame that a drag covers; 0 for a quick drag of twenty moves. A child's slow stroke is 0.5.
  float pace = 0;
};

class Player {
 public:
  explicit Player(support::Game& game, Style style = {}) : game_(game), style_(style) {}

  // Plays on until the next button has been tapped and the ad-loading screen runs; false when that takes more
  // than the given game time.
  bool finish(double seconds = 900);
  // Plays on until `reached` holds, before it plays each step.
  bool playUntil(const std::function<bool()>& reached, double seconds = 900);

  // Touches at a hint that did nothing: a tap at its tip, a drag from its start, a drag to its end.
  const std::vector<std::string>& hintMisses() const { return hintMisses_; }
  int hintsFollowed() const { return hintsFollowed_; }

  first_aid_kit_view* scene() const { return game_.layer<first_aid_kit_view>(); }
  // One tap or drag from wherever the scene stands, or a short wait while it waits for the scene.
  void step();

 private:
  using Done = std::function<bool()>;
  // What the pointer shows once it has shown (or a second has gone by): a drag from `from` to `to`, a hop
  // between the tips `from` and `to`, or nothing.
  struct Hint {
    enum Kind { kNone, kDrag, kHop } kind = kNone;
    sv::Vec2 from, to;
  };
  Hint readHint();

  bool stepBin(first_aid_kit_view& s);
  bool stepTreatment(first_aid_kit_view& s);
  bool stepFinish(first_aid_kit_view& s);
  // A tap on `node`, or at the tip of the pointer that nudges at it; `done` says whether it answered.
  void tapStep(const std::string& what, const sv::Node* node, const Done& done);
  // A tool taken at `from` (or where a drag hint starts) and dragged while `held`, until `done` says the step
  // moved on, towards the target that `target` names afresh; a rubbing tool makes up to `rubs` more strokes.
  void use(const std::string& tool, sv::Vec2 from, const std::function<sv::Vec2()>& target, const Done& held,
           const Done& done, int rubs = 0);
  // Moves the finger at the style's pace, stopping as soon as `done` holds.
  void moveAlong(sv::Vec2 from, sv::Vec2 to, const Done& done);

  support::Game& game_;
  Style style_;
  std::set<std::string> releasedEarly_;
  std::set<std::string> offHint_;  // tools whose hint starts off them
  std::vector<std::string> hintMisses_;
  int hintsFollowed_ = 0;
};

}  // namespace firstaid_test

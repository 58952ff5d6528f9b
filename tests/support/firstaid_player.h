// Plays the first-aid scene by touches alone, from wherever it stands to the next button. It reads the scene to
// choose where to touch, follows a hint wherever one shows a drag, and lets each tool go short of its target
// once on the way.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "tests/support/game.h"

namespace firstaid_test {

class Player {
 public:
  // Unless told otherwise, lets each tool go short of its target once.
  explicit Player(support::Game& game, bool releaseEarly = true) : game_(game), releaseEarly_(releaseEarly) {}

  // Plays on until the next button has been tapped and the ad-loading screen runs; false when that takes more
  // than the given game time.
  bool finish(double seconds = 400);
  // Plays on until `reached` holds, before it plays each step.
  bool playUntil(const std::function<bool()>& reached, double seconds = 400);

  // Drags that followed a hint from its start to its end and still left the step undone.
  const std::vector<std::string>& hintMisses() const { return hintMisses_; }
  int hintsFollowed() const { return hintsFollowed_; }

  first_aid_kit_view* scene() const { return game_.layer<first_aid_kit_view>(); }
  // One tap or drag from wherever the scene stands, or a short wait while it waits for the scene.
  void step();

 private:
  using Done = std::function<bool()>;
  bool stepBin(first_aid_kit_view& s);
  bool stepTreatment(first_aid_kit_view& s);
  bool stepFinish(first_aid_kit_view& s);
  // A tool taken at `from` (or where a hint starts) and dragged while `held`, until `done` says the step moved on,
  // towards the target that `target` names afresh at every move; a rubbing tool makes up to `rubs` more moves.
  void use(const std::string& tool, sv::Vec2 from, const std::function<sv::Vec2()>& target, const Done& held,
           const Done& done, int rubs = 0);
  void moveAlong(sv::Vec2 from, sv::Vec2 to, int steps);
  void tap(const sv::Node* node);

  support::Game& game_;
  bool releaseEarly_;
  std::set<std::string> releasedEarly_;
  std::set<std::string> offHint_;  // tools whose hint starts off them
  std::vector<std::string> hintMisses_;
  int hintsFollowed_ = 0;
};

}  // namespace firstaid_test

// Plays bedtime by touches alone, as a child who follows the hint: onto the armed thumb at the arrow's tip, at one
// end of its hop or the other, then along the arrow to the cub, slowly or quickly, lifting at once. It reads the
// scene to know where to touch and never sets its state.
#pragma once

#include "activities/care/sleeping_view.h"
#include "tests/support/game.h"

namespace bedtime_test {

class Player {
 public:
  explicit Player(support::Game& game) : game_(game) {}

  Sleeping_View* scene() const { return game_.layer<Sleeping_View>(); }
  // Waits, a tenth of a second at a time, until the thumb of the turn is armed; false after the time given.
  bool waitForArmed(int tool, float seconds = 30);
  // Picks the tool up where the hint starts and lets it go 120 points above, short of the cub.
  void letGoEarly();
  // Picks the tool up at the arrow's tip and drags it along the hint to its end.
  void followHint(int tool);
  // One tool, armed or soon to be: an early release first when asked, then the drag that uses it; true once the
  // tool's scene has started.
  bool playTurn(int tool, bool letGoFirst);
  // From wherever the scene stands to the ad-loading screen, by the armed thumbs and then the next button.
  bool finish(bool letGoFirst = false);
  // One move from wherever the scene stands: the armed tool along the hint, the arrived next button, or a wait.
  void step();

 private:
  support::Game& game_;
};

}  // namespace bedtime_test

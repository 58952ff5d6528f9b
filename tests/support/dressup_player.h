// Plays the dress-up scene by touches alone, from wherever it stands to the next button. It reads the scene to
// choose where to touch. On the way it turns to the second page of the belts once and chooses there when it can,
// tries a locked item once (closing the popup that opens) and comes back up, so both arrows and the popup are
// used in every play-through.
#pragma once

#include "activities/dressup_colour/dressup.h"
#include "tests/support/game.h"

namespace dressup_test {

class Player {
 public:
  explicit Player(support::Game& game, bool tour = true) : game_(game), tour_(tour) {}

  // Plays on until the next button has been tapped and the ad-loading screen runs; false when that takes more
  // than the given game time.
  bool finish(double seconds = 200);
  // Plays on until `reached` holds.
  template <class F>
  bool playUntil(F reached, double seconds = 200) {
    const double end = game_.time() + seconds;
    while (game_.time() < end) {
      if (!scene()) return false;
      if (reached()) return true;
      step();
    }
    return false;
  }

  dressup* scene() const { return game_.layer<dressup>(); }
  // One tap or drag from wherever the scene stands, or a short wait while it waits for the scene.
  void step();
  int lockedTries() const { return lockedTries_; }
  int secondPageChoices() const { return secondPageChoices_; }

 private:
  void chooseIn(dressup& s, dressup::Category c);
  // The open category's item on the page shown, free or locked as asked; 0 when there is none.
  int itemOnPage(dressup& s, bool locked) const;
  void tap(const sv::Node* node);
  // Chooses a free item the way a child does: mostly a tap, but a dress carried onto the puppy slowly and shoes
  // carried fast and let go half way; an item answers as the finger comes down.
  void choose(dressup& s, dressup::Category c, int item);

  support::Game& game_;
  bool tour_;
  bool toured_ = false;
  int lockedTries_ = 0;
  int secondPageChoices_ = 0;
};

}  // namespace dressup_test

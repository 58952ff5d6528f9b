// Plays the house scene by touches alone, from wherever it stands to the next button. It reads the scene to
// choose where to touch, follows each hint that shows a drag from its start to its end, lets each tool go short
// of its target once (a hinted one is first taken and let go at once where the hand starts, after a tap where it
// ends), drags fast or at a child's slow pace, and can miss a strike of the hammer meter and solve the jigsaw in
// a random order of tray slots.
#pragma once

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "activities/house/house_making.h"
#include "tests/support/game.h"

namespace house_test {

class Player {
 public:
  struct Style {
    bool releaseEarly = true;
    bool missStrike = true;
    // Design points a frame of every drag, lifted the moment the drag has done its work; 0 drags fast, in 0.6 s
    // whatever the way, on to its end. A small child's slow stroke is under a point a frame.
    float pace = 0;
    // 0 takes the jigsaw's pieces from the tray's first slot; another seed takes them from random slots.
    unsigned jigsawSeed = 0;
  };
  explicit Player(support::Game& game) : Player(game, Style{}) {}
  Player(support::Game& game, Style style) : game_(game), style_(style), random_(style.jigsawSeed) {}

  // Plays on until the next button has been tapped and the ad-loading screen runs; false when that takes more than
  // the given game time.
  bool finish(double seconds = 600);
  // One touch or drag of progress from wherever the scene stands, or a short wait while it has none to offer.
  void step();
  // Plays on until `reached` holds, before it plays each step.
  bool playUntil(const std::function<bool()>& reached, double seconds = 600);

  // Hints whose start did not take the tool, and drags that followed a hint to its end and still left the step
  // undone.
  const std::vector<std::string>& hintMisses() const { return hintMisses_; }
  int hintsFollowed() const { return hintsFollowed_; }
  int strikesMissed() const { return strikesMissed_; }
  // The tray slot (1 to 4) that each jigsaw piece was taken from, in order.
  const std::vector<int>& traySlotsPicked() const { return traySlots_; }

  house_making* scene() const { return game_.layer<house_making>(); }

 private:
  // The move that the scene offers now; false when it offers none.
  bool act();
  bool stepCarpentry(house_making& s);
  bool stepPaint(house_making& s);
  bool stepBoard(house_making& s);
  bool stepJigsaw(house_making& s);
  bool strike(house_making& s);
  void rub(house_making& s);
  // Moves the finger, already down, from `from` to `to` at the style's pace; a slow finger stops once `done` holds.
  void moveAlong(sv::Vec2 from, sv::Vec2 to, const std::function<bool()>& done);
  // Down at `from`, along to `to`, and up.
  void drag(sv::Vec2 from, sv::Vec2 to, const std::function<bool()>& done);
  // Takes the tool at `from` and drags it to `to`, unless it lets it go short of it this once.
  void use(const std::string& tool, sv::Vec2 from, sv::Vec2 to, const std::function<bool()>& done);
  // When a hint will show for this step, waits for it and drags along it, checking that its start takes the tool
  // and its end does the step; false when none showed.
  bool followHint(const std::string& tool, const std::function<bool()>& taken, const std::function<bool()>& done,
                  bool mayReleaseEarly = true);
  // Once for each tool, a child's first go at a hint: a tap where the hand ends, then the tool taken where it
  // starts and let go at once; false when it was had already.
  bool tapHintEndsOnce(const std::string& tool);
  bool hintRunning() const;
  bool earlyOnce(const std::string& tool);
  void tap(const sv::Node* node);

  support::Game& game_;
  Style style_;
  std::mt19937 random_;
  std::set<std::string> releasedEarly_;
  std::vector<std::string> hintMisses_;
  std::vector<int> traySlots_;
  int hintsFollowed_ = 0;
  int strikesMissed_ = 0;
  int namesPicked_ = 0;
  bool tinted_ = false;
};

}  // namespace house_test

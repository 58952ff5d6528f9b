// Plays the feeding scene by touches alone, as a child who follows the hint arrows would: it reads the scene to
// see what to touch next, and sets nothing by hand. It touches an arrow at its very tip (a bouncing arrow at one
// end of its hop and then the other), drags along it to its end, fast and slowly in turn, and lifts the finger the
// moment the tool arrives; each tool is let go short of its target once on the way. What an arrow shows must
// answer a touch at its tip, and a tool taken along its arrow must arrive: else the test fails.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "tests/support/game.h"

namespace feeding {

class Player {
 public:
  explicit Player(support::Game& game) : game_(game) {}

  sv::EatingScene* scene() const;
  // Waits until no round runs, picks the food from the tray and plays its round to the reset. The flavour is
  // the ice cream's tub, 1 to 4.
  void playRound(sv::Food food, int flavour = 1);
  // Finishes whatever round runs, from wherever it stands; true once no round runs.
  bool finishRound();
  bool idle() const;
  // One touch or one short wait of the running round, or the tap that starts the next food's round.
  void step();
  // Finishes the running round, plays one more and taps the next button; true once the ad-loading screen runs.
  bool finish();
  // Turn off the early releases (for tests that count touches).
  void setLetGoEarly(bool early) { letGoEarly_ = early; }

 private:
  // One touch or one short wait; the running round decides which.
  void stepRound();
  // Which food's round runs: the thumb that started it, or the food at the cub.
  void findRunningFood();
  const sv::Sprite* thumb(sv::Food food) const;
  bool stepCleaning();
  void stepApple();
  void stepBanana();
  void stepMilk();
  void stepIceCream();
  void stepCornflakes();

  // A tool of a round: the object whose opacity tells whether it is in the hand and done, its arrow, and what
  // to touch when the arrow is not up (the object itself unless said).
  struct Tool {
    const char* name;
    int hint;
    const sv::Node* held;
    std::uint8_t inHand, done;
    const sv::Node* grip = nullptr;
  };
  // Puts a finger down at the tool's arrow's tip (or on the tool while no arrow shows) and takes it along the
  // arrow to its end, slowly and fast in turn; the first time for each tool, lets it go a little way off instead.
  // A tool that does not answer at its arrow's tip, or does not arrive at the arrow's end, fails the test.
  void carry(const Tool& tool);
  // The same from `start` (a tool that its arrow does not show) to the end of the tool's arrow.
  void carry(const Tool& tool, sv::Vec2 start);
  // A tool already in the hand (left there by other touches): on along its arrow.
  bool carryOn(const Tool& tool);
  void rub();
  // Picks the food's thumb; the first arrow of the scene shows the milk's.
  void pickThumb(sv::Food food);
  bool hintUp(int code) const;
  // Where a child touches an arrow: at its tip, at one end of its hop and then the other.
  sv::Vec2 tip(int code);
  // Slow and fast in turn.
  float pace();
  // Moves the finger from `from` to `to` at `pointsPerFrame`, while `going` holds (if given).
  void moveAlong(sv::Vec2 from, sv::Vec2 to, float pointsPerFrame, const std::function<bool()>& going = {});
  void pause() { game_.wait(0.1f); }

  support::Game& game_;
  sv::Food food_ = sv::Food::kApple;
  int flavour_ = 1;
  bool letGoEarly_ = true;
  std::set<std::string> letGo_;
  int hops_ = 0;
  int carries_ = 0;
};

}  // namespace feeding

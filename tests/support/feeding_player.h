// Plays the feeding scene by touches alone, as a child who follows the hint arrows would: it reads the scene to
// see what to touch next, and sets nothing by hand. Each tool is let go short of its target once on the way.
#pragma once

#include <set>
#include <string>

#include "activities/care/eating_scene.h"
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

  // Picks the tool at `from` and drags it to `to`; the first time for each tool, lets it go on the way out.
  void carry(const std::string& tool, const sv::Node* object, sv::Vec2 from, sv::Vec2 to);
  void rub();
  void pause() { game_.wait(0.1f); }

  support::Game& game_;
  sv::Food food_ = sv::Food::kApple;
  int flavour_ = 1;
  bool letGoEarly_ = true;
  std::set<std::string> letGo_;
};

}  // namespace feeding

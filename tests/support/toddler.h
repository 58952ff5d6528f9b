// The random player: a seeded small child at one activity, who mixes the ordinary player's progress with stray
// taps, wild drags, early releases, cancelled touches, a second finger, touches one frame apart, the level grid and
// the exit popup in mid-step, a thing let go on a top-bar button that is pressed at once, going to the background
// and back, and the reward callbacks. After it the ordinary player must still finish the activity. Every move is
// one block of script lines under a comment naming it, so a run's script replays as it stands and can be cut down
// move by move.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/game.h"

namespace sv {
class ActivityFrame;
}

namespace support {

// What the random player asks of an activity's ordinary player.
class OrdinaryPlayer {
 public:
  virtual ~OrdinaryPlayer() = default;
  // One move of ordinary play from wherever the activity stands: a touch, a drag or a short wait.
  virtual void step() = 0;
  // Plays on until the ad-loading screen runs; false when it cannot.
  virtual bool finish() = 0;
};

struct Activity {
  std::string_view name;
  int level;
  std::string_view scene;  // the class of its scene
  // The top bar's level button, which pushes the exit popup (the play-area button is the same everywhere).
  std::string_view levelButton;
  std::unique_ptr<OrdinaryPlayer> (*player)(Game&);
  // The top bar of its scene while that runs, else null.
  const sv::ActivityFrame* (*frame)(const Game&);
  // The class of a screen of its own that the level opens before its scene (colouring's page list), if any.
  std::string_view entry{};

  bool running(const Game& game) const {
    const std::string on = game.sceneClass();
    return on == scene || (!entry.empty() && on == entry);
  }
};

// The activities that the random player plays, and one of them by name (null when there is none).
std::span<const Activity> activities();
const Activity* activityNamed(std::string_view name);

// The game for a random run: the built assets, the store in memory, both random sources on the seed.
replay::Options toddlerOptions(std::uint64_t seed);

// Opens the activity and plays the random part of a run: as many moves as the seed draws, up to `moves`.
void toddle(Game& game, const Activity& activity, std::uint64_t seed, int moves);

// After a random part: leaves whatever screen the child left on top for the activity (closing a pushed one, or
// opening the activity again once it was left for good) and lets the ordinary player finish it. What went wrong,
// a line each: empty when the ad-loading screen came with no error line on the way. Error lines on the scenes of
// activities that are not in the list yet (their art still being drawn) are theirs to mend, and do not count.
std::vector<std::string> finishAfter(Game& game, const Activity& activity);

// A script as its moves: the lines before the first comment, then one block for each comment line.
std::vector<std::vector<std::string>> movesOf(const std::vector<std::string>& script);

}  // namespace support

// The benchmark's measuring side: one row is played in a process of its own, on the real game with a GL context,
// and reports what it measured as one line of name=value fields for the table that the parent prints.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/game.h"

namespace bench {

// Figures in milliseconds and megabytes, as measured in one process.
using Figures = std::map<std::string, double>;

// The row's game, with its frames timed while the running scene is the one being measured.
class Probe {
 public:
  explicit Probe(support::Game& game);

  support::Game& game() { return game_; }
  // Times every frame from now on, and keeps (afresh) the frames whose running scene is of this class.
  void watch(const std::string& sceneClass);
  // Times only every `every`-th frame, or none (0), for long stretches of play.
  void timeEvery(int every);
  // The yardstick, measured now: the median of a few short runs. The probe also measures it between the kept
  // frames every few seconds, since other work on the machine comes and goes.
  double floor();
  // What the process holds now, in megabytes.
  static double residentMb();

  // The kept frames: the game's part and the drawing, in milliseconds.
  struct Frame {
    double update = 0, draw = 0;
    int calls = 0;
    double fill = 0;  // screens filled
    double time = 0;  // game time, in seconds
  };
  const std::vector<Frame>& frames() const { return frames_; }
  void clearFrames() { frames_.clear(); }
  // The first kept frame, when the watched scene came up within a frame (rather than by `open`).
  double firstFrameMs() const { return firstFrame_; }
  double peakMb() const { return peakMb_; }
  // Every floor measured so far, with the game time at which it was.
  struct Floor {
    double time = 0, ms = 0;
  };
  const std::vector<Floor>& floors() const { return floors_; }
  // The floor measured nearest to this game time.
  double floorNear(double time) const;
  // Kept frames between the floors measured among them: five seconds.
  static constexpr std::size_t kFloorEvery = 300;

 private:
  support::Game& game_;
  std::string watched_;
  int every_ = 1;
  std::vector<Frame> frames_;
  bool awaitingFirst_ = false;
  double firstFrame_ = 0;
  double peakMb_ = 0;
  std::vector<Floor> floors_;

  double floorNow(int runs);
};

// The costliest second of the kept frames, against the floor measured nearest to it: for the drawn frame (the
// game's part and the drawing), for the game's part alone, and the most draw calls and fill in that second. Each
// second is read by its median, so that a frame that the machine's other work delayed does not make it.
struct Busiest {
  double frameFloors = 0, floorMs = 0, updateFloors = 0;
  int calls = 0;
  double fill = 0;      // the most screens filled by a frame of that second
  double mostFill = 0;  // and of any kept frame
  double time = 0;      // when that second began, in game time
};
Busiest busiest(const Probe& probe);

struct Row {
  std::string name;
  std::string what;  // a line saying what is measured
  std::function<void(Probe&, Figures&)> play;
  bool screen = true;  // a row of the table, rather than a figure of its own below it
};
const std::vector<Row>& rows();

double median(std::vector<double> values);

// Runs the rows (each `repeat` times, each time in a process of its own started from `program`) and prints the
// table; the arguments choose the rows and the repeats. The exit status is 0, or 2 at a bad argument.
int runTable(const std::string& program, const std::vector<std::string>& args);

}  // namespace bench

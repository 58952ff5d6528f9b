// The replay host: the real game, headless on a virtual clock of 60 frames a second, driven by a script of one
// command a line. Tests, screenshots and the benchmark go through it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sv::java {
class ScriptedBridge;
}
namespace sv::render {
class GlContext;
class Texture;
}  // namespace sv::render

namespace replay {

// One frame of the virtual clock.
constexpr float kFrame = 1.f / 60;

// A number as scripts and options write it: the whole word, and finite.
std::optional<double> parseNumber(const std::string& s);

struct Options {
  std::uint64_t seed = 1;
  std::string store;  // empty: in memory
  int width = 768, height = 1024;
  std::string assets;  // empty: beside the program
  bool draw = false;
};

// Parses the command line; nothing (with a message in `error`) when it is wrong. `help` is set for --help.
struct Parsed {
  Options options;
  std::string script;
  bool help = false;
  std::string error;
};
Parsed parseArguments(const std::vector<std::string>& args);
extern const char* const kUsage;

class Host {
 public:
  // Brings up the platform; with draw, an offscreen GL context (false from open() when there is none).
  Host(Options options, std::ostream& out);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  bool open(std::string& error);

  // Runs one line; false at a bad command, with the reason in `error`.
  bool command(const std::string& line, std::string& error);
  // Runs a whole script: 0, 1 after any error line, 2 at a bad command (its line named on stderr).
  int run(std::istream& script, std::ostream& err);

  int errors() const;
  double time() const;

  // What one frame cost when frames are timed: the game's part (input, actions, timers, scene change) and the
  // drawing, each to its finish.
  struct FrameCost {
    double updateMs = 0, drawMs = 0;
    int drawCalls = 0;
    double filledScreens = 0;  // the pixels that the drawing filled, in screens
  };
  using FrameObserver = std::function<void(const FrameCost&)>;
  // From now on every `every`-th frame that time lets pass (waits, touches, opens) is drawn and timed, and the
  // observer hears its cost; the others run undrawn and unheard. 0 (or no GL context) stops it.
  void timeFrames(int every, FrameObserver observer);
  // The yardstick that frame costs are read against, measured now over n frames: the mean and the worst, in
  // milliseconds; zeros without a GL context. The scene is left as it was.
  struct Floor {
    double meanMs = 0, worstMs = 0;
  };
  Floor floor(int n);

 private:
  void launchOnce();
  void frames(int n, bool draw);

  // What the game shows and costs (replay_report.cpp).
  void listNodes();
  bool shot(const std::string& file, std::string& error);
  void measureFrames(int n);

  Options options_;
  std::ostream& out_;
  sv::java::ScriptedBridge* bridge_ = nullptr;
  std::unique_ptr<sv::render::GlContext> gl_;
  // The floor's picture, made at its first measure and kept, so that measuring often holds no more memory.
  std::shared_ptr<sv::render::Texture> floorPicture_;
  bool launched_ = false;
  bool hasAssets_ = false;
  bool background_ = false;
  int timedEvery_ = 0;
  FrameObserver observer_;
};

}  // namespace replay

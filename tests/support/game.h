// The real game in the test's own process, through the replay host: touches and time by script or by call,
// the record of what it did, and read-only looks at the running scene for players that decide what to touch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/replay/replay.h"
#include "platform/base/geometry.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"

namespace support {

class Game {
 public:
  // The built assets, a seed of 1, the store in memory, no drawing (unless options say otherwise).
  explicit Game(replay::Options options = defaults());
  ~Game();
  static replay::Options defaults();

  // Runs script lines (several separated by newlines); fails the test at a bad command.
  void run(const std::string& script);
  // Every command line from now on is also handed here before it runs, so that a crash leaves the script.
  void echo(std::function<void(const std::string&)> to) { echo_ = std::move(to); }
  void wait(float seconds);
  void tap(sv::Vec2 at);
  void down(sv::Vec2 at);
  void move(sv::Vec2 to);
  void up();
  void cancel();
  // Down at one place, a move every frame along the line for the given time, then up (unless lift is false).
  void drag(sv::Vec2 from, sv::Vec2 to, float seconds = 0.5f, bool lift = true);
  // The same drag at a given pace: a child's slow stroke is under a design point a frame.
  void stroke(sv::Vec2 from, sv::Vec2 to, float pointsPerFrame, bool lift = true);
  void open(const std::string& levelOrClass);

  // Everything printed since the start, and the lines of one kind (their fields after the kind).
  const std::string& output() const;
  std::vector<std::vector<std::string>> lines(const std::string& kind) const;
  // `error` lines, which a finished activity must not have.
  std::vector<std::string> errors() const;
  // Every error line since the start, with the scenes that ran before and after the command that caused it.
  struct ErrorOn {
    std::string text, before, after;
  };
  const std::vector<ErrorOn>& errorsOn() const { return errorsOn_; }
  void clearOutput();

  sv::Scene* scene() const { return sv::director().runningScene(); }
  std::string sceneClass() const;
  // The running scene's screen layer, when it is of that class.
  template <class L>
  L* layer() const {
    sv::Scene* s = scene();
    if (!s) return nullptr;
    for (const auto& c : s->children())
      if (auto* l = dynamic_cast<L*>(c.get())) return l;
    return nullptr;
  }
  // Nodes of the running scene listed as this file (pictures, buttons, skeletons), in drawing order.
  std::vector<const sv::Node*> nodes(const std::string& file) const;
  // The first such node that shows (it and its ancestors visible), or null.
  const sv::Node* shown(const std::string& file) const;
  // The world centre of a node's box.
  static sv::Vec2 centre(const sv::Node* node);
  double time() const;
  replay::Host& host() { return *host_; }

 private:
  std::ostringstream out_;
  mutable std::string text_;
  std::unique_ptr<replay::Host> host_;
  std::function<void(const std::string&)> echo_;
  std::vector<ErrorOn> errorsOn_;
  int errorsSeen_ = 0;
};

// A seeded burst of what a small child does to a screen: taps, drags, drags let go half way, drags that the
// system cancels, and pauses, all within the area.
void randomTouches(Game& game, std::uint64_t seed, int count, sv::Rect area = {0, 0, 768, 1024});

}  // namespace support

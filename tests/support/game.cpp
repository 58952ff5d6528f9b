/*
 * Turns each touch, pause and scene change into a line of text and sends it through Game::run to
 * the replay host, so scripts and direct calls take the same path. The host prints into out_, and
 * lines and errors parse that text afresh at each call. Looks at nodes go to the live scene
 * through the director instead.
 */
#include "tests/support/game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace support {
namespace {

bool showing(const sv::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible()) return false;
  return true;
}

// The stream keeps its default six significant digits, so 1/60 is sent as 0.0166667.
std::string fmt(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

replay::Options Game::defaults() {
  replay::Options o;
  o.assets = SNORVALE_ASSETS;
  return o;
}

Game::Game(replay::Options options) : host_(std::make_unique<replay::Host>(std::move(options), out_)) {
  std::string error;
  EXPECT_TRUE(host_->open(error)) << error;
  // Errors from opening are counted as seen here, so that run does not blame them on the first
  // command.
  errorsSeen_ = host_->errors();
}

Game::~Game() = default;

void Game::run(const std::string& script) {
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (echo_) echo_(line);
    const std::string before = sceneClass();
    std::string error;
    const bool ran = host_->command(line, error);
    if (const int now = host_->errors(); now > errorsSeen_) {
      const std::vector<std::string> all = errors();
      // If the count goes from 3 to 5 and the text holds five errors, fresh is 2 and entries 3 and
      // 4 are taken. The min keeps the start index from passing below zero when clearOutput has
      // shortened the text.
      const std::size_t fresh = std::min(all.size(), std::size_t(now - errorsSeen_));
      for (std::size_t i = all.size() - fresh; i < all.size(); ++i) errorsOn_.push_back({all[i], before, sceneClass()});
      errorsSeen_ = now;
    }
    ASSERT_TRUE(ran) << line << ": " << error;
  }
}

void Game::wait(float seconds) { run("wait " + fmt(seconds)); }
void Game::tap(sv::Vec2 at) { run("tap " + fmt(at.x) + " " + fmt(at.y)); }
void Game::down(sv::Vec2 at) { run("down " + fmt(at.x) + " " + fmt(at.y)); }
void Game::move(sv::Vec2 to) { run("move " + fmt(to.x) + " " + fmt(to.y)); }
void Game::up() { run("up"); }
void Game::cancel() { run("cancel"); }
void Game::open(const std::string& what) { run("open " + what); }

void Game::drag(sv::Vec2 from, sv::Vec2 to, float seconds, bool lift) {
  down(from);
  // Half a second makes 30 moves; a time of zero still makes one, which lands on the end point.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds * 60)));
  for (int i = 1; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    move(from + (to - from) * t);
  }
  if (lift) up();
}

void Game::stroke(sv::Vec2 from, sv::Vec2 to, float pointsPerFrame, bool lift) {
  // 100 points at 4 a frame give 25 frames, which drag turns back into 25 moves. The pace is a
  // divisor and must be above zero.
  const float frames = std::ceil(from.distance(to) / pointsPerFrame);
  drag(from, to, std::max(1.f, frames) / 60, lift);
}

// The reference is to text_, which the next call overwrites, including calls made through lines
// and errors.
const std::string& Game::output() const { return text_ = out_.str(); }

std::vector<std::vector<std::string>> Game::lines(const std::string& kind) const {
  std::vector<std::vector<std::string>> found;
  std::istringstream in(output());
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
    if (fields.size() >= 2 && fields[1] == kind) found.emplace_back(fields.begin() + 2, fields.end());
  }
  return found;
}

std::vector<std::string> Game::errors() const {
  std::vector<std::string> found;
  // An error line without text still yields an entry, so the list keeps step with the lines.
  for (auto& l : lines("error")) found.push_back(l.empty() ? "" : l[0]);
  return found;
}

void Game::clearOutput() {
  out_.str("");
  out_.clear();
}

std::string Game::sceneClass() const { return scene() ? scene()->className() : ""; }

std::vector<const sv::Node*> Game::nodes(const std::string& file) const {
  std::vector<const sv::Node*> found;
  for (const sv::Node* n : sv::director().drawOrder())
    if (n->listedAs() == file) found.push_back(n);
  return found;
}

const sv::Node* Game::shown(const std::string& file) const {
  for (const sv::Node* n : nodes(file))
    if (showing(n)) return n;
  return nullptr;
}

sv::Vec2 Game::centre(const sv::Node* node) { return node->worldBox().center(); }

double Game::time() const { return host_->time(); }

void randomTouches(Game& game, std::uint64_t seed, int count, sv::Rect area) {
  std::mt19937 random(static_cast<std::uint32_t>(seed));
  std::uniform_real_distribution<float> x(area.minX(), area.maxX()), y(area.minY(), area.maxY());
  std::uniform_real_distribution<float> seconds(0.05f, 0.8f);
  std::uniform_int_distribution<int> kind(0, 4);
  for (int i = 0; i < count; ++i) {
    // Braces evaluate left to right, so x is drawn before y and a seed repeats its touches.
    const sv::Vec2 from{x(random), y(random)}, to{x(random), y(random)};
    switch (kind(random)) {
      case 0:
        game.tap(from);
        break;
      case 1:
        game.drag(from, to, seconds(random));
        break;
      case 2:
        game.drag(from, (from + to) * 0.5f, seconds(random));
        break;
      case 3:
        game.drag(from, to, seconds(random), false);
        game.cancel();
        break;
      default:
        game.wait(seconds(random));
        break;
    }
  }
}

}  // namespace support

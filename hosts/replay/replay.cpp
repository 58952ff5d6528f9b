// The replay host: bringing the game up headless, letting time pass, and the script's commands.
#include "hosts/replay/replay.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "platform/base/random.h"
#include "platform/base/trace.h"
#include "platform/java/bridges.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

namespace replay {
namespace {

using Words = std::vector<std::string>;

// Everything from the first '#' is cut off, even inside a word, so an argument cannot contain one.
// Without a '#', find gives npos and substr keeps the whole line. "tap 10 20 # left" gives three
// words; a blank line or a pure comment gives none, which command() accepts silently.
Words split(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  Words words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// SDL hands over a string that the caller must free, hence the deleter. SDL's path ends in a
// separator, so "assets" can be appended directly. When SDL knows no path, the folder is looked
// for in the working directory.
std::string besideProgram() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? std::string(base.get()) + "assets" : "assets";
}

}  // namespace

// std::stod stops at the first character it cannot use, so the count of used characters is what
// refuses "12px". It throws on a word with no number or one out of range, which ends in nullopt
// too, and it accepts "inf" and "nan", which the isfinite test refuses.
std::optional<double> parseNumber(const std::string& s) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

Host::Host(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {
  // Headless: no sound card is wanted, and asking the system for one only fills the log.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  sv::seedRandom(options_.seed);
  // The sink holds this host's address, so it must be taken out before the host is gone; the
  // destructor does that. A line is the game time, the kind and the fields, separated by tabs, as
  // in "1.500", "floor", "0.210", "0.350".
  sv::trace::setSink([this](std::string_view kind, const std::vector<std::string>& fields) {
    out_ << std::fixed << std::setprecision(3) << time() << '\t' << kind;
    for (const auto& f : fields) out_ << '\t' << f;
    out_ << '\n';
  });
  sv::trace::setLogSink([](std::string_view) {});
  hasAssets_ = game::useAssets(options_.assets.empty() ? besideProgram() : options_.assets);
  auto bridge = std::make_unique<sv::java::ScriptedBridge>();
  // The plain pointer is taken before the move empties the unique_ptr. The bridge then belongs to
  // sv::java, so bridge_ is good only until another bridge is set, which this host does in its
  // destructor.
  bridge_ = bridge.get();
  sv::java::setBridge(std::move(bridge));
  if (options_.store.empty()) {
    sv::store::openInMemory();
  } else {
    sv::store::open(options_.store);
  }
  sv::director().reset();
  sv::director().setScreen({0, 0, options_.width, options_.height});
}

// The order matters: the floor's picture and the game let go of their textures while the device
// still exists, the device goes while its GL context still exists, and the context goes last of
// the three. The bridge stays until the game has shut down, and the trace sink until the end, so
// that lines written on the way out still find the stream.
Host::~Host() {
  floorPicture_.reset();
  game::shutdown();
  sv::director().setDevice(nullptr);
  gl_.reset();
  sv::java::setBridge(nullptr);
  sv::trace::setSink({});
}

bool Host::open(std::string& error) {
  // Without drawing this succeeds and leaves gl_ null, which is the sign that timeFrames(),
  // shot(), measureFrames() and floor() go by.
  if (!options_.draw) return true;
  auto opened = sv::render::GlContext::openOffscreen({options_.width, options_.height});
  if (!opened.context) {
    error = opened.error;
    return false;
  }
  gl_ = std::move(opened.context);
  auto device = sv::render::makeGlDevice();
  if (!device) {
    error = "The GL context cannot run the game's shaders.";
    return false;
  }
  sv::director().setDevice(std::move(device));
  return true;
}

int Host::errors() const { return sv::trace::errorCount(); }
double Host::time() const { return sv::director().time(); }

// Called by command() for everything but blank lines and "java", so a script can set the bridge's
// answers before the game starts and asks for them.
void Host::launchOnce() {
  if (launched_) return;
  launched_ = true;
  game::initialise();
  game::launch();
}

void Host::timeFrames(int every, FrameObserver observer) {
  // Timing needs both a GL context and an observer, and a negative count becomes 0. A timedEvery_
  // above 0 therefore promises frames() a callable observer_ and a context to draw in.
  timedEvery_ = gl_ && observer ? std::max(every, 0) : 0;
  observer_ = timedEvery_ > 0 ? std::move(observer) : FrameObserver{};
}

void Host::frames(int n, bool draw) {
  if (background_) return;  // the frame loop stops in the background
  for (int i = 0; i < n; ++i) {
    auto& d = sv::director();
    // The test is on the number of the frame about to run: with timedEvery_ at 10 and frameCount()
    // at 9, 10 % 10 is 0 and this frame is timed. The zero test comes first, since it also keeps
    // the remainder from dividing by zero.
    if (timedEvery_ == 0 || (d.frameCount() + 1) % std::uint64_t(timedEvery_) != 0) {
      d.frame(kFrame, draw);
      continue;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The frame is advanced undrawn and the scene drawn separately, so that the clock can be read
    // between the two and the costs told apart.
    d.frame(kFrame, false);
    const auto updated = Clock::now();
    d.drawScene();
    d.device().readPixels(0, 0, 1, 1);  // waits for the frame to finish
    const auto drawn = Clock::now();
    observer_({std::chrono::duration<double, std::milli>(updated - start).count(),
               std::chrono::duration<double, std::milli>(drawn - updated).count(), d.device().drawCalls(),
               d.device().filledScreens()});
  }
}

bool Host::command(const std::string& line, std::string& error) {
  const Words w = split(line);
  if (w.empty()) return true;
  const std::string& verb = w[0];
  // Counts the words after the verb, both limits included. The verb is there by now, so the
  // subtraction cannot wrap below zero.
  auto argc = [&](std::size_t lo, std::size_t hi) {
    if (w.size() - 1 < lo || w.size() - 1 > hi) {
      error = "'" + verb + "' takes " +
              (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " arguments";
      return false;
    }
    return true;
  };
  auto num = [&](std::size_t i, double& v) {
    auto n = parseNumber(w[i]);
    if (!n) error = "'" + w[i] + "' is not a number";
    if (n) v = *n;
    return n.has_value();
  };
  // The word "2" means the second finger, whose index is 1; any other word, or none, means index
  // 0. So "down 10 20 2" presses with finger 1.
  auto finger = [&](std::size_t i) { return w.size() > i && w[i] == "2" ? 1 : 0; };
  // The flush lets a program that drives the host through a pipe read the answer before it sends
  // its next line. The time is the one after the command's frames.
  auto done = [&] {
    out_ << std::fixed << std::setprecision(3) << time() << "\tok\n";
    out_.flush();
    return true;
  };

  if (verb == "java") {
    if (!argc(2, 2)) return false;
    if (w[2] == "-") {
      bridge_->setMissing(w[1]);
    } else {
      bridge_->setAnswer(w[1], w[2]);
    }
    return done();
  }
  launchOnce();
  auto& d = sv::director();
  if (verb == "wait") {
    double s = 0;
    if (!argc(1, 1) || !num(1, s)) return false;
    // Seconds are rounded to whole frames: "wait 0.5" runs 30, "wait 0.01" is 0.6 of a frame and
    // runs 1, and "wait 0.005" runs none.
    frames(static_cast<int>(std::llround(s * 60)), false);
  } else if (verb == "down" || verb == "move") {
    double x = 0, y = 0;
    if (!argc(2, 3) || !num(1, x) || !num(2, y)) return false;
    const sv::Vec2 at{float(x), float(y)};
    verb == "down" ? d.touchDown(finger(3), at) : d.touchMove(finger(3), at);
    frames(1, false);
  } else if (verb == "up" || verb == "cancel") {
    if (!argc(0, 1)) return false;
    verb == "up" ? d.touchUp(finger(1)) : d.touchCancel(finger(1));
    frames(1, false);
  } else if (verb == "key") {
    if (!argc(0, 0)) return false;
    d.keyPressed(sv::Key::kBack);
    d.keyReleased(sv::Key::kBack);
    frames(1, false);
  } else if (verb == "tap") {
    double x = 0, y = 0;
    if (!argc(2, 2) || !num(1, x) || !num(2, y)) return false;
    d.touchDown(0, {float(x), float(y)});
    // The frame between the press and the release lets the game see the finger held down before it
    // lifts.
    frames(1, false);
    d.touchUp(0);
    frames(1, false);
  } else if (verb == "drag") {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, s = 0.5;
    if (!argc(4, 5) || !num(1, x0) || !num(2, y0) || !num(3, x1) || !num(4, y1)) return false;
    if (w.size() == 6 && !num(5, s)) return false;
    // At least one step, so that a drag of 0 seconds still moves to its end point. The default of
    // 0.5 seconds gives 30 steps, and the press and the release add a frame each, 32 in all.
    const int steps = std::max(1, static_cast<int>(std::llround(s * 60)));
    d.touchDown(0, {float(x0), float(y0)});
    frames(1, false);
    for (int i = 1; i <= steps; ++i) {
      // Counting from 1 to steps makes t exactly 1 at the last move, which puts the finger on the
      // end point. "drag 0 0 300 0 1" moves 5 units in each of 60 frames.
      const float t = float(i) / float(steps);
      d.touchMove(0, {float(x0 + (x1 - x0) * t), float(y0 + (y1 - y0) * t)});
      frames(1, false);
    }
    d.touchUp(0);
    frames(1, false);
  } else if (verb == "open") {
    if (!argc(1, 1)) return false;
    const auto n = parseNumber(w[1]);
    const bool opened = n ? game::openLevel(static_cast<int>(*n)) : game::openScreen(w[1]);
    // A target that does not open is an error line and not a bad command: the script goes on, and
    // run() returns 1 at its end.
    if (!opened) sv::trace::error("nothing to open for '" + w[1] + "'");
    frames(1, false);
  } else if (verb == "reward") {
    if (!argc(1, 1)) return false;
    if (w[1] == "loaded") {
      game::rewardLoaded();
    } else if (w[1] == "failed") {
      game::rewardFailedToLoad();
    } else if (w[1] == "earned") {
      game::rewardEarned();
    } else {
      error = "reward takes loaded, failed or earned";
      return false;
    }
    frames(1, false);
  } else if (verb == "background" || verb == "foreground") {
    if (!argc(0, 0)) return false;
    if (verb == "background") {
      game::enterBackground();
      // While this is set frames() returns at once, so a wait or a touch still answers "ok" but no
      // frame follows it.
      background_ = true;
    } else {
      background_ = false;
      game::enterForeground();
    }
  } else if (verb == "nodes") {
    if (!argc(0, 0)) return false;
    listNodes();
  } else if (verb == "shot") {
    if (!argc(1, 1) || !shot(w[1], error)) return false;
  } else if (verb == "frames") {
    double n = 0;
    if (!argc(1, 1) || !num(1, n) || n < 1) {
      // A message already there comes from argc or num and says more; only a number below 1
      // arrives here without one. The fraction is dropped below, so 2.9 measures 2 frames.
      if (error.empty()) error = "frames takes a count of at least 1";
      return false;
    }
    measureFrames(static_cast<int>(n));
  } else if (verb == "floor") {
    double n = 0;
    if (!argc(1, 1) || !num(1, n) || n < 1) {
      if (error.empty()) error = "floor takes a count of at least 1";
      return false;
    }
    const Floor f = floor(static_cast<int>(n));
    std::ostringstream mean, most;
    mean << std::fixed << std::setprecision(3) << f.meanMs;
    most << std::fixed << std::setprecision(3) << f.worstMs;
    sv::trace::emit("floor", {mean.str(), most.str()});
  } else {
    error = "unknown command '" + verb + "'";
    return false;
  }
  return done();
}

int Host::run(std::istream& script, std::ostream& err) {
  if (!hasAssets_) return 1;  // its error line is out: without the game's files there is no game to play
  std::string line;
  // Blank and comment lines are counted too, so the number reported is the one an editor shows.
  // The first bad command ends the script, and the lines after it are not read.
  for (int number = 1; std::getline(script, line); ++number) {
    std::string error;
    if (!command(line, error)) {
      err << "line " << number << ": " << error << '\n';
      return 2;
    }
  }
  return errors() > 0 ? 1 : 0;
}

}  // namespace replay

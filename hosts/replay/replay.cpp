#include "hosts/replay/replay.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "app/game.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/java/bridges.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"

namespace replay {
namespace {

constexpr float kFrame = 1.f / 60;

using Words = std::vector<std::string>;

Words split(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  Words words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::optional<double> number(const std::string& s) {
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

std::string formatNumber(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << v;
  return s.str();
}

std::string besideProgram() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? std::string(base.get()) + "assets" : "assets";
}

bool hiddenWithAncestors(const sv::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible()) return true;
  return false;
}

}  // namespace

const char* const kUsage =
    "usage: snorvale-replay [--seed N] [--store FILE] [--screen WxH] [--assets DIR] [--draw] [SCRIPT]\n"
    "Runs the game headless at 60 virtual frames a second, one command a line from SCRIPT or standard input.\n"
    "Commands: wait S | down X Y [2] | move X Y [2] | up [2] | cancel [2] | key | tap X Y | drag X Y X2 Y2 [S]\n"
    "          open N|CLASS | java METHOD ANSWER|- | reward loaded|failed|earned | background | foreground\n"
    "          nodes | shot FILE | frames N | floor N\n";

Parsed parseArguments(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      p.help = true;
    } else if (a == "--draw") {
      p.options.draw = true;
    } else if (a == "--seed" || a == "--store" || a == "--screen" || a == "--assets") {
      auto v = value();
      if (!v) {
        p.error = a + " needs a value";
        return p;
      }
      if (a == "--seed") {
        auto n = number(*v);
        if (!n || *n < 0) {
          p.error = "--seed takes a whole number, not '" + *v + "'";
          return p;
        }
        p.options.seed = static_cast<std::uint64_t>(*n);
      } else if (a == "--store") {
        p.options.store = *v;
      } else if (a == "--assets") {
        p.options.assets = *v;
      } else {
        int w = 0, h = 0;
        char x = 0;
        std::istringstream in(*v);
        if (!(in >> w >> x >> h) || x != 'x' || w <= 0 || h <= 0 || !in.eof()) {
          p.error = "--screen takes WIDTHxHEIGHT, not '" + *v + "'";
          return p;
        }
        p.options.width = w, p.options.height = h;
      }
    } else if (!a.empty() && a[0] == '-') {
      p.error = "unknown option " + a;
      return p;
    } else if (p.script.empty()) {
      p.script = a;
    } else {
      p.error = "only one script, not '" + a + "'";
      return p;
    }
  }
  return p;
}

Host::Host(Options options, std::ostream& out) : options_(std::move(options)), out_(out) {
  // Headless: no sound card is wanted, and asking the system for one only fills the log.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
  sv::seedRandom(options_.seed);
  sv::assets::setFolder(options_.assets.empty() ? besideProgram() : options_.assets);
  sv::trace::setSink([this](std::string_view kind, const std::vector<std::string>& fields) {
    out_ << std::fixed << std::setprecision(3) << time() << '\t' << kind;
    for (const auto& f : fields) out_ << '\t' << f;
    out_ << '\n';
  });
  sv::trace::setLogSink([](std::string_view) {});
  auto bridge = std::make_unique<sv::java::ScriptedBridge>();
  bridge_ = bridge.get();
  sv::java::setBridge(std::move(bridge));
  if (options_.store.empty()) {
    sv::store::openInMemory();
  } else {
    sv::store::open(options_.store);
  }
  sv::director().reset();
  sv::director().setScreenPixels(options_.width, options_.height);
}

Host::~Host() {
  sv::director().reset();
  sv::director().setDevice(nullptr);
  gl_.reset();
  sv::audio::close();
  sv::java::setBridge(nullptr);
  sv::trace::setSink({});
}

bool Host::open(std::string& error) {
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

void Host::launchOnce() {
  if (launched_) return;
  launched_ = true;
  game::initialise();
  game::launch();
}

void Host::timeFrames(int every, FrameObserver observer) {
  timedEvery_ = gl_ && observer ? std::max(every, 0) : 0;
  observer_ = timedEvery_ > 0 ? std::move(observer) : FrameObserver{};
}

void Host::frames(int n, bool draw) {
  if (background_) return;  // the frame loop stops in the background
  for (int i = 0; i < n; ++i) {
    auto& d = sv::director();
    if (timedEvery_ == 0 || (d.frameCount() + 1) % std::uint64_t(timedEvery_) != 0) {
      d.frame(kFrame, draw);
      continue;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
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

void Host::listNodes() {
  for (const sv::Node* n : sv::director().drawOrder()) {
    const std::string name = n->listedAs();
    if (name.empty()) continue;
    const sv::Rect box = n->worldBox();
    sv::trace::emit("node", {name, formatNumber(box.midX()), formatNumber(box.midY()), formatNumber(box.size.width),
                             formatNumber(box.size.height), std::to_string(n->opacity()),
                             hiddenWithAncestors(n) ? "hidden" : "shown"});
  }
}

bool Host::shot(const std::string& file, std::string& error) {
  if (!gl_) {
    error = "shot needs --draw";
    return false;
  }
  sv::director().drawScene();
  auto pixels = sv::director().device().readPixels(0, 0, options_.width, options_.height);
  if (!sv::render::writePng(file, pixels)) sv::trace::error("cannot write the screenshot " + file);
  return true;
}

void Host::measureFrames(int n) {
  double total = 0, worst = 0;
  int calls = 0;
  for (int i = 0; i < n; ++i) {
    const auto start = std::chrono::steady_clock::now();
    sv::director().frame(kFrame, gl_ != nullptr);
    if (gl_) sv::director().device().readPixels(0, 0, 1, 1);  // waits for the frame to finish
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    worst = std::max(worst, ms);
    calls = std::max(calls, sv::director().device().drawCalls());
  }
  std::ostringstream mean, most;
  mean << std::fixed << std::setprecision(3) << (n > 0 ? total / n : 0);
  most << std::fixed << std::setprecision(3) << worst;
  sv::trace::emit("frames", {mean.str(), most.str(), std::to_string(calls)});
}

// One clear and one blended quad over the whole screen, textured with a picture of the screen's size, each frame
// to its finish.
Host::Floor Host::floor(int n) {
  if (!gl_) return {};
  auto& device = sv::director().device();
  sv::render::Image picture{options_.width, options_.height, {}};
  picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4);
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    const auto shade = static_cast<std::uint8_t>((i / 4) % 251);
    picture.pixels[i] = picture.pixels[i + 1] = picture.pixels[i + 2] = shade / 2, picture.pixels[i + 3] = 128;
  }
  const auto texture = device.makeTexture(picture);
  const float w = sv::kDesignSize.width, h = sv::kDesignSize.height;
  constexpr std::uint32_t kWhite = 0xffffffff;
  const sv::render::Vertex quad[4] = {
      {0, h, 0, 0, kWhite}, {0, 0, 0, 1, kWhite}, {w, h, 1, 0, kWhite}, {w, 0, 1, 1, kWhite}};
  double total = 0, worst = 0;
  for (int i = 0; i < n; ++i) {
    const auto start = std::chrono::steady_clock::now();
    device.beginFrame(sv::kDesignSize, options_.width, options_.height);  // clears the screen
    device.drawQuad(texture.get(), quad, sv::render::Blend::kNormal, {});
    device.endFrame();
    device.readPixels(0, 0, 1, 1);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total += ms;
    worst = std::max(worst, ms);
  }
  return {n > 0 ? total / n : 0, worst};
}

bool Host::command(const std::string& line, std::string& error) {
  const Words w = split(line);
  if (w.empty()) return true;
  const std::string& verb = w[0];
  auto argc = [&](std::size_t lo, std::size_t hi) {
    if (w.size() - 1 < lo || w.size() - 1 > hi) {
      error = "'" + verb + "' takes " +
              (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) + " arguments";
      return false;
    }
    return true;
  };
  auto num = [&](std::size_t i, double& v) {
    auto n = number(w[i]);
    if (!n) error = "'" + w[i] + "' is not a number";
    if (n) v = *n;
    return n.has_value();
  };
  auto finger = [&](std::size_t i) { return w.size() > i && w[i] == "2" ? 1 : 0; };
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
    frames(1, false);
    d.touchUp(0);
    frames(1, false);
  } else if (verb == "drag") {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, s = 0.5;
    if (!argc(4, 5) || !num(1, x0) || !num(2, y0) || !num(3, x1) || !num(4, y1)) return false;
    if (w.size() == 6 && !num(5, s)) return false;
    const int steps = std::max(1, static_cast<int>(std::llround(s * 60)));
    d.touchDown(0, {float(x0), float(y0)});
    frames(1, false);
    for (int i = 1; i <= steps; ++i) {
      const float t = float(i) / float(steps);
      d.touchMove(0, {float(x0 + (x1 - x0) * t), float(y0 + (y1 - y0) * t)});
      frames(1, false);
    }
    d.touchUp(0);
    frames(1, false);
  } else if (verb == "open") {
    if (!argc(1, 1)) return false;
    const auto n = number(w[1]);
    const bool opened = n ? game::openLevel(static_cast<int>(*n)) : game::openScreen(w[1]);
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
  std::string line;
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

// snorvale-bench: plays each screen of the game at its busiest and prints a row for it, in floors: the cost of
// one clear and one blended full-screen textured quad, measured in the same process. Each row runs in a process
// of its own, several times, and the table shows the medians.
#include "tools/bench/bench.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/scene/director.h"

namespace bench {
namespace {

constexpr int kSecond = 60;

}  // namespace

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

Probe::Probe(support::Game& game) : game_(game) {}

void Probe::watch(const std::string& sceneClass) {
  watched_ = sceneClass;
  frames_.clear();
  awaitingFirst_ = true;
  firstFrame_ = 0;
  timeEvery(1);
}

void Probe::timeEvery(int every) {
  every_ = every;
  int counted = 0;
  // The game's host holds the observer, and the probe outlives neither.
  game_.host().timeFrames(every, [this, counted](const replay::Host::FrameCost& cost) mutable {
    if (++counted % 30 == 0) peakMb_ = std::max(peakMb_, residentMb());
    const sv::Scene* scene = sv::director().runningScene();
    if (every_ != 1 || !scene || scene->className() != watched_) return;
    if (awaitingFirst_) firstFrame_ = cost.updateMs + cost.drawMs;
    awaitingFirst_ = false;
    frames_.push_back({cost.updateMs, cost.drawMs, cost.drawCalls, cost.filledScreens, game_.time()});
    if (frames_.size() % kFloorEvery == 0) floors_.push_back({game_.time(), floorNow(3)});
  });
}

double Probe::floorNow(int runs) {
  std::vector<double> each(static_cast<std::size_t>(runs));
  for (double& ms : each) ms = game_.host().floor(12).meanMs;
  return median(each);
}

double Probe::floorNear(double time) const {
  double best = 0, distance = 0;
  for (const Floor& f : floors_)
    if (best == 0 || std::abs(f.time - time) < distance) best = f.ms, distance = std::abs(f.time - time);
  return best;
}

double Probe::floor() {
  const double f = floorNow(5);
  floors_.push_back({game_.time(), f});
  return f;
}

double Probe::residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

Busiest busiest(const Probe& probe) {
  Busiest b;
  const auto& frames = probe.frames();
  const std::size_t n = frames.size(), window = std::min<std::size_t>(n, kSecond);
  for (std::size_t start = 0; start + window <= n && window > 0; ++start) {
    std::vector<double> total, update;
    int calls = 0;
    double fill = 0;
    for (std::size_t i = start; i < start + window; ++i) {
      total.push_back(frames[i].update + frames[i].draw);
      update.push_back(frames[i].update);
      calls = std::max(calls, frames[i].calls);
      fill = std::max(fill, frames[i].fill);
    }
    const double floorMs = probe.floorNear(frames[start + window / 2].time);
    if (floorMs <= 0) continue;
    const double t = median(total) / floorMs;
    if (t > b.frameFloors)
      b.frameFloors = t, b.floorMs = floorMs, b.calls = calls, b.fill = fill, b.time = frames[start].time;
    b.updateFloors = std::max(b.updateFloors, median(update) / floorMs);
    b.mostFill = std::max(b.mostFill, fill);
  }
  return b;
}

}  // namespace bench

namespace {

using bench::Figures;

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One row in this process: prints `name=value` fields on one line. With a script file, every command that the row
// plays is also written there with the game time before it, so that the replay host can repeat the row up to its
// busiest second and measure or profile that alone.
int runRow(const bench::Row& row, const std::string& scriptFile) {
  Figures out;
  {
    replay::Options options = support::Game::defaults();
    options.draw = true;
    std::ofstream script;
    const auto opening = std::chrono::steady_clock::now();
    support::Game game(options);
    out["gl_open"] = since(opening);
    if (!scriptFile.empty()) {
      script.open(scriptFile);
      game.echo([&](const std::string& line) { script << line << "\t# " << game.time() << '\n'; });
    }
    bench::Probe probe(game);
    // The floor is measured straight on the device, so the game has not launched yet: this is a bare GL window,
    // and the launch below times the whole start-up.
    probe.floor();
    out["bare_mb"] = bench::Probe::residentMb();
    // Launch: the game's start-up to its first frame drawn.
    probe.watch("Loading_TubbinsGame");
    const auto launching = std::chrono::steady_clock::now();
    game.wait(1.f / 60);
    out["launch"] = since(launching);
    out["open"] = out["launch"];
    row.play(probe, out);
    game.host().timeFrames(0, {});
    probe.floor();
    if (!probe.frames().empty()) {
      const bench::Busiest b = bench::busiest(probe);
      out["frame_floors"] = b.frameFloors;
      out["frame"] = b.frameFloors * b.floorMs;
      out["update_floors"] = b.updateFloors;
      out["calls"] = b.calls;
      out["fill"] = b.fill;
      out["most_fill"] = b.mostFill;
      out["at"] = b.time;
      out["kept_frames"] = double(probe.frames().size());
    }
    std::vector<double> floors;
    for (const auto& f : probe.floors()) floors.push_back(f.ms);
    out["floor"] = bench::median(floors);
    out["peak_mb"] = std::max(probe.peakMb(), bench::Probe::residentMb());
    out["errors"] = double(game.errors().size());
  }
  std::cout << "row\t" << row.name;
  for (const auto& [key, value] : out) std::cout << '\t' << key << '=' << value;
  std::cout << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if ((args.size() == 2 || (args.size() == 4 && args[2] == "--script")) && args[0] == "--row") {
    for (const auto& row : bench::rows())
      if (row.name == args[1]) return runRow(row, args.size() == 4 ? args[3] : "");
    std::cerr << "snorvale-bench: no row " << args[1] << '\n';
    return 2;
  }
  return bench::runTable(argv[0], args);
}

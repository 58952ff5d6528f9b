// What the replay host reports of the running game: its nodes, a picture of its frame, and what frames cost.
#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "hosts/replay/replay.h"
#include "platform/base/trace.h"
#include "platform/render/device.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"

namespace replay {
namespace {

std::string formatNumber(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(1) << v;
  return s.str();
}

std::string milliseconds(double v) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(3) << v;
  return s.str();
}

// A node can be visible itself and still not show because a parent is hidden, so the walk goes up
// to the root, whose parent is null.
bool hiddenWithAncestors(const sv::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible()) return true;
  return false;
}

struct Costs {
  double mean = 0, worst = 0;
};

// Runs the body n times and times each run, in milliseconds.
template <class Body>
Costs timeEach(int n, Body body) {
  using Clock = std::chrono::steady_clock;
  double total = 0, worst = 0;
  for (int i = 0; i < n; ++i) {
    const auto start = Clock::now();
    body();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    total += ms;
    worst = std::max(worst, ms);
  }
  // With no runs there is nothing to divide by, and both figures are 0.
  return {n > 0 ? total / n : 0, worst};
}

}  // namespace

// Nodes without a listing name are skipped, but hidden ones are listed and marked in the last
// field. The position is the middle of the node's world box, not its corner.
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
  // Draws the scene as it stands without advancing the game, so taking a picture does not change
  // what a script does next.
  sv::director().drawScene();
  auto pixels = sv::director().device().readPixels(0, 0, options_.width, options_.height);
  // A failed write becomes an error line while the command still succeeds, so the script runs on
  // and ends with 1. Only a missing GL context makes it a bad command.
  if (!sv::render::writePng(file, pixels)) sv::trace::error("cannot write the screenshot " + file);
  return true;
}

// These are real frames of the game: each moves it on by kFrame, so "frames 60" also lets one
// second of game time pass. Without a GL context only the update is timed. The draw calls reported
// are the highest count of any one frame, not a sum.
void Host::measureFrames(int n) {
  int calls = 0;
  const Costs costs = timeEach(n, [&] {
    sv::director().frame(kFrame, gl_ != nullptr);
    if (gl_) sv::director().device().readPixels(0, 0, 1, 1);  // waits for the frame to finish
    calls = std::max(calls, sv::director().device().drawCalls());
  });
  sv::trace::emit("frames", {milliseconds(costs.mean), milliseconds(costs.worst), std::to_string(calls)});
}

// One clear and one blended quad over the whole screen, textured with a picture of the screen's size, each frame
// to its finish.
Host::Floor Host::floor(int n) {
  if (!gl_) return {};
  auto& device = sv::director().device();
  // The picture is made before the timed part, so its making and upload are not in the figures.
  if (!floorPicture_) {
    sv::render::Image picture{options_.width, options_.height, {}};
    // Four bytes a pixel, 3,145,728 for 768 by 1024. The sides are widened before they are
    // multiplied, so a large screen does not overflow int.
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
      // i / 4 is the pixel's number, so the shade runs from 0 to 250 and starts again. Halved, it
      // is at most 125 and stays below the alpha of 128, which leaves the quad half transparent
      // and gives the blending something to do.
      const auto shade = static_cast<std::uint8_t>((i / 4) % 251);
      picture.pixels[i] = picture.pixels[i + 1] = picture.pixels[i + 2] = shade / 2, picture.pixels[i + 3] = 128;
    }
    floorPicture_ = device.makeTexture(picture);
  }
  const sv::render::Texture* texture = floorPicture_.get();
  const float w = sv::kDesignSize.width, h = sv::kDesignSize.height;
  constexpr std::uint32_t kWhite = 0xffffffff;
  // The corners are in design units, which beginFrame maps to the screen's pixels. v runs against
  // y: it is 0 at y = h and 1 at y = 0.
  const sv::render::Vertex quad[4] = {
      {0, h, 0, 0, kWhite}, {0, 0, 0, 1, kWhite}, {w, h, 1, 0, kWhite}, {w, 0, 1, 1, kWhite}};
  // Talks to the device directly and not through the director's frame, so no game time passes
  // while the floor is measured.
  const Costs costs = timeEach(n, [&] {
    device.beginFrame(sv::kDesignSize, {0, 0, options_.width, options_.height});  // clears the screen
    device.drawQuad(texture, quad, sv::render::Blend::kNormal, {});
    device.endFrame();
    device.readPixels(0, 0, 1, 1);
  });
  return {costs.mean, costs.worst};
}

}  // namespace replay

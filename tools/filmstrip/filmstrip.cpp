// For the art workshop: poses a skeleton at evenly spaced times of one animation and draws the poses side by
// side, each over its time, into a PNG.
//
//   snorvale-filmstrip SKELETON.json SKELETON.atlas ANIMATION FRAMES OUT.png [--font FILE] [--scale S]
//
// The atlas, its pages and the font are read from the skeleton's folder.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/skeleton/skeleton.h"

namespace {

using namespace sv;

// The margin goes around the poses on all four sides; the label band lies below it, at the bottom
// of the cell.
constexpr float kMargin = 16, kLabelBand = 28, kLabelPoints = 14;
constexpr Color3 kCellShades[2] = {{236, 232, 226}, {246, 243, 238}};

// The json and atlas fields hold bare file names, as their folder is set separately. Zero frames
// is outside the accepted range, so it stands for a count not yet read.
struct Options {
  std::string json, atlas, animation, out, font = "arial.ttf";
  int frames = 0;
  float scale = 1;
};

constexpr const char* kUsage =
    "usage: snorvale-filmstrip SKELETON.json SKELETON.atlas ANIMATION FRAMES OUT.png [--font FILE] [--scale S]\n"
    "Poses the skeleton at FRAMES (1 to 64) evenly spaced times of ANIMATION and draws them side by side into\n"
    "OUT.png; the atlas, its pages and the font (arial.ttf) are read from the skeleton's folder.\n";

// Returns the exit code for wrong arguments, so main can report and leave in one statement.
int usage(const char* why) {
  std::fprintf(stderr, "snorvale-filmstrip: %s\n%s", why, kUsage);
  return 2;
}

void solid(render::Device& device, Rect r, Color3 c) {
  // Two triangles that share the diagonal from the lower-left to the upper-right corner. No
  // texture is passed, so the texture coordinates stay zero.
  const std::uint32_t rgba = render::packPremultiplied(c, 255);
  const render::Vertex v[6] = {{r.minX(), r.minY(), 0, 0, rgba}, {r.maxX(), r.minY(), 0, 0, rgba},
                               {r.maxX(), r.maxY(), 0, 0, rgba}, {r.minX(), r.minY(), 0, 0, rgba},
                               {r.maxX(), r.maxY(), 0, 0, rgba}, {r.minX(), r.maxY(), 0, 0, rgba}};
  device.drawTriangles(v, render::Blend::kNormal);
}

// An upright picture with its lower-left corner at a point.
void picture(render::Device& device, const render::Texture& texture, Vec2 at, Color3 tint) {
  // One unit per texture pixel, so the picture is not scaled. The upper corners take texture row 0
  // and the lower ones row 1, which puts the image's first row on top.
  const auto w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const std::uint32_t rgba = render::packPremultiplied(tint, 255);
  const render::Vertex v[4] = {{at.x, at.y + h, 0, 0, rgba},
                               {at.x, at.y, 0, 1, rgba},
                               {at.x + w, at.y + h, 1, 0, rgba},
                               {at.x + w, at.y, 1, 1, rgba}};
  device.drawQuad(&texture, v, render::Blend::kNormal, {});
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options o;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Options may stand anywhere among the arguments. One of these two without a value falls
    // through to the next branch and is reported as unknown.
    if ((args[i] == "--font" || args[i] == "--scale") && i + 1 < args.size()) {
      if (args[i] == "--font")
        o.font = args[++i];
      else
        o.scale = std::stof(args[++i]);
    } else if (args[i].starts_with("-")) {
      return usage(("unknown option " + args[i]).c_str());
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 5) return usage("five arguments are needed");
  const std::filesystem::path jsonPath(positional[0]);
  o.json = jsonPath.filename().string();
  // The atlas's own folder is dropped: "art/cub.json" with "other/cub.atlas" reads the atlas from
  // "art".
  o.atlas = std::filesystem::path(positional[1]).filename().string();
  o.animation = positional[2];
  o.out = positional[4];
  try {
    // Text that is not a number leaves the count at 0, and the range check below reports it.
    o.frames = std::stoi(positional[3]);
  } catch (const std::exception&) {
  }
  if (o.frames < 1 || o.frames > 64) return usage("FRAMES must be a whole number from 1 to 64");
  // Must come before the load, which is given bare names. A skeleton path without a folder means
  // the current one.
  assets::setFolder(jsonPath.parent_path().empty() ? "." : jsonPath.parent_path().string());

  skeleton::Skeleton rig(skeleton::load(o.json, o.atlas, o.scale));
  if (rig.data().empty()) return 1;
  const skeleton::Animation* animation = rig.data().findAnimation(o.animation);
  if (!animation) return usage(("the skeleton has no animation " + o.animation).c_str());

  // The times, first pose to last; and a cell that holds every pose.
  std::vector<float> times;
  times.reserve(static_cast<std::size_t>(o.frames));
  for (int i = 0; i < o.frames; ++i) {
    // Both ends are included: 5 frames of a 2 s animation fall at 0, 0.5, 1, 1.5 and 2 s. A single
    // frame takes time 0, as the division would otherwise be by zero.
    times.push_back(o.frames == 1 ? 0 : animation->duration * static_cast<float>(i) / static_cast<float>(o.frames - 1));
  }
  // Starts afresh from the setup pose and the animation's beginning, so a pose depends on its time
  // alone. The poses are made twice, once to measure and once to draw, and both passes must agree.
  auto poseAt = [&](float t) {
    rig.setToSetupPose();
    rig.setAnimation(0, o.animation, false);
    rig.update(t);
  };
  // Grows to hold the bounds of every pose. The first one replaces it, since joining with the
  // initial rectangle could widen the result. Spans of 10 to 50 and -5 to 40 join to a left edge
  // of -5 and a width of 55.
  Rect all;
  for (std::size_t i = 0; i < times.size(); ++i) {
    poseAt(times[i]);
    const Rect b = rig.bounds();
    if (i == 0) {
      all = b;
    } else {
      const float x0 = std::min(all.minX(), b.minX()), y0 = std::min(all.minY(), b.minY());
      all = {x0, y0, std::max(all.maxX(), b.maxX()) - x0, std::max(all.maxY(), b.maxY()) - y0};
    }
  }
  // Poses narrower than 60 still get a cell 92 wide, margins included.
  const float cellW = std::max(all.size.width, 60.0f) + 2 * kMargin;
  const float cellH = all.size.height + 2 * kMargin + kLabelBand;
  // Rounded up so that the last cell is not cut: three cells of 100.4 need 302 pixels.
  const int width = static_cast<int>(std::ceil(cellW * static_cast<float>(o.frames)));
  const int height = static_cast<int>(std::ceil(cellH));

  // Opened before the device is made and declared ahead of it, so the textures and the device are
  // destroyed while the context still exists.
  auto opened = render::GlContext::openOffscreen({width, height});
  if (!opened.context) {
    std::fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  auto device = render::makeGlDevice();
  if (!device) return 1;

  std::vector<std::shared_ptr<render::Texture>> pages;
  // A page that cannot be decoded still takes its place as a null entry, because the quads find
  // their page by index.
  for (const skeleton::AtlasPage& page : rig.data().pages) {
    const auto image = render::decodeImage(page.image);
    if (!image) trace::error("missing or damaged picture: " + page.image);
    pages.push_back(image ? device->makeTexture(*image) : nullptr);
  }

  device->beginFrame({static_cast<float>(width), static_cast<float>(height)}, {0, 0, width, height});
  bool labelled = true;
  for (std::size_t i = 0; i < times.size(); ++i) {
    const float left = cellW * static_cast<float>(i);
    solid(*device, {left, 0, cellW, cellH}, kCellShades[i % 2]);

    poseAt(times[i]);
    // Centres the shared bounds, not the single pose, so movement from frame to frame stays
    // visible. With bounds from -20, 100 wide, in a cell of 132, the shift is 16 + 20, and the
    // left edge lands 16 inside the cell.
    const Affine place{1, 0, 0, 1, left + (cellW - all.size.width) / 2 - all.minX(), kLabelBand + kMargin - all.minY()};
    for (const skeleton::Quad& q : rig.quads()) {
      const render::Texture* texture = pages[static_cast<std::size_t>(q.page)].get();
      if (!texture) continue;
      const std::uint32_t rgba = render::packPremultiplied({q.color.r, q.color.g, q.color.b}, q.color.a);
      render::Vertex v[4];
      for (int k = 0; k < 4; ++k) {
        const Vec2 p = place.apply(q.corners[k]);
        v[k] = {p.x, p.y, q.uvs[k].x, q.uvs[k].y, rgba};
      }
      device->drawQuad(texture, v, render::Blend::kNormal, {});
    }

    char label[32];
    std::snprintf(label, sizeof label, "%.2f s", static_cast<double>(times[i]));
    if (const auto text = render::renderText(o.font, kLabelPoints, label)) {
      const auto texture = device->makeTexture(*text);
      // Centred by the text's own width, 6 above the bottom edge.
      picture(*device, *texture, {left + (cellW - static_cast<float>(text->width)) / 2, 6}, {91, 58, 41});
    } else {
      labelled = false;
    }
  }
  const render::Image pixels = device->readPixels(0, 0, width, height);
  device->endFrame();
  // Said once after the loop instead of once for each frame; the picture is still written, without
  // its times.
  if (!labelled)
    std::fprintf(stderr, "no font %s in the skeleton's folder: the frames have no times\n", o.font.c_str());
  if (!render::writePng(o.out, pixels)) {
    std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
    return 1;
  }
  std::printf("%s: %d frames of %s, %d x %d\n", o.out.c_str(), o.frames, o.animation.c_str(), width, height);
  // The PNG may exist although the result is 1, for instance when a page's picture was missing and
  // its quads were left out.
  return trace::errorCount() > 0 ? 1 : 0;
}

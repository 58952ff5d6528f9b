/*
 * Builds a temporary folder that mixes links to the built assets with generated pictures, and
 * hands out its path. The folder is made on the first request, and later calls in the process get
 * the same one. Links come first, then blanks for listed pictures that the build lacks, then the
 * page fixture, its background and the dot, which are written every time.
 */
#include "tests/colour/stand_ins.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace colour_test {
namespace {

namespace fs = std::filesystem;
using sv::Color4;

struct Picture {
  std::string name;
  int width, height;
};

// The sizes that the art notes give to the pictures whose boxes are touched.
const std::vector<Picture> kPictures = [] {
  std::vector<Picture> pictures{
      {"Pop_PAge_new_fin.png", 440, 320},    {"FendleCo_PAnel_back.png", 720, 110}, {"FendleCo_PAnel_Up.png", 720, 110},
      {"FendleCo_Brush_panel.png", 720, 90}, {"FendleCo_Eraser.png", 80, 70},       {"FendleCo_Replay.png", 80, 70},
      {"FendleCo_B1.png", 60, 50},           {"FendleCo_B2.png", 60, 50},           {"FendleCo_B3.png", 60, 50},
  };
  for (int k = 1; k <= 15; ++k) pictures.push_back({"ZlotNEW_COLOR_" + std::to_string(k) + ".png", 250, 280});
  for (int k = 1; k <= 12; ++k) pictures.push_back({"Normal_Color_Thumb" + std::to_string(k) + ".png", 46, 80});
  return pictures;
}();

// A picture filled by colour(x, y), with y from the bottom as in design points.
void write(const fs::path& file, int width, int height, const std::function<Color4(int, int)>& colour) {
  sv::render::Image image{width, height, {}};
  image.pixels.reserve(std::size_t(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    const int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const Color4 c = colour(x, y);
      image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
    }
  }
  sv::render::writePng(file.string(), image);
}

void writePages(const fs::path& folder) {
  const int w = int(kPage.size.width), h = int(kPage.size.height);
  // Design points become picture pixels by subtracting the page's lower-left corner: the drawing
  // ends at 384 - 57 = 327, half of the 654 width, and the band covers y from 380 up to but not
  // including 420.
  const int drawingRight = int(kDrawingRightEdge - kPage.minX());
  const int bandBottom = int(kBandBottom - kPage.minY()), bandTop = int(kBandTop - kPage.minY());
  for (int page = 1; page <= 15; ++page) {
    write(folder / ("colorfill_d_" + std::to_string(page) + ".png"), w, h, [&](int x, int) {
      return x < drawingRight ? kDrawing : Color4{0, 0, 0, 0};
    });
    write(folder / ("colorfill_f_" + std::to_string(page) + ".png"), w, h, [&](int, int y) {
      return y >= bandBottom && y < bandTop ? kBand : Color4{0, 0, 0, 0};
    });
  }
}

std::string makeFolder() {
  const fs::path folder = fs::temp_directory_path() / ("colour-assets-" + std::to_string(getpid()));
  // A leftover folder with the same process id would make create_symlink throw on names that
  // already exist. Removing it deletes the links, not the assets they point to.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(SNORVALE_ASSETS)) {
    const std::string name = entry.path().filename().string();
    // The page fixture, its background and the dot stand in even once the real ones are built.
    if (name.rfind("colorfill_", 0) == 0 || name == "color_page_bg.png" || name == "A_dummy_dot.png") continue;
    // A relative target is resolved from the link's own folder, so SNORVALE_ASSETS has to be an
    // absolute path.
    fs::create_symlink(entry.path(), folder / name);
  }
  // This runs after the linking, so a picture that the build already has is found through its link
  // and kept.
  for (const Picture& p : kPictures)
    if (!fs::exists(folder / p.name)) write(folder / p.name, p.width, p.height, [](int, int) { return Color4{}; });
  writePages(folder);
  write(folder / "color_page_bg.png", 768, 1024, [](int, int) { return kBackground; });
  write(folder / "A_dummy_dot.png", 20, 20, [](int, int) { return Color4{255, 255, 255, 255}; });
  return folder.string();
}

}  // namespace

const std::string& assetsWithStandIns() {
  static const std::string folder = makeFolder();
  return folder;
}

}  // namespace colour_test

/*
 * Lays out a folder in the temporary directory that serves as the asset folder: links to
 * everything built, plus plain pictures for the listed names that are missing. One table of names
 * and sizes drives both the filling of that folder and the check for drawn pictures.
 */
#include "tests/dressup/stand_ins.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/render/image.h"

namespace dressup_test {
namespace {

namespace fs = std::filesystem;

// The number follows the stem unpadded: "panel_belt_0" with 1 to 10 gives panel_belt_01.png up to
// panel_belt_010.png. A last of 0 marks a whole name, for which the loop still runs once.
struct Picture {
  std::string stem;  // with the item number and ".png" after it; whole names have an empty range
  int first, last;
  int width, height;
};

// The sizes that the art notes give to the pictures whose boxes are touched or compared.
const std::array kPictures{
    Picture{"DRess_up_bg.png", 0, 0, 768, 1024},   Picture{"puppy_body1.png", 0, 0, 300, 560},
    Picture{"eye_white_part1.png", 0, 0, 220, 90}, Picture{"lens1.png", 0, 0, 90, 90},
    Picture{"puppy_face1.png", 0, 0, 320, 300},    Picture{"happy_mouth1.png", 0, 0, 90, 50},
    Picture{"panel_.png", 0, 0, 150, 660},         Picture{"panel_next_button.png", 0, 0, 100, 60},
    Picture{"use_bowl_01.png", 0, 0, 260, 80},     Picture{"panel_botton_0", 1, 4, 130, 110},
    Picture{"panel_belt_0", 1, 10, 120, 86},       Picture{"panel_dress_0", 1, 10, 120, 86},
    Picture{"panel_cap_0", 1, 10, 120, 86},        Picture{"panel_goggles_0", 1, 10, 120, 86},
    Picture{"use_belt_0", 1, 10, 260, 80},         Picture{"Use_dress_0", 1, 10, 300, 260},
    Picture{"cap_use_0", 1, 10, 300, 110},         Picture{"use_goggles_0", 1, 10, 330, 130},
};

fs::path built() { return SNORVALE_ASSETS; }

void writeStandIn(const fs::path& file, int width, int height) {
  sv::render::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
  sv::render::writePng(file.string(), image);
}

// The process id keeps test processes that run side by side out of each other's folder.
std::string makeFolder() {
  const fs::path folder = fs::temp_directory_path() / ("dressup-assets-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(built()))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
  for (const Picture& p : kPictures) {
    for (int k = p.first; k <= p.last; ++k) {
      const std::string name = p.last == 0 ? p.stem : p.stem + std::to_string(k) + ".png";
      // exists() follows links, so the linking must come first: a drawn picture is then found
      // through its link and kept.
      if (!fs::exists(folder / name)) writeStandIn(folder / name, p.width, p.height);
    }
  }
  return folder.string();
}

}  // namespace

const std::string& assetsWithStandIns() {
  // Filled on the first call only; the reference stays good until the program ends.
  static const std::string folder = makeFolder();
  return folder;
}

bool picturesBuilt() {
  // Only the highest number of a range is looked up, so panel_belt_010.png answers for all ten.
  for (const Picture& p : kPictures)
    if (!fs::exists(built() / (p.last == 0 ? p.stem : p.stem + std::to_string(p.last) + ".png"))) return false;
  return true;
}

}  // namespace dressup_test

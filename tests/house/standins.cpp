/*
 * Builds, once per process, a temporary folder that looks like the full asset folder: links to the
 * real files, plus generated ones under the names that the real folder lacks. The links are laid
 * first and each listed name is then looked up in the new folder, so a real picture or particle
 * list wins over a generated one. Pictures are plain opaque rectangles of the listed sizes, and
 * particle lists are copies of one existing list. The folder lasts until the process exits
 * normally.
 */
#include "tests/house/standins.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "platform/render/image.h"

namespace house_test {
namespace {

namespace fs = std::filesystem;

// For the fixed pictures the name is the whole file name; for the jigsaw pieces it is a prefix, to
// which the number and extension are added. Sizes are in pixels.
struct StandIn {
  const char* file;
  int width, height;
};

// The sizes that the house's hit and overlap tests are written against; the art notes give the same.
constexpr StandIn kPictures[] = {
    {"Dog_house_making_bg.png", 768, 1024},
    {"shadow_house.png", 560, 110},
    {"house1.png", 680, 650},
    {"house_00.png", 680, 650},
    {"gray_house.png", 680, 650},
    {"house2.png", 680, 650},
    {"use_wood_log_01.png", 160, 140},
    {"use_wood_log_02.png", 160, 140},
    {"use_wood_log_03.png", 160, 140},
    {"wood_log_panel_01.png", 240, 60},
    {"wood_log_panel_02.png", 240, 60},
    {"wood_log_panel_03.png", 240, 60},
    {"hand_drill-machine.png", 250, 150},
    {"hole.png", 150, 140},
    {"white_ring.png", 300, 300},
    {"drill-machine_00.png", 250, 150},
    {"drill-machine_01.png", 250, 150},
    {"drill-machine_02.png", 250, 150},
    {"drill-machine_03.png", 250, 150},
    {"drill-machine_04.png", 250, 150},
    {"drill-machine_05.png", 250, 150},
    {"screw_hand_HM.png", 160, 120},
    {"hand_screw.png", 110, 90},
    {"screw_01.png", 70, 80},
    {"screw_02.png", 70, 80},
    {"screw_03.png", 70, 80},
    {"hammer.png", 120, 120},
    {"hammer_01.png", 150, 150},
    {"hammer_02.png", 150, 150},
    {"power_panel.png", 280, 110},
    {"power_1.png", 92, 60},
    {"power_2.png", 58, 60},
    {"power_3.png", 94, 60},
    {"power_panel_point.png", 30, 50},
    {"color_.png", 190, 150},
    {"color_01.png", 190, 150},
    {"brush_01.png", 100, 140},
    {"brush_02.png", 100, 140},
    {"color_panel.png", 420, 110},
    {"color_panel_.png", 280, 40},
    {"color_panel_point.png", 60, 60},
    {"color_select.png", 90, 90},
    {"name_board_01.png", 220, 250},
    {"name_board_02.png", 220, 250},
    {"name_board_03.png", 220, 250},
    {"name_board_04.png", 220, 250},
    {"name_board_05.png", 220, 250},
    {"name_board_06.png", 220, 250},
    {"panel.png", 130, 440},
    {"name_board_done.png", 90, 90},
    {"panel_name_board_01.png", 110, 60},
    {"panel_name_board_02.png", 110, 60},
    {"panel_name_board_03.png", 110, 60},
    {"panel_name_board_04.png", 110, 60},
    {"panel_name_board_05.png", 110, 60},
    {"panel_name_board_06.png", 110, 60},
    {"bowl_00.png", 150, 80},
    {"bowl_01.png", 150, 80},
    {"food_ani_01.png", 150, 140},
    {"food_ani_02.png", 150, 140},
    {"food_ani_03.png", 150, 140},
    {"food_ani_04.png", 150, 140},
    {"food_ani_05.png", 150, 140},
    {"food_ani_06.png", 150, 140},
    {"food_ani_07.png", 150, 140},
    {"food_ani_08.png", 150, 140},
    {"puzzle_black_bg.png", 768, 1024},
    {"puzzle_panel.png", 660, 470},
    {"puzzle_dark_img.png", 600, 410},
    {"puzzle_img.png", 600, 410},
    {"puzzle_side_panel.png", 160, 500},
    {"puzzle_done.png", 100, 100},
};

// Pieces on the board, and their tray pictures, which share one size.
constexpr StandIn kPiece{"use_panel_part_0", 150, 100}, kTrayPiece{"panel_puzzle_part_0", 96, 96};

constexpr const char* kParticleLists[] = {
    "Woodparticle.plist",          "wood_log_par.plist", "progressDoneParticles_final_edit.plist",
    "doneParticles.plist",         "okicon.plist",       "effect_juqing01_star01.plist",
    "effect_juqing03_star01.plist"};

// Each stand-in has a colour of its own, so that a picture revealed over another one shows in a shot.
void writePicture(const fs::path& path, int width, int height) {
  // The three low bytes of the name's hash become red, green and blue: a seed ending in 0x123456
  // gives 0x56, 0x34, 0x12.
  const std::size_t seed = std::hash<std::string>{}(path.filename().string());
  sv::render::Image image;
  image.width = width;
  image.height = height;
  // Four bytes a pixel, widened before multiplying: 150 by 80 takes 48000 bytes.
  image.pixels.resize(std::size_t(width) * std::size_t(height) * 4);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = std::uint8_t(seed);
    image.pixels[i + 1] = std::uint8_t(seed >> 8);
    image.pixels[i + 2] = std::uint8_t(seed >> 16);
    image.pixels[i + 3] = 255;
  }
  sv::render::writePng(path.string(), image);
}

// The process id in the name keeps test processes that run at the same time out of each other's
// folders.
fs::path& folderPath() {
  static fs::path folder = fs::temp_directory_path() / ("house-assets-" + std::to_string(::getpid()));
  return folder;
}

std::string build() {
  const fs::path folder = folderPath();
  // An earlier process with the same id may have left a folder behind, and creating a link over an
  // existing name would throw.
  fs::remove_all(folder);
  fs::create_directories(folder);
  // Registered after the first call of folderPath, so at exit it runs before that static path is
  // destroyed. Removing the folder deletes the links, not the assets they point to. The error code
  // keeps a failed removal from throwing out of the exit handler, which would terminate the
  // process.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(folderPath(), ignored);
  });
  for (const auto& entry : fs::directory_iterator(SNORVALE_ASSETS))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
  // Follows links, so a linked asset counts as present and is never written to through its link.
  auto missing = [&](const std::string& file) { return !fs::exists(folder / file); };
  for (const StandIn& p : kPictures)
    if (missing(p.file)) writePicture(folder / p.file, p.width, p.height);
  // The zero belongs to the prefix and is not padding: piece 1 is use_panel_part_01.png and piece
  // 16 is use_panel_part_016.png.
  for (int k = 1; k <= 16; ++k) {
    for (const StandIn& piece : {kPiece, kTrayPiece}) {
      const std::string file = piece.file + std::to_string(k) + ".png";
      if (missing(file)) writePicture(folder / file, piece.width, piece.height);
    }
  }
  // 8.plist must be among the assets, or the copy throws.
  for (const char* plist : kParticleLists)
    if (missing(plist)) fs::copy_file(fs::path(SNORVALE_ASSETS) / "8.plist", folder / plist);
  return folder.string();
}

}  // namespace

// The static makes later calls return the same folder without building again; if build throws, the
// next call starts over.
const std::string& assetsWithStandIns() {
  static const std::string folder = build();
  return folder;
}

}  // namespace house_test

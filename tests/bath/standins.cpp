/*
 * Fills a temporary folder with links to the built assets, then writes flat pictures and minimal
 * rigs for the names still absent. The links must come first, because the check for a gap looks in
 * that same folder. The folder is built on the first request and its path is kept for later ones,
 * while the query about a missing file reads the built assets directly.
 */
#include "tests/bath/standins.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/render/image.h"

namespace bath_test {
namespace {

namespace fs = std::filesystem;

struct StandIn {
  const char* file;
  int width, height;
};

// The sizes that the bath's hit and overlap tests are written against (the art notes give the same).
constexpr StandIn kPictures[] = {
    {"Bath_View_Bg.png", 768, 1024},     {"Back_View_Tub.png", 560, 330},     {"Front_View_Tub.png", 560, 330},
    {"Tub_Water.png", 480, 120},         {"Shampoo_Bubble.png", 300, 120},    {"Water_Animation_1.png", 260, 160},
    {"Water_Animation_2.png", 260, 160}, {"Water_Animation_3.png", 260, 160}, {"Water_Animation_4.png", 260, 160},
    {"Water_Animation_5.png", 260, 160}, {"Water_Animation_6.png", 260, 160}, {"Tap_Pipe.png", 150, 80},
    {"Tap_On_Off.png", 90, 90},          {"Water_Floor_1.png", 200, 80},      {"Water_Floor_2.png", 180, 70},
    {"Mop_Thumb.png", 100, 120},         {"Mop_Use_1.png", 110, 140},         {"Mop_Use_2.png", 110, 140},
    {"Mop_Use_3.png", 110, 140},         {"Progress_Bar_2.png", 50, 420},     {"Progress_Bar_1.png", 36, 400},
    {"Bubble_Gel_Thumb.png", 90, 120},   {"Bubble_Gel_Use_1.png", 100, 140},  {"Bubble_Gel_Use_2.png", 100, 140},
    {"Shampoo_Drop.png", 30, 40},        {"Soap_Thumb.png", 100, 80},         {"Foam_Use.png", 220, 200},
    {"Soap_Use.png", 100, 80},           {"Shampoo_Thumb.png", 90, 120},      {"Sponge.png", 120, 90},
    {"Shampoo_Use.png", 100, 140},       {"Goggles_Thumb.png", 120, 70},      {"Water_Dropes_Use.png", 200, 250},
    {"Goggles_Use.png", 170, 70},        {"Shower_Use.png", 200, 180},        {"Towel_Thumb.png", 110, 90},
    {"Towel_Use.png", 160, 130},
};

// The cub, standing, is 230 by 470 with its feet on the root; in the tub the same cub, 119 points higher.
std::string rig(float lift, std::initializer_list<const char*> animations) {
  // Names are joined with a comma before each but the first, since JSON allows no trailing comma.
  // Each animation turns the root from 0 to 0 degrees over a second, so it has keys but moves
  // nothing.
  std::string anims;
  for (const char* a : animations) {
    if (!anims.empty()) anims += ",";
    anims += std::string("\"") + a +
             "\":{\"bones\":{\"root\":{\"rotate\":[{\"time\":0,\"angle\":0},{\"time\":1,\"angle\":0}]}}}";
  }
  // An attachment's y is its centre, so the body sits half its height, 235, above the feet: a lift
  // of 119 puts the centre at 354 and the body from 119 to 589.
  return std::string(
             "{\"bones\":[{\"name\":\"root\"}],\"slots\":[{\"name\":\"shadow\",\"bone\":\"root\",\"attachment\":"
             "\"shadow\"},"
             "{\"name\":\"body\",\"bone\":\"root\",\"attachment\":\"body\"}],\"skins\":{\"default\":{"
             "\"shadow\":{\"shadow\":{\"region\":\"cub\",\"y\":") +
         std::to_string(lift) +
         ",\"width\":200,\"height\":30}},\"body\":{\"body\":{\"region\":\"cub\",\"y\":" + std::to_string(lift + 235) +
         ",\"width\":230,\"height\":470}}}},\"animations\":{" + anims + "}}";
}

// The region name must match the one rig() asks for, and it covers the whole 8 by 8 page that
// build() writes.
std::string atlas(const std::string& page) {
  return "{\"pages\":[{\"image\":\"" + page +
         "\",\"width\":8,\"height\":8,\"regions\":{\"cub\":{\"x\":0,\"y\":0,\"width\":8,\"height\":8}}}]}";
}

void writePicture(const fs::path& path, int width, int height) {
  sv::render::Image image;
  image.width = width;
  image.height = height;
  // Four bytes a pixel, widened before multiplying: 560 by 330 takes 739200 bytes.
  image.pixels.assign(std::size_t(width) * std::size_t(height) * 4, 200);
  sv::render::writePng(path.string(), image);
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

std::string build() {
  // The process id keeps test programs that run side by side apart. A leftover folder under the
  // same id is removed first, as create_symlink throws on a name already taken.
  const fs::path folder = fs::temp_directory_path() / ("bath-assets-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(SNORVALE_ASSETS))
    fs::create_symlink(entry.path(), folder / entry.path().filename());
  auto missing = [&](const char* file) { return !fs::exists(folder / file); };
  for (const StandIn& p : kPictures)
    if (missing(p.file)) writePicture(folder / p.file, p.width, p.height);
  if (missing("Baby.json")) {
    writeText(folder / "Baby.json", rig(0, {"Walk", "Stand", "Crying"}));
    writeText(folder / "Baby.atlas", atlas("Baby.png"));
    writePicture(folder / "Baby.png", 8, 8);
  }
  if (missing("Tub.json")) {
    writeText(folder / "Tub.json", rig(119, {"Happy", "Hi", "Look"}));
    writeText(folder / "Tub.atlas", atlas("Tub.png"));
    writePicture(folder / "Tub.png", 8, 8);
  }
  return folder.string();
}

}  // namespace

const std::string& assetsWithStandIns() {
  // A static local runs build() once, and the returned reference holds until the program exits.
  static const std::string folder = build();
  return folder;
}

bool missingFromBuild(const std::string& file) { return !fs::exists(fs::path(SNORVALE_ASSETS) / file); }

}  // namespace bath_test

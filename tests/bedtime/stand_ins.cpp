/*
 * Builds a temporary asset folder that mixes symbolic links to the built assets with generated
 * placeholders, and hands out its path. The first call of assetsWithStandIns constructs a static
 * Folder, whose path comes from make(); later calls return the same string. make() links first and
 * fills the gaps afterwards, because it finds each gap by looking in the new folder. The folder is
 * deleted when static objects are destroyed at normal exit.
 */
#include "tests/bedtime/stand_ins.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/image.h"

namespace bedtime_test {
namespace {

namespace fs = std::filesystem;

struct Picture {
  const char* file;
  int width, height;
};

constexpr Picture kPictures[] = {
    {"Sleeping_View_Bg_1.png", 768, 1024},
    {"Sleeping_View_Bg_2.png", 768, 1024},
    {"Night_Screen.png", 768, 1024},
    {"Button_1.png", 130, 130},
    {"Button_2.png", 130, 130},
    {"Button_3.png", 130, 130},
    {"Button_4.png", 130, 130},
    {"Button_5.png", 130, 130},
    {"Tool_Use_1.png", 150, 150},
    {"Tool_Use_2.png", 150, 150},
    {"Tool_Use_3.png", 150, 150},
    {"Tool_Use_4.png", 150, 150},
    {"Tool_Use_5.png", 150, 150},
};

struct Rig {
  const char* name;
  std::vector<const char*> animations;
  std::vector<const char*> slots;
};

const std::vector<Rig>& rigs() {
  static const std::vector<Rig> all{
      {"Sleeping Default", {"Happy", "Sad", "Cry"}, {"left_hand", "right_hand"}},
      {"Pacifier", {"Pacifier"}, {"left_hand", "right_hand"}},
      {"Radio", {"Radio"}, {}},
      {"toy", {"Playing"}, {"left_hand", "right_hand"}},
      {"Reading", {"Radio"}, {}},
      {"Teddy",
       {"Sleeping"},
       {"shadow",      "left_hand",    "right_hand",    "s_left_hand", "s_right_hand", "s_body",        "s_right_lag",
        "s_left_lag2", "r_back_eyer",  "l_back_eyer",   "eye_white",   "left_eyeball", "right_eyeball", "face",
        "eangry_face", "left_eyebrow", "right_eyebrow", "nose",        "happy",        "angry_mouth",   "normal",
        "sad",         "eyeblink_1",   "eyeblink_2",    "eyeblink_3",  "r_top_eyer",   "l_top_eyer",    "eating_mouth",
        "cry_eye",     "cry_eyebrow",  "cry_mouth",     "drop",        "drop2",        "Tool_Use_1"}},
  };
  return all;
}

constexpr const char* kParticleLists[] = {"ticket_success_particle.plist", "sleeping_node.plist",
                                          "indication_particle.plist", "paperparticle.plist"};
// A list that every screen's next button already uses.
constexpr const char* kParticleModel = "8.plist";

// The atlas page that the stand-in rigs share; they draw nothing from it.
constexpr const char* kRigPage = "bedtime_stand_in_page.png";

void writeBlank(const fs::path& file, int width, int height) {
  // Four zero bytes per pixel make the picture fully transparent; 768 by 1024 takes 3,145,728
  // bytes.
  sv::render::Image blank{width, height, std::vector<std::uint8_t>(std::size_t(width * height * 4), 0)};
  sv::render::writePng(file.string(), blank);
}

// Writes a pair of files named after the rig: a skeleton whose slots all hang on one root bone,
// with an empty default skin, and an atlas page without regions.
void writeRig(const fs::path& dir, const Rig& rig) {
  nlohmann::json skeleton{{"bones", {{{"name", "root"}}}}, {"skins", {{"default", nlohmann::json::object()}}}};
  // Set before the loop so that a rig without slots, such as Radio, still gets an empty array
  // rather than no "slots" key.
  skeleton["slots"] = nlohmann::json::array();
  for (const char* slot : rig.slots) skeleton["slots"].push_back({{"name", slot}, {"bone", "root"}});
  for (const char* animation : rig.animations) {
    // Both keys hold angle 0, so the bone stays still; the second key, at time 1, gives the
    // animation its length.
    skeleton["animations"][animation]["bones"]["root"]["rotate"] = {{{"time", 0}, {"angle", 0}},
                                                                    {{"time", 1}, {"angle", 0}}};
  }
  std::ofstream(dir / (std::string(rig.name) + ".json")) << skeleton.dump();
  std::ofstream(dir / (std::string(rig.name) + ".atlas"))
      << R"({"pages": [{"image": ")" << kRigPage << R"(", "width": 4, "height": 4, "regions": {}}]})";
}

fs::path make() {
  const fs::path built = SNORVALE_ASSETS;
  const fs::path dir = fs::temp_directory_path() / ("snorvale-bedtime-" + std::to_string(getpid()));
  // Process ids get reused, and create_symlink throws on a name that already exists, so leftovers
  // go first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(built))
    fs::create_symlink(entry.path(), dir / entry.path().filename());
  for (const Picture& p : kPictures) {
    // exists() follows links, so a linked built picture counts as present and is not overwritten.
    if (fs::exists(dir / p.file)) continue;
    writeBlank(dir / p.file, p.width, p.height);
  }
  writeBlank(dir / kRigPage, 4, 4);
  // The .json alone decides: where it is present, neither it nor the .atlas is written.
  for (const Rig& rig : rigs())
    if (!fs::exists(dir / (std::string(rig.name) + ".json"))) writeRig(dir, rig);
  for (const char* list : kParticleLists)
    if (!fs::exists(dir / list)) fs::copy_file(built / kParticleModel, dir / list);
  return dir;
}

struct Folder {
  // Must stay declared before text, which is initialised from it.
  fs::path path = make();
  std::string text = path.string();
  ~Folder() {
    // With an error code remove_all reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& assetsWithStandIns() {
  static const Folder folder;
  return folder.text;
}

}  // namespace bedtime_test

/*
 * Gives a test a temporary folder of linked built assets plus transparent pictures for those not
 * built, and keeps a list of what was absent. The constructor does all the work and the destructor
 * deletes the folder. Pictures get a blank file and an entry in missing_, while the other files
 * get only the entry.
 */
#include "tests/care/stand_ins.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/render/image.h"

namespace care_test {
namespace {

namespace fs = std::filesystem;

struct PictureSize {
  const char* file;
  int width, height;
};

// The sizes that the art notes of the care scene ask for.
constexpr PictureSize kPictures[] = {
    {"care_view_bg.png", 768, 1024},
    {"dyper_cut_laft_open.png", 200, 80},
    {"dyper_cut_right_open.png", 200, 80},
    {"dyper_cut_laft_close.png", 120, 80},
    {"dyper_cut_right_close.png", 120, 80},
    {"dark.png", 70, 70},
    {"cream_dot.png", 70, 70},
    {"snot.png", 170, 60},
    {"tool_tray.png", 330, 150},
    {"tissue_btn.png", 170, 110},
    {"cream_btn.png", 170, 110},
    {"powder_btn.png", 170, 110},
    {"dyper_btn.png", 170, 110},
    {"magnifying_glass_btn.png", 170, 110},
    {"pacifier_1.png", 170, 110},
    {"pacifier_2.png", 170, 110},
    {"pacifier_3.png", 170, 110},
    {"pacifier_4.png", 170, 110},
    {"pacifier_5.png", 170, 110},
    {"tissue_use.png", 120, 100},
    {"cream-use.png", 120, 100},
    {"Powder_Use.png", 180, 170},
    {"dyper.png", 220, 150},
    {"durty_dyper.png", 220, 150},
    {"redio.png", 200, 150},
    {"dustbin_back.png", 160, 200},
    {"dustbin_up.png", 160, 200},
    {"dusbin_dyper.png", 120, 90},
    {"pacifier_popup_black_bg.png", 768, 1024},
    {"pacifier_popup.png", 560, 440},
    {"panel_pacifier_1.png", 130, 110},
    {"panel_pacifier_2.png", 130, 110},
    {"panel_pacifier_3.png", 130, 110},
    {"panel_pacifier_4.png", 130, 110},
    {"panel_pacifier_5.png", 130, 110},
    {"magnifying_glass_bg_2.png", 768, 1024},
    {"normal_nail_1.png", 60, 60},
    {"normal_nail_2.png", 60, 60},
    {"normal_nail_3.png", 60, 60},
    {"normal_nail_4.png", 60, 60},
    {"big_nail_1.png", 60, 60},
    {"big_nail_2.png", 60, 60},
    {"big_nail_3.png", 60, 60},
    {"big_nail_4.png", 60, 60},
    {"nail_cutter_btn.png", 190, 100},
    {"nail_cutter_open.png", 150, 120},
    {"nail_cutter_close.png", 150, 120},
};

// Rig, atlas and particle files: nothing is written in their place, so an absent one stays absent
// from the folder too.
constexpr const char* kOtherFiles[] = {
    "Main_Character.json",     "Main_Character.atlas", "smellyParts.plist",           "music_node_Multi.plist",
    "full_screen.plist",       "Dressup_Back_5.plist", "bigSparkles.plist",           "trashBagParticles.plist",
    "All_tool_final_pa.plist", "Nail_effect.plist",    "powderDust_Care_Vorny.plist",
};

}  // namespace

// The folder name depends only on the process id, so two of these objects cannot be alive at once
// in one process: the second would meet the first one's links, and create_symlink throws on an
// existing name.
StandInAssets::StandInAssets() {
  const fs::path built = SNORVALE_ASSETS;
  std::ostringstream name;
  name << "care-assets-" << ::getpid();
  const fs::path dir = fs::temp_directory_path() / name.str();
  fs::create_directories(dir);
  folder_ = dir.string();
  // Only regular files directly inside the built folder are linked; subfolders are skipped.
  for (const auto& entry : fs::directory_iterator(built))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), dir / entry.path().filename());
  for (const PictureSize& p : kPictures) {
    // Looks in the built folder itself, so missing_ tells what was not built, whatever has been
    // written here.
    if (fs::exists(built / p.file)) continue;
    missing_.push_back(p.file);
    // Zero in every channel, alpha included: a 60 by 60 nail is 14,400 bytes.
    sv::render::Image blank{p.width, p.height, std::vector<std::uint8_t>(std::size_t(p.width * p.height * 4), 0)};
    sv::render::writePng((dir / p.file).string(), blank);
  }
  for (const char* file : kOtherFiles)
    if (!fs::exists(built / file)) missing_.push_back(file);
}

// remove_all deletes the links themselves, not the built files they point to, and the error code
// keeps a failure from throwing here.
StandInAssets::~StandInAssets() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace care_test

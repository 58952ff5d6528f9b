// The activities that the random player plays, each with its ordinary player.
#include "tests/support/bath_player.h"
#include "tests/support/bedtime_player.h"
#include "tests/support/care_player.h"
#include "tests/support/colour_player.h"
#include "tests/support/dressup_player.h"
#include "tests/support/feeding_player.h"
#include "tests/support/firstaid_player.h"
#include "tests/support/garden_player.h"
#include "tests/support/house_player.h"
#include "tests/support/toddler.h"

namespace support {
namespace {

template <class Player>
class Ordinary : public OrdinaryPlayer {
 public:
  explicit Ordinary(Game& game) : player_(game) {}
  void step() override { player_.step(); }
  bool finish() override { return player_.finish(); }

 private:
  Player player_;
};

template <class Player>
constexpr Activity entry(std::string_view name, int level, std::string_view scene, std::string_view levelButton,
                         std::string_view entryScene = {}) {
  return {name,
          level,
          scene,
          levelButton,
          [](Game& game) -> std::unique_ptr<OrdinaryPlayer> { return std::make_unique<Ordinary<Player>>(game); },
          entryScene};
}

// An activity joins with a line here, once its ordinary player has step() and finish().
constexpr Activity kActivities[] = {
    entry<bath_test::BathPlayer>("bath", 1, "bath_view", "bathview_level.png"),
    entry<feeding::Player>("feeding", 2, "EatingScene", "Level_Screen_Button.png"),
    entry<care_test::CarePlayer>("care", 3, "Care_view", "LEVEL.png"),
    entry<house_test::Player>("house", 4, "house_making", "LEVEL.png"),
    entry<firstaid_test::Player>("firstaid", 5, "first_aid_kit_view", "bathview_level_FV.png"),
    entry<dressup_test::Player>("dressup", 6, "dressup", "LEVEL.png"),
    entry<colour_test::Player>("colour", 7, "color_view", "LEVEL.png", "ColorLevelScreenScroll"),
    entry<garden_test::GardenPlayer>("garden", 8, "RudadAdaroDazivoView", "Level_Screen_Button.png"),
    entry<bedtime_test::Player>("bedtime", 9, "Sleeping_View", "Level_Screen_Button.png"),
};

}  // namespace

std::span<const Activity> activities() { return kActivities; }

const Activity* activityNamed(std::string_view name) {
  for (const Activity& a : kActivities)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace support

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

// Wraps a scene's own player in the OrdinaryPlayer interface. The wrapped type needs no base
// class, just a constructor from Game&, a step() and a finish() that can be called without
// arguments; what its step() returns, as BathPlayer's does, is dropped.
template <class Player>
class Ordinary : public OrdinaryPlayer {
 public:
  explicit Ordinary(Game& game) : player_(game) {}
  void step() override { player_.step(); }
  bool finish() override { return player_.finish(); }

 private:
  // Held by value, so what the player remembers between steps, such as the tools it has already
  // let go, lasts as long as this object.
  Player player_;
};

// Looks the scene up anew at each call and gives null while it is not running. The result points
// into the scene, so it must not be kept beyond it.
template <class Scene>
const sv::ActivityFrame* frameOf(const Game& game) {
  const Scene* scene = game.layer<Scene>();
  if (!scene) return nullptr;
  // Chosen at compile time: a scene offers either a frame() method or a public frame member, and
  // the branch not taken is never instantiated. The method has to return a reference, because its
  // address is taken.
  if constexpr (requires { scene->frame(); }) {
    return &scene->frame();
  } else {
    return &scene->frame;
  }
}

// The names are kept as views, so pass string literals or other static text.
template <class Player, class Scene>
constexpr Activity entry(std::string_view name, int level, std::string_view scene, std::string_view levelButton,
                         std::string_view entryScene = {}) {
  return {name,
          level,
          scene,
          levelButton,
          [](Game& game) -> std::unique_ptr<OrdinaryPlayer> { return std::make_unique<Ordinary<Player>>(game); },
          &frameOf<Scene>,
          entryScene};
}

// An activity joins with a line here, once its ordinary player has step() and finish().
constexpr Activity kActivities[] = {
    entry<bath_test::BathPlayer, sv::bath_view>("bath", 1, "bath_view", "bathview_level.png"),
    entry<feeding::Player, sv::EatingScene>("feeding", 2, "EatingScene", "Level_Screen_Button.png"),
    entry<care_test::CarePlayer, sv::Care_view>("care", 3, "Care_view", "LEVEL.png"),
    entry<house_test::Player, house_making>("house", 4, "house_making", "LEVEL.png"),
    entry<firstaid_test::Player, first_aid_kit_view>("firstaid", 5, "first_aid_kit_view", "bathview_level_FV.png"),
    entry<dressup_test::Player, dressup>("dressup", 6, "dressup", "LEVEL.png"),
    entry<colour_test::Player, color_view>("colour", 7, "color_view", "LEVEL.png", "ColorLevelScreenScroll"),
    entry<garden_test::GardenPlayer, sv::RudadAdaroDazivoView>("garden", 8, "RudadAdaroDazivoView",
                                                               "Level_Screen_Button.png"),
    entry<bedtime_test::Player, Sleeping_View>("bedtime", 9, "Sleeping_View", "Level_Screen_Button.png"),
};

}  // namespace

std::span<const Activity> activities() { return kActivities; }

// The match is exact: "bath" finds the first entry, "Bath" gives null. The pointer leads into the
// static table and stays valid for the whole run.
const Activity* activityNamed(std::string_view name) {
  for (const Activity& a : kActivities)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace support

// The whole game as a child meets it: launch, the splash, the main screen's Play, level selection, then each of
// the nine levels played to its end by its ordinary player, on through every next button and ad-loading screen,
// and a tile after the last level. Only touches at the places of the screens' own buttons drive it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/level_tiles.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/loading_ad.h"
#include "platform/ui/reach.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/game.h"
#include "tests/support/toddler.h"

namespace {

using support::Game;

// Lets time pass a frame at a time until the condition holds; false once the time is up.
bool waitUntil(Game& game, const std::function<bool()>& ready, double seconds) {
  for (const double end = game.time() + seconds; !ready(); game.wait(1.0f / 60))
    if (game.time() > end) return false;
  return true;
}

bool running(Game& game, const std::string& scene) { return game.sceneClass() == scene; }

void tapTile(Game& game, const sv::LevelTiles& tiles, int level) {
  game.tap(Game::centre(tiles.levelTiles[level - 1]));
}

std::string errorReport(const Game& game) {
  std::string report;
  for (const auto& e : game.errorsOn()) report += "\n  " + e.text + " (on " + e.before + " -> " + e.after + ")";
  return report;
}

TEST(WholeGame, PlaysFromLaunchThroughAllNineLevelsAndOnByTouchesAlone) {
  Game game;
  ASSERT_TRUE(waitUntil(
      game, [&] { return running(game, "Main_Screen"); }, 70))
      << "the splash never ended";

  const sv::Node* play = game.shown("Play_Button.png");
  ASSERT_NE(play, nullptr);
  game.tap(Game::centre(play));
  ASSERT_TRUE(waitUntil(
      game, [&] { return running(game, "LevelScreenScroll"); }, 3))
      << "Play led nowhere";

  // The list opens at its bottom end and scrolls itself to the top, where level 1 stands; tap it once it stops.
  const auto* selection = game.layer<sv::LevelScreenScroll>();
  ASSERT_NE(selection, nullptr);
  const sv::ScrollView* list = sv::enclosingScrollView(*selection->tiles()->levelTiles[0]);
  ASSERT_TRUE(waitUntil(
      game, [&] { return list->scrolledPercentVertical() == 0 && !list->isMoving(); }, 5));
  tapTile(game, *selection->tiles(), 1);

  for (int level = 1; level <= 9; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const support::Activity* activity = nullptr;
    for (const support::Activity& a : support::activities())
      if (a.level == level) activity = &a;
    ASSERT_NE(activity, nullptr) << "no ordinary player plays this level";
    ASSERT_TRUE(waitUntil(
        game, [&] { return activity->running(game); }, 12))
        << "the level did not open; " << game.sceneClass() << " runs";
    ASSERT_TRUE(activity->player(game)->finish()) << activity->name << " was not finished";
    ASSERT_TRUE(running(game, "Loading_AD"));
    EXPECT_TRUE(game.errors().empty()) << errorReport(game);
  }

  // After the last level the ad-loading screen has no level to open, and one of its tiles is the way on.
  const auto* loading = game.layer<sv::Loading_AD>();
  ASSERT_NE(loading, nullptr);
  game.wait(10);
  ASSERT_TRUE(running(game, "Loading_AD"));
  tapTile(game, *loading->tiles(), 2);
  EXPECT_TRUE(waitUntil(
      game, [&] { return running(game, "EatingScene"); }, 3))
      << game.sceneClass() << " runs";
  game.wait(1);
  EXPECT_TRUE(game.errors().empty()) << errorReport(game);
}

}  // namespace

#include <algorithm>
#include <chrono>
#include <cmath>

#include "activities/house/house_places.h"
#include "app/level_tiles.h"
#include "app/screens/exit_popup.h"
#include "platform/scene/sprite.h"
#include "tests/support/bath_player.h"
#include "tests/support/bedtime_player.h"
#include "tests/support/care_player.h"
#include "tests/support/colour_player.h"
#include "tests/support/dressup_player.h"
#include "tests/support/feeding_player.h"
#include "tests/support/firstaid_player.h"
#include "tests/support/garden_player.h"
#include "tests/support/house_player.h"
#include "tools/bench/bench.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using support::Game;
using sv::Vec2;

double since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Opens a screen or level by the replay host's `open`: its construction and its first frame, drawn.
void openTimed(Probe& probe, const std::string& what, const std::string& sceneClass, Figures& out) {
  probe.watch(sceneClass);
  const auto start = Clock::now();
  probe.game().open(what);
  out["open"] = since(start);
}

// A screen that comes up within a frame (pushed by a touch, or opened by a tile): that frame is its opening.
void keepFirstFrame(Probe& probe, Figures& out) {
  if (probe.firstFrameMs() > 0) out["open"] = probe.firstFrameMs();
}

void waitFor(Game& game, const std::string& sceneClass, float seconds) {
  for (float t = 0; t < seconds && game.sceneClass() != sceneClass; t += 0.1f) game.wait(0.1f);
}

Row shell(const std::string& sceneClass, float seconds) {
  return {sceneClass, "open, then " + std::to_string(int(seconds)) + " s of its idle animation",
          [sceneClass, seconds](Probe& p, Figures& out) {
            openTimed(p, sceneClass, sceneClass, out);
            p.game().wait(seconds);
          }};
}

// A screen pushed over the bath by one of its top-bar buttons, as a child reaches it.
Row pushedOverBath(const std::string& sceneClass, const std::string& button) {
  return {sceneClass, "pushed over the bath by its top bar, then 5 s", [sceneClass, button](Probe& p, Figures& out) {
            p.game().open("1");
            p.game().wait(2);
            p.watch(sceneClass);
            p.game().tap(Game::centre(p.game().shown(button)));
            waitFor(p.game(), sceneClass, 1);
            keepFirstFrame(p, out);
            p.game().wait(5);
          }};
}

template <class Play>
Row activity(const std::string& name, int level, const std::string& sceneClass, Play play) {
  return {name, "a play-through by touches alone, finale included", [=](Probe& p, Figures& out) {
            openTimed(p, std::to_string(level), sceneClass, out);
            play(p.game());
          }};
}

// Level selection's list, dragged to and fro.
void dragList(Game& game, Vec2 from, Vec2 to) {
  for (int k = 0; k < 3; ++k) {
    game.drag(from, to, 0.4f);
    game.wait(1);
    game.drag(to, from, 0.4f);
    game.wait(1);
  }
}

// Half an hour of feeding rounds, drawn once a second: what the process holds after the first round of each
// food, and after the half hour.
void feedHalfAnHour(Probe& p, Figures& out) {
  Game& game = p.game();
  game.open("2");
  p.timeEvery(60);
  feeding::Player player(game);
  constexpr sv::Food kFoods[] = {sv::Food::kApple, sv::Food::kMilk, sv::Food::kBanana, sv::Food::kIceCream,
                                 sv::Food::kCornflakes};
  int round = 0;
  const auto playRound = [&] {
    player.playRound(kFoods[round % 5], round / 5 % 4 + 1);
    ++round;
    game.clearOutput();
  };
  while (round < 5) playRound();
  out["start_mb"] = Probe::residentMb();
  out["start_s"] = game.time();
  while (game.time() < 30 * 60 && game.sceneClass() == "EatingScene") playRound();
  out["end_mb"] = Probe::residentMb();
  out["end_s"] = game.time();
  out["rounds"] = round;
}

// Fifty times from the garden: its level button pushes the exit popup, whose garden tile opens a new garden in
// the popup's place, over the one before.
void fiftyExits(Probe& p, Figures& out) {
  Game& game = p.game();
  game.open("8");
  p.timeEvery(10);
  game.wait(3);
  const auto exitOnce = [&] {
    // The new garden's top bar may still be arriving: a child taps again.
    for (int tries = 0; tries < 5 && game.sceneClass() != "Exit_PopUp_Ad_View"; ++tries) {
      if (const sv::Node* levelButton = game.shown("Level_Screen_Button.png")) game.tap(Game::centre(levelButton));
      waitFor(game, "Exit_PopUp_Ad_View", 1);
    }
    auto* popup = game.layer<sv::Exit_PopUp_Ad_View>();
    if (!popup || !popup->tiles() || !popup->tiles()->levelTiles[7]) return false;
    game.wait(0.5f);
    // The strip puts the least played first, so the garden's tile soon lies beyond the screen: the strip is
    // dragged until it shows.
    const sv::Node* tile = popup->tiles()->levelTiles[7];
    for (int drags = 0; drags < 6; ++drags) {
      const float off = Game::centre(tile).x - sv::kDesignSize.width / 2;
      if (std::abs(off) < 250) break;
      const float by = std::clamp(off, -500.f, 500.f), y = Game::centre(tile).y;
      game.drag({384 + by / 2, y}, {384 - by / 2, y}, 0.5f);
      game.wait(1);
    }
    game.tap(Game::centre(tile));
    waitFor(game, "RudadAdaroDazivoView", 2);
    game.wait(1);
    game.clearOutput();
    return game.sceneClass() == "RudadAdaroDazivoView";
  };
  exitOnce();  // the popup's own pictures, loaded once
  out["start_mb"] = Probe::residentMb();
  out["start_depth"] = sv::director().depth();
  int exits = 0;
  while (exits < 50 && exitOnce()) ++exits;
  out["end_mb"] = Probe::residentMb();
  out["end_depth"] = sv::director().depth();
  out["exits"] = exits;
}

// Painting for ten minutes, drawn once a second; every frame of a second is drawn and kept at 10 s and at 600 s.
// `stroke` paints for about a second. The figures are the medians of the two seconds, each against the floor
// measured beside it.
template <class Stroke>
void paintTenMinutes(Probe& p, Figures& out, const std::string& sceneClass, Stroke stroke) {
  Game& game = p.game();
  const double start = game.time();
  const auto measureAt = [&](double seconds, const std::string& name) {
    p.timeEvery(60);
    while (game.time() - start < seconds && game.sceneClass() == sceneClass) {
      stroke();
      game.clearOutput();
    }
    p.watch(sceneClass);
    p.clearFrames();
    stroke();
    p.floor();
    const Busiest b = busiest(p);
    out[name + "_ms"] = b.frameFloors * b.floorMs;
    out[name + "_floors"] = b.frameFloors;
  };
  measureAt(10, "early");
  measureAt(600, "late");
  out["painted_s"] = game.time() - start;
  out["still_painting"] = game.sceneClass() == sceneClass;
}

void paintCanvas(Probe& p, Figures& out) {
  Game& game = p.game();
  game.open("7");
  colour_test::Player player(game);
  player.openPage(1);
  game.wait(1.1f);
  bool down = true;
  paintTenMinutes(p, out, "color_view", [&] {
    player.stroke(down ? 600 : 760, 1);
    down = !down;
  });
}

// The brush taken from the bucket and rubbed round one checkpoint of the house, so that the painting never ends.
void paintHouse(Probe& p, Figures& out) {
  Game& game = p.game();
  game.open("4");
  house_test::Player player(game);
  const auto bucketWaiting = [&] {
    const house_making* s = player.scene();
    return s && s->paintState == house_making::PaintState::kBucketWaiting;
  };
  p.timeEvery(0);
  if (!player.playUntil(bucketWaiting, 300)) {
    out["still_painting"] = 0;
    return;
  }
  // The bucket slides in after a pause; a touch beyond the screen would be dropped.
  const auto bucketHome = [&] {
    const sv::Node* bucket = player.scene() ? player.scene()->paintBucket : nullptr;
    const Vec2 at = bucket ? Game::centre(bucket) : Vec2{};
    return bucket && bucket->runningActions() == 0 && at.x > 0 && at.x < sv::kDesignSize.width;
  };
  for (int i = 0; i < 100 && !bucketHome(); ++i) game.wait(0.1f);
  // Until the touch lock of the step before has ended, the bucket does not answer: a child tries again.
  for (int tries = 0; tries < 10; ++tries) {
    game.down(Game::centre(player.scene()->paintBucket));
    game.wait(0.5f);
    if (player.scene()->paintState == house_making::PaintState::kBrushInHand) break;
    game.up();
    game.wait(0.5f);
  }
  const Vec2 centre = house::kCheckpointPlaces[0] - house::kProbePaint;
  int step = 0;
  paintTenMinutes(p, out, "house_making", [&] {
    for (int i = 0; i < 60; ++i, ++step) {
      const float angle = float(step) * 0.35f;
      game.move(centre + Vec2{std::cos(angle), std::sin(angle)} * 40.f);
    }
  });
  const house_making* scene = player.scene();
  out["still_painting"] = out["still_painting"] && scene && scene->paintState == house_making::PaintState::kBrushInHand;
  out["paint_dots"] = scene ? double(scene->paintDots) : 0;
  game.up();
}

}  // namespace

const std::vector<Row>& rows() {
  static const std::vector<Row> all = {
      {"Loading_TubbinsGame", "launch, then its loading bar", [](Probe& p, Figures&) { p.game().wait(4); }},
      shell("Main_Screen", 5),
      {"LevelScreenScroll", "open, then its list dragged to and fro",
       [](Probe& p, Figures& out) {
         openTimed(p, "LevelScreenScroll", "LevelScreenScroll", out);
         p.game().wait(1.5f);
         dragList(p.game(), {600, 500}, {150, 500});
       }},
      pushedOverBath("PlayArea_NewScreen", "NewKzw_Play_Button.png"),
      shell("UnLockNewLevelScreen", 5),
      {"Loading_AD", "open, until its bar opens the next level",
       [](Probe& p, Figures& out) {
         openTimed(p, "Loading_AD", "Loading_AD", out);
         for (int i = 0; i < 100 && p.game().sceneClass() == "Loading_AD"; ++i) p.game().wait(0.1f);
       }},
      pushedOverBath("Exit_PopUp_Ad_View", "bathview_level.png"),
      activity("1 bath_view", 1, "bath_view",
               [](Game& g) {
                 bath_test::BathPlayer player(g);
                 player.playToFinale();
                 g.wait(3);
               }),
      activity("2 EatingScene", 2, "EatingScene",
               [](Game& g) {
                 feeding::Player player(g);
                 for (sv::Food food : {sv::Food::kApple, sv::Food::kMilk, sv::Food::kBanana, sv::Food::kIceCream,
                                       sv::Food::kCornflakes})
                   player.playRound(food);
               }),
      activity("3 Care_view", 3, "Care_view", [](Game& g) { care_test::CarePlayer(g).finish(); }),
      activity("4 house_making", 4, "house_making", [](Game& g) { house_test::Player(g).finish(); }),
      activity("5 first_aid_kit_view", 5, "first_aid_kit_view", [](Game& g) { firstaid_test::Player(g).finish(); }),
      activity("6 dressup", 6, "dressup", [](Game& g) { dressup_test::Player(g).finish(); }),
      {"7 ColorLevelScreenScroll", "open, then its page list dragged up and down",
       [](Probe& p, Figures& out) {
         openTimed(p, "7", "ColorLevelScreenScroll", out);
         p.game().wait(1.5f);
         dragList(p.game(), {378, 150}, {378, 420});
       }},
      {"7 color_view", "a page opened from the list, painted with every tool, and next",
       [](Probe& p, Figures& out) {
         p.game().open("7");
         colour_test::Player player(p.game());
         p.watch("color_view");
         player.openPage(1);
         keepFirstFrame(p, out);
         player.paintAndMoveOn();
       }},
      activity("8 RudadAdaroDazivoView", 8, "RudadAdaroDazivoView",
               [](Game& g) {
                 garden_test::GardenPlayer player(g);
                 player.playToNext();
                 g.wait(3);
               }),
      activity("9 Sleeping_View", 9, "Sleeping_View", [](Game& g) { bedtime_test::Player(g).finish(); }),
      {"feeding half an hour", "memory after the first five rounds and after 30 minutes of rounds", feedHalfAnHour,
       false},
      {"fifty garden exits", "memory before and after fifty exits through the exit popup", fiftyExits, false},
      {"canvas painting", "frames at 10 s and after 10 minutes of painting", paintCanvas, false},
      {"house painting", "frames at 10 s and after 10 minutes of painting", paintHouse, false},
  };
  return all;
}

}  // namespace bench

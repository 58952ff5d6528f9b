// snorvale-picture: the nine activities, each played by touches alone to a moment worth showing and saved as a
// screenshot, for the README's picture (tools/picture/make lays them out). The players are those of the tests, so
// the moments follow the art and the scenes as they change. `snorvale-picture OUTDIR` writes 1.png to 9.png, one
// for each level; to choose another moment, film the activity with snorvale-shots.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "tests/support/bath_player.h"
#include "tests/support/bedtime_player.h"
#include "tests/support/care_player.h"
#include "tests/support/colour_player.h"
#include "tests/support/dressup_player.h"
#include "tests/support/feeding_player.h"
#include "tests/support/firstaid_player.h"
#include "tests/support/garden_player.h"
#include "tests/support/house_player.h"

namespace {

using support::Game;

// Plays a level on, from wherever it stands, until its game time reaches `until`; false once its scene has gone.
using PlayOn = std::function<bool(double until)>;

// An ordinary player, one step at a time, while its scene runs.
template <class Player>
PlayOn stepping(Game& game) {
  auto player = std::make_shared<Player>(game);
  return [&game, player, scene = game.sceneClass()](double until) {
    while (game.time() < until && game.sceneClass() == scene) player->step();
    return game.sceneClass() == scene;
  };
}

// The garden's finale: the time asked for runs from the moment its next button arrives.
PlayOn gardenFinale(Game& game) {
  auto player = std::make_shared<garden_test::GardenPlayer>(game);
  auto finale = std::make_shared<double>(-1);
  return [&game, player, finale, scene = game.sceneClass(), start = game.time()](double until) {
    if (*finale < 0) {
      if (!player->playToNext()) return false;
      *finale = game.time();
    }
    if (const double at = *finale + (until - start); game.time() < at) game.wait(float(at - game.time()));
    return game.sceneClass() == scene;
  };
}

// The colouring page's parts from the top down, each in a colour of its own: head, body and feet.
constexpr struct {
  int colour;
  float top, bottom;
} kParts[] = {{12, 900, 600}, {1, 600, 330}, {9, 330, 200}};
constexpr float kLeft = 100, kRight = 700, kRowStep = 34;

// The colouring book: the first page, coloured in with the broad brush, row under row.
PlayOn painting(Game& game) {
  struct Brush {
    colour_test::Player player;
    std::size_t part = 0;
    float y = kParts[0].top;
  };
  auto brush = std::make_shared<Brush>(Brush{colour_test::Player(game)});
  return [&game, brush](double until) {
    if (!game.layer<color_view>()) {
      if (!brush->player.openPage(1)) return false;
      game.wait(1.1f);  // the tools wake a second after the canvas opens
      brush->player.tapTool(game.layer<color_view>()->brushButtons[1]);
      brush->player.tapTool(game.layer<color_view>()->colourThumbs[kParts[0].colour]);
    }
    while (brush->part < std::size(kParts) && game.time() < until) {
      const auto& part = kParts[brush->part];
      // Each row starts at the left, away from the next button.
      game.drag({kLeft, brush->y}, {kRight, brush->y - kRowStep / 2}, 0.4f);
      brush->y -= kRowStep;
      if (brush->y > part.bottom) continue;
      if (++brush->part == std::size(kParts)) break;
      brush->y = kParts[brush->part].top;
      const color_view* canvas = game.layer<color_view>();
      if (!canvas) return false;
      brush->player.tapTool(canvas->colourThumbs[kParts[brush->part].colour]);
    }
    if (game.time() < until) game.wait(float(until - game.time()));
    return game.layer<color_view>() != nullptr;
  };
}

struct Moment {
  int level;
  double seconds;  // of play after the level opens
  PlayOn (*player)(Game&);
};

// The moment for each level: tools in hand or the cub's answer, rather than an empty stage or the finale alone.
const Moment kMoments[] = {
    {1, 14, &stepping<bath_test::BathPlayer>},
    {2, 18, &stepping<feeding::Player>},
    {3, 14, &stepping<care_test::CarePlayer>},
    {4, 40, &stepping<house_test::Player>},
    {5, 16, &stepping<firstaid_test::Player>},
    {6, 12, &stepping<dressup_test::Player>},
    {7, 30, &painting},
    {8, 5, &gardenFinale},  // after the finale
    {9, 12, &stepping<bedtime_test::Player>},
};

replay::Options drawing() {
  auto options = Game::defaults();
  options.draw = true;
  return options;
}

bool shoot(Game& game, const std::filesystem::path& file) {
  std::filesystem::remove(file);
  game.run("shot " + file.string());
  if (!std::filesystem::exists(file)) {
    std::fprintf(stderr, "no screenshot at %s\n", file.c_str());
    return false;
  }
  return true;
}

constexpr const char* kUsage =
    "usage: snorvale-picture OUTDIR\n"
    "Plays each activity by touches alone to its moment and writes its screenshot as OUTDIR/1.png to 9.png.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 2 || first.starts_with("-")) {
    std::fprintf(stderr, "snorvale-picture: %s\n%s",
                 argc != 2 ? "one folder is needed" : ("unknown option " + first).c_str(), kUsage);
    return 2;
  }
  const std::filesystem::path out = first;
  std::filesystem::create_directories(out);

  int failures = 0;
  for (const Moment& moment : kMoments) {
    Game game(drawing());
    game.open(std::to_string(moment.level));
    if (!moment.player(game)(game.time() + moment.seconds)) {
      std::fprintf(stderr, "level %d: its scene was gone before its moment\n", moment.level);
      ++failures;
      continue;
    }
    if (!shoot(game, out / (std::to_string(moment.level) + ".png"))) ++failures;
    for (const std::string& error : game.errors()) {
      std::fprintf(stderr, "level %d: %s\n", moment.level, error.c_str());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}

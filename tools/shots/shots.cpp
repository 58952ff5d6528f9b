// snorvale-shots: screenshots of every screen, and of each activity as its ordinary player plays it through, for
// looking at the game whole. Each activity is filmed while it plays: a shot whenever the scene changes and then
// every few seconds of game time, and one at the end. Files are DIR/NAME_NNN.png; `tools/shots/sheet DIR OUT.png`
// lays them out on a contact sheet, a band for each screen or activity.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

namespace fs = std::filesystem;
using support::Game;

constexpr const char* kUsage =
    "usage: snorvale-shots [NAME...] [--out DIR] [--every SECONDS]\n"
    "Writes screenshots to DIR (shots/): the shell screens (shell), and each activity played through by its\n"
    "ordinary player (bath feeding care house firstaid dressup colouring garden bedtime), a shot whenever the\n"
    "scene changes and every SECONDS (2) of game time. All of them when no name is given.\n";

// Films one Game. It holds a reference to the game, and the callback set in roll() holds this
// object's address, so the game must outlive the camera and the camera must stay where it is
// between roll() and stop().
class Camera {
 public:
  Camera(Game& game, fs::path out, std::string name, double every)
      : game_(game), out_(std::move(out)), name_(std::move(name)), every_(every) {}

  void shoot() {
    char number[8];
    // The count is padded to three digits, so the first shot is 000 and the eighth 007, which
    // keeps the files in playing order when sorted by name. It moves on even when the shot command
    // fails, so a failure leaves a gap in the numbers and is not overwritten.
    std::snprintf(number, sizeof number, "%03d", taken_++);
    std::string error;
    if (!game_.host().command("shot " + (out_ / (name_ + "_" + number + ".png")).string(), error))
      std::cerr << name_ << ": " << error << '\n';
    // The next shot is timed from this one, not from when this one was due. With 2 seconds between
    // shots, one due at 4.0 but taken at 5.5 puts the next at 7.5, so a long wait inside one
    // command gives a single late shot and not a burst.
    next_ = game_.time() + every_;
    lastScene_ = game_.sceneClass();
  }
  // From now on, before every command: a shot when the scene has changed or the time for one has come.
  void roll() {
    game_.echo([this](const std::string&) {
      if (game_.time() >= next_ || game_.sceneClass() != lastScene_) shoot();
    });
  }
  // Replaces the callback with an empty one, so later commands no longer reach this camera.
  void stop() { game_.echo({}); }
  int taken() const { return taken_; }

 private:
  Game& game_;
  fs::path out_;
  std::string name_;
  double every_;
  int taken_ = 0;
  // Starting at 0, with no scene remembered, makes the first command after roll() take a shot.
  double next_ = 0;
  std::string lastScene_;
};

// Launch and the shell screens, each opened and left to settle, and the screens that a bath's top bar pushes.
void shell(Game& game, Camera& camera) {
  // Lets game time pass, then shoots. The waits add up, so the splash is shot at 0.3, 1.8 and 4.3
  // seconds.
  const auto settled = [&](float seconds) {
    game.wait(seconds);
    camera.shoot();
  };
  game.wait(0.3f);
  camera.shoot();  // the splash's first blink
  settled(1.5f);
  settled(2.5f);
  // Two shots a screen, 0.5 and 3 seconds after it opens, the first to catch it while it may still
  // be moving.
  for (const char* screen : {"Main_Screen", "LevelScreenScroll", "UnLockNewLevelScreen", "Loading_AD", "LevelScreen"}) {
    game.open(screen);
    settled(0.5f);
    settled(2.5f);
  }
  for (const char* button : {"NewKzw_Play_Button.png", "bathview_level.png"}) {
    // The bath is opened afresh for each button, so the second tap does not start from whatever
    // the first one pushed.
    game.open("1");
    game.wait(2.5f);
    // A button that is not on show is passed over, but the two shots are still taken. The shell
    // film therefore has 17 shots either way: 3 of the splash, 10 of the screens and 4 here.
    if (const sv::Node* b = game.shown(button)) game.tap(Game::centre(b));
    settled(0.5f);
    settled(2);
  }
}

template <class Play>
std::function<void(Game&, Camera&)> activity(int level, Play play) {
  // The level and the player are captured by value because the returned function is kept in a
  // static table long after this call has ended. Rolling starts only once the level is open, and
  // the last shot comes after stop(), so it is taken whatever the clock says.
  return [level, play](Game& game, Camera& camera) {
    game.open(std::to_string(level));
    camera.roll();
    play(game);
    camera.stop();
    camera.shoot();
  };
}

// The table is both the list of names main accepts and the films themselves. It is built on the
// first call and sorted by name, so a run with no names goes from bath to shell in alphabetical
// order, not in the order written here.
const std::map<std::string, std::function<void(Game&, Camera&)>>& films() {
  static const std::map<std::string, std::function<void(Game&, Camera&)>> all = {
      {"shell", shell},
      {"bath", activity(1,
                        [](Game& g) {
                          bath_test::BathPlayer player(g);
                          player.playToFinale();
                          g.wait(3);
                        })},
      {"feeding", activity(2,
                           [](Game& g) {
                             feeding::Player player(g);
                             for (sv::Food food : {sv::Food::kApple, sv::Food::kMilk, sv::Food::kBanana,
                                                   sv::Food::kIceCream, sv::Food::kCornflakes})
                               player.playRound(food);
                           })},
      {"care", activity(3, [](Game& g) { care_test::CarePlayer(g).finish(); })},
      {"house", activity(4, [](Game& g) { house_test::Player(g).finish(); })},
      {"firstaid", activity(5, [](Game& g) { firstaid_test::Player(g).finish(); })},
      {"dressup", activity(6, [](Game& g) { dressup_test::Player(g).finish(); })},
      {"colouring", activity(7,
                             [](Game& g) {
                               colour_test::Player player(g);
                               g.wait(2);
                               player.openPage(1);
                               player.paintAndMoveOn();
                             })},
      {"garden", activity(8,
                          [](Game& g) {
                            garden_test::GardenPlayer player(g);
                            player.finish();
                            g.wait(3);
                          })},
      {"bedtime", activity(9, [](Game& g) { bedtime_test::Player(g).finish(); })},
  };
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names;
  fs::path out = "shots";
  double every = 2;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // As the last argument, with no value after it, this option falls through to the unknown
    // option message.
    if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--every" && i + 1 < argc) {
      // atof gives 0 for text that is not a number, so the check below refuses that along with
      // zero and negative values.
      every = std::atof(argv[++i]);
      if (every <= 0) return std::cerr << "--every takes seconds above 0\n", 2;
    } else if (films().contains(a)) {
      names.push_back(a);
    } else if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "snorvale-shots: unknown name or option " << a << '\n' << kUsage;
      return 2;
    }
  }
  if (names.empty())
    for (const auto& [name, film] : films()) names.push_back(name);
  fs::create_directories(out);
  int errors = 0;
  for (const std::string& name : names) {
    // Every name gets a Game and a Camera of its own, so no film starts from the state another
    // left, and each one's numbers begin at 000.
    replay::Options options = Game::defaults();
    options.draw = true;
    Game game(options);
    Camera camera(game, out, name, every);
    films().at(name)(game, camera);
    for (const std::string& e : game.errors()) std::cerr << name << ": error: " << e << '\n';
    errors += int(game.errors().size());
    std::cout << name << ": " << camera.taken() << " shots\n";
  }
  // Exit status 1 means that some game reported errors, though all the films were still played; 2
  // is kept for bad arguments.
  return errors ? 1 : 0;
}

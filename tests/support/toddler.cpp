/*
 * Plays an activity the way a very small child might, with seeded random touches, and then checks
 * that it can still be finished. toddle opens the level and hands over to Toddler, whose play
 * looks before each move at what is on top: the activity, a screen pushed over it, or somewhere
 * else. finishAfter works on the same game afterwards: it finds the way back, lets a fresh
 * ordinary player finish and returns what went wrong. The moves write a '#' line through note
 * before their touches, and movesOf cuts a script into moves at such lines.
 */
#include "tests/support/toddler.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "app/activity_frame.h"
#include "app/level_tiles.h"
#include "app/screens/exit_popup.h"
#include "app/screens/level_grids.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"
#include "platform/ui/button.h"

namespace support {
namespace {

constexpr sv::Rect kScreen{0, 0, 768, 1024};
constexpr const char* kPlayAreaButton = "NewKzw_Play_Button.png";
constexpr const char* kGridClose = "TrovaP_Close.png";
constexpr const char* kPopupYes = "NA_EP_YES.png";
constexpr const char* kPopupNo = "NA_EP_NO.png";
// Moves made on a screen that the activity was left for, before the child finds the way back to it.
constexpr int kMostMovesAway = 3;

enum class Move {
  kProgress,
  kStrayTap,
  kWildDrag,
  kSlowStroke,
  kCarryAndLift,
  kEarlyRelease,
  kCancelledTouch,
  kSecondFinger,
  kQuickTaps,
  kLevelGrid,
  kExitPopup,
  kTopBarDrop,
  kLifeCycle,
  kReward,
  kBackKey,
  kPause,
};

struct Weighted {
  Move move;
  int weight;
};

// At the activity: about a third of the moves play it on, so that a run reaches every phase.
constexpr Weighted kAtTheActivity[] = {
    {Move::kProgress, 30},    {Move::kStrayTap, 8},     {Move::kWildDrag, 8},       {Move::kSlowStroke, 5},
    {Move::kCarryAndLift, 6}, {Move::kEarlyRelease, 8}, {Move::kCancelledTouch, 5}, {Move::kSecondFinger, 6},
    {Move::kQuickTaps, 5},    {Move::kLevelGrid, 4},    {Move::kExitPopup, 4},      {Move::kTopBarDrop, 4},
    {Move::kLifeCycle, 3},    {Move::kReward, 4},       {Move::kBackKey, 1},        {Move::kPause, 5},
};

enum class PushedMove { kClose, kYes, kTile, kStray, kQuickTaps, kLifeCycle, kReward };

struct WeightedPushed {
  PushedMove move;
  int weight;
};

// These weights add up to 100, so they read as percentages. On the grid kYes closes too, which
// makes 48 in 100 moves there a try at Close.
constexpr WeightedPushed kOnAPushedScreen[] = {
    {PushedMove::kClose, 40},    {PushedMove::kYes, 8},       {PushedMove::kTile, 10},  {PushedMove::kStray, 22},
    {PushedMove::kQuickTaps, 6}, {PushedMove::kLifeCycle, 7}, {PushedMove::kReward, 7},
};

constexpr std::string_view kShellScreens[] = {
    "Loading_TubbinsGame",  "Main_Screen",        "LevelScreenScroll", "PlayArea_NewScreen",
    "UnLockNewLevelScreen", "Exit_PopUp_Ad_View", "Loading_AD",        "LevelScreen",
};

// A shell screen or an activity of the list, or none yet (the launch).
bool ours(std::string_view scene) {
  if (scene.empty() || std::ranges::find(kShellScreens, scene) != std::end(kShellScreens)) return true;
  return std::ranges::any_of(
      activities(), [&](const Activity& a) { return a.scene == scene || (!a.entry.empty() && a.entry == scene); });
}

// Walks up to the root, since a node under a hidden or flattened parent does not show either.
// Opacity is not looked at, and null counts as showing, which is why tile tests its pointers
// first.
bool showing(const sv::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible() || n->scaleX() == 0) return false;
  return true;
}

class Toddler {
 public:
  // The ordinary player is made once for the run and serves all the progress moves, so anything it
  // remembers carries over from one to the next.
  Toddler(Game& game, const Activity& activity, std::uint64_t seed)
      : game_(game), activity_(activity), random_(seed), player_(activity.player(game)) {}

  void play(int moves) {
    for (int i = 0; i < moves; ++i) {
      if (activity_.running(game_)) {
        atTheActivity();
      } else if (pushed()) {
        onThePushedScreen();
      } else {
        away();
      }
    }
  }

 private:
  // Both ends can come up here; in the float version below, `hi` is left out. The two arguments
  // have to be of one type: draw(0, 1.f) fits neither overload better and does not compile.
  int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  float draw(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  bool chance(float p) { return draw(0.f, 1.f) < p; }
  template <class Table>
  auto pick(const Table& table) {
    // Takes the weights off one by one until the draw falls inside an entry. The activity's table
    // adds up to 106: a draw of 32 is past kProgress with 30, leaves 2, and 2 is below 8, so
    // kStrayTap it is.
    int total = 0;
    for (const auto& w : table) total += w.weight;
    int at = draw(0, total - 1);
    for (const auto& w : table) {
      if (at < w.weight) return w.move;
      at -= w.weight;
    }
    return table[0].move;
  }

  void note(const std::string& what) { game_.run("# " + what); }

  bool pushed() const {
    const std::string name = game_.sceneClass();
    return name == "PlayArea_NewScreen" || name == "Exit_PopUp_Ad_View";
  }

  // The braces fix the order, x drawn before y, so one seed gives the same point; the arguments of
  // a plain function call may be evaluated in any order.
  sv::Vec2 anywhere() { return {draw(kScreen.minX(), kScreen.maxX()), draw(kScreen.minY(), kScreen.maxY())}; }

  // The centre of something that shows on the screen, a tool as likely as not; anywhere when nothing shows.
  sv::Vec2 onSomething() {
    std::vector<sv::Vec2> places;
    for (const sv::Node* n : sv::director().drawOrder()) {
      if (n->listedAs().empty() || !showing(n)) continue;
      const sv::Vec2 at = Game::centre(n);
      if (kScreen.contains(at)) places.push_back(at);
    }
    if (places.empty()) return anywhere();
    return places[std::size_t(draw(0, int(places.size()) - 1))];
  }

  sv::Vec2 somewhere() { return chance(0.6f) ? onSomething() : anywhere(); }

  void tapShown(const std::string& file) {
    if (const sv::Node* n = game_.shown(file)) {
      game_.tap(Game::centre(n));
    } else {
      game_.tap(anywhere());
    }
  }

  void moveAlong(sv::Vec2 from, sv::Vec2 to, int frames, int finger = 0) {
    // Starts at 1 because the finger is already at `from`: 100 points in 4 frames go to 25, 50, 75
    // and 100. With 0 frames nothing is sent and nothing is divided, which cancelledTouch makes
    // use of.
    for (int i = 1; i <= frames; ++i) {
      const sv::Vec2 at = from + (to - from) * (float(i) / float(frames));
      game_.run("move " + text(at) + (finger ? " 2" : ""));
    }
  }

  static std::string text(sv::Vec2 at) {
    std::ostringstream s;
    // Streams write six significant digits by default, so 123.45678 goes out as 123.457, and that
    // rounded place is what the game is given.
    s << at.x << ' ' << at.y;
    return s.str();
  }

  void atTheActivity() {
    switch (pick(kAtTheActivity)) {
      case Move::kProgress:
        return progress();
      case Move::kStrayTap:
        note("stray tap");
        return game_.tap(anywhere());
      case Move::kWildDrag:
        return wildDrag();
      case Move::kSlowStroke:
        return slowStroke();
      case Move::kCarryAndLift:
        return carryAndLift();
      case Move::kEarlyRelease:
        return earlyRelease();
      case Move::kCancelledTouch:
        return cancelledTouch();
      case Move::kSecondFinger:
        return secondFinger();
      case Move::kQuickTaps:
        return quickTaps();
      case Move::kLevelGrid:
        note("level grid");
        return tapShown(kPlayAreaButton);
      case Move::kExitPopup:
        note("exit popup");
        return tapShown(std::string(activity_.levelButton));
      case Move::kTopBarDrop:
        return dropOnTheTopBar();
      case Move::kLifeCycle:
        return lifeCycle();
      case Move::kReward:
        return reward();
      case Move::kBackKey:
        note("back key");
        return game_.run("key");
      case Move::kPause:
        note("pause");
        return game_.wait(draw(0.05f, 3.f));
    }
  }

  // A few steps of the ordinary player; often the grid or the popup comes straight after, while what the last
  // step started still runs.
  void progress() {
    note("progress");
    const int steps = draw(1, 4);
    // A step may end the activity or lead away from it, so it is checked again before each.
    for (int i = 0; i < steps && activity_.running(game_); ++i) player_->step();
    if (!activity_.running(game_) || !chance(0.25f)) return;
    if (chance(0.5f)) {
      note("level grid in mid-step");
      tapShown(kPlayAreaButton);
    } else {
      note("exit popup in mid-step");
      tapShown(std::string(activity_.levelButton));
    }
  }

  void wildDrag() {
    note("wild drag");
    sv::Vec2 at = somewhere();
    game_.down(at);
    for (int leg = draw(1, 5); leg > 0; --leg) {
      const sv::Vec2 to = anywhere();
      // Now and then one move leaps across the screen within a single frame.
      moveAlong(at, to, chance(0.2f) ? 1 : draw(2, 20));
      at = to;
    }
    game_.up();
  }

  // A small child paints and rubs slowly: less than a point a frame, over a short way.
  void slowStroke() {
    note("slow stroke");
    const sv::Vec2 from = somewhere();
    const float angle = draw(0.f, 6.2832f), way = draw(10.f, 80.f);
    const sv::Vec2 to = from + sv::Vec2{std::cos(angle), std::sin(angle)} * way;
    game_.down(from);
    // A way of 40 points at half a point a frame takes 80 moves; the longest, 80 points at 0.2,
    // takes about 400.
    moveAlong(from, to, int(std::ceil(way / draw(0.2f, 0.95f))));
    game_.up();
  }

  // A thing carried onto another and let go the moment it arrives, while whatever the arrival started still runs.
  void carryAndLift() {
    note("carry and lift");
    const sv::Vec2 from = onSomething(), to = onSomething();
    game_.down(from);
    moveAlong(from, to, draw(3, 30));
    if (chance(0.5f)) game_.wait(draw(0.02f, 0.4f));
    game_.up();
  }

  // A thing carried onto a button of the top bar and let go there, and the button pressed at once, while what was
  // let go still lies on it: the press opens the grid or the popup, and may take the thing up again.
  void dropOnTheTopBar() {
    note("dropped on the top bar");
    std::vector<sv::Vec2> buttons;
    if (const sv::ActivityFrame* frame = activity_.frame(game_))
      for (const sv::Sprite* b : {frame->videoSponsorButton(), frame->playAreaButton(), frame->nextButton(),
                                  frame->moreGamesButton(), frame->levelButton()})
        if (showing(b) && kScreen.contains(Game::centre(b))) buttons.push_back(Game::centre(b));
    const sv::Vec2 from = onSomething();
    const sv::Vec2 button = buttons.empty() ? anywhere() : buttons[std::size_t(draw(0, int(buttons.size()) - 1))];
    game_.down(from);
    moveAlong(from, button, draw(3, 30));
    game_.up();
    if (chance(0.3f)) game_.wait(draw(0.02f, 0.2f));
    game_.tap(button);
  }

  void earlyRelease() {
    note("early release");
    const sv::Vec2 from = onSomething(), to = anywhere();
    game_.down(from);
    moveAlong(from, from + (to - from) * draw(0.05f, 0.6f), draw(1, 15));
    game_.up();
  }

  void cancelledTouch() {
    note("cancelled touch");
    const sv::Vec2 from = onSomething(), to = anywhere();
    game_.down(from);
    moveAlong(from, to, draw(0, 20));
    game_.cancel();
  }

  // Two fingers in any order: only the first down plays, until it lifts.
  void secondFinger() {
    note("second finger");
    bool down[2] = {false, false};
    // Each entry is drawn anew when its finger goes down. These first two draws still move the
    // generator on, so leaving them out would change the rest of a seed's run.
    sv::Vec2 at[2] = {onSomething(), onSomething()};
    const char* suffix[2] = {"", " 2"};
    for (int event = draw(3, 12); event > 0; --event) {
      const int f = draw(0, 1);
      if (!down[f]) {
        at[f] = somewhere();
        game_.run("down " + text(at[f]) + suffix[f]);
        down[f] = true;
      } else if (chance(0.7f)) {
        const sv::Vec2 to = anywhere();
        moveAlong(at[f], to, draw(1, 8), f);
        at[f] = to;
      } else {
        game_.run(std::string(chance(0.8f) ? "up" : "cancel") + suffix[f]);
        down[f] = false;
      }
    }
    // No move may leave a finger down, as the next one begins with a fresh touch.
    for (int f = 0; f < 2; ++f)
      if (down[f]) game_.run(std::string("up") + suffix[f]);
  }

  // Touches one frame apart, on one place or on several.
  void quickTaps() {
    note("quick taps");
    sv::Vec2 at = somewhere();
    for (int taps = draw(2, 5); taps > 0; --taps) {
      if (chance(0.3f)) at = somewhere();
      game_.down(at);
      game_.up();
    }
  }

  // The phone rings, or the child presses the home button: sometimes in the middle of a drag.
  void lifeCycle() {
    note("background and back");
    const bool midDrag = chance(0.3f);
    const sv::Vec2 from = onSomething(), to = anywhere();
    if (midDrag) {
      game_.down(from);
      // The drag stops halfway and goes on from the same point after the foreground, whether or
      // not the touch outlived the pause.
      moveAlong(from, (from + to) * 0.5f, draw(1, 10));
    }
    game_.run("background");
    // reward writes a note of its own, so in movesOf this splits the move: the background ends one
    // block and the foreground lands in the next.
    if (chance(0.3f)) reward();
    game_.run("foreground");
    if (midDrag) {
      moveAlong((from + to) * 0.5f, to, draw(1, 10));
      game_.run(chance(0.5f) ? "up" : "cancel");
    }
  }

  void reward() {
    static constexpr const char* kCallbacks[] = {"loaded", "failed", "earned"};
    note("reward");
    // The callbacks come in any order and may repeat, so a reward can be earned that was never
    // loaded.
    for (int calls = draw(1, 3); calls > 0; --calls) game_.run(std::string("reward ") + kCallbacks[draw(0, 2)]);
  }

  void onThePushedScreen() {
    const bool grid = game_.sceneClass() == "PlayArea_NewScreen";
    switch (pick(kOnAPushedScreen)) {
      case PushedMove::kClose:
        note(grid ? "grid: close" : "popup: no");
        return tapShown(grid ? kGridClose : kPopupNo);
      case PushedMove::kYes:
        note(grid ? "grid: close" : "popup: yes");
        return tapShown(grid ? kGridClose : kPopupYes);
      case PushedMove::kTile:
        return tile();
      case PushedMove::kStray:
        if (chance(0.5f)) return wildDrag();
        note("stray tap");
        return game_.tap(anywhere());
      case PushedMove::kQuickTaps:
        return quickTaps();
      case PushedMove::kLifeCycle:
        return lifeCycle();
      case PushedMove::kReward:
        return reward();
    }
  }

  void tile() {
    const sv::LevelTiles* tiles = nullptr;
    if (auto* grid = game_.layer<sv::LevelGridScreen>()) tiles = grid->tiles();
    if (auto* popup = game_.layer<sv::Exit_PopUp_Ad_View>()) tiles = popup->tiles();
    std::vector<sv::Vec2> places;
    if (tiles)
      for (const sv::Button* t : tiles->levelTiles)
        if (t && showing(t) && kScreen.contains(Game::centre(t))) places.push_back(Game::centre(t));
    note("tile");
    game_.tap(places.empty() ? anywhere() : places[std::size_t(draw(0, int(places.size()) - 1))]);
  }

  // On a screen that the activity was left for: a few touches there, then the way back.
  void away() {
    // The chance of going back grows with each move away: the first count, 1, has to beat a draw
    // of 0 to 3 and does so one time in four, the second two times in four, the third three, and
    // the fourth surely. So at most three touches or pauses go by first.
    if (++movesAway_ > draw(0, kMostMovesAway)) {
      movesAway_ = 0;
      note("back to the activity");
      game_.open(std::to_string(activity_.level));
      return;
    }
    if (chance(0.5f)) {
      note("stray tap");
      return game_.tap(anywhere());
    }
    note("pause");
    game_.wait(draw(0.1f, 2.f));
  }

  Game& game_;
  const Activity& activity_;
  std::mt19937_64 random_;
  std::unique_ptr<OrdinaryPlayer> player_;
  int movesAway_ = 0;
};

}  // namespace

replay::Options toddlerOptions(std::uint64_t seed) {
  replay::Options o = Game::defaults();
  o.seed = seed;
  return o;
}

void toddle(Game& game, const Activity& activity, std::uint64_t seed, int moves) {
  game.open(std::to_string(activity.level));
  // Whatever the ordinary player makes of a scene in disarray on the way is no fault: only its finish counts.
  testing::TestPartResultArray ignored;
  const testing::ScopedFakeTestPartResultReporter quiet(
      testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ignored);
  // A generator of its own sets the number of moves. The Toddler's draws then do not depend on
  // `moves`: another limit plays a longer or shorter stretch of the same sequence, as long as the
  // game answers alike.
  std::mt19937_64 count(seed ^ 0x9e3779b97f4a7c15ULL);
  // A limit of 200 gives 50 to 200 moves, and one of 3 gives 1 to 3, as 3 / 4 is 0. `moves` has to
  // be at least 1, or the range is upside down.
  Toddler(game, activity, seed).play(std::uniform_int_distribution<int>(std::max(1, moves / 4), moves)(count));
}

std::vector<std::string> finishAfter(Game& game, const Activity& activity) {
  std::vector<std::string> faults;
  testing::TestPartResultArray failures;
  {
    // The block ends the interception before the results are read, so failures of later checks are
    // reported as usual.
    const testing::ScopedFakeTestPartResultReporter collect(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    game.run("# the ordinary player");
    // Several tries, since closing one screen may uncover another; a scene that is neither grid
    // nor popup uses up a try with a plain open.
    for (int tries = 0; tries < 4 && !activity.running(game); ++tries) {
      const std::string on = game.sceneClass();
      const bool grid = on == "PlayArea_NewScreen", popup = on == "Exit_PopUp_Ad_View";
      if (!grid && !popup) {
        game.open(std::to_string(activity.level));
        continue;
      }
      const sv::Node* close = game.shown(grid ? kGridClose : kPopupNo);
      if (!close) {
        faults.push_back("stuck: " + on + " shows no way back");
        break;
      }
      game.tap(Game::centre(close));
      game.wait(0.5f);
      if (game.sceneClass() == on) {
        faults.push_back("stuck: " + on + " stays on top after " + (grid ? "Close" : "No"));
        break;
      }
    }
    // The player is a new one, not the Toddler's, so it starts with nothing remembered. The first
    // test also catches the four tries running out.
    if (faults.empty()) {
      if (!activity.running(game)) {
        faults.push_back("stuck: no way back to the activity from " + game.sceneClass());
      } else if (!activity.player(game)->finish()) {
        faults.push_back("stuck: the ordinary player did not finish, on " + game.sceneClass() + " at " +
                         std::to_string(game.time()) + " s");
      }
    }
  }
  for (int i = 0; i < failures.size(); ++i) {
    const testing::TestPartResult& r = failures.GetTestPartResult(i);
    if (r.failed()) faults.push_back(std::string("player: ") + r.message());
  }
  // The insert has to come last in the condition: an error that first shows on a foreign scene
  // then does not use up its text, and is still listed when it comes back on one of ours.
  std::set<std::string> seen;
  for (const Game::ErrorOn& e : game.errorsOn())
    if (ours(e.before) && ours(e.after) && seen.insert(e.text).second)
      faults.push_back("error: " + e.text + " (on " + e.after + ")");
  return faults;
}

std::vector<std::vector<std::string>> movesOf(const std::vector<std::string>& script) {
  // One block stands ready for lines before the first note, so an empty script gives one empty
  // move.
  std::vector<std::vector<std::string>> moves(1);
  bool commands = false;  // in the block so far
  for (const std::string& line : script) {
    const bool comment = line.starts_with('#');
    // A note opens a new block just when the current one holds a command, so notes in a row stay
    // together: note, down, note, note, wait makes blocks of two and three lines.
    if (comment && commands) {
      moves.emplace_back();
      commands = false;
    }
    moves.back().push_back(line);
    commands = commands || (!comment && !line.empty());
  }
  return moves;
}

}  // namespace support

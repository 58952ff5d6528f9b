// A toy let go on a button of the top bar, and that button pressed at once while the toy still lies on it: the
// press may take the toy up again as it opens the level grid or the exit popup over the activity. Whatever opened
// is closed, and the activity must carry on to its end as if nothing had happened: its ordinary player finishes it.
// Each activity is played once by its ordinary player to learn where it takes each of its tools; then every tool,
// at the moment of its first take, is carried onto every button that shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/activity_frame.h"
#include "platform/scene/sprite.h"
#include "tests/support/toddler.h"

namespace {

using support::Game;
using sv::Vec2;

constexpr sv::Rect kScreen{0, 0, 768, 1024};
// A tool carried to the top bar goes by the side of the screen, this far in, in legs of so many moves.
constexpr float kSideWay = 30;
constexpr int kMovesALeg = 10;

// The first take of a tool by the ordinary player: the number of script lines before its finger came down, where
// it came down, the way it then went (a tool may go only one way, as a slider's knob does), and the picture that
// went along with it.
struct Take {
  std::size_t line;
  Vec2 at, way;
  std::string tool;
};

bool showing(const sv::Node* n) {
  for (; n; n = n->parent())
    if (!n->isVisible() || n->scaleX() == 0) return false;
  return true;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string word; in >> word;) w.push_back(word);
  return w;
}

// A touch of the first finger, "down X Y" or "move X Y": the place.
std::optional<Vec2> place(const std::string& line, const std::string& verb) {
  const std::vector<std::string> w = words(line);
  if (w.size() != 3 || w[0] != verb) return std::nullopt;
  return Vec2{std::stof(w[1]), std::stof(w[2])};
}

// Where the pictures that show stand, to see afterwards which of them went along with the finger.
using Places = std::map<const sv::Node*, Vec2>;

Places placesNow() {
  Places places;
  for (const sv::Node* n : sv::director().drawOrder())
    if (!n->listedAs().empty() && showing(n)) places[n] = Game::centre(n);
  return places;
}

// Watches a drag for the picture that goes along with the finger: the topmost one on the screen that has moved
// just as the finger did, over a few points at least (a tool may show only once it moves).
class Follower {
 public:
  void down(Vec2 at) {
    bases_.clear();
    finger_ = at;
  }
  // Before each move of the finger runs.
  void move(Vec2 to) {
    if (bases_.size() < 2) bases_.emplace_back(placesNow(), finger_);
    finger_ = to;
  }
  // Once the move has run: the picture, or null when none has gone along yet.
  const sv::Node* found() const {
    for (const auto& [before, from] : bases_)
      if (const sv::Node* n = follower(before, finger_ - from)) return n;
    return nullptr;
  }

 private:
  static const sv::Node* follower(const Places& before, Vec2 fingerMoved) {
    const sv::Node* found = nullptr;
    if (fingerMoved.length() < 3) return found;
    for (const sv::Node* n : sv::director().drawOrder()) {
      const auto was = before.find(n);
      if (was == before.end() || !showing(n) || !kScreen.contains(Game::centre(n))) continue;
      if ((Game::centre(n) - was->second - fingerMoved).length() < 0.5f) found = n;
    }
    return found;
  }

  std::vector<std::pair<Places, Vec2>> bases_;
  Vec2 finger_;
};

// The ordinary player's script of the whole activity, and the first take of each of its tools in it.
struct Playthrough {
  std::vector<std::string> script;
  std::vector<Take> takes;
};

// How many of a drag's first moves are watched for a tool that goes along.
constexpr int kMovesWatched = 30;
// The ordinary player's steps before it is told to finish.
constexpr int kMostSteps = 2000;

Playthrough playThrough(const support::Activity& activity) {
  Playthrough run;
  Game game;
  std::optional<Take> drag;  // the finger that came down last, while its first moves are watched
  int moves = 0;
  Vec2 finger;
  Follower follower;
  game.echo([&](const std::string& line) {
    if (const sv::Node* tool = drag && moves > 0 ? follower.found() : nullptr) {
      const bool atTheActivity = activity.frame(game) != nullptr;  // not on a screen of its own before it
      if (atTheActivity && std::ranges::none_of(run.takes, [&](const Take& t) { return t.tool == tool->listedAs(); }))
        run.takes.push_back({drag->line, drag->at, (finger - drag->at) / finger.distance(drag->at), tool->listedAs()});
      drag.reset();
    }
    const auto to = place(line, "move");
    if (drag && to && moves < kMovesWatched) {
      follower.move(*to);
      finger = *to;
      ++moves;
    } else {
      drag.reset();
    }
    if (const auto at = place(line, "down")) {
      drag = Take{run.script.size(), *at, {}, {}};
      follower.down(*at);
      moves = 0;
    }
    run.script.push_back(line);
  });
  game.open(std::to_string(activity.level));
  // Step by step, so that an activity with no end of its own (feeding) shows every tool before it is finished.
  const auto player = activity.player(game);
  for (int steps = 0; steps < kMostSteps && activity.running(game); ++steps) player->step();
  EXPECT_TRUE(!activity.running(game) || player->finish()) << activity.name << " does not finish on its own";
  return run;
}

struct Button {
  const char* name;
  sv::Sprite* (sv::ActivityFrame::*sprite)() const;
};

constexpr Button kButtons[] = {
    {"video-sponsor", &sv::ActivityFrame::videoSponsorButton},
    {"play-area", &sv::ActivityFrame::playAreaButton},
    {"next", &sv::ActivityFrame::nextButton},
    {"more-games", &sv::ActivityFrame::moreGamesButton},
    {"level", &sv::ActivityFrame::levelButton},
};

// Closes the level grid or the exit popup, whichever the press opened, the way a child finds back.
void closeWhatOpened(Game& game) {
  const std::string on = game.sceneClass();
  if (on == "PlayArea_NewScreen") game.tap(Game::centre(game.shown("TrovaP_Close.png")));
  if (on == "Exit_PopUp_Ad_View") game.tap(Game::centre(game.shown("NA_EP_NO.png")));
}

class TopBarDrop : public testing::TestWithParam<std::string> {};

TEST_P(TopBarDrop, AToolLetGoOnAButtonPressedAtOnceLeavesTheActivityForTheOrdinaryPlayerToFinish) {
  const support::Activity& activity = *support::activityNamed(GetParam());
  const Playthrough run = playThrough(activity);
  if (run.takes.empty()) GTEST_SKIP() << "nothing goes along with the finger in " << activity.name;
  int letGoOnAButton = 0;
  for (const Take& take : run.takes) {
    for (const Button& button : kButtons) {
      Game game;
      for (std::size_t i = 0; i < take.line; ++i) game.run(run.script[i]);
      const sv::ActivityFrame* frame = activity.frame(game);
      ASSERT_NE(frame, nullptr);
      const sv::Sprite* sprite = (frame->*button.sprite)();
      const Vec2 target = Game::centre(sprite);
      if (!showing(sprite) || !kScreen.contains(target)) continue;
      SCOPED_TRACE(take.tool + " let go on the " + button.name + " button at " + std::to_string(game.time()) + " s");

      // The tool is taken, seen to go along over a few points the way that the ordinary player took it, and
      // carried so that it comes to lie on the button wherever the finger holds it.
      game.down(take.at);
      Vec2 at = take.at;
      Follower follower;
      follower.down(at);
      const sv::Node* tool = nullptr;
      for (int i = 0; i < 4 && !tool; ++i) {
        at += take.way * 2;
        follower.move(at);
        game.move(at);
        tool = follower.found();
      }
      ASSERT_NE(tool, nullptr) << "the tool did not go along from where the ordinary player took it";
      // Round by the nearer side of the screen and along the top, so that it passes over nothing in the middle
      // that it is for (the cub, the bin).
      const Vec2 offset = Game::centre(tool) - at;
      const float side = target.x < kScreen.size.width / 2 ? kSideWay : kScreen.maxX() - kSideWay;
      for (const Vec2 to : {Vec2{side, Game::centre(tool).y}, Vec2{side, target.y}, target}) {
        const Vec2 from = at;
        for (int i = 1; i <= kMovesALeg; ++i) game.move(at = from + (to - offset - from) * (float(i) / kMovesALeg));
      }
      // Some activities keep a tool within reach of what it is for: such a tool is let go where it stopped.
      if (tool->worldBox().contains(target)) ++letGoOnAButton;
      game.up();
      game.tap(target);
      closeWhatOpened(game);
      // The next button, where it shows from the start, leads on at once: that is the activity's end.
      if (game.sceneClass() != "Loading_AD") {
        game.wait(1);
        ASSERT_TRUE(activity.running(game)) << game.sceneClass() << " stays on top";
        EXPECT_TRUE(activity.player(game)->finish())
            << "stuck on " << game.sceneClass() << " at " << game.time() << " s";
      }
      EXPECT_TRUE(game.errors().empty()) << game.errors().front();
    }
  }
  EXPECT_GT(letGoOnAButton, 0) << "no tool reaches the top bar";
}

std::vector<std::string> all() {
  std::vector<std::string> names;
  for (const support::Activity& a : support::activities()) names.emplace_back(a.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Activities, TopBarDrop, testing::ValuesIn(all()), [](const auto& info) { return info.param; });

}  // namespace

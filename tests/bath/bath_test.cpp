#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/support/bath_player.h"

namespace bath_test {
namespace {

using sv::bath_view;
using Baby = bath_view::BabyState;

// Launches the game first, so that what the bath prints is apart from the screen it replaces.
support::Game* openBath(std::unique_ptr<support::Game>& game) {
  game = std::make_unique<support::Game>();
  game->wait(0);
  game->clearOutput();
  game->open("1");
  return game.get();
}

int plays(const support::Game& game, const std::string& file) {
  const auto all = game.lines("play");
  return int(std::count_if(all.begin(), all.end(), [&](const auto& l) { return !l.empty() && l[0] == file; }));
}

// Every picture, rig and particle list the bath loads is there and sound, and every animation it asks for.
void expectNoErrors(const support::Game& game) {
  for (const std::string& error : game.errors()) ADD_FAILURE() << error;
}

// What a tap on the arrow's tip must hit, wherever the arrow shows a tap.
std::vector<const sv::Node*> answering(const bath_view& bath) {
  using Tool = bath_view::Tool;
  if (bath.tapState() == bath_view::TapState::kOff) return {bath.tapKnob};
  if (bath.babyState() == Baby::kStanding || bath.babyState() == Baby::kReadyToLift) return {bath.walkingBaby};
  if (bath.toolState(Tool::kTowel) == bath_view::ToolState::kDone)
    return {bath.finaleHitAreas.begin(), bath.finaleHitAreas.end()};
  return {bath.shower};
}

// A child taps where the arrow points, at either end of its hop, the moment it shows, and carries and rubs each
// tool slowly.
TEST(Bath, PlaysThroughAtTheArrowsTipSlowlyLettingEachToolGoEarlyOnce) {
  std::unique_ptr<support::Game> owner;
  support::Game& game = *openBath(owner);
  BathPlayer player(game);
  player.letGoEarly = true;
  player.hintEnd = BathPlayer::HintEnd::kTo;  // the other tests follow the arrow's first place
  player.pace = BathPlayer::Pace::kSlow;
  player.atFirstSight = true;
  int taps = 0;
  player.beforeTap = [&] {
    const bath_view& bath = *player.scene();
    const auto nodes = answering(bath);
    ++taps;
    for (const sv::Vec2 tip : {bath.hintFrom, bath.hintTo}) {
      const bool on =
          std::any_of(nodes.begin(), nodes.end(), [&](const sv::Node* n) { return n->boundingBox().contains(tip); });
      EXPECT_TRUE(on) << "tap " << taps << ": the arrow's tip " << tip.x << ", " << tip.y << " is off what answers";
    }
  };
  ASSERT_TRUE(player.playToFinale());
  EXPECT_EQ(taps, 7);  // the tap, the cub, three showers, the cub to lift out and the last tap
  EXPECT_EQ(plays(game, "Claping.mp3"), 1);
  EXPECT_EQ(plays(game, "cheer.mp3"), 1);
  expectNoErrors(game);
  player.pressNext();
  EXPECT_EQ(game.sceneClass(), "Loading_AD");
}

// Each node arms this long after the step before it, the first puddle's and the tap's aside.
TEST(Bath, EachNodeArmsWhenItsStepSays) {
  constexpr struct {
    const char* node;
    double seconds;
  } kArming[] = {
      {"cub", 6},     {"mop", 5},      {"gel", 2},     {"shower 1", 6}, {"soap", 4.5},    {"shower 2", 2},
      {"shampoo", 4}, {"sponge", 3.1}, {"goggles", 3}, {"shower 3", 2}, {"cub ready", 3}, {"arrow over the cub", 4},
      {"towel", 2.5},
  };
  std::unique_ptr<support::Game> owner;
  support::Game& game = *openBath(owner);
  BathPlayer player(game);
  ASSERT_TRUE(player.playToFinale());
  for (const auto& [node, seconds] : kArming) {
    ASSERT_TRUE(player.armedAfter.contains(node)) << node;
    EXPECT_NEAR(player.armedAfter[node], seconds, 1.5 / 60) << node;
  }
}

// Touches all through every slide-in and shower neither arm a node early nor undo a step: each shower runs once,
// and the cub, touched while the third shower rinses it, can still be lifted out.
TEST(Bath, FinishesWithTouchesThroughEverySlideInAndShower) {
  std::unique_ptr<support::Game> owner;
  support::Game& game = *openBath(owner);
  BathPlayer player(game);
  player.pester = true;
  ASSERT_TRUE(player.playToFinale());
  EXPECT_EQ(plays(game, "shower.mp3"), 4);  // the tap, then three showers
  EXPECT_EQ(plays(game, "coloring_selected.mp3"), 2);
  expectNoErrors(game);
}

TEST(Bath, FinishesFromWhereverRandomTouchesLeaveIt) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::unique_ptr<support::Game> owner;
    support::Game& game = *openBath(owner);
    std::mt19937 random(seed);
    auto point = [&] {
      return sv::Vec2{float(std::uniform_int_distribution(0, 767)(random)),
                      float(std::uniform_int_distribution(0, 1023)(random))};
    };
    // Keeps off the top bar, whose buttons would leave the bath.
    auto inPlay = [&] {
      sv::Vec2 p = point();
      p.y = std::min(p.y, 780.0f);
      return p;
    };
    for (int i = 0; i < 150; ++i) {
      switch (random() % 5) {
        case 0:
          game.tap(inPlay());
          break;
        case 1:
          game.drag(inPlay(), inPlay(), 0.3f);
          break;
        case 2:
          game.down(inPlay());
          game.move(inPlay());
          game.cancel();
          break;
        case 3:
          game.drag(inPlay(), inPlay(), 0.2f, false);
          game.up();
          break;
        default:
          game.wait(float(random() % 100) / 50);
      }
    }
    BathPlayer player(game);
    ASSERT_TRUE(player.playToFinale());
    expectNoErrors(game);
  }
}

TEST(Bath, TheCubCriesUntilATouchCalmsItAndAgainFiveSecondsLater) {
  std::unique_ptr<support::Game> owner;
  support::Game& game = *openBath(owner);
  auto* bath = game.layer<bath_view>();
  ASSERT_NE(bath, nullptr);
  game.tap(support::Game::centre(bath->tapKnob));
  game.wait(11.9f);
  EXPECT_EQ(bath->babyState(), Baby::kStanding);
  game.wait(0.2f);
  EXPECT_EQ(bath->babyState(), Baby::kCrying);
  EXPECT_EQ(game.lines("loop").back().at(0), "crying_baby.mp3");

  game.tap({700, 700});  // anywhere
  EXPECT_EQ(bath->babyState(), Baby::kCalming);
  game.tap(support::Game::centre(bath->walkingBaby));  // not into the tub while it calms
  game.wait(0.3f);
  EXPECT_EQ(bath->babyState(), Baby::kStanding);
  game.wait(4.8f);
  EXPECT_EQ(bath->babyState(), Baby::kCrying);

  game.tap({700, 700});
  game.wait(0.3f);
  game.tap(support::Game::centre(bath->walkingBaby));
  EXPECT_EQ(bath->babyState(), Baby::kInTub);
  game.wait(8);  // no cry is left pending
  EXPECT_EQ(bath->babyState(), Baby::kInTub);
}

}  // namespace
}  // namespace bath_test

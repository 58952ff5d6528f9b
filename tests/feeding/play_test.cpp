// The feeding scene played through by touch: every food, twice in a row, eaten once and thrown once; and the
// same player finishing after a burst of random touches.
#include <random>

#include "tests/feeding/feeding_fixture.h"

namespace feeding {
namespace {

using sv::Food;

TEST_F(FeedingTest, EveryFoodTwiceInARowIsEatenOnceAndThrownOnce) {
  for (const Food food : {Food::kApple, Food::kMilk, Food::kBanana, Food::kIceCream, Food::kCornflakes}) {
    Ending endings[2];
    for (Ending& e : endings) {
      game.clearOutput();
      player.playRound(food, 2);
      e = ending();
    }
    SCOPED_TRACE(static_cast<int>(food));
    EXPECT_NE(endings[0], Ending::kNone);
    EXPECT_NE(endings[0], endings[1]) << "outcomes come in pairs";
  }
  // The tray is ready for more, and the scene is still the feeding scene: it has no end.
  EXPECT_TRUE(player.idle());
  EXPECT_EQ(game.sceneClass(), "EatingScene");
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

// Random taps, drags, early releases and cancels below the top bar, then the player finishes the round and
// plays one more.
TEST_F(FeedingTest, FinishesAfterRandomTouches) {
  for (const unsigned seed : {3u, 17u, 2024u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, 768), y(0, 900), seconds(0.05f, 0.8f);
    std::uniform_int_distribution<int> kind(0, 3);
    for (int i = 0; i < 80; ++i) {
      const sv::Vec2 from{x(random), y(random)}, to{x(random), y(random)};
      switch (kind(random)) {
        case 0:
          game.tap(from);
          break;
        case 1:
          game.drag(from, to, seconds(random));
          break;
        case 2:
          game.drag(from, from + (to - from) * 0.2f, 0.1f);
          break;
        default:
          game.drag(from, to, seconds(random), false);
          game.cancel();
          break;
      }
      game.wait(seconds(random));
    }
    ASSERT_TRUE(player.finishRound());
    player.playRound(Food::kCornflakes);
    EXPECT_TRUE(player.idle());
  }
}

}  // namespace
}  // namespace feeding

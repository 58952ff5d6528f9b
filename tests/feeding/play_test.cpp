// The feeding scene played through by touch along its arrows, slowly and fast, each tool let go short once: every
// food twice in a row, eaten once and thrown once, then the next button; and the same player finishing after a
// burst of random touches.
#include "tests/feeding/feeding_fixture.h"

namespace feeding {
namespace {

using sv::Food;

TEST_F(FeedingTest, EveryFoodTwiceInARowIsEatenOnceAndThrownOnce) {
  // The milk first, from the scene's first arrow; the ice cream once from the tub that the arrow shows.
  for (const Food food : {Food::kMilk, Food::kApple, Food::kBanana, Food::kIceCream, Food::kCornflakes}) {
    Ending endings[2];
    for (int round = 0; round < 2; ++round) {
      game.clearOutput();
      player.playRound(food, round + 1);
      endings[round] = ending();
    }
    SCOPED_TRACE(static_cast<int>(food));
    EXPECT_NE(endings[0], Ending::kNone);
    EXPECT_NE(endings[0], endings[1]) << "outcomes come in pairs";
  }
  // The tray is ready for more, and the scene is still the feeding scene: it has no end.
  EXPECT_TRUE(player.idle());
  EXPECT_EQ(game.sceneClass(), "EatingScene");
  EXPECT_TRUE(player.finish()) << "the next button";
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

// Random taps, drags, early releases and cancels below the top bar, then the player finishes the round and
// plays one more.
TEST_F(FeedingTest, FinishesAfterRandomTouches) {
  for (const unsigned seed : {3u, 17u, 2024u}) {
    SCOPED_TRACE(seed);
    support::randomTouches(game, seed, 80, {0, 0, 768, 900});
    ASSERT_TRUE(player.finishRound());
    player.playRound(Food::kCornflakes);
    EXPECT_TRUE(player.idle());
  }
}

}  // namespace
}  // namespace feeding

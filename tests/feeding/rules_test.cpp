// The feeding rules that a child would notice going wrong: the mended faults, the pairing of outcomes, the
// idle voices and the next button that is live from the start.
#include "platform/render/image.h"
#include "tests/feeding/feeding_fixture.h"

namespace feeding {
namespace {

using sv::Food;
using sv::Held;
using sv::Vec2;
using sv::eating::is;

Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

// Lets a tool go short of its target, and at once tries to take it again and drag it all the way: what is on its
// way home is not in the hand, so the second touch must not finish the step.
TEST_F(FeedingTest, ToolOnItsWayHomeCannotBeTakenAgain) {
  player.setLetGoEarly(false);
  game.tap(centre(scene()->appleThumb));
  game.wait(0.6f);
  const Vec2 apple = centre(scene()->appleUse);
  game.drag(apple, apple + Vec2{0, -60}, 0.1f);
  game.drag(centre(scene()->appleUse), centre(scene()->mouthTarget), 0.05f);
  game.wait(0.3f);
  EXPECT_EQ(scene()->foodOffered[static_cast<int>(Food::kApple)], 0);
  EXPECT_TRUE(is(scene()->appleUse, Held::kArmed));
  EXPECT_LT(scene()->appleUse->position().distance(apple), 0.01f);

  // The same for a flavour tub and its scoop.
  ASSERT_TRUE(player.finishRound());
  game.tap(centre(scene()->iceCreamThumb));
  game.wait(0.6f);
  const Vec2 tub = centre(scene()->flavourTub[0]);
  game.drag(tub, tub + Vec2{0, -60}, 0.1f);
  game.drag(tub, centre(scene()->coneDropTarget), 0.05f);
  game.wait(0.3f);
  EXPECT_FALSE(scene()->scoop[0]->isVisible());
  EXPECT_TRUE(is(scene()->flavourTub[0], Held::kArmed));
}

// A cloth let go over the splat and rubbed again at once does not rub while it flies back.
TEST_F(FeedingTest, ClothOnItsWayBackDoesNotRub) {
  player.setLetGoEarly(false);
  ASSERT_TRUE(throwAnApple());
  game.drag(centre(scene()->cleaningTool), centre(scene()->dirtSplat), 0.2f);
  const int rubbed = scene()->rubCount;
  game.drag(centre(scene()->dirtSplat), centre(scene()->dirtSplat) + Vec2{40, 0}, 0.05f);
  EXPECT_EQ(scene()->rubCount, rubbed);
  game.wait(0.2f);
  EXPECT_EQ(scene()->cleaningToolState, sv::ClothState::kReady);
  EXPECT_TRUE(player.finishRound());
}

// Only the sponge rubs, not the clear margins of its picture: held well above or below the splat it leaves the
// splat as it is, and on the splat it rubs it away. What rubs is what the picture draws.
TEST_F(FeedingTest, OnlyTheSpongeWhereItIsDrawnRubs) {
  const auto picture = sv::render::decodeImage("newtool.png");
  ASSERT_TRUE(picture);
  const sv::Rect& sponge = sv::eating::kSpongeDrawn;
  const int height = picture->height;
  EXPECT_EQ(sv::render::coveredPixels(*picture),
            (sv::render::PixelBox{int(sponge.minX()), height - int(sponge.maxY()), int(sponge.maxX()),
                                  height - int(sponge.minY())}));

  player.setLetGoEarly(false);
  ASSERT_TRUE(throwAnApple());
  const Vec2 splat = centre(scene()->dirtSplat);
  // Takes the sponge and rubs it from side to side across the splat, `above` points over its middle.
  const auto rubAt = [this, splat](float above) {
    game.down(centre(scene()->cleaningTool));
    ASSERT_EQ(scene()->cleaningToolState, sv::ClothState::kInHand);
    for (float x = -100; x <= 100; x += 4) game.move(splat + Vec2{x, above});
    game.up();
    game.wait(0.2f);
  };
  for (const float above : {300.f, -290.f}) {
    rubAt(above);
    EXPECT_EQ(scene()->rubCount, 0) << "the sponge rubbed, held " << above << " points over the splat";
    EXPECT_EQ(int{scene()->dirtSplat->opacity()}, 255);
  }
  rubAt(0);
  EXPECT_EQ(scene()->rubCount, 51);
  EXPECT_TRUE(player.finishRound());
}

// A touch that the system cancels ends as a lift: the apple goes home with its arrow, ready to be taken again,
// and a later drag elsewhere leaves it there.
TEST_F(FeedingTest, ACancelledTouchSendsTheFoodHome) {
  game.tap(centre(scene()->appleThumb));
  game.wait(0.6f);
  const Vec2 apple = centre(scene()->appleUse);
  game.down(apple);
  game.move(apple + Vec2{0, 40});
  ASSERT_TRUE(is(scene()->appleUse, Held::kInHand));
  game.cancel();
  game.wait(0.2f);
  EXPECT_TRUE(is(scene()->appleUse, Held::kArmed)) << "the apple stayed in the air";
  EXPECT_TRUE(hintUp(7));
  game.drag({650, 600}, {600, 650}, 0.2f);
  EXPECT_LT(scene()->appleUse->position().distance(sv::eating::kAppleRest), 0.01f);
}

// Drop one flavour, take a second and let it go short: no tub is chosen, yet the tick finishes the ice cream in
// the flavour of the scoop on top, and a throw still ends in the splat of that flavour and the next round.
TEST_F(FeedingTest, TickWithNoTubChosenTakesTheTopScoop) {
  player.setLetGoEarly(false);
  bool thrown = false;
  for (int round = 0; round < 2; ++round) {
    game.clearOutput();
    game.tap(centre(scene()->iceCreamThumb));
    game.wait(0.6f);
    game.drag(centre(scene()->flavourTub[2]), centre(scene()->coneDropTarget), 0.4f);
    const Vec2 second = centre(scene()->flavourTub[1]);
    game.drag(second, second + Vec2{0, -60}, 0.1f);
    game.wait(0.2f);
    for (const sv::Sprite* tub : scene()->flavourTub) ASSERT_FALSE(is(tub, Held::kDone));
    game.tap(centre(scene()->doneTick));
    EXPECT_EQ(scene()->iceCreamUse->file(), "fullusecream3.png");
    game.wait(2.5f);
    if (scene()->dirtSplat->isVisible()) {
      thrown = true;
      EXPECT_EQ(scene()->dirtSplat->file(), "Dirt_Pink.png");
    }
    ASSERT_TRUE(player.finishRound());
  }
  EXPECT_TRUE(thrown);
}

// An eaten ice cream shrinks away; the reset must not bring it back at full size on the table.
TEST_F(FeedingTest, ResetLeavesNoIceCreamOnTheTable) {
  for (int round = 0; round < 2; ++round) {
    player.playRound(Food::kIceCream, round + 1);
    EXPECT_FALSE(scene()->iceCreamUse->isVisible());
    EXPECT_EQ(scene()->iceCreamUse->scale(), 1);
  }
}

// The jug waits 2 s after the powder has gone in, as the powder falls.
TEST_F(FeedingTest, JugIsOfferedTwoSecondsAfterThePowder) {
  game.tap(centre(scene()->milkThumb));
  game.wait(0.6f);
  game.drag(centre(scene()->emptySpoon), centre(scene()->spoonPick), 0.4f);
  game.wait(1.1f);
  game.drag(centre(scene()->spoonPick), centre(scene()->bottleCapUse), 0.4f);
  ASSERT_TRUE(is(scene()->spoonPick, Held::kDone));
  // The powder went in during the drag, less than 0.4 s ago.
  game.wait(1.5f);
  game.down(centre(scene()->jugThumb));
  EXPECT_TRUE(is(scene()->jugThumb, Held::kArmed)) << "the jug answered before the powder was in";
  game.up();
  game.wait(0.5f);
  game.down(centre(scene()->jugThumb));
  EXPECT_TRUE(is(scene()->jugThumb, Held::kInHand));
  game.up();
}

// Whatever the food, a drawn outcome is followed by its opposite, and then a new draw.
TEST_F(FeedingTest, OutcomesComeInPairs) {
  player.setLetGoEarly(false);
  const Food foods[] = {Food::kApple, Food::kBanana, Food::kCornflakes, Food::kApple, Food::kMilk, Food::kBanana};
  Ending endings[6];
  for (int k = 0; k < 6; ++k) {
    game.clearOutput();
    player.playRound(foods[k]);
    endings[k] = ending();
  }
  for (int k = 0; k < 6; k += 2) {
    EXPECT_NE(endings[k], Ending::kNone);
    EXPECT_NE(endings[k], endings[k + 1]) << "rounds " << k << " and " << k + 1;
  }
}

// Left alone, the cub calls after 5 s and cries 5 s later; a touch while no round runs quiets it for good.
TEST_F(FeedingTest, IdleCubCallsThenCriesUntilTouched) {
  const auto played = [this](const char* file) {
    for (const auto& fields : game.lines("play"))
      if (!fields.empty() && fields[0] == file) return true;
    for (const auto& fields : game.lines("loop"))
      if (!fields.empty() && fields[0] == file) return true;
    return false;
  };
  game.wait(4.9f);
  EXPECT_FALSE(played("hey.mp3"));
  game.wait(0.2f);
  EXPECT_TRUE(played("hey.mp3"));
  EXPECT_FALSE(played("crying_baby.mp3"));
  game.wait(5);
  EXPECT_TRUE(played("crying_baby.mp3"));
  game.tap({700, 700});
  game.clearOutput();
  EXPECT_TRUE(scene()->isRunning());
  game.wait(11);
  EXPECT_FALSE(played("hey.mp3"));
  EXPECT_FALSE(played("crying_baby.mp3"));
}

TEST_F(FeedingTest, NextButtonIsLiveFromTheStart) {
  game.tap({476, 969});
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "Loading_AD");
}

}  // namespace
}  // namespace feeding

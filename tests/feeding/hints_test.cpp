// The hint arrows as a child reads them: what an arrow shows answers a touch at its tip for as long as the
// arrow is up, from its first moment, also while its loop hides it for a moment; and an arrow whose step has been
// done before it came does not come.
#include "tests/feeding/feeding_fixture.h"

namespace feeding {
namespace {

using sv::CornSpoon;
using sv::Held;
using sv::Vec2;
using sv::eating::is;

Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

class FeedingHints : public FeedingTest {
 protected:
  // Along the arrows of the milk panel up to the powder going in.
  void milkUpToThePowder() {
    game.tap(centre(scene()->milkThumb));
    game.wait(0.6f);
    game.drag(hint(1).from, hint(1).to, 0.4f);
    ASSERT_TRUE(waitUntil([this] { return hintUp(2); }, 1.5f));
    game.drag(hint(2).from, hint(2).to, 0.4f);
    ASSERT_TRUE(is(scene()->spoonPick, Held::kDone));
  }

  // Waits for the arrow of `code`, and then for the moment its loop hides it.
  bool untilTheLoopHides(int code) {
    const sv::Sprite* arrow = scene()->hintArrows[hint(code).arrow - 1];
    return waitUntil([&] { return hintUp(code); }, 5) && waitUntil([&] { return !arrow->isVisible(); }, 1.5f) &&
           hintUp(code);
  }
};

// The scene's first arrow bounces over the milk: a tap at its tip, low or high in its hop, opens the milk.
TEST_F(FeedingHints, FirstArrowOpensTheMilkAtItsTip) {
  for (const float hop : {0.f, sv::eating::kHintHop}) {
    game.open("2");
    ASSERT_TRUE(hintUp(99));
    game.tap(hint(99).from + Vec2{0, hop});
    EXPECT_TRUE(is(scene()->milkThumb, Held::kInHand)) << "a tap " << hop << " above the arrow's lowest tip";
  }
}

TEST_F(FeedingHints, MilkArrowsAnswerWheneverTheyAreUp) {
  milkUpToThePowder();
  // The jug's arrow: the jug answers at its first moment, and again the moment the arrow is back after a release.
  ASSERT_TRUE(waitUntil([this] { return hintUp(3); }, 3));
  game.down(hint(3).from);
  EXPECT_TRUE(is(scene()->jugThumb, Held::kInHand)) << "the jug's arrow came before the jug";
  game.move(hint(3).from + Vec2{0, -30});
  game.up();
  ASSERT_TRUE(waitUntil([this] { return hintUp(3); }, 0.5f));
  game.down(hint(3).from);
  EXPECT_TRUE(is(scene()->jugThumb, Held::kInHand)) << "the jug's arrow came back before the jug";
  game.stroke(hint(3).from, hint(3).to, 6);
  ASSERT_TRUE(is(scene()->jugThumb, Held::kDone));

  // The cap's arrow, in the tenth of a second that its loop hides it.
  ASSERT_TRUE(untilTheLoopHides(4));
  game.down(hint(4).from);
  EXPECT_TRUE(is(scene()->bottleCapThumb, Held::kInHand)) << "the cap ignored a touch while its arrow blinked";
  game.up();
}

TEST_F(FeedingHints, CornflakesArrowsAnswerWheneverTheyAreUp) {
  game.tap(centre(scene()->cornflakesThumb));
  game.wait(0.6f);
  game.drag(hint(9).from, hint(9).to, 0.4f);
  ASSERT_TRUE(is(scene()->cornflakesBox, Held::kDone));

  ASSERT_TRUE(untilTheLoopHides(10));
  game.down(hint(10).from);
  EXPECT_TRUE(is(scene()->milkBox, Held::kInHand)) << "the milk box ignored a touch while its arrow blinked";
  game.stroke(hint(10).from, hint(10).to, 6);
  ASSERT_TRUE(is(scene()->milkBox, Held::kDone));

  // The empty spoon's arrow comes when the spoon has arrived and answers.
  ASSERT_TRUE(waitUntil([this] { return hintUp(11); }, 6));
  game.down(hint(11).from);
  EXPECT_TRUE(is(scene()->cornSpoonEmpty, CornSpoon::kInHand)) << "the spoon's arrow came before the spoon";
  game.up();
}

// The finished bottle taken before its arrow comes at 5 s, the apple and the banana taken as they fly in: each
// reaches the mouth, and no arrow comes afterwards to point at what is gone.
TEST_F(FeedingHints, StepDoneBeforeItsArrowLeavesNoArrow) {
  milkUpToThePowder();
  ASSERT_TRUE(waitUntil([this] { return hintUp(3); }, 3));
  game.drag(hint(3).from, hint(3).to, 0.4f);
  ASSERT_TRUE(waitUntil([this] { return hintUp(4); }, 4));
  game.drag(hint(4).from, hint(4).to, 0.4f);
  ASSERT_TRUE(waitUntil([this] { return scene()->milkBottleUse->isVisible(); }, 5));
  game.drag(centre(scene()->milkBottleUse), centre(scene()->mouthTarget), 0.2f);
  ASSERT_TRUE(is(scene()->milkBottleUse, Held::kDone));
  game.wait(1);
  EXPECT_FALSE(hintUp(5)) << "the bottle's arrow came after the bottle had gone";
  ASSERT_TRUE(player.finishRound());

  // Each fruit: its thumb, what flies in, what is done at the mouth (the apple stays there itself, the banana gives
  // way to its eaten picture), and the arrow due at the end of the flight.
  using Member = sv::Sprite* sv::EatingScene::*;
  struct Fruit {
    const char* name;
    Member thumb, flying, eaten;
    int hint;
  };
  using sv::EatingScene;
  for (const Fruit f :
       {Fruit{"apple", &EatingScene::appleThumb, &EatingScene::appleUse, &EatingScene::appleUse, 7},
        Fruit{"banana", &EatingScene::bananaThumb, &EatingScene::bananaUse, &EatingScene::bananaUseEat, 6}}) {
    SCOPED_TRACE(f.name);
    game.tap(centre(scene()->*f.thumb));
    game.wait(0.3f);
    game.drag(centre(scene()->*f.flying), centre(scene()->mouthTarget), 0.1f);
    ASSERT_TRUE(is(scene()->*f.eaten, Held::kDone));
    game.wait(0.3f);
    EXPECT_FALSE(hintUp(f.hint)) << "the arrow came after the fruit had gone";
    if (f.eaten == &EatingScene::appleUse) {
      EXPECT_LT((scene()->*f.eaten)->position().distance(sv::eating::kAppleAtMouth), 0.01f) << "it left the mouth";
    }
    ASSERT_TRUE(player.finishRound());
  }
}

// The banana tapped as it flies in and the finished bottle tapped as the panel closes, each let go at once: the
// arrow that comes back with the let-go and the arrow due at the end of the flight or the closing are one arrow,
// sliding once along its way, not two loops fighting over it.
TEST_F(FeedingHints, ToolLetGoBeforeItsArrowCameSlidesOneArrow) {
  const auto loops = [this](int code) { return scene()->hintArrows[hint(code).arrow - 1]->runningActions(); };
  game.tap(centre(scene()->bananaThumb));
  game.wait(0.3f);
  game.down(hint(6).from);
  ASSERT_TRUE(is(scene()->bananaUseEat, Held::kInHand)) << "the banana did not answer at its arrow's tip";
  ASSERT_GT(scene()->bananaUse->runningActions(), 0) << "the banana had arrived";
  game.up();
  game.wait(1);
  ASSERT_TRUE(hintUp(6));
  EXPECT_EQ(loops(6), 1) << "the banana's arrow";
  ASSERT_TRUE(player.finishRound());

  milkUpToThePowder();
  ASSERT_TRUE(waitUntil([this] { return hintUp(3); }, 3));
  game.drag(hint(3).from, hint(3).to, 0.4f);
  ASSERT_TRUE(waitUntil([this] { return hintUp(4); }, 4));
  game.drag(hint(4).from, hint(4).to, 0.4f);
  ASSERT_TRUE(waitUntil([this] { return scene()->milkBottleUse->isVisible(); }, 5));
  game.tap(hint(5).from);
  game.wait(1.5f);
  ASSERT_TRUE(hintUp(5));
  EXPECT_EQ(loops(5), 1) << "the bottle's arrow";
}

}  // namespace
}  // namespace feeding

#include "tests/support/feeding_player.h"

#include <gtest/gtest.h>

#include "platform/scene/sprite.h"

namespace feeding {

using sv::CornSpoon;
using sv::Food;
using sv::Held;
using sv::MilkLevel;
using sv::Vec2;
using sv::eating::is;

namespace {

// The hint arrows' paths: where the child puts a finger down and where the arrow leads.
struct Hint {
  Vec2 from, to;
};
constexpr Hint kMeasuringSpoonHint{{571.20f, 414.65f}, {560.40f, 631.89f}};
constexpr Hint kPowderSpoonHint{{560.40f, 631.89f}, {182, 712.11f}};
constexpr Hint kJugHint{{362.40f, 548.06f}, {182, 712.11f}};
constexpr Hint kCapHint{{204.00f, 353.35f}, {181.20f, 717.52f}};
constexpr Hint kBottleHint{{252.00f, 307.77f}, {383, 359}};
constexpr Hint kBananaHint{{409.20f, 235.66f}, {383, 359}};
constexpr Hint kAppleHint{{387.60f, 258.20f}, {383, 359}};
constexpr float kTubHintY = 497.58f;
constexpr Vec2 kConeHintEnd{376.80f, 747.27f};
constexpr Hint kCornflakesBoxHint{{592.80f, 562.48f}, {220.80f, 513.80f}};
constexpr Hint kMilkBoxHint{{415.20f, 618.37f}, {223.20f, 505.69f}};
constexpr Hint kEmptySpoonHint{{577.20f, 227.55f}, {422.40f, 263.61f}};
constexpr Hint kFullSpoonHint{{422.40f, 263.61f}, {423.60f, 382.59f}};
constexpr Vec2 kRubTop{394.80f, 652.62f};
constexpr Vec2 kRubBottom{394.80f, 285.75f};

Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

}  // namespace

sv::EatingScene* Player::scene() const { return game_.layer<sv::EatingScene>(); }

bool Player::idle() const {
  const sv::EatingScene* s = scene();
  if (!s || s->roundBusy != 0 || s->dirtSplat->isVisible()) return false;
  for (int flag : s->foodOffered)
    if (flag != 0) return false;
  return true;
}

const sv::Sprite* Player::thumb(Food food) const {
  const sv::EatingScene* s = scene();
  const sv::Sprite* thumbs[] = {s->appleThumb, s->milkThumb, s->bananaThumb, s->iceCreamThumb, s->cornflakesThumb};
  return thumbs[static_cast<int>(food)];
}

void Player::playRound(Food food, int flavour) {
  food_ = food;
  flavour_ = flavour;
  for (int i = 0; i < 100 && !idle(); ++i) pause();
  ASSERT_TRUE(idle()) << "a round still runs";
  game_.tap(centre(thumb(food)));
  ASSERT_TRUE(is(thumb(food), Held::kInHand)) << "the thumb did not start a round";
  ASSERT_TRUE(finishRound());
}

void Player::findRunningFood() {
  for (int k = 0; k < 5; ++k)
    if (is(thumb(Food(k)), Held::kInHand) || scene()->foodOffered[k] != 0) food_ = static_cast<Food>(k);
}

bool Player::finishRound() {
  if (!scene()) return false;
  findRunningFood();
  for (int i = 0; i < 400 && !idle(); ++i) stepRound();
  return idle();
}

void Player::step() {
  if (!idle()) {
    findRunningFood();
    return stepRound();
  }
  // The foods in turn, each round from its own thumb.
  food_ = static_cast<Food>((static_cast<int>(food_) + 1) % 5);
  game_.tap(centre(thumb(food_)));
}

bool Player::finish() {
  if (!finishRound()) return false;
  playRound(Food::kApple);
  if (!idle()) return false;
  game_.tap(centre(scene()->frame().nextButton()));
  game_.wait(0.1f);
  return game_.sceneClass() == "Loading_AD";
}

void Player::stepRound() {
  sv::EatingScene* s = scene();
  if (stepCleaning()) return;
  for (int flag : s->foodOffered) {
    if (flag != 0) return pause();  // the cub reacts
  }
  switch (food_) {
    case Food::kApple:
      return stepApple();
    case Food::kMilk:
      return stepMilk();
    case Food::kBanana:
      return stepBanana();
    case Food::kIceCream:
      return stepIceCream();
    case Food::kCornflakes:
      return stepCornflakes();
  }
}

bool Player::stepCleaning() {
  sv::EatingScene* s = scene();
  using sv::ClothState;
  if (s->cleaningToolState == ClothState::kInHand ||
      (s->cleaningToolState == ClothState::kReady && s->dirtSplat->isVisible())) {
    rub();
    return true;
  }
  if (!s->dirtSplat->isVisible()) return false;
  pause();
  return true;
}

void Player::rub() {
  sv::EatingScene* s = scene();
  const Vec2 cloth = centre(s->cleaningTool);
  if (letGoEarly_ && letGo_.insert("cloth").second) return game_.drag(cloth, cloth + Vec2{60, 0}, 0.2f);
  const auto inHand = [s] { return s->cleaningToolState == sv::ClothState::kInHand; };
  // Along the arrow, up and down over the splat, one move a frame, until the splat is gone.
  const auto sweep = [&](Vec2 a, Vec2 b, int frames) {
    for (int i = 1; i <= frames && inHand(); ++i) game_.move(a + (b - a) * (float(i) / float(frames)));
  };
  game_.down(cloth);
  sweep(cloth, kRubBottom, 30);
  for (int pass = 0; pass < 10 && inHand(); ++pass)
    pass % 2 == 0 ? sweep(kRubBottom, kRubTop, 60) : sweep(kRubTop, kRubBottom, 60);
  game_.up();
}

void Player::carry(const std::string& tool, const sv::Node* object, Vec2 from, Vec2 to) {
  if (letGoEarly_ && letGo_.insert(tool).second) {
    // Short of the target: a little way from where the tool stands, away from where it should go.
    const Vec2 here = centre(object);
    const Vec2 away = here - to;
    game_.drag(here, here + away * (60 / away.length()), 0.2f);
    pause();
    return;
  }
  game_.drag(from, to, 0.6f);
  pause();
}

void Player::stepApple() {
  sv::EatingScene* s = scene();
  if (is(s->appleUse, Held::kInHand)) return game_.drag(centre(s->appleUse), kAppleHint.to, 0.4f);
  if (is(s->appleUse, Held::kArmed) && s->appleUse->runningActions() == 0)
    return carry("apple", s->appleUse, kAppleHint.from, kAppleHint.to);
  pause();
}

void Player::stepBanana() {
  sv::EatingScene* s = scene();
  if (is(s->bananaUseEat, Held::kInHand)) return game_.drag(centre(s->bananaUseEat), kBananaHint.to, 0.4f);
  if (is(s->bananaUseEat, Held::kArmed) && s->bananaUse->runningActions() == 0 &&
      s->bananaUseEat->runningActions() == 0) {
    return carry("banana", s->bananaUse, kBananaHint.from, kBananaHint.to);
  }
  pause();
}

void Player::stepMilk() {
  sv::EatingScene* s = scene();
  const Vec2 cap = centre(s->bottleCapUse);
  const bool open = s->milkPanel->scale() == 1;
  if (is(s->emptySpoon, Held::kInHand)) return game_.drag(centre(s->emptySpoon), centre(s->spoonPick), 0.4f);
  if (is(s->spoonPick, Held::kInHand)) return game_.drag(centre(s->spoonPick), cap, 0.4f);
  if (is(s->jugThumb, Held::kInHand)) return game_.drag(centre(s->jugThumb), cap, 0.4f);
  if (is(s->bottleCapThumb, Held::kInHand)) return game_.drag(centre(s->bottleCapThumb), cap, 0.4f);
  if (is(s->milkBottleUse, Held::kInHand)) return game_.drag(centre(s->milkBottleUse), kBottleHint.to, 0.4f);
  if (open && is(s->emptySpoon, Held::kArmed))
    return carry("measuring spoon", s->emptySpoon, kMeasuringSpoonHint.from, kMeasuringSpoonHint.to);
  if (open && s->spoonPick->isVisible() && is(s->spoonPick, Held::kArmed))
    return carry("powder spoon", s->spoonPick, kPowderSpoonHint.from, kPowderSpoonHint.to);
  if (open && is(s->spoonPick, Held::kSpent) && is(s->jugThumb, Held::kArmed) && s->jugThumb->runningActions() == 0)
    return carry("jug", s->jugThumb, kJugHint.from, kJugHint.to);
  if (open && is(s->milkInBottle, MilkLevel::kWatered) && is(s->bottleCapThumb, Held::kArmed) &&
      s->hintArrows[3]->isVisible())
    return carry("cap", s->bottleCapThumb, kCapHint.from, kCapHint.to);
  if (s->milkBottleUse->isVisible() && is(s->milkBottleUse, Held::kArmed))
    return carry("bottle", s->milkBottleUse, kBottleHint.from, kBottleHint.to);
  pause();
}

void Player::stepIceCream() {
  sv::EatingScene* s = scene();
  if (s->iceCreamPanel->scale() != 1) return pause();
  for (const sv::Sprite* tub : s->flavourTub) {
    if (is(tub, Held::kInHand)) return game_.drag(centre(s->flavourInHand), centre(s->coneDropTarget), 0.4f);
    if (is(tub, Held::kReturning)) return pause();
  }
  const sv::Sprite* tub = s->flavourTub[flavour_ - 1];
  if (s->doneTick->isVisible() && is(tub, Held::kDone)) return game_.tap(centre(s->doneTick));
  const Vec2 from{tub->position().x, kTubHintY};
  carry("tub", tub, from, kConeHintEnd);
}

void Player::stepCornflakes() {
  sv::EatingScene* s = scene();
  const Vec2 bowl = centre(s->bowlEmpty);
  if (is(s->cornflakesBox, Held::kInHand)) return game_.drag(centre(s->cornflakesBox), bowl, 0.4f);
  if (is(s->milkBox, Held::kInHand)) return game_.drag(centre(s->milkBox), bowl, 0.4f);
  if (is(s->cornSpoonEmpty, CornSpoon::kInHand))
    return game_.drag(centre(s->cornSpoonEmpty), centre(s->cornSpoon), 0.4f);
  if (is(s->cornSpoon, Held::kInHand)) return game_.drag(centre(s->cornSpoon), kFullSpoonHint.to, 0.4f);
  const bool open = s->cornflakesPanel->scale() == 1;
  if (open && is(s->cornflakesBox, Held::kArmed))
    return carry("cornflakes box", s->cornflakesBox, kCornflakesBoxHint.from, kCornflakesBoxHint.to);
  if (open && is(s->cornflakesBox, Held::kDone) && is(s->milkBox, Held::kArmed) && s->hintArrows[9]->isVisible())
    return carry("milk box", s->milkBox, kMilkBoxHint.from, kMilkBoxHint.to);
  if (is(s->cornSpoonEmpty, CornSpoon::kArmed))
    return carry("empty spoon", s->cornSpoonEmpty, kEmptySpoonHint.from, kEmptySpoonHint.to);
  if (is(s->cornSpoonEmpty, CornSpoon::kDipped) && is(s->cornSpoon, Held::kArmed))
    return carry("full spoon", s->cornSpoon, kFullSpoonHint.from, kFullSpoonHint.to);
  pause();
}

}  // namespace feeding

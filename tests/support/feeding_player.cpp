/*
 * Plays rounds of the feeding scene by turning its present state into one touch or one wait per
 * step. A step sees to the splat first, waits while a food is being offered, and then hands over
 * to the running food's own method, which picks the tool whose turn it is. The carrying methods
 * share one pattern: finger down, check that the tool took it, move along the hint's path, lift,
 * pause. Tool states are read from the opacity of the scene's nodes, so a round can be taken up
 * from wherever other touches left it.
 */
#include "tests/support/feeding_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/sprite.h"

namespace feeding {

using sv::CornSpoon;
using sv::Food;
using sv::Held;
using sv::MilkLevel;
using sv::Vec2;
using sv::eating::is;

namespace {

using sv::eating::HintPath;

// The pointer is followed unchecked, so pass only codes that have a path.
const HintPath& hint(int code) { return *sv::eating::hintPath(code); }

// A child's slow stroke stays under a point a frame; a quick one covers a few hundred points in half a second.
constexpr float kSlowPace = 0.5f;
constexpr float kFastPace = 8;
// Let go short of the target: this far off, away from where it should go.
constexpr float kShortOfTarget = 40;

Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

// Turns a state of any of the scene's enums into the byte that is compared with a node's opacity;
// Held and CornSpoon both go through here.
template <class State>
std::uint8_t value(State state) {
  return static_cast<std::uint8_t>(state);
}

}  // namespace

sv::EatingScene* Player::scene() const { return game_.layer<sv::EatingScene>(); }

// Having no scene counts as not idle, so callers that reach past this need a scene of their own.
bool Player::idle() const {
  const sv::EatingScene* s = scene();
  if (!s || s->roundBusy != 0 || s->dirtSplat->isVisible()) return false;
  for (int flag : s->foodOffered)
    if (flag != 0) return false;
  return true;
}

const sv::Sprite* Player::thumb(Food food) const {
  const sv::EatingScene* s = scene();
  // The order must match the values of Food, which index this array here and in findRunningFood().
  const sv::Sprite* thumbs[] = {s->appleThumb, s->milkThumb, s->bananaThumb, s->iceCreamThumb, s->cornflakesThumb};
  return thumbs[static_cast<int>(food)];
}

void Player::playRound(Food food, int flavour) {
  food_ = food;
  flavour_ = flavour;
  // At most 100 pauses of 0.1 s, so about ten seconds of game time for an earlier round to end.
  for (int i = 0; i < 100 && !idle(); ++i) pause();
  ASSERT_TRUE(idle()) << "a round still runs";
  pickThumb(food);
  ASSERT_TRUE(is(thumb(food), Held::kInHand)) << "the thumb did not start a round";
  ASSERT_TRUE(finishRound());
}

// When no thumb is in hand and nothing is offered, food_ keeps its value, so a round between those
// two states goes on with the food already known.
void Player::findRunningFood() {
  for (int k = 0; k < 5; ++k)
    if (is(thumb(Food(k)), Held::kInHand) || scene()->foodOffered[k] != 0) food_ = static_cast<Food>(k);
}

bool Player::finishRound() {
  if (!scene()) return false;
  findRunningFood();
  // The limit of 400 steps keeps a stuck round from looping for ever; the caller then gets false.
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
  pickThumb(food_);
}

bool Player::finish() {
  if (!finishRound()) return false;
  playRound(Food::kApple);
  // A failed ASSERT only leaves playRound(), not this method, so the result has to be checked
  // again here.
  if (!idle()) return false;
  game_.tap(centre(scene()->frame().nextButton()));
  game_.wait(0.1f);
  return game_.sceneClass() == "Loading_AD";
}

void Player::stepRound() {
  sv::EatingScene* s = scene();
  // Cleaning goes before the food, and a true result means that it has used up this step.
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

void Player::pickThumb(Food food) {
  if (food == Food::kMilk && hintUp(99)) {
    const Vec2 at = tip(99);
    game_.tap(at);
    if (!is(thumb(food), Held::kInHand))
      ADD_FAILURE() << "the milk did not answer its arrow's tip " << at.x << ", " << at.y;
    return;
  }
  game_.tap(centre(thumb(food)));
}

bool Player::hintUp(int code) const {
  // Arrow numbers count from 1, the array from 0. An arrow that is hidden for a moment but still
  // has actions running counts as up.
  const sv::Sprite* arrow = scene()->hintArrows[hint(code).arrow - 1];
  return arrow->isVisible() || arrow->runningActions() > 0;
}

Vec2 Player::tip(int code) {
  const HintPath& h = hint(code);
  if (h.loop != sv::eating::HintLoop::kBounce) return h.from;
  // hops_ goes up with each bouncing arrow asked for: the first touch is at `from`, the second
  // kHintHop above it, the third at `from` again.
  return h.from + Vec2{0, (hops_++ % 2) * sv::eating::kHintHop};
}

float Player::pace() { return carries_++ % 2 == 0 ? kFastPace : kSlowPace; }

void Player::moveAlong(Vec2 from, Vec2 to, float pointsPerFrame, const std::function<bool()>& going) {
  // Rounding up keeps each move within the pace: 100 points at 8 a frame make 13 moves, at 0.5 a
  // frame 200. At least one move is made even when both ends are the same, and the last lands
  // exactly on `to`.
  const int frames = std::max(1, static_cast<int>(std::ceil(from.distance(to) / pointsPerFrame)));
  for (int i = 1; i <= frames && (!going || going()); ++i) game_.move(from + (to - from) * (float(i) / float(frames)));
}

bool Player::stepCleaning() {
  sv::EatingScene* s = scene();
  using sv::ClothState;
  // A cloth already in the hand is dealt with even if the splat is gone; otherwise it is taken up
  // only when ready and there is a splat to rub.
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
  // Reads the state at each call, so the moves below stop as soon as the scene takes the cloth out
  // of the hand.
  const auto inHand = [s] { return s->cleaningToolState == sv::ClothState::kInHand; };
  const bool onArrow = !inHand() && hintUp(14);
  const Vec2 from = onArrow ? tip(14) : centre(s->cleaningTool);
  game_.down(from);
  if (!inHand()) {
    if (onArrow) ADD_FAILURE() << "the cloth did not answer its arrow's tip " << from.x << ", " << from.y;
    game_.up();
    return pause();
  }
  const float pointsPerFrame = pace();
  // insert() reports true only for a name not yet in the set, so this early release happens once
  // per player and later rounds go straight on.
  if (letGoEarly_ && letGo_.insert("cloth").second) {
    moveAlong(from, from + Vec2{kShortOfTarget, 0}, pointsPerFrame);
    game_.up();
    return pause();
  }
  // Onto the rubbing arrow, then up and down along it until the splat is gone.
  const HintPath& strokes = hint(15);
  moveAlong(from, strokes.from, pointsPerFrame, inHand);
  for (int pass = 0; pass < 20 && inHand(); ++pass)
    pass % 2 == 0 ? moveAlong(strokes.from, strokes.to, pointsPerFrame, inHand)
                  : moveAlong(strokes.to, strokes.from, pointsPerFrame, inHand);
  game_.up();
  // A splat that is still visible but has faded to opacity 0 counts as gone.
  if (s->dirtSplat->isVisible() && s->dirtSplat->opacity() != 0)
    ADD_FAILURE() << "rubbing along the arrow left the splat";
  pause();
}

void Player::carry(const Tool& tool) {
  const bool onArrow = hintUp(tool.hint);
  carry(tool, onArrow ? hint(tool.hint).from : centre(tool.grip ? tool.grip : tool.held));
}

void Player::carry(const Tool& tool, Vec2 start) {
  // The exact comparison works because the other carry() passes the arrow's own `from`. A tub that
  // starts elsewhere is then not reported as failing to answer its arrow.
  const bool onArrow = hintUp(tool.hint) && start == hint(tool.hint).from;
  const Vec2 to = hint(tool.hint).to;
  game_.down(start);
  if (tool.held->opacity() != tool.inHand) {
    if (onArrow) ADD_FAILURE() << tool.name << " did not answer its arrow's tip " << start.x << ", " << start.y;
    game_.up();
    return pause();
  }
  const float pointsPerFrame = pace();
  if (letGoEarly_ && letGo_.insert(tool.name).second) {
    // Points from the target back past the start. With the start at (100, 0) and the target at
    // (300, 0), the tool is let go at (60, 0), further off than it began. The two points must
    // differ, or the length divided by is zero.
    const Vec2 away = start - to;
    moveAlong(start, start + away * (kShortOfTarget / away.length()), pointsPerFrame);
    game_.up();
    return pause();
  }
  // Along the arrow, lifted the moment the tool arrives.
  moveAlong(start, to, pointsPerFrame, [&tool] { return tool.held->opacity() == tool.inHand; });
  game_.up();
  // The move also ends when the tool leaves the hand in some other way, so only the `done` opacity
  // proves that it arrived.
  if (tool.held->opacity() != tool.done) ADD_FAILURE() << tool.name << " taken along its arrow did not arrive";
  pause();
}

bool Player::carryOn(const Tool& tool) {
  if (tool.held->opacity() != tool.inHand) return false;
  // The finger goes to where the tool is now, not to the arrow's tip, since the tool may have been
  // left anywhere.
  const Vec2 from = centre(tool.grip ? tool.grip : tool.held);
  game_.down(from);
  moveAlong(from, hint(tool.hint).to, kFastPace);
  game_.up();
  pause();
  return true;
}

void Player::stepApple() {
  sv::EatingScene* s = scene();
  const Tool apple{"apple", 7, s->appleUse, value(Held::kInHand), value(Held::kDone)};
  if (carryOn(apple)) return;
  if (is(s->appleUse, Held::kArmed) && (hintUp(7) || s->appleUse->runningActions() == 0)) return carry(apple);
  pause();
}

void Player::stepBanana() {
  sv::EatingScene* s = scene();
  // The state is read from bananaUseEat, but the finger goes to bananaUse when no arrow is up.
  const Tool banana{"banana", 6, s->bananaUseEat, value(Held::kInHand), value(Held::kDone), s->bananaUse};
  if (carryOn(banana)) return;
  const bool settled = s->bananaUse->runningActions() == 0 && s->bananaUseEat->runningActions() == 0;
  if (is(s->bananaUseEat, Held::kArmed) && (hintUp(6) || settled)) return carry(banana);
  pause();
}

void Player::stepMilk() {
  sv::EatingScene* s = scene();
  const auto tool = [](const char* name, int code, const sv::Node* held) {
    return Tool{name, code, held, value(Held::kInHand), value(Held::kDone)};
  };
  const Tool spoon = tool("measuring spoon", 1, s->emptySpoon), powder = tool("powder spoon", 2, s->spoonPick),
             jug = tool("jug", 3, s->jugThumb), cap = tool("cap", 4, s->bottleCapThumb),
             bottle = tool("bottle", 5, s->milkBottleUse);
  // A tool still in the hand is brought to its end before another is started.
  for (const Tool& t : {spoon, powder, jug, cap, bottle})
    if (carryOn(t)) return;
  // Only a scale of exactly 1 counts as open, so nothing on the panel is touched while it grows or
  // shrinks.
  const bool open = s->milkPanel->scale() == 1;
  if (open && is(s->emptySpoon, Held::kArmed)) return carry(spoon);
  if (open && s->spoonPick->isVisible() && is(s->spoonPick, Held::kArmed)) return carry(powder);
  // The jug's turn comes when the powder is spent, and it must have stopped moving, or its centre
  // would be out of date by the time the finger is down.
  if (open && is(s->spoonPick, Held::kSpent) && is(s->jugThumb, Held::kArmed) && s->jugThumb->runningActions() == 0)
    return carry(jug);
  if (open && is(s->milkInBottle, MilkLevel::kWatered) && is(s->bottleCapThumb, Held::kArmed) && hintUp(4))
    return carry(cap);
  // The finished bottle once its arrow has come, or once the panel has gone if other touches hid the arrow.
  if (s->milkBottleUse->isVisible() && is(s->milkBottleUse, Held::kArmed) &&
      (hintUp(5) || s->milkPanel->runningActions() == 0))
    return carry(bottle);
  pause();
}

void Player::stepIceCream() {
  sv::EatingScene* s = scene();
  if (s->iceCreamPanel->scale() != 1) return pause();
  // All tubs are looked at, not just the chosen flavour, because other touches may have picked up
  // a different one.
  for (const sv::Sprite* tub : s->flavourTub) {
    if (carryOn({"tub", 8, tub, value(Held::kInHand), value(Held::kDone), s->flavourInHand})) return;
    if (is(tub, Held::kReturning)) return pause();
  }
  // flavour_ counts from 1 and the array from 0, so a flavour outside 1 to 4 must not get here.
  const sv::Sprite* tub = s->flavourTub[flavour_ - 1];
  if (s->doneTick->isVisible() && is(tub, Held::kDone)) return game_.tap(centre(s->doneTick));
  // The arrow shows the first tub; another is taken at the same height over its own scoop.
  const Tool chosen{"tub", 8, tub, value(Held::kInHand), value(Held::kDone)};
  carry(chosen, {tub->position().x, hint(8).from.y});
}

void Player::stepCornflakes() {
  sv::EatingScene* s = scene();
  const Tool box{"cornflakes box", 9, s->cornflakesBox, value(Held::kInHand), value(Held::kDone)};
  const Tool milk{"milk box", 10, s->milkBox, value(Held::kInHand), value(Held::kDone)};
  // The empty spoon has states of its own and ends as kDipped, which is what lets the full spoon
  // start below.
  const Tool empty{"empty spoon", 11, s->cornSpoonEmpty, value(CornSpoon::kInHand), value(CornSpoon::kDipped)};
  const Tool full{"full spoon", 12, s->cornSpoon, value(Held::kInHand), value(Held::kDone)};
  for (const Tool& t : {box, milk, empty, full})
    if (carryOn(t)) return;
  const bool open = s->cornflakesPanel->scale() == 1;
  if (open && is(s->cornflakesBox, Held::kArmed)) return carry(box);
  if (open && is(s->cornflakesBox, Held::kDone) && is(s->milkBox, Held::kArmed) && hintUp(10)) return carry(milk);
  if (is(s->cornSpoonEmpty, CornSpoon::kArmed) && (hintUp(11) || s->cornSpoonEmpty->runningActions() == 0))
    return carry(empty);
  if (is(s->cornSpoonEmpty, CornSpoon::kDipped) && is(s->cornSpoon, Held::kArmed)) return carry(full);
  pause();
}

}  // namespace feeding

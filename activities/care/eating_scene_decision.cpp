// Eat or throw: whatever reaches the mouth, a drawn outcome is followed by its opposite, then a new draw. And
// the cub's idle voices, which call the child back after a pause.
#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "app/activity_sounds.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace eating;

namespace {

// The animation starts the throw; the mood follows one second later.
struct Throw {
  int animation;
  int mood;  // 3 angry, 8 crying
};

// By food; the ice cream's row is by flavour, below.
constexpr Throw kThrows[] = {{4, 3}, {12, 8}, {5, 8}, {0, 0}, {7, 8}};
// Indexed by flavour minus one, so flavour 3 gives {13, 8}. The {0, 0} row in kThrows only holds
// the ice cream's place and is never played.
constexpr Throw kIceCreamThrows[] = {{6, 3}, {10, 8}, {13, 8}, {14, 8}};

}  // namespace

// Code 2 only opens the milk panel and uses up no decision. Codes 1 and 3 to 6 name a food and
// lead to eat or toss; any other code is ignored.
void EatingScene::think(int foodCode) {
  if (foodCode == 2) {
    openPanel(milkPanel, 1);
    return;
  }
  Food food;
  switch (foodCode) {
    case 1:
      food = Food::kApple;
      break;
    case 3:
      food = Food::kMilk;
      break;
    case 4:
      food = Food::kBanana;
      break;
    case 5:
      food = Food::kIceCream;
      break;
    case 6:
      food = Food::kCornflakes;
      break;
    default:
      return;
  }
  // Must be read before decide, which moves choiceState on. From kThrowNext, for example, decide
  // leaves kDraw behind, and a forced throw would then look like a drawn one.
  const bool forced = choiceState != ChoiceState::kDraw;
  const Outcome outcome = decide();
  // roundFood reads these marks to tell which food the round is about.
  foodOffered[static_cast<int>(food)] = 1;
  if (outcome == Outcome::kEat) {
    eat(food);
  } else {
    toss(food, forced);
  }
}

// Each draw and its answer make one eaten and one thrown food, so the same outcome comes at most
// twice in a row, as in throw, eat, eat, throw.
EatingScene::Outcome EatingScene::decide() {
  switch (choiceState) {
    case ChoiceState::kDraw:
      if (arc4random() % 2 == 1) {
        choiceState = ChoiceState::kEatNext;
        return Outcome::kThrow;
      }
      choiceState = ChoiceState::kThrowNext;
      return Outcome::kEat;
    case ChoiceState::kEatNext:
      choiceState = ChoiceState::kDraw;
      return Outcome::kEat;
    case ChoiceState::kThrowNext:
      break;
  }
  choiceState = ChoiceState::kDraw;
  return Outcome::kThrow;
}

// Builds the ending shared by all eaten foods, for the food's own node to run. resetobject(1)
// comes last, after the two-second delay, so stopping that node's actions early would leave the
// round without its reset.
std::unique_ptr<Action> EatingScene::eatTail(bool drinking) {
  return sequence(spawn(call([this, drinking] { char_animation(drinking ? 15 : 9); }),
                        call([this, drinking] { Soundcall(drinking ? 22 : 6); })),
                  call([this] { tastysound(); }), delay(2), call([this] { Soundcall(20); }),
                  call([this] { char_animation(1); }), call([this] { char_animation(2); }),
                  call([this] { resetobject(1); }));
}

// The counterpart of eatTail for a thrown food: it ends in cleanig(1) instead of a reset, and the
// mood is set just before that.
std::unique_ptr<Action> EatingScene::throwTail(int throwAnimation, int mood) {
  return sequence(call([this, throwAnimation] { char_animation(throwAnimation); }), delay(1),
                  call([this] { char_animation(1); }), call([this, mood] { char_animation(mood); }),
                  call([this] { cleanig(1); }));
}

void EatingScene::eat(Food food) {
  switch (food) {
    case Food::kApple:
      appleUse->run(sequence(scaleTo(kShrinkTime, 0), eatTail(false)));
      break;
    case Food::kMilk:
      // Hiding the bottle does not stop its actions, so it can still carry the tail.
      milkBottleUse->hide();
      milkBottleUse->run(eatTail(true));
      break;
    case Food::kBanana:
      bananaUseEat->run(sequence(scaleTo(kShrinkTime, 0), eatTail(false)));
      bananaUse->run(spawn(backInOut(moveTo(1, bananaUse->position() + kFoodLeaves)), call([this] { Soundcall(5); })));
      break;
    case Food::kIceCream:
      iceCreamUse->run(sequence(scaleTo(kShrinkTime, 0), eatTail(false)));
      break;
    case Food::kCornflakes:
      cornSpoon->run(sequence(delay(0.5f), call([this] { Soundcall(12); }), eatTail(false)));
      // Runs beside the tail on the same spoon. The spoon leaves from 1 s to 2 s, from x 419.4 at
      // the mouth to 1219.4, and is gone before the tail resets the round at 2.5 s.
      cornSpoon->run(sequence(
          delay(1), spawn(backInOut(moveTo(1, cornSpoon->position() + kFoodLeaves)), call([this] { Soundcall(5); }))));
      break;
  }
}

// Only the banana looks at forced; the other foods are thrown the same way whether the outcome was
// drawn or owed.
void EatingScene::toss(Food food, bool forced) {
  const Throw row = kThrows[static_cast<int>(food)];
  switch (food) {
    case Food::kApple:
      appleUse->run(sequence(scaleTo(kShrinkTime, 0), throwTail(row.animation, row.mood)));
      break;
    case Food::kMilk:
      milkBottleUse->hide();
      milkBottleUse->run(throwTail(row.animation, row.mood));
      break;
    case Food::kBanana:
      // A drawn throw is at once; a forced one shrinks the banana first.
      if (forced) {
        bananaUseEat->run(sequence(scaleTo(kShrinkTime, 0), throwTail(row.animation, row.mood)));
      } else {
        bananaUseEat->run(throwTail(row.animation, row.mood));
      }
      // Both banana nodes vanish at 0.5 s, which in the forced case is the moment the shrinking
      // ends and the throw begins.
      bananaUse->run(after(0.5f, sv::hide()));
      bananaUseEat->run(after(0.5f, sv::hide()));
      break;
    case Food::kIceCream: {
      // The flavour must be 1 to 4, as 0 would index before the table. tapTick starts no decision
      // while the flavour is 0.
      const Throw flavour = kIceCreamThrows[iceCreamFlavour() - 1];
      iceCreamUse->hide();
      iceCreamUse->run(throwTail(flavour.animation, flavour.mood));
      break;
    }
    case Food::kCornflakes:
      // The throw and both hides are separate actions with the same half-second wait, so the spoon
      // and bowl disappear just as the throw animation starts.
      cornSpoon->run(after(0.5f, throwTail(row.animation, row.mood)));
      cornSpoon->run(after(0.5f, sv::hide()));
      bowlFull->run(after(0.5f, sv::hide()));
      break;
  }
}

// The first idle call loops until the crying takes over after kIdleVoiceWait, 5 s, unless that
// timer is cancelled.
void EatingScene::boyHeysound(float) {
  audio::stopAll();
  audio::play("hey.mp3");
  baby->setAnimation(0, "Hey", true);
  scheduleOnce(&EatingScene::boyCrysound, kIdleVoiceWait);
}

void EatingScene::boyCrysound(float) {
  // An animation may leave slots changed, so they go back to the setup pose before Crying starts
  // and nothing from Hey carries over.
  baby->setSlotsToSetupPose();
  audio::stopAll();
  activity_sounds::playLoop("crying_baby.mp3");
  baby->setAnimation(0, "Crying", true);
}

}  // namespace sv

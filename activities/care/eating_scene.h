// The feeding scene: the cub sits behind a tray of five foods; the child picks one, prepares it on its panel
// where it needs preparing, and brings it to the mouth. The cub eats it or throws it, a thrown food leaves a
// splat to rub away, and the round starts again. It has no end: the next button is live from the start.
//
// One class in several files, each named for a phase: eating_scene.cpp (construction), eating_scene_touch.cpp
// (the touch handlers and what every carried object shares), eating_scene_codes.cpp (the animation, sound,
// particle and hint tables), eating_scene_decision.cpp (eat or throw, and the idle voices), eating_scene_tray.cpp
// (the tray, the apple and the banana), eating_scene_milk.cpp, eating_scene_ice_cream.cpp,
// eating_scene_cornflakes.cpp and eating_scene_cleaning.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "app/activity_frame.h"
#include "platform/audio/audio.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene.h"
#include "platform/scene/touch.h"

namespace sv {

class Sprite;
class SkeletonNode;
class ParticleSystem;

// Opacity doubles as the state of everything that can be picked up; the handlers compare exact values. An object
// on its short way home after a release is neither in the hand nor ready, so a quick second touch cannot finish
// a step that the end of that move would then undo.
enum class Held : std::uint8_t {
  kArmed = 255,      // ready to be picked
  kInHand = 254,     // follows the finger
  kDone = 253,       // used: at the mouth, on the cone, poured, emptied
  kSpent = 252,      // the powder spoon, emptied a while ago: the jug may come
  kReturning = 250,  // on its way home
};

// The empty cornflakes spoon is the one object whose states sit one lower.
enum class CornSpoon : std::uint8_t {
  kAway = 255,   // off screen or flying in
  kArmed = 254,  // arrived, ready to be picked
  kInHand = 253,
  kDipped = 252,  // the full spoon has taken its place
  kReturning = 250,
};

// The milk's opacity in the bottle tells how far the bottle has got.
enum class MilkLevel : std::uint8_t { kEmpty = 0, kWatered = 100, kShaken = 255 };

enum class ClothState { kAway = 0, kReady = 1, kInHand = 2, kClean = 3, kReturning = 4 };

// What the next decision does: draw, or the opposite of the last drawn outcome.
enum class ChoiceState { kDraw = 0, kEatNext = 1, kThrowNext = 2 };

enum class Food { kApple, kMilk, kBanana, kIceCream, kCornflakes };

namespace eating {
template <class State>
bool is(const Node* node, State state) {
  return node->opacity() == static_cast<std::uint8_t>(state);
}
template <class State>
void set(Node* node, State state) {
  node->setOpacity(static_cast<std::uint8_t>(state));
}
}  // namespace eating

class EatingScene : public Layer {
 public:
  static constexpr int kNoHint = 0;  // outside the hint table: shows nothing

  static std::unique_ptr<Scene> createScene();
  bool init() override;

  // The code tables that the rest of the scene calls by number; a number outside a table does nothing.
  void char_animation(int code);
  void Soundcall(int code);
  void particle(int code);
  void handpointer(int code);
  void rendomsound();
  void tastysound();

  // Food codes: 1 apple, 2 the milk thumb (opens the panel, no decision), 3 milk bottle, 4 banana, 5 ice cream,
  // 6 cornflakes spoon.
  void think(int foodCode);
  void cleanig(int code);
  // 1 resets a finished round; 10 makes the cloth ready.
  void resetobject(int code);
  void boyHeysound(float);
  void boyCrysound(float);

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  // --- State, in the order the scene's rules name it.
  float scoopTopZ = 0;
  std::array<int, 5> foodOffered{};  // by Food
  ClothState cleaningToolState = ClothState::kAway;
  int roundBusy = 0;
  ChoiceState choiceState = ChoiceState::kDraw;
  int rubCount = 0;
  audio::SoundId rubSoundId = 0;
  float restOffsetY = 0;
  Vec2 touchPoint;

  // --- Nodes; the scene graph owns them.
  Sprite* background = nullptr;
  SkeletonNode* baby = nullptr;
  Sprite* foodTray = nullptr;
  Sprite* milkThumb = nullptr;
  Sprite* bananaThumb = nullptr;
  Sprite* appleThumb = nullptr;
  Sprite* iceCreamThumb = nullptr;
  Sprite* cornflakesThumb = nullptr;
  Sprite* mouthTarget = nullptr;
  Sprite* appleUse = nullptr;
  Sprite* dirtSplat = nullptr;
  Sprite* cleaningTool = nullptr;
  Sprite* milkBottleUse = nullptr;
  Layer* milkPanel = nullptr;
  Sprite* bananaUse = nullptr;
  Sprite* bananaUseEat = nullptr;
  Sprite* iceCreamUse = nullptr;
  Layer* iceCreamPanel = nullptr;
  Sprite* bowlFull = nullptr;
  Layer* cornflakesPanel = nullptr;
  Sprite* cornSpoonEmpty = nullptr;
  Sprite* cornSpoon = nullptr;
  Sprite* spoonProduct = nullptr;
  std::array<Sprite*, 15> hintArrows{};
  ParticleSystem* jugParticle = nullptr;
  ParticleSystem* creamBoxParticle = nullptr;
  ParticleSystem* milkBoxParticle = nullptr;

  // The milk panel.
  Layer* bottleLayer = nullptr;
  Sprite* bottleBack = nullptr;
  Sprite* powderInBottle = nullptr;
  Sprite* milkInBottle = nullptr;
  Sprite* bottleFront = nullptr;
  Sprite* bottleCapUse = nullptr;
  Sprite* bottleCapThumb = nullptr;
  Sprite* jugThumb = nullptr;
  Sprite* jugUse = nullptr;
  Sprite* powderTin = nullptr;
  Sprite* spoonDrop = nullptr;
  Sprite* emptySpoon = nullptr;
  Sprite* spoonPick = nullptr;

  // The ice-cream panel; tubs and scoops by flavour 1 to 4 at index 0 to 3.
  Sprite* emptyCone = nullptr;
  Sprite* coneHint = nullptr;
  std::array<Sprite*, 4> scoop{};
  std::array<Sprite*, 4> flavourTub{};
  Sprite* coneDropTarget = nullptr;
  Sprite* flavourInHand = nullptr;
  Sprite* doneTick = nullptr;

  // The cornflakes panel.
  Sprite* bowlEmpty = nullptr;
  Sprite* milkBox = nullptr;
  Sprite* cornflakesBox = nullptr;

  const ActivityFrame& frame() const { return frame_; }

 private:
  // Construction, by phase.
  void buildScene();
  void buildMilkPanel();
  void buildIceCreamPanel();
  void buildCornflakesPanel();
  void buildHints();
  void buildTopBar();
  Layer* addPanel();

  // What every carried object shares.
  bool touches(const Node* node) const;
  static bool overlaps(const Node* a, const Node* b);
  void pickUp(Node* object, Held inHand = Held::kInHand);
  void follow(Node* object);
  // Back home in 0.1 s after a release; on arrival it is ready again (at `readyAt`) and its step's hint comes
  // back, so that the arrow never shows what does not answer.
  void sendHome(Node* object, Vec2 home, int hint, std::uint8_t readyAt = static_cast<std::uint8_t>(Held::kArmed),
                bool secondSound = true);
  // The cornflakes' pieces are picked with a click and no pick-up sound.
  void clickUp(Node* object, std::uint8_t inHand);
  // A food in the hand follows the finger; true when it has just reached the mouth and been put there.
  bool reachesMouth(Node* food, Vec2 atMouth);
  // A box dropped on the bowl tips over it to pour.
  void tipOverBowl(Node* box);
  void openPanel(Layer* panel, int hint);
  void closePanel(Layer* panel, int hint = kNoHint);
  // `object` flies in; its hint comes on arrival while `waiting` has not been picked meanwhile.
  void flyInFromLeft(Node* object, Vec2 to, int hint, const Node* waiting);
  // A hint that comes after a delay ends with its step: it shows only while the object it points at still waits,
  // and not a second time where a let-go has brought it back already.
  void hintIfWaiting(const Node* object, int hint);
  // The hint's arrow loops: shown, or hidden for a moment by its own loop; a pick stops it.
  bool hintUp(int code) const;
  // The food on its tray thumb, for the first flag set in foodOffered.
  bool roundFood(Food& food) const;

  // The tray and the two foods that need no preparation.
  void wakeUp();
  void pickFromTray();
  void startRound(Food food);
  void pickApple();
  void dragApple();
  void releaseApple();
  void pickBanana();
  void dragBanana();
  void releaseBanana();

  // The milk panel, step by step.
  void pickMeasuringSpoon();
  void dragMeasuringSpoon();
  void releaseMeasuringSpoon();
  void pickPowderSpoon();
  void dragPowderSpoon();
  void releasePowderSpoon();
  void pickJug();
  void dragJug();
  void releaseJug();
  void pickCap();
  void dragCap();
  void releaseCap();
  void shakeBottle();
  void pickBottle();
  void dragBottle();
  void releaseBottle();
  void resetMilk();

  // The ice-cream panel.
  void pickTubs();
  void dragTubs();
  void releaseTubs();
  void dropScoop(int k);
  void tapTick();
  // The flavour of the ice cream, 1 to 4: the chosen tub, or else the scoop on top; 0 with no scoop on the cone.
  int iceCreamFlavour() const;
  void resetIceCream();

  // The cornflakes panel and its spoons.
  void pickCornflakesBox();
  void dragCornflakesBox();
  void releaseCornflakesBox();
  void pickMilkBox();
  void dragMilkBox();
  void releaseMilkBox();
  void finishBowl();
  void pickEmptyCornSpoon();
  void dragEmptyCornSpoon();
  void releaseEmptyCornSpoon();
  void pickFullCornSpoon();
  void dragFullCornSpoon();
  void releaseFullCornSpoon();
  void resetCornflakes();

  // The decision and its reactions.
  enum class Outcome { kEat, kThrow };
  Outcome decide();
  std::unique_ptr<Action> eatTail(bool drinking);
  std::unique_ptr<Action> throwTail(int throwAnimation, int mood);
  void eat(Food food);
  void toss(Food food, bool forced);

  // The cloth.
  void pickCloth();
  void rubWithCloth();
  bool spongeOnSplat() const;
  void releaseCloth();
  void resetApple();
  void resetBanana();

  ActivityFrame frame_;
};

}  // namespace sv

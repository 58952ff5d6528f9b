// After a throw: the splat of the thrown food, the cloth that rubs it away, and the reset that readies the tray
// for the next round, which also follows every eaten food.
#include <string>

#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "app/activity_sounds.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace eating;

namespace {

// By food; the ice cream's splat is by flavour.
constexpr const char* kSplats[] = {"Apple_Dirt.png", "Milk_Dirt.png", "Banana_Dirt.png", nullptr,
                                   "Cornflakes_Dirt.png"};
// Indexed by flavour less one, so flavour 3 takes Dirt_Pink.png. The null entry in kSplats is not
// read, because cleanig turns to this table for ice cream.
constexpr const char* kIceCreamSplats[] = {"Dirt_Blue.png", "Dirt_Green.png", "Dirt_Pink.png", "Dirt_Purple.png"};

}  // namespace

// Does nothing for a code other than 1, or when no food is marked as offered. The cloth becomes
// ready only once it has landed, and its hint comes after that.
void EatingScene::cleanig(int code) {
  Food food;
  if (code != 1 || !roundFood(food)) return;
  audio::play("breakglass123.mp3");
  dirtSplat->setFile(food == Food::kIceCream ? kIceCreamSplats[iceCreamFlavour() - 1]
                                             : kSplats[static_cast<int>(food)]);
  dirtSplat->setOpacity(255);
  dirtSplat->show();
  cleaningTool->run(sequence(spawn(backInOut(moveTo(kFlyInTime, kClothReady)), call([this] { Soundcall(1); })),
                             call([this] { resetobject(10); }), call([this] { handpointer(14); })));
}

void EatingScene::pickCloth() {
  if (!touches(cleaningTool) || cleaningToolState != ClothState::kReady) return;
  Soundcall(3);
  // Code 100 hides all the arrows, so it has to come before 15, or the rubbing hint would vanish
  // at once.
  handpointer(100);
  handpointer(15);
  cleaningToolState = ClothState::kInHand;
  cleaningTool->setScale(kClothInHandScale);
  // The old loop is stopped before its id is overwritten. The new one starts paused and is first
  // heard when rubWithCloth finds the splat.
  audio::stop(rubSoundId);
  rubSoundId = activity_sounds::playLoop("brush_brushing_hair.mp3");
  audio::pause(rubSoundId);
  roundBusy = 1;
}

// Each move that touches the splat counts as one rub and takes kRubFade off its opacity. The move
// that fills the count still returns early, and the next one finishes. Leaving kInHand then keeps
// the finish from running twice and makes the later lift do nothing.
void EatingScene::rubWithCloth() {
  if (cleaningToolState != ClothState::kInHand) return;
  follow(cleaningTool);
  if (spongeOnSplat() && rubCount < kRubsToClean) {
    ++rubCount;
    dirtSplat->setOpacity(static_cast<std::uint8_t>(dirtSplat->opacity() - kRubFade));
    audio::resume(rubSoundId);
    return;
  }
  if (rubCount != kRubsToClean) return;
  // Clean: the first move after the last rub, on the splat or not.
  cleaningToolState = ClothState::kClean;
  dirtSplat->setOpacity(0);
  audio::stopAll();
  handpointer(100);
  cleaningTool->run(
      sequence(spawn(backIn(moveTo(1, cleaningTool->position() + kClothLeaves)), call([this] { Soundcall(5); })),
               call([this] { resetobject(1); })));
}

// kSpongeDrawn is in the cloth's own coordinates, and nodeToParent brings it into the scene's,
// scale included. The splat's box is in the same space, because both are children of the scene.
bool EatingScene::spongeOnSplat() const {
  return cleaningTool->nodeToParent().applyToRect(kSpongeDrawn).intersects(dirtSplat->boundingBox());
}

// rubCount is kept, so the next pick goes on from the rubs already made. On the way home pickCloth
// refuses the cloth.
void EatingScene::releaseCloth() {
  if (cleaningToolState != ClothState::kInHand) return;
  Soundcall(4);
  handpointer(100);
  cleaningToolState = ClothState::kReturning;
  cleaningTool->run(sequence(spawn(moveTo(kReturnTime, kClothReady), scaleTo(kReturnTime, kClothRestScale)),
                             call([this] { resetobject(10); }), call([this] { handpointer(14); })));
}

void EatingScene::resetobject(int code) {
  if (code == 10) {
    cleaningToolState = ClothState::kReady;
    return;
  }
  if (code != 1) return;
  scheduleOnce(&EatingScene::boyHeysound, kIdleVoiceWait);
  for (Sprite* thumb : {milkThumb, bananaThumb, appleThumb, iceCreamThumb, cornflakesThumb})
    thumb->setScale(kThumbScale);
  Food food;
  if (!roundFood(food)) return;
  switch (food) {
    case Food::kApple:
      resetApple();
      break;
    case Food::kMilk:
      resetMilk();
      break;
    case Food::kBanana:
      resetBanana();
      break;
    case Food::kIceCream:
      resetIceCream();
      break;
    case Food::kCornflakes:
      resetCornflakes();
      break;
  }
  dirtSplat->hide();
  dirtSplat->setOpacity(255);
  cleaningTool->setScale(kClothRestScale);
  // roundFood finds the food by this flag, so it is cleared only once the food is known.
  foodOffered[static_cast<int>(food)] = 0;
  roundBusy = 0;
  rubCount = 0;
  // char_animation(2) stops all audio before its laugh, so particle(2) comes last, or its sound
  // would be cut off.
  cleaningTool->run(sequence(call([this] { char_animation(1); }), call([this] { char_animation(2); }),
                             call([this] { particle(2); })));
}

}  // namespace sv

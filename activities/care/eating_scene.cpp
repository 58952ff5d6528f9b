/*
 * Builds the feeding scene up front and leaves it waiting for touches. init opens the frame,
 * preloads the sounds, empties the texture cache, hooks up the touch handlers and then runs the
 * build methods. Many nodes start hidden, parked or on a panel scaled to zero, and the pointers
 * kept in the members are what the touch handlers and the code tables work on afterwards. The
 * order of the placing calls matters, since it decides which picture covers which.
 */
#include "activities/care/eating_scene.h"

#include <string>

#include "activities/care/eating_scene_places.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/scene/texture_cache.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace eating;

namespace {

// init loads these before play starts, so that the first use of a sound needs no load in the
// middle of an animation. The files named in the animation, sound and praise tables all appear
// here too, spelled letter for letter the same.
constexpr const char* kSounds[] = {
    "Change_Sound.mp3",
    "coloring_selected.mp3",
    "pour_water.mp3",
    "garden_pouring_seeds.mp3",
    "Button_Click.mp3",
    "brush_brushing_hair.mp3",
    "put_on_tray_metal.mp3",
    "breakglass123.mp3",
    "kidslaughfinal.mp3",
    "boyangrysound.mp3",
    "throw.mp3",
    "crying_baby.mp3",
    "hey.mp3",
    "panel_come.mp3",
    "return_tool.mp3",
    "fill_up_bar.mp3",
    "newtouchbutton.mp3",
    "tool_back_to_place.mp3",
    "girleat.mp3",
    "close_popup.mp3",
    "pop_up_open.mp3",
    "drink.mp3",
    "bottle_shake.mp3",
    "yummy.mp3",
    "delicious.mp3",
    "fantastic.mp3",
    "great.mp3",
    "wonderful.mp3",
    "amezing.mp3",
    "welldone.mp3",
    "awesome.mp3",
    "perfect.mp3",
};

}  // namespace

std::unique_ptr<Scene> EatingScene::createScene() { return makeScene<EatingScene>(); }

// A false return leaves the scene unbuilt, with its node pointers still null. The cache is emptied
// before buildScene because the sprites made there fill it again.
bool EatingScene::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "EatingViewScreen");
  for (const char* sound : kSounds) audio::preload(sound);
  restOffsetY = kRestOffsetY;
  // The scene loads its pictures afresh, whatever earlier scenes left in the cache.
  textureCache().removeAll();
  // A touch the system cancels ends as a lift, so that no food or tool stays in the air and no rub sound on.
  frame_.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                [this](const Touch& t) { onTouchEnded(t); }, true, CancelledTouch::kLifted);
  buildScene();
  buildTopBar();
  frame_.startWobble();
  // The idle voice is scheduled for a single call; resetobject(1) schedules it again after a
  // finished round.
  scheduleOnce(&EatingScene::boyHeysound, kIdleVoiceWait);
  return true;
}

// The scene takes ownership, and the plain pointer handed back is good for as long as the panel
// stays its child.
Layer* EatingScene::addPanel() { return addChild(std::make_unique<Layer>()); }

// Siblings with the same z draw in the order they are added, so the calls run from back to front:
// background, cub, tray, thumbs, then the foods and panels. Moving a line changes what covers
// what; the pieces given z 1 stand outside that order.
void EatingScene::buildScene() {
  background = placeSprite(this, "Eating_View_Bg.png", {384, 512});
  auto cub = SkeletonNode::create("Baby_Eat.json", "Baby_Eat.atlas", 1);
  cub->setPosition(kBabyPlace);
  cub->setTimeScale(kBabyTimeScale);
  cub->setAnimation(0, "Normal", true);
  // The cub is set up before this line because the move leaves the local pointer empty; from here
  // on it is reached through baby.
  baby = addChild(std::move(cub));
  foodTray = placeSprite(this, "Eating_Panal.png", {383, 50}, {.scale = kThumbScale});
  milkThumb = placeSprite(this, "Milk_Thumb.png", {131, 51}, {.scale = kThumbScale});
  bananaThumb = placeSprite(this, "Banana_Thumb.png", {263, 50}, {.scale = kThumbScale});
  appleThumb = placeSprite(this, "Apple_Thumb.png", {386.40f, 49}, {.scale = kThumbScale});
  iceCreamThumb = placeSprite(this, "Ice_Cream_Thumb.png", {506, 49}, {.scale = kThumbScale});
  cornflakesThumb = placeSprite(this, "Cornflakes_Thumb.png", {631, 49}, {.scale = kThumbScale});
  mouthTarget = placeSprite(this, "CloseNormal.png", kMouth);
  mouthTarget->hide();
  appleUse = placeSprite(this, "Apple_Use.png", kAppleFirstPark);
  dirtSplat = placeSprite(this, "Apple_Dirt.png", kSplatPlace);
  dirtSplat->hide();
  cleaningTool = placeSprite(this, "newtool.png", kClothPark, {.scale = kClothRestScale});
  milkBottleUse = placeSprite(this, "milkMilk_Use.png", kBottleRest);
  milkBottleUse->hide();
  buildMilkPanel();
  bananaUse = placeSprite(this, "Banana_Use.png", kBananaPark);
  bananaUseEat = placeSprite(this, "Banana_Use_Eat.png", kBananaEatRest);
  bananaUseEat->hide();
  iceCreamUse = placeSprite(this, "fullusecream1.png", kIceCreamPlace);
  iceCreamUse->hide();
  buildIceCreamPanel();
  bowlFull = placeSprite(this, "Cornflakes_Bowl.png", kBowlFullPlace);
  bowlFull->hide();
  buildCornflakesPanel();
  cornSpoonEmpty = placeSprite(this, "Corn_Spoon_Empty.png", kCornSpoonPark);
  cornSpoonEmpty->setRotation(kCornSpoonParkAngle);
  // The full spoon can change its picture later: Soundcall(12) turns this same sprite into an
  // empty spoon.
  cornSpoon = placeSprite(this, "Corn_Spoon.png", kCornSpoonRest);
  cornSpoon->hide();
  spoonProduct = placeSprite(this, "Spoon_Product.png", kPowderFallFrom, {.z = 1});
  spoonProduct->hide();
  buildHints();
  // The cloth draws over the splat and the panels.
  cleaningTool->setLocalZ(1);
  // This has to follow buildHints, because handpointer works through the arrow pointers that are
  // filled there.
  handpointer(99);
  // The three pouring streams are made once, hidden, and switched by particle: codes 3 and 4 show
  // and hide the jug's, 5 and 6 creamBoxParticle, 7 and 8 milkBoxParticle.
  jugParticle = placeParticles(this, "waterjugpar.plist", {187.20f, 690.48f}, {.z = 1, .shown = false});
  creamBoxParticle = placeParticles(this, "creamboxpar.plist", {258.00f, 540.85f}, {.shown = false});
  milkBoxParticle = placeParticles(this, "milkboxpar.plist", {312.00f, 568.79f}, {.shown = false});
}

void EatingScene::buildMilkPanel() {
  milkPanel = addPanel();
  placeSprite(milkPanel, "Making_Bg_open.png", {384, 512});
  // The parts of the bottle hang on this layer, so moving or turning it carries them all together.
  // They are added from back to front, which lets the powder and the milk show between the back
  // and the front of the bottle.
  bottleLayer = milkPanel->addChild(std::make_unique<Layer>());
  bottleBack = placeSprite(bottleLayer, "Milk_Bottle_Back.png", kBottlePlace);
  powderInBottle = placeSprite(bottleLayer, "Powder_Use_new.png", kBottlePlace);
  powderInBottle->hide();
  milkInBottle = placeSprite(bottleLayer, "Milk_Use.png", kMilkLevelPlace);
  milkInBottle->hide();
  // The opacity is the state as well as the look: 0 is kEmpty, 100 is kWatered and 255 is kShaken.
  // A fade added to this sprite would therefore change how far the bottle seems to have got.
  milkInBottle->setOpacity(static_cast<std::uint8_t>(MilkLevel::kEmpty));
  // With the anchor in the middle of the bottom edge, a change of the vertical scale keeps the
  // foot of the milk in place and moves only its surface.
  milkInBottle->setAnchor({0.5f, 0});
  milkInBottle->setScale(1, 1);
  bottleFront = placeSprite(bottleLayer, "Milk_Bottle_Front.png", kBottlePlace);
  bottleCapUse = placeSprite(bottleLayer, "Bottle_Cap_Use.png", kCapOnBottle);
  bottleCapUse->hide();
  bottleCapThumb = placeSprite(milkPanel, "Bottle_Cap_Thumb.png", kCapHome);
  jugThumb = placeSprite(milkPanel, "Water_Jug_Thumb.png", kJugHome);
  jugUse = placeSprite(milkPanel, "Water_Jug_Use.png", kJugPouring);
  jugUse->hide();
  powderTin = placeSprite(milkPanel, "Milk_Powder.png", kTinPlace);
  spoonDrop = placeSprite(milkPanel, "Spoon_Drop.png", kSpoonDropPlace);
  spoonDrop->hide();
  emptySpoon = placeSprite(milkPanel, "Empty_Spoon_Milk.png", kMeasuringSpoonHome);
  spoonPick = placeSprite(milkPanel, "Spoon_Pick.png", kPowderSpoonHome);
  spoonPick->hide();
  // Scale zero keeps the panel and all its children out of sight, whatever their own shown state;
  // the other two panels start the same way.
  milkPanel->setScale(0);
}

void EatingScene::buildIceCreamPanel() {
  iceCreamPanel = addPanel();
  placeSprite(iceCreamPanel, "Making_Bg.png", {384, 512});
  emptyCone = placeSprite(iceCreamPanel, "Empty_Cup.png", kConePlace);
  coneHint = placeSprite(iceCreamPanel, "Black_Hint.png", kConePlace);
  // The file names count from 1 and the arrays from 0: k = 2 loads usecream3.png into scoop[2].
  // All scoops are added before the first tub, so the tubs draw over them.
  for (int k = 0; k < 4; ++k) {
    scoop[k] = placeSprite(iceCreamPanel, "usecream" + std::to_string(k + 1) + ".png", kConePlace);
    scoop[k]->hide();
  }
  for (int k = 0; k < 4; ++k)
    flavourTub[k] = placeSprite(iceCreamPanel, "panelcream" + std::to_string(k + 1) + ".png", kTubHome[k]);
  coneDropTarget = placeSprite(iceCreamPanel, "panelcream1.png", kConeDropPlace);
  coneDropTarget->hide();
  flavourInHand = placeSprite(iceCreamPanel, "panelcream1.png", {0, 0});
  flavourInHand->hide();
  doneTick = placeSprite(iceCreamPanel, "Select_Icon.png", kTickPlace);
  doneTick->hide();
  iceCreamPanel->setScale(0);
}

void EatingScene::buildCornflakesPanel() {
  cornflakesPanel = addPanel();
  placeSprite(cornflakesPanel, "Making_Bg_open.png", {384, 512});
  bowlEmpty = placeSprite(cornflakesPanel, "Cornflakes_Bowl_Empty.png", kBowlEmptyPlace);
  milkBox = placeSprite(cornflakesPanel, "Milk_Box.png", kMilkBoxHome);
  cornflakesBox = placeSprite(cornflakesPanel, "Cornflakes_Box.png", kCornflakesBoxHome);
  cornflakesPanel->setScale(0);
}

void EatingScene::buildHints() {
  // The loop variable is a reference so that the new sprite lands in the array; a copy would leave
  // the members null. The position does not matter yet, as handpointer moves an arrow to the start
  // of its path when it shows it.
  for (Sprite*& arrow : hintArrows) {
    arrow = placeSprite(this, "Arrow_use.png", {0, 0});
    arrow->hide();
  }
}

void EatingScene::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {
      {TopBarButton::kLevel, "Level_Screen_Button.png", {58, 970}},
      {TopBarButton::kNext, "Next_Button.png", {476, 969}},
      {TopBarButton::kMoreGames, "More_Games.png", {166, 969}},
      {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {376, 969}},
      {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {276, 969}},
  };
  // Feeding has no end: its next button stands in place, armed, from the start.
  values.nextWaitsBelow = false;
  frame_.buildTopBar(values);
  frame_.startSparkleLoop(kFirstSparkle);
}

}  // namespace sv

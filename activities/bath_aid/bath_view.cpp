/*
 * Builds the bath scene once and leaves each prop in the state its step expects: hidden,
 * transparent, scaled to nothing or parked outside the picture. Nothing here advances the game.
 * The node pointers and the tool table filled in here are the shared state that the touch handlers
 * and steps later move, show and arm. The only thing set going for the player is the first hint
 * arrow, which points at the tap.
 */
#include "activities/bath_aid/bath_view.h"

#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

// The effects and loops that the steps play by file name. The praise voices are not among them.
constexpr const char* kPreloads[] = {
    "laughs-50.mp3",
    "Claping.mp3",
    "cheer.mp3",
    "crying_baby.mp3",
    "shower.mp3",
    "splash_on_water.mp3",
    "Button_Drop_Sound.mp3",
    "salting.mp3",
    "rubbing_soap.mp3",
    "towel.mp3",
    "coloring_selected.mp3",
    "woosh.mp3",
};

// Where a thumb waits, beyond the right edge, until its step brings it in.
constexpr float kOffRight = 1200;

// The cub runs slowly: its animations are keyed for this.
constexpr float kBabyTimeScale = 0.2f;

}  // namespace

std::unique_ptr<Scene> bath_view::createScene() { return makeScene<bath_view>(); }

bool bath_view::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "BathViewScreen");
  for (const char* file : kPreloads) audio::preload(file);
  // The scene before paused the music; stopping it lets the watchdog start it afresh.
  audio::stopAll();
  // Needed before buildTools(), which derives the progress bar's start position from it.
  windowSize = kDesignSize;
  frame_.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                [this](const Touch& t) { onTouchEnded(t); }, true, CancelledTouch::kLifted);

  // The room comes first because buildTools() attaches the water drops and the worn goggles to
  // walkingBaby, which buildRoom() creates.
  buildRoom();
  buildTools();
  buildTopBar();

  // The same points and delay as row 1 of the hint table, but set directly, so editing that row
  // alone does not move the first arrow.
  hintFrom = {645, 578};
  hintTo = {651, 565};
  scheduleOnce(&bath_view::Pointer_movement, 0.1f);
  frame_.startWobble();
  return true;
}

void bath_view::buildRoom() {
  background = placeSprite(this, "Bath_View_Bg.png", {384, 512});
  backTub = placeSprite(this, "Back_View_Tub.png", {369, 313});

  // A second cub, hidden until three seconds after the jump, when it replaces walkingBaby. It
  // gives way again once the goggles are fitted.
  auto tub = SkeletonNode::create("Tub.json", "Tub.atlas", 1);
  tub->setPosition(361, 188);
  tub->hide();
  tub->setTimeScale(kBabyTimeScale);
  tub->setOpacity(254);
  tub->setAnimation(0, "Happy", true);
  tubBaby = addChild(std::move(tub), 0);

  tubWater = placeSprite(this, "Tub_Water.png", {373, 431}, {.scale = 0, .z = 2});  // the empty tub
  foamBubbles = placeParticles(this, "foam-ld-bubble.plist", {381, 444}, {.z = tubBaby->localZ() + 1, .shown = false});
  // Transparent rather than hidden, because gelIntoWater() only fades it in and never calls
  // show().
  shampooBubble = placeSprite(this, "Shampoo_Bubble.png", {382, 628}, {.z = tubBaby->localZ() + 1, .opacity = 0});
  tapParticle = placeParticles(this, "tapparticle.plist", {607, 556}, {.shown = false});
  // The steps layer things against this z: the jump and the gel put the cubs and foam at 4 - 1 =
  // 3, behind the tub's front, and liftOut() puts the cub at 4 + 1 = 5, before it.
  frontTub = placeSprite(this, "Front_View_Tub.png", {369, 313}, {.z = 4});
  spongeFoam = placeParticles(this, "foam-ld (1).plist", {57, 58}, {.scale = 0.8f, .z = 4, .shown = false});

  // Waits off the left edge until turnOnTap() walks it to x 294, after three seconds of running
  // water.
  auto baby = SkeletonNode::create("Baby.json", "Baby.atlas", 1);
  baby->setPosition(-500, 83);
  baby->setTimeScale(kBabyTimeScale);
  baby->setOpacity(254);
  baby->setAnimation(0, "Walk", true);
  walkingBaby = addChild(std::move(baby), 5);

  waterSplash = placeSprite(this, "Water_Animation_1.png", {416, 440}, {.z = 5, .shown = false});
  tapPipe = placeSprite(this, "Tap_Pipe.png", {646, 534}, {.z = 5});
  tapKnob = placeSprite(this, "Tap_On_Off.png", {647, 534}, {.z = 5});
  puddle1 = placeSprite(this, "Water_Floor_1.png", {137, 100}, {.shown = false});
  puddle2 = placeSprite(this, "Water_Floor_2.png", {564, 110}, {.shown = false});
}

void bath_view::buildTools() {
  mopThumb = placeSprite(this, "Mop_Thumb.png", {kOffRight, 180}, {.opacity = 240});
  mopInHand = placeSprite(this, "Mop_Use_1.png", {662, 200}, {.z = 5, .shown = false});

  progressFrame = placeSprite(this, "Progress_Bar_2.png", {-50, 550}, {.z = 5});
  // Starts empty, and progressOut() normally empties it again after sliding away, because the
  // soap, sponge and towel steps end on its percentage.
  auto bar = ProgressTimer::create("Progress_Bar_1.png");
  bar->setPosition(11.0f / 1024 * windowSize.width, 299.0f / 768 * windowSize.height);
  bar->setMidpoint({1, 0});
  bar->setBarChangeRate({0, 1});  // fills from the bottom up
  bar->setPercentage(0);
  bar->setAnchor({0.1f, 0});
  progressBar = addChild(std::move(bar), 5);

  gelThumb = placeSprite(this, "Bubble_Gel_Thumb.png", {kOffRight, 155}, {.opacity = 245});
  gelInHand = placeSprite(this, "Bubble_Gel_Use_1.png", {675, 155}, {.z = 5, .shown = false});
  // This position is also where each fall begins: dropFallsTwice() receives it as its start and
  // returns the drop there between the two falls.
  gelDrop = placeSprite(this, "Shampoo_Drop.png", {569, 533}, {.z = 5, .opacity = 0});
  soapThumb = placeSprite(this, "Soap_Thumb.png", {kOffRight, 110}, {.opacity = 245});
  // Must start almost transparent. Each soaping move adds 1 to the opacity and 0.4 to the bar, and
  // stops counting once opacity passes 244. From 0, the bar reaches 95 after 238 moves; starting
  // at 8 leaves only 237 moves, or 94.8, and the step would never end.
  foam = placeSprite(this, "Foam_Use.png", {362, 593}, {.z = 5, .opacity = 0});
  soapInHand = placeSprite(this, "Soap_Use.png", {676, 110}, {.z = 5, .shown = false});
  shampooThumb = placeSprite(this, "Shampoo_Thumb.png", {kOffRight, 158}, {.opacity = 245});
  sponge = placeSprite(this, "Sponge.png", {406, -80}, {.z = 5, .opacity = 245});
  shampooInHand = placeSprite(this, "Shampoo_Use.png", {674, 158}, {.z = 5, .shown = false});
  shampooDrop = placeSprite(this, "Shampoo_Drop.png", {412, 146}, {.z = 5, .opacity = 0});
  gogglesThumb = placeSprite(this, "Goggles_Thumb.png", {kOffRight, 158}, {.z = 5, .opacity = 245});
  // They ride on the cub, so they move, show and hide with it.
  waterDrops = placeSprite(walkingBaby, "Water_Dropes_Use.png", {-5, 374}, {.shown = false});
  gogglesOn = placeSprite(walkingBaby, "Goggles_Use.png", {5, 333}, {.shown = false});
  showerParticle = placeParticles(this, "shower_particle_top.plist", {371, 831}, {.z = 5, .shown = false});
  shower = placeSprite(this, "Shower_Use.png", {374, 1200}, {.z = 5, .opacity = 245});
  towelThumb = placeSprite(this, "Towel_Thumb.png", {kOffRight, 94}, {.opacity = 245});
  towelInHand = placeSprite(this, "Towel_Use.png", {675, 112}, {.z = 6, .shown = false});

  // Indexed by Tool, like the row table in the touch handlers, so both must keep the enum's order.
  // Each slot pairs the thumb that is touched with the sprite that is dragged, and starts as
  // kWaiting. Sponge and goggles are dragged themselves, so both pointers are the same.
  tools_[std::size_t(Tool::kMop)] = {mopThumb, mopInHand};
  tools_[std::size_t(Tool::kGel)] = {gelThumb, gelInHand};
  tools_[std::size_t(Tool::kSoap)] = {soapThumb, soapInHand};
  tools_[std::size_t(Tool::kShampoo)] = {shampooThumb, shampooInHand};
  tools_[std::size_t(Tool::kSponge)] = {sponge, sponge};
  tools_[std::size_t(Tool::kGoggles)] = {gogglesThumb, gogglesThumb};
  tools_[std::size_t(Tool::kTowel)] = {towelThumb, towelInHand};
}

void bath_view::buildTopBar() {
  ActivityFrameValues values;
  values.topBar = {
      {TopBarButton::kMoreGames, "bathview_more.png", {53, 944}, 1, 6},
      {TopBarButton::kLevel, "bathview_level.png", {719, 934.883179f}, 1, 6},
      {TopBarButton::kNext, "bathview_next.png", {719, 823}, 1, 6},
      {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {164.863297f, 934.883179f}, 1, 0},
      {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {53, 823}, 1, 0},
  };
  frame_.buildTopBar(values);

  // Three tall boxes side by side that cover the dried cub from its toes to the top of its head, so that the last
  // tap answers wherever a child puts it on the cub, and where the arrow points, between its eyes.
  constexpr Vec2 kFinaleHitPlaces[] = {{361, 414}, {294, 404}, {443, 416}};
  // These stay hidden and still work, since hit() checks only the bounding box. They count only
  // once the towel is done and the cub is lifted out.
  for (std::size_t i = 0; i < finaleHitAreas.size(); ++i) {
    finaleHitAreas[i] =
        placeSprite(this, "BathView_Cub_Area.png", kFinaleHitPlaces[i], {.scale = 3, .z = 6, .shown = false});
  }
  // Its visibility is also a condition: the cub can be lifted out only while the arrow shows.
  hintArrow = placeSprite(this, "Arrow.png", {266, 578}, {.z = 10, .shown = false});
  hintArrow->setRotation(150);
}

// Valid only after init() has built the bar. After the towel step it stays at 100, since that
// slide out does not empty it.
float bath_view::progress() const { return progressBar->percentage(); }

}  // namespace sv

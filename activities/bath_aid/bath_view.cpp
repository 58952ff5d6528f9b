#include "activities/bath_aid/bath_view.h"

#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/progress_timer.h"

namespace sv {
namespace {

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

std::unique_ptr<Sprite> sprite(const char* file, Vec2 at, std::uint8_t opacity = 255, bool shown = true) {
  auto s = Sprite::create(file);
  s->setPosition(at);
  s->setOpacity(opacity);
  s->setVisible(shown);
  return s;
}

std::unique_ptr<ParticleSystem> hiddenParticles(const char* file, Vec2 at) {
  auto p = ParticleSystem::create(file);
  p->setPosition(at);
  p->hide();
  return p;
}

}  // namespace

std::unique_ptr<Scene> bath_view::createScene() { return makeScene<bath_view>(); }

bool bath_view::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "BathViewScreen");
  for (const char* file : kPreloads) audio::preload(file);
  // The scene before paused the music; stopping it lets the watchdog start it afresh.
  audio::stopAll();
  windowSize = kDesignSize;
  frame_.listen([this](const Touch& t) { return onTouchBegan(t); }, [this](const Touch& t) { onTouchMoved(t); },
                [this](const Touch& t) { onTouchEnded(t); }, true);
  // A touch taken away (a call, the system) lets the tool go like a lift of the finger, so none stays stuck.
  touchListener()->cancelled = [this](const Touch& t) { onTouchEnded(t); };

  buildRoom();
  buildTools();
  buildTopBar();

  hintFrom = {645, 578};
  hintTo = {651, 565};
  scheduleOnce(&bath_view::Pointer_movement, 0.1f);
  frame_.startWobble();
  return true;
}

void bath_view::buildRoom() {
  background = addChild(sprite("Bath_View_Bg.png", {384, 512}), 0);
  backTub = addChild(sprite("Back_View_Tub.png", {369, 313}), 0);

  auto tub = SkeletonNode::create("Tub.json", "Tub.atlas", 1);
  tub->setPosition(361, 188);
  tub->hide();
  tub->setTimeScale(kBabyTimeScale);
  tub->setOpacity(254);
  tub->setAnimation(0, "Happy", true);
  tubBaby = addChild(std::move(tub), 0);

  tubWater = addChild(sprite("Tub_Water.png", {373, 431}), 2);
  tubWater->setScale(0);  // the empty tub
  foamBubbles = addChild(hiddenParticles("foam-ld-bubble.plist", {381, 444}), tubBaby->localZ() + 1);
  shampooBubble = addChild(sprite("Shampoo_Bubble.png", {382, 628}, 0), tubBaby->localZ() + 1);
  tapParticle = addChild(hiddenParticles("tapparticle.plist", {607, 556}), 0);
  frontTub = addChild(sprite("Front_View_Tub.png", {369, 313}), 4);
  spongeFoam = addChild(hiddenParticles("foam-ld (1).plist", {57, 58}), 4);
  spongeFoam->setScale(0.8f);

  auto baby = SkeletonNode::create("Baby.json", "Baby.atlas", 1);
  baby->setPosition(-500, 83);
  baby->setTimeScale(kBabyTimeScale);
  baby->setOpacity(254);
  baby->setAnimation(0, "Walk", true);
  walkingBaby = addChild(std::move(baby), 5);

  waterSplash = addChild(sprite("Water_Animation_1.png", {416, 440}, 255, false), 5);
  tapPipe = addChild(sprite("Tap_Pipe.png", {646, 534}), 5);
  tapKnob = addChild(sprite("Tap_On_Off.png", {647, 534}), 5);
  puddle1 = addChild(sprite("Water_Floor_1.png", {137, 100}, 255, false), 0);
  puddle2 = addChild(sprite("Water_Floor_2.png", {564, 110}, 255, false), 0);
}

void bath_view::buildTools() {
  mopThumb = addChild(sprite("Mop_Thumb.png", {kOffRight, 180}, 240), 0);
  mopInHand = addChild(sprite("Mop_Use_1.png", {662, 200}, 255, false), 5);

  progressFrame = addChild(sprite("Progress_Bar_2.png", {-50, 550}), 5);
  auto bar = ProgressTimer::create("Progress_Bar_1.png");
  bar->setPosition(11.0f / 1024 * windowSize.width, 299.0f / 768 * windowSize.height);
  bar->setMidpoint({1, 0});
  bar->setBarChangeRate({0, 1});  // fills from the bottom up
  bar->setPercentage(0);
  bar->setAnchor({0.1f, 0});
  progressBar = addChild(std::move(bar), 5);

  gelThumb = addChild(sprite("Bubble_Gel_Thumb.png", {kOffRight, 155}, 245), 0);
  gelInHand = addChild(sprite("Bubble_Gel_Use_1.png", {675, 155}, 255, false), 5);
  gelDrop = addChild(sprite("Shampoo_Drop.png", {569, 533}, 0), 5);
  soapThumb = addChild(sprite("Soap_Thumb.png", {kOffRight, 110}, 245), 0);
  foam = addChild(sprite("Foam_Use.png", {362, 593}, 0), 5);
  soapInHand = addChild(sprite("Soap_Use.png", {676, 110}, 255, false), 5);
  shampooThumb = addChild(sprite("Shampoo_Thumb.png", {kOffRight, 158}, 245), 0);
  sponge = addChild(sprite("Sponge.png", {406, -80}, 245), 5);
  shampooInHand = addChild(sprite("Shampoo_Use.png", {674, 158}, 255, false), 5);
  shampooDrop = addChild(sprite("Shampoo_Drop.png", {412, 146}, 0), 5);
  gogglesThumb = addChild(sprite("Goggles_Thumb.png", {kOffRight, 158}, 245), 5);
  // They ride on the cub, so they move, show and hide with it.
  waterDrops = walkingBaby->addChild(sprite("Water_Dropes_Use.png", {-5, 374}, 255, false), 0);
  gogglesOn = walkingBaby->addChild(sprite("Goggles_Use.png", {5, 333}, 255, false), 0);
  showerParticle = addChild(hiddenParticles("shower_particle_top.plist", {371, 831}), 5);
  shower = addChild(sprite("Shower_Use.png", {374, 1200}, 245), 5);
  towelThumb = addChild(sprite("Towel_Thumb.png", {kOffRight, 94}, 245), 0);
  towelInHand = addChild(sprite("Towel_Use.png", {675, 112}, 255, false), 6);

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

  constexpr Vec2 kFinaleHitPlaces[] = {{361, 414}, {294, 404}, {443, 416}};
  for (std::size_t i = 0; i < finaleHitAreas.size(); ++i) {
    finaleHitAreas[i] = addChild(sprite("CloseNormal.png", kFinaleHitPlaces[i], 255, false), 6);
    finaleHitAreas[i]->setScale(3);
  }
  hintArrow = addChild(sprite("Arrow.png", {266, 578}, 255, false), 10);
  hintArrow->setRotation(150);
}

float bath_view::progress() const { return progressBar->percentage(); }

}  // namespace sv

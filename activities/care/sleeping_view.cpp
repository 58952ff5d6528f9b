/*
 * Builds the bedtime screen and sets it going. Nodes are made in drawing order, with thumb, held
 * sprite and skeleton of a tool sharing one index and one table row. The panel then springs up,
 * and its first thumb is armed at the end of that animation. The hint's two ends and its speed are
 * shared state: the turn and tool methods write them, and Pointer_movement reads them when its
 * timer fires. Check_Mood runs beside all this until a tool is used.
 */
#include "activities/care/sleeping_view.h"

#include <string>

#include "activities/care/sleeping_view_table.h"
#include "app/hint_pointer.h"
#include "app/placing.h"
#include "app/praise.h"
#include "platform/actions/actions.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

using namespace sv;
using bedtime::tool;

namespace {

constexpr float kTopBarY = 907.877869f;
constexpr Vec2 kCentre{384, 512};
constexpr Vec2 kOffStage{2000, 2000};
constexpr float kThumbStartY = -87, kThumbOvershootY = 163, kThumbRestY = 63;
// At this scale an animation drawn to last 2 seconds takes 5.
constexpr float kSkeletonTimeScale = 0.4f;
constexpr std::uint8_t kHiddenSlot = 0;

// Loaded in init, before the first of them is needed. The five loops named in the tools table are
// in this list too, so a loop changed there needs its entry changed here.
constexpr const char* kSounds[] = {
    "laughs-50.mp3", "Sad.mp3",           "crying_baby.mp3",         "hintsound.mp3",
    "win.mp3",       "excellent.mp3",     "you_have_got_skills.mp3", "you_are_very_telented.mp3",
    "great.mp3",     "perfect.mp3",       "panel_come.mp3",          "button_touch.mp3",
    "particle.mp3",  "pacifiers.mp3",     "toy_radio.mp3",           "toy-rattle.mp3",
    "abc.mp3",       "radio_lullaby.mp3",
};

// The values are built on the first call and live until the program ends, so the returned
// reference stays valid.
const ActivityFrameValues& frameValues() {
  static const ActivityFrameValues values{
      .topBar = {{TopBarButton::kLevel, "Level_Screen_Button.png", {75, kTopBarY}, 1, 10},
                 {TopBarButton::kMoreGames, "More_Games.png", {188.800827f, kTopBarY}, 1, 10},
                 {TopBarButton::kNext, "Next_Button.png", {75, 800}, 1, 10},
                 {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {705, kTopBarY}, 1, 10},
                 {TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {298.800827f, kTopBarY}, 1, 10}},
  };
  return values;
}

// The caller owns the rig until addChild takes it over; the screen keeps plain pointers after
// that.
std::unique_ptr<SkeletonNode> makeRig(const char* json, const char* atlas, Vec2 at) {
  auto rig = SkeletonNode::create(json, atlas);
  rig->setSkin("default");
  rig->setTimeScale(kSkeletonTimeScale);
  rig->setPosition(at);
  return rig;
}

void hideHands(SkeletonNode* rig) {
  for (const char* slot : {"left_hand", "right_hand"}) rig->setSlotColor(slot, {255, 255, 255, kHiddenSlot});
}

}  // namespace

std::unique_ptr<Scene> Sleeping_View::createScene() { return makeScene<Sleeping_View>(); }

// Tools count from 1. For tool 1 the corner {518, 456} gives a box from 518 to 568 across and 456
// to 506 up; touchMoved uses the tool once its sprite overlaps this box.
Rect Sleeping_View::dropRect(int k) {
  const Vec2 corner = tool(k).dropCorner;
  return {corner.x, corner.y, bedtime::kDropSide, bedtime::kDropSide};
}

bool Sleeping_View::init() {
  if (!Layer::init()) return false;
  frame_.open(this, "SleepingViewScreen");
  for (const char* sound : kSounds) audio::preload(sound);
  toolTurn = 1;
  hintLeg = 0.3f;
  buildScene();
  startPanel();
  // Setting the hint's ends after startPanel is early enough: the pointer first reads them about
  // 2.2 seconds later.
  hintFrom = tool(1).hintFrom;
  hintTo = tool(1).hintTo;
  // Each call adds one to idleSeconds, so the interval must stay at one second for the mood limits
  // to mean seconds.
  schedule(&Sleeping_View::Check_Mood, 1);
  frame_.startWobble();
  frame_.listen([this](const Touch& t) { return touchBegan(t); }, [this](const Touch& t) { touchMoved(t); },
                [this](const Touch& t) { touchEnded(t); }, false, CancelledTouch::kLifted);
  return true;
}

void Sleeping_View::buildScene() {
  placeSprite(this, "Sleeping_View_Bg_1.png", kCentre);
  frame_.buildTopBar(frameValues());

  baby_ = addChild(makeRig("Sleeping Default.json", "Sleeping Default.atlas", bedtime::kCubPlace));
  baby_->addAnimation(0, "Happy", true);
  hideHands(baby_);
  for (int k = 1; k <= kTools; ++k) {
    SkeletonNode* rig = addChild(makeRig(tool(k).json, tool(k).atlas, tool(k).stage));
    // This first run plays unseen; useTool shows the rig and adds the animation again, looping.
    rig->addAnimation(0, tool(k).animation, false);
    rig->hide();
    if (tool(k).handsHidden) hideHands(rig);
    stages_[k - 1] = rig;
  }
  // Drawn over the cub and the tools' scenes: the bed's blanket and front.
  placeSprite(this, "Sleeping_View_Bg_2.png", kCentre);

  for (int k = 1; k <= kTools; ++k) {
    thumbs_[k - 1] = placeSprite(this, "Button_" + std::to_string(k) + ".png", {tool(k).thumbX, kThumbStartY});
    // Opacity doubles as state: pickTool refuses a thumb at this value, so no tool can be taken
    // before its turn.
    thumbs_[k - 1]->setOpacity(std::uint8_t(ThumbState::kWaiting));
    // The held sprites wait outside the screen rather than hidden; pickTool brings one under the
    // finger.
    inHand_[k - 1] = placeSprite(this, "Tool_Use_" + std::to_string(k) + ".png", kOffStage);
  }
  hint_ = placeSprite(this, "Arrow.png", kOffStage);
  hint_->setRotation(240);
  night_ = placeSprite(this, "Night_Screen.png", kCentre);
  night_->hide();
}

// The thumbs spring up from below one after the other, overshoot, drop to their row and hop once with a turn;
// the first is armed once they have settled, and its arrow comes as it is armed, so that it answers from the
// arrow's first moment.
void Sleeping_View::startPanel() {
  for (int k = 1; k <= kTools; ++k) {
    const float x = tool(k).thumbX;
    // The rise takes 0.2 seconds longer for each thumb. Thumb 1 has settled at 0.5 + 0.2 + 0.2 +
    // 0.5 = 1.4 seconds, thumb 5 at 2.2.
    thumbs_[k - 1]->run(sequence(delay(0.5f), elasticIn(moveTo(0.2f * float(k), {x, kThumbOvershootY}), 0.3f),
                                 moveTo(0.2f, {x, kThumbRestY}),
                                 spawn(jumpBy(0.5f, {0, 10}, 20, 2), rotateBy(0.5f, 360))));
  }
  // The wait of 1.7 and the fade of 0.5 end at 2.2 seconds, just as the fifth thumb settles.
  // pickTool asks for the exact armed opacity, so the thumb does not answer while it is still
  // fading in.
  thumbs_[0]->run(
      after(1.7f, sequence(fadeTo(0.5f, std::uint8_t(ThumbState::kArmed)), call([this] { Pointer_movement(0); }))));
  schedule(&Sleeping_View::Tool_come, 0.5f, 4, 0.2f);
}

void Sleeping_View::Tool_come(float) { audio::play("panel_come.mp3"); }

void Sleeping_View::Pointer_movement(float) { loopHint(*hint_, hintFrom, hintTo, hintLeg); }

void Sleeping_View::Sound(float) { sayPraise(kFivePraiseLines); }

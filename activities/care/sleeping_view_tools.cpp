// Picking a tool from the panel, dragging it onto the cub, and what using it sets going.
#include <string>

#include "activities/care/sleeping_view.h"
#include "activities/care/sleeping_view_table.h"
#include "app/activity_sounds.h"
#include "app/placing.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"
#include "platform/skeleton/skeleton_node.h"

using namespace sv;
using bedtime::tool;

namespace {

constexpr Vec2 kHintParked{2000, 20000};
constexpr Vec2 kToolParked{20000, 20000};
constexpr Vec2 kSleepDust{380, 550};
constexpr float kHeldHintLeg = 1.0f;

// The teddy's rig holds a sleeping cub of its own beside the bear; only the bear and the blanket stay.
constexpr const char* kTeddyHiddenSlots[] = {
    "shadow",      "left_hand",    "right_hand",    "s_left_hand", "s_right_hand", "s_body",        "s_right_lag",
    "s_left_lag2", "r_back_eyer",  "l_back_eyer",   "eye_white",   "left_eyeball", "right_eyeball", "face",
    "eangry_face", "left_eyebrow", "right_eyebrow", "nose",        "happy",        "angry_mouth",   "normal",
    "sad",         "eyeblink_1",   "eyeblink_2",    "eyeblink_3",  "r_top_eyer",   "l_top_eyer",    "eating_mouth",
    "cry_eye",     "cry_eyebrow",  "cry_mouth",     "drop",        "drop2",        "Tool_Use_1",
};

}  // namespace

bool Sleeping_View::touchBegan(const Touch& touch) {
  const Vec2 at = toLocal(touch.location);
  frame_.handleTopBar(at, [this, at] { pickTool(at); });
  return true;
}

void Sleeping_View::touchMoved(const Touch& touch) {
  if (selectedTool == 0) return;
  const int k = selectedTool;
  inHand(k)->setPosition(toLocal(touch.location));
  if (inHand(k)->boundingBox().intersects(dropRect(k)) && !used(k)) useTool(k);
}

void Sleeping_View::touchEnded(const Touch&) { sendToolHome(); }

void Sleeping_View::pickTool(Vec2 at) {
  for (int k = 1; k <= kTools; ++k) {
    Sprite* waiting = thumb(k);
    if (!waiting->boundingBox().contains(at) || waiting->opacity() != std::uint8_t(ThumbState::kArmed)) continue;
    audio::play("button_touch.mp3");
    hintLeg = kHeldHintLeg;
    hint_->stopAllActions();
    hintTo = tool(k).dropCorner;
    scheduleOnce(&Sleeping_View::Pointer_movement, 0.1f);
    selectedTool = k;
    // A tool picked up again while it still flies home from the last release is the child's from now on.
    inHand(k)->stopAllActions();
    inHand(k)->show();
    toolHome = waiting->position();
    inHand(k)->setPosition(at);
    return;
  }
}

void Sleeping_View::sendToolHome() {
  if (selectedTool == 0) return;
  audio::play("panel_come.mp3");
  inHand(selectedTool)->run(sequence(backInOut(moveTo(0.5f, toolHome)), sv::hide()));
  selectedTool = 0;
}

void Sleeping_View::useTool(int k) {
  audio::stop(tuneLoopId);
  thumb(k)->setOpacity(std::uint8_t(ThumbState::kUsed));
  // The pointer's restart from the pick-up may still be pending; the tool's scene plays without it.
  unschedule(&Sleeping_View::Pointer_movement);
  hint_->stopAllActions();
  hint_->hide();
  hint_->setPosition(kHintParked);
  audio::play("particle.mp3");
  scheduleOnce(&Sleeping_View::Sound, 0.2f);
  idleSeconds = 0;
  unschedule(&Sleeping_View::Check_Mood);
  audio::stop(expression_sound);
  placeParticles(this, "ticket_success_particle.plist", tool(k).dropCorner);
  toolLoopId = activity_sounds::playLoop(tool(k).loop);
  inHand(k)->setPosition(kToolParked);
  toolDone[k - 1] = 1;

  for (int other = 1; other <= kTools; ++other) stage(other)->setVisible(other == k);
  if (k == bedtime::kTeddy) hideTeddysCub();
  stage(k)->addAnimation(0, tool(k).animation, true);
  selectedTool = 0;
  baby_->hide();
  if (k == bedtime::kTeddy) {
    night_->show();
    placeParticles(this, "sleeping_node.plist", kSleepDust);
  }
  scheduleOnce(&Sleeping_View::Change_Animation, tool(k).away);
}

void Sleeping_View::hideTeddysCub() {
  for (const char* slot : kTeddyHiddenSlots) stage(bedtime::kTeddy)->setSlotColor(slot, {255, 255, 255, 0});
}

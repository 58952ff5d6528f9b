// The cub coming back after each tool with the next one armed, the finale after the last, and the moods of a
// cub left waiting.
#include "activities/care/sleeping_view.h"
#include "activities/care/sleeping_view_table.h"
#include "app/activity_sounds.h"
#include "app/placing.h"
#include "app/shared_state.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

using namespace sv;
using bedtime::tool;

namespace {

constexpr Vec2 kConfettiFrom{384, 1024};

}  // namespace

void Sleeping_View::Change_Animation(float) {
  audio::stop(toolLoopId);
  audio::stop(expression_sound);
  tuneLoopId = activity_sounds::playLoop("Mainscreen.mp3");
  schedule(&Sleeping_View::Check_Mood, 1);
  baby_->show();
  stage(toolTurn)->hide();
  baby_->addAnimation(0, "Happy", true);
  if (toolTurn == bedtime::kTeddy) night_->hide();

  toolTurn += 1;
  for (int k = 1; k < toolTurn; ++k) thumb(k)->setOpacity(std::uint8_t(ThumbState::kWaiting));
  if (toolTurn <= kTools) {
    armTool(toolTurn);
  } else {
    finale();
  }
}

void Sleeping_View::armTool(int k) {
  hintLeg = 0.3f;
  hintFrom = tool(k).hintFrom;
  hintTo = tool(k).hintTo;
  scheduleOnce(&Sleeping_View::Pointer_movement, 2);
  thumb(k)->setOpacity(std::uint8_t(ThumbState::kArmed));
  audio::play("hintsound.mp3");
  placeParticles(this, "indication_particle.plist", thumb(k)->position());
}

void Sleeping_View::finale() {
  audio::play("win.mp3");
  placeParticles(this, "paperparticle.plist", kConfettiFrom);
  frame_.bringNextButton();
  unschedule(&Sleeping_View::Check_Mood);
}

// Laughs at first, then sighs and sulks, and from half a minute on cries until a tool comes.
void Sleeping_View::Check_Mood(float) {
  idleSeconds += 1;
  if (idleSeconds >= 1 && idleSeconds <= 9 && idleSeconds % 3 == 0) audio::play("laughs-50.mp3");
  if (idleSeconds >= 11 && idleSeconds <= 19) {
    if (idleSeconds % 3 == 0) audio::play("Sad.mp3");
    if (!sulking) {
      sulking = true;
      audio::stop(expression_sound);
      baby_->addAnimation(0, "Sad", true);
    }
  }
  if (idleSeconds >= 31 && idleSeconds <= 49 && sulking) {
    sulking = false;
    audio::stop(expression_sound);
    expression_sound = activity_sounds::playLoop("crying_baby.mp3");
    baby_->addAnimation(0, "Cry", true);
  }
}

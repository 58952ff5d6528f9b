// The step engine: the opening, each tray coming in and going out with its hint, the cub's moods, laughs and
// praise, and the lullaby that ends the visit.
#include "activities/care/care_view.h"
#include "activities/care/care_view_tables.h"
#include "app/placing.h"
#include "app/praise.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

using namespace care;

// Drives the visit as a chain of timers. tray_in slides in the current step's pieces and asks for
// its hint, a tool's success schedules tray_out, and tray_out advances the step and, where the
// table gives a delay, schedules the next tray_in. Hints and moods work alike: the wanted value is
// stored in a member at once and a timer reads it later. After the last table row tray_in starts
// the finale instead, and View_Complete closes it.
constexpr std::array kLaughs{"laughs-08.mp3", "laughs-49.mp3", "laughs-50.mp3"};

constexpr float kHintLeg = 0.7f;
// Counted from the start of the finale. The radio starts 1 s in, so the lullaby has 9 s at most.
constexpr float kLullabyLength = 10;

}  // namespace

void Care_view::poo(float) {
  audio::play("poo_sound.mp3");
  n.dirtyDiaper->show();
  n.cleanDiaper->setPosition(kOffScreen);
  // carryDirtyDiaper moves this effect along with the bag, so it has to exist before the bag is
  // carried.
  n.smell = placeParticles(this, "smellyParts.plist", {383, 313});
  scheduleOnce(&Care_view::tray_in, 1);
  setMood(Mood::Sad, 0.2f);
}

void Care_view::tray_in(float) {
  scheduleOnce(&Care_view::tool_come, 0.7f);
  // The table has rows 0 to 9 and Lullaby is 10, so this return must come before the lookup.
  if (currentStep == CareStep::Lullaby) return finale();
  const StepRow& row = kSteps[std::size_t(currentStep)];
  // Bounded by slideCount, not by the array's size: a row with two slides leaves the third entry's
  // node pointer null.
  for (std::size_t i = 0; i < row.slideCount; ++i) {
    const TraySlide& slide = row.slides[i];
    if (slide.in) (n.*slide.node)->run(backIn(moveTo(row.inSeconds, *slide.in)));
  }
  showHint(row.hintFrom, row.hintTo, kHintDelay);
}

void Care_view::tray_out(float) {
  scheduleOnce(&Care_view::tool_come, 0.3f);
  if (currentStep == CareStep::Lullaby) return;
  const StepRow& row = kSteps[std::size_t(currentStep)];
  for (std::size_t i = 0; i < row.slideCount; ++i) {
    const TraySlide& slide = row.slides[i];
    // The binned bag has a way out but no way in. It lies at (131, 93) and leaves for (-169, 93),
    // the same 300 to the left as the bin, so the two go together.
    if (slide.out) (n.*slide.node)->run(backOut(moveTo(1, *slide.out)));
  }
  // Waits for the nail tray's slide of 1 s before the view shrinks.
  if (row.closesNailView) n.nailView->run(sequence(delay(1), backIn(scaleTo(0.5f, 0))));
  currentStep = CareStep(int(currentStep) + 1);
  // Uses the row of the step just finished. NewDiaper has no delay, because tapFlaps schedules the
  // next tray_in once both flaps are shut.
  if (row.outToIn) scheduleOnce(&Care_view::tray_in, *row.outToIn);
}

void Care_view::tool_come(float) { audio::play("whoosh.mp3"); }

void Care_view::showHint(Vec2 from, Vec2 to, float after) {
  hintFrom = from;
  hintTo = to;
  scheduleOnce(&Care_view::Hand_Pointer_Movement, after);
}

// The run has no end of its own, so parkHint has to come before another hint is shown.
void Care_view::Hand_Pointer_Movement(float) {
  n.hintPointer->setPosition(hintFrom);
  n.hintPointer->run(repeatForever(sequence(moveTo(kHintLeg, hintTo), moveTo(kHintLeg, hintFrom))));
}

// A hint still waiting to show belongs to the step that has just been done: it ends with its step.
void Care_view::parkHint(Vec2 where) {
  unschedule(&Care_view::Hand_Pointer_Movement);
  // Stopped before the move, or the endless run would pull the pointer back from its parking
  // place.
  n.hintPointer->stopAllActions();
  n.hintPointer->setPosition(where);
}

void Care_view::setMood(Mood next, float after) {
  mood = next;
  scheduleOnce(&Care_view::Change_animation, after);
}

// Plays the mood held when it runs, which may be newer than the one it was scheduled for.
void Care_view::Change_animation(float) {
  switch (mood) {
    case Mood::Active:
      n.baby->setAnimation(0, "Active", true);
      break;
    case Mood::Clap:
      n.baby->clearTrack(0);
      n.baby->setAnimation(0, "Claping", true);
      run(call([] { audio::play("magic_jump_pum.mp3"); }));
      run(call([this] { n.effectParticle = placeParticles(this, "Dressup_Back_5.plist", {384, 512}, {.z = 2}); }));
      scheduleOnce(&Care_view::Sound_play, 0.1f);
      schedule(&Care_view::Clap_sound, 1, 1, 0.8f);
      // Sets the mood to Active at once, while the clapping animation goes on for another 2 s.
      setMood(Mood::Active, 2);
      break;
    case Mood::Happy:
      n.baby->setAnimation(0, "Happy", true);
      scheduleOnce(&Care_view::Sound_play, 0.1f);
      break;
    // Plays once and, like Happy, schedules no mood to follow; the cub changes again at the next
    // setMood.
    case Mood::Sad:
      n.baby->setAnimation(0, "Sad", false);
      audio::play("crying-10.mp3");
      break;
    case Mood::None:
      break;
  }
}

void Care_view::Sound_play(float) { audio::play(kLaughs[arc4random() % kLaughs.size()]); }
void Care_view::Clap_sound(float) { audio::play("general_clap.mp3"); }
void Care_view::Sound(float) { sayPraise(kFivePraiseLines); }
void Care_view::giggle(float) { audio::play("giggle2.mp3"); }

void Care_view::finale() {
  n.baby->setAnimation(0, "Music", true);
  n.radio->run(backIn(moveTo(1, kRadioIn)));
  scheduleOnce(&Care_view::radio_method, 1);
  frame_.bringNextButton();
  scheduleOnce(&Care_view::View_Complete, kLullabyLength);
}

void Care_view::radio_method(float) {
  audio::play("radio_lullaby.mp3");
  n.musicNotes = placeParticles(this, "music_node_Multi.plist", {209, 123});
}

void Care_view::View_Complete(float) {
  setMood(Mood::Clap, 1);
  // The lullaby and every effect end here; the music watchdog brings the background music back.
  audio::stopAll();
  n.radio->run(backIn(moveTo(1, kRadioOut)));
  // Null until radio_method has run.
  if (n.musicNotes) {
    n.musicNotes->stopSystem();
    n.musicNotes->setPosition(kOffScreen);
  }
  // Has to start after stopAll, which would cut it off.
  audio::play("win.mp3");
  placeParticles(this, "full_screen.plist", {384, 512});
}

}  // namespace sv

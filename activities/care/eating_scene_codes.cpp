// The tables that the feeding scene calls by number: the cub's animations, the sounds, the particles and the
// hint arrows, with the two voices.
#include <algorithm>
#include <string>

#include "activities/care/eating_scene.h"
#include "activities/care/eating_scene_places.h"
#include "app/activity_sounds.h"
#include "app/hint_pointer.h"
#include "app/placing.h"
#include "app/praise.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace eating;

namespace {

// One row for each numbered animation. The loops field concerns the sound only: char_animation
// sets the animation itself to repeat for every row.
struct AnimationCode {
  int code;
  const char* animation;
  const char* sound;  // null: none
  bool loops;
};

// Code 1 (slots back to their setup pose) and code 2 (stop all, then the laugh) are special.
constexpr AnimationCode kAnimations[] = {
    {3, "Angry", "boyangrysound.mp3", true},
    {4, "Apple_Throw", "throw.mp3", false},
    {5, "Banana_Throw", "throw.mp3", false},
    {6, "Blue_Throw", "throw.mp3", false},
    {7, "Cornflakes_Throw", "throw.mp3", false},
    {8, "Crying", "crying_baby.mp3", true},
    {9, "Eating", nullptr, false},
    {10, "Green_Throw", "throw.mp3", false},
    {11, "Hey", nullptr, false},
    {12, "Milk_Throw", "throw.mp3", false},
    {13, "Pink_Throw", "throw.mp3", false},
    {14, "Purple_Throw", "throw.mp3", false},
    {15, "Drinking", nullptr, false},
};

// One row for each numbered sound; a looping one plays on until all audio is stopped.
struct SoundCode {
  int code;
  const char* file;
  bool loops;
};

// Codes 10, 11, 12 and 20 have no row because Soundcall answers them in its switch before it
// searches here; a row with one of these numbers would not be reached.
constexpr SoundCode kSoundCodes[] = {
    {1, "panel_come.mp3", false},     {2, "return_tool.mp3", false},        {3, "fill_up_bar.mp3", false},
    {4, "newtouchbutton.mp3", false}, {5, "tool_back_to_place.mp3", false}, {6, "girleat.mp3", true},
    {7, "close_popup.mp3", false},    {8, "pop_up_open.mp3", false},        {21, "Button_Click.mp3", false},
    {22, "drink.mp3", true},          {25, "bottle_shake.mp3", true},
};

constexpr const char* kPraise[] = {"fantastic.mp3", "great.mp3",   "wonderful.mp3", "amezing.mp3",
                                   "welldone.mp3",  "awesome.mp3", "perfect.mp3"};

// A looping sound of the scene: nothing keeps its id, and it ends when something stops all audio.
void loop(const char* file) { activity_sounds::playLoop(file); }

}  // namespace

void EatingScene::char_animation(int code) {
  if (code == 1) {
    baby->setSlotsToSetupPose();
    return;
  }
  if (code == 2) {
    // The silence comes first: a loop such as the crying of code 8 has no kept id, so stopping
    // everything is how it ends, and the laugh has to start afterwards to be heard.
    audio::stopAll();
    audio::play("kidslaughfinal.mp3");
    baby->setAnimation(0, "Normal", true);
    return;
  }
  const auto* row = std::find_if(std::begin(kAnimations), std::end(kAnimations),
                                 [code](const AnimationCode& a) { return a.code == code; });
  if (row == std::end(kAnimations)) return;
  // The cast gives both arms of the conditional the type void, as loop returns nothing. A row
  // without a sound leaves whatever is playing untouched.
  if (row->sound) row->loops ? loop(row->sound) : void(audio::play(row->sound));
  baby->setAnimation(0, row->animation, true);
}

// Some codes are steps rather than sounds, so that an action sequence can call them by number too:
// 10 and 12 change a picture, 11 finishes the bowl and 20 silences everything. As for the table,
// code 5 plays once, while 22 repeats drink.mp3.
void EatingScene::Soundcall(int code) {
  switch (code) {
    case 10:
      bowlEmpty->setFile("Cornflakes_Bowl_Make.png");
      return;
    case 11:
      finishBowl();
      return;
    case 12:
      cornSpoon->setFile("Corn_Spoon_Empty.png");
      return;
    case 20:
      audio::stopAll();
      return;
    default:
      break;
  }
  const auto* row = std::find_if(std::begin(kSoundCodes), std::end(kSoundCodes),
                                 [code](const SoundCode& s) { return s.code == code; });
  if (row == std::end(kSoundCodes)) return;
  row->loops ? loop(row->file) : void(audio::play(row->file));
}

// Codes 3 to 8 work in pairs, odd to start and even to stop: 3 shows the jug's stream with its
// looping sound, and 4 ends both. The even codes stop all audio, so they also cut any other sound
// then playing. Codes 1, 2 and 10 are single bursts.
void EatingScene::particle(int code) {
  // Each burst adds a new particle node to the scene, whereas the pouring streams are nodes made
  // once and shown again.
  auto burst = [this](const char* file, Vec2 place) { placeParticles(this, file, place, {.z = 5}); };
  switch (code) {
    case 1:
      audio::play("Change_Sound.mp3");
      burst("star_final_one.plist", {384, 512});
      break;
    case 2:
      burst("paperparticle.plist", {384, 1024});
      audio::play("coloring_selected.mp3");
      break;
    case 3:
      loop("pour_water.mp3");
      jugParticle->show();
      break;
    case 4:
      audio::stopAll();
      jugParticle->hide();
      break;
    case 5:
      loop("garden_pouring_seeds.mp3");
      creamBoxParticle->show();
      break;
    case 6:
      audio::stopAll();
      creamBoxParticle->hide();
      break;
    case 7:
      loop("pour_water.mp3");
      milkBoxParticle->show();
      break;
    case 8:
      audio::stopAll();
      milkBoxParticle->hide();
      break;
    case 10:
      audio::play("coloring_selected.mp3");
      burst("icecreamchange.plist", kConeDropPlace);
      rendomsound();
      break;
    default:
      break;
  }
}

// An arrow once started runs until code 100 clears them all, so a caller that swaps one hint for
// another, such as pickCloth, sends 100 first. A code without a path, kNoHint among them, shows
// nothing.
void EatingScene::handpointer(int code) {
  if (code == 100) {
    for (Sprite* arrow : hintArrows) {
      // Hiding alone would not do: the arrow's loop would run on and could show it again.
      arrow->stopAllActions();
      arrow->hide();
    }
    return;
  }
  const HintPath* row = hintPath(code);
  if (!row) return;
  // The paths count arrows from 1, so arrow 15 is hintArrows[14], the last one.
  Sprite* arrow = hintArrows[row->arrow - 1];
  arrow->show();
  arrow->setPosition(row->from);
  switch (row->loop) {
    case HintLoop::kSlide:
      arrow->run(dragLoop(row->from, row->to, 0));
      break;
    case HintLoop::kBounce:
      // The jump ends on the point where it began, so the arrow hops on the spot, twice a second.
      arrow->run(repeatForever(jumpTo(1, row->from, kHintHop, 2)));
      break;
    case HintLoop::kUpAndDown:
      // The arrow already stands at the start of its path, so the first leg leads away and the
      // second back: four seconds a round, with no jump between rounds.
      arrow->run(repeatForever(sequence(moveTo(2, row->to), moveTo(2, row->from))));
      break;
  }
}

void EatingScene::rendomsound() { sayPraise(kPraise); }

void EatingScene::tastysound() { audio::play(arc4random() % 2 == 0 ? "yummy.mp3" : "delicious.mp3"); }

}  // namespace sv

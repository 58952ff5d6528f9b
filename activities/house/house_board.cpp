// The name board and the feeding: a hand brings the board, which is fixed to the house; one of six names is
// picked (as often as the child likes) and confirmed with a tick; then the puppy walks in and the food bag is
// emptied into its bowl.
#include "activities/house/house_making.h"
#include "activities/house/house_places.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_node.h"

using namespace house;
using namespace sv;

namespace {
std::string boardWith(int name) { return "name_board_0" + std::to_string(name) + ".png"; }
}  // namespace

void house_making::panel_board_come(float) {
  hideHint();
  unlockWithHint(kBoardHint.from, kBoardHint.to, 1.1f);
  slide(boardHand, 0, 1, kBoardHandHome);
  slide(nameBoard, 0, 1, kBoardHome, "panel_come.mp3");
  boardState = BoardState::kWaiting;
}

bool house_making::pickBoard() {
  if (!hits(nameBoard)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  boardState = BoardState::kInHand;
  lock();
  return true;
}

void house_making::dragBoard() {
  nameBoard->setPosition(touchPoint);
  const Rect box = nameBoard->boundingBox();
  if (box.contains(kBoardFixPoints[0]) || box.contains(kBoardFixPoints[1])) fixBoard();
}

void house_making::fixBoard() {
  hideHint();
  slide(boardHand, 0, 0.5f, {kOffScreen, kBoardHandHome.y}, "tool_fly_back.mp3");
  nameBoard->setPosition(kBoardOnHouse);
  burst("wood_log_par.plist", kBoardOnHouse, 1, 0.3f);
  audio::play("coloring_selected.mp3");
  praiseAt(0.2f);
  slide(namePanel, 1.5f, 0.5f, kNamePanelHome, "panel_come.mp3");
  for (std::size_t k = 0; k < nameChoices.size(); ++k)
    slide(nameChoices[k], 2, 0.5f, kNameHomes[k], k == 0 ? "panel_come.mp3" : nullptr);
  unlockAt(2.6f);
  boardState = BoardState::kFixed;
}

void house_making::releaseBoard() {
  hideHint();
  unlockWithHint(kBoardHint.from, kBoardHint.to, kReleaseUnlock);
  audio::play("return_tool.mp3");
  nameBoard->run(backInOut(moveTo(kToolHome, kBoardHome)));
  boardState = BoardState::kWaiting;
}

// Where two names overlap at the point, the later one wins.
bool house_making::chooseName() {
  bool picked = false;
  for (std::size_t k = 0; k < nameChoices.size(); ++k) {
    if (!hits(nameChoices[k])) continue;
    pickName(int(k) + 1);
    picked = true;
  }
  return picked;
}

// The name flies as a small board onto the big one, which takes it 0.7 s later; the tick grows and pulses.
void house_making::pickName(int k) {
  Sprite* choice = nameChoices[std::size_t(k) - 1];
  audio::play("starTouch.mp3");
  chosenName = k;
  ParticleSystem* sparkle = burst("doneParticles.plist", choice->position(), 1, -1);
  sparkle->run(sequence(moveTo(0.7f, kBoardOnHouse), sv::hide()));
  nameBoardCopy->setPosition(choice->position());
  nameBoardCopy->show();
  nameBoardCopy->setScale(0);
  nameBoardCopy->setLocalZ(2);
  choice->run(sequence(rotateTo3D(0.5f, 0, 180, 0), rotateTo3D(0.5f, 0, 0, 0)));
  nameBoardCopy->setFile(boardWith(k));
  nameBoardCopy->run(sequence(spawn(moveTo(0.7f, kBoardOnHouse), scaleTo(0.7f, 1)), sv::hide()));
  unlockAt(0.8f);
  scheduleOnce(&house_making::default_name_bord, 0.7f);
  praiseAt(0.7f);
  nameBoardDone->run(scaleTo(1, 1));
  later(1, [this] { nameBoardDone->run(repeatForever(sequence(scaleTo(0.5f, 1), scaleTo(0.5f, 0.9f)))); });
  lock();
}

void house_making::default_name_bord(float) {
  audio::play("coloring_selected.mp3");
  nameBoard->setFile(boardWith(chosenName));
  burst("wood_log_par.plist", nameBoard->position(), 0.8f, 0.3f);
}

// The tick answers only once a name is picked (it grows from nothing) and not at the bottom of its pulse.
bool house_making::confirmName() {
  if (!hits(nameBoardDone) || !(nameBoardDone->scale() > 0.9f)) return false;
  hideHint();
  audio::play("panel_come.mp3");
  nameBoardDone->stopAllActions();
  nameBoardDone->setScale(0);
  nameBoardDone->setPosition(kTickParked);
  slide(namePanel, 1, 0.5f, {kOffScreen, kNamePanelHome.y}, "tool_fly_back.mp3");
  for (Sprite* name : nameChoices) slide(name, 1, 0.5f, {kOffScreen, name->y()});
  dog->run(sequence(delay(1), moveTo(2, kDogHome), call([this] { dog->addAnimation(0, "happy", true); })));
  slide(bowl, 1.5f, 0.5f, kBowlHome, "panel_come.mp3");
  slide(food, 2, 0.5f, kFoodHome, "panel_come.mp3");
  foodState = FoodState::kWaiting;
  lock();
  boardState = BoardState::kConfirmed;
  unlockWithHint(kFoodHint.from, kFoodHint.to, 2.6f);
  return true;
}

bool house_making::pickFood() {
  if (!hits(food)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  lock();
  foodState = FoodState::kInHand;
  return true;
}

void house_making::dragFood() {
  food->setPosition(touchPoint);
  const Rect box = food->boundingBox();
  if (box.contains(kFoodPourPoints[0]) || box.contains(kFoodPourPoints[1])) pourFood();
}

// The touches stay locked from here until the jigsaw opens.
void house_making::pourFood() {
  hideHint();
  food->setPosition(kFoodPouring);
  food->run(
      sequence(animate({"food_ani_01.png", "food_ani_02.png", "food_ani_03.png", "food_ani_04.png", "food_ani_05.png",
                        "food_ani_06.png", "food_ani_07.png", "food_ani_08.png", "food_ani_01.png"},
                       0.25f),
               moveTo(0.5f, kFoodHome)));
  fullBowl->run(after(1, spawn(scaleTo(0.75f, 1), call([] { audio::play("pour2.mp3"); }))));
  later(3, [this] { slide(food, 0, 0.5f, {kOffScreen, kFoodHome.y}, "tool_fly_back.mp3"); });
  scheduleOnce(&house_making::puzzel_popup_open, 4);
  foodState = FoodState::kPoured;
}

void house_making::releaseFood() {
  hideHint();
  unlockWithHint(kFoodHint.from, kFoodHint.to, kReleaseUnlock);
  audio::play("return_tool.mp3");
  food->run(backInOut(moveTo(kToolHome, kFoodHome)));
  foodState = FoodState::kWaiting;
}

// Decoration, gift boxes and the finale: four categories of four variants for the house, an item from the
// panel, the decorated house on the main view, a gift box that bursts into five, and the dog walking in.
#include <cstdio>

#include "activities/garden/garden_places.h"
#include "activities/garden/garden_view.h"
#include "activities/garden/hand_indication.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {

using namespace garden;
using View = RudadAdaroDazivoView;
using Code = View::Code;

namespace {

using Row = std::array<Sprite*, 4>;

// A category's row of variants and what a variant changes.
struct Decoration {
  Row View::*variants;
  Sprite* View::*sprite;  // on the house in the close-up
  Sprite* View::*twin;    // on the small house of the main view
  // A printf pattern with exactly one %d, filled with the variant number from 1 to 4.
  const char* pattern;
  const char* reward;
  // The reward bursts at this sprite's position, which need not be the sprite that changed: wall
  // and flowers both use doorDeco.
  Sprite* View::*rewardAt;
  // Set to 1 by a choice and read by doneshow(), which waits for all four.
  int View::*flag;
  std::array<Sprite * View::*, 3> shown;  // made visible by a choice; null for none
};

// In category order: wall, roof, door, flowers.
constexpr Decoration kDecorations[] = {
    {&View::wallThumbs,
     &View::wallDeco,
     &View::wallDecoView,
     "wall%dpgnusepgn.png",
     "toolsParticle_1.plist",
     &View::doorDeco,
     &View::wallDecorated,
     {&View::doorDeco, &View::wallDeco, &View::mainDoorDeco}},
    {&View::roofThumbs,
     &View::roofDeco,
     &View::roofDecoView,
     "Roof_Use%dpgn.png",
     "newParticles_2_.plist",
     &View::roofDeco,
     &View::roofDecorated,
     {&View::roofDeco, nullptr, nullptr}},
    {&View::doorThumbs,
     &View::mainDoorDeco,
     &View::mainDoorDecoView,
     "Door_Use%dpgn.png",
     "toolParticel_4.plist",
     &View::mainDoorDeco,
     &View::doorDecorated,
     {&View::mainDoorDeco, &View::roofDeco, nullptr}},
    {&View::flowerThumbs,
     &View::flowerDeco,
     &View::flowerDecoView,
     "Flower_Use%dpgn.png",
     "newParticles_1.plist",
     &View::doorDeco,
     &View::flowersDecorated,
     {&View::flowerDeco, nullptr, nullptr}},
};
// The order in which touch began tries a column's thumbs, as indices into kDecorations: door, wall, roof, flower.
constexpr int kVariantTestOrder[] = {2, 0, 1, 3};

// The decorated house on the main view, drawn a little smaller.
struct MainViewPlace {
  // The twins already carry the chosen pictures; this table only says where they stand.
  Sprite* View::*twin;
  Vec2 at;
};
constexpr MainViewPlace kMainViewPlaces[] = {
    {&View::panelItemDecoView, {243.71f, 680.88f}}, {&View::flowerDecoView, {218.11f, 502.79f}},
    {&View::wallDecoView, {111.62f, 567.27f}},      {&View::roofDecoView, {109.57f, 702.37f}},
    {&View::mainDoorDecoView, {212.99f, 496.65f}},  {&View::doorDecoView, {218.11f, 492.81f}},
};
constexpr float kMainViewScale = 0.85f;

constexpr Vec2 kItemPanelPlace{392, 99};
constexpr Vec2 kPanelItems[] = {{179, 100}, {279, 96}, {379, 91}, {496, 94}, {603, 91}};
// An offset added to y, not a place: the first item goes from {179, 100} to {179, -400}. The panel
// itself uses it too.
constexpr float kPanelItemsGone = -500;
constexpr Vec2 kDecoDonePlace{86, 240}, kDecoDoneGone{-414, 240};
constexpr Vec2 kDone1Place{687, 228}, kDone1Gone{1187, 228};
constexpr Vec2 kDone2Place{687, 258};
constexpr Vec2 kDone3Place{687, 80}, kDone3Gone{1187, 80};
constexpr Vec2 kPanelMarker{158, 147};
constexpr Vec2 kGiftBoxMarker{647, 444};
constexpr Vec2 kGiftBoxesWait{585, 374};
constexpr Vec2 kDogArrives{244, 11};
constexpr float kRiseStep = 0.5f;

// Pattern "Roof_Use%dpgn.png" with 2 gives "Roof_Use2pgn.png". The buffer holds 63 characters and
// the terminator; a longer name would be cut and no longer match its file.
std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// The sound is optional so that a group rising together can play it once instead of once per
// sprite.
ActionPtr rise(Vec2 to, bool woosh) {
  auto move = elasticOut(moveTo(0.5f, to), 0.3f);
  if (!woosh) return move;
  return spawn(std::move(move), call([] { audio::play("woosh.mp3"); }));
}

// Index 0 to 3 gives x = 150, 310, 470 and 630, at y = 95. All the rows share these places, so
// only one row may be up at a time.
Vec2 rowPlace(int i) { return {kRowFirst.x + kRowStep * float(i), kRowFirst.y}; }

}  // namespace

// The lock opens after 2 s because the fourth thumb starts at 3 * 0.5 = 1.5 s and needs another
// 0.5 s to arrive.
void RudadAdaroDazivoView::bringCategoryRow() {
  riseRow(categoryThumbs);
  scheduleOnce(&View::touchmanage, 2);
}

void RudadAdaroDazivoView::riseRow(const std::array<Sprite*, 4>& row) {
  for (int i = 0; i < 4; ++i) row[i]->run(after(kRiseStep * float(i), rise(rowPlace(i), true)));
}

// Parks all five rows below the screen at once, without animation, keeping each thumb in its
// column so that it later rises straight up. Calling it before riseRow() guarantees that the old
// row is gone when the new one comes.
void RudadAdaroDazivoView::nextmove() {
  for (const Row* row : {&categoryThumbs, &wallThumbs, &roofThumbs, &doorThumbs, &flowerThumbs})
    for (int i = 0; i < 4; ++i) (*row)[i]->setPosition(rowPlace(i).x, kRowParkedY);
  doneButton1->setPosition(kDone1Gone);
}

// Every touch past the lock tries each of these in turn.
void RudadAdaroDazivoView::decorationTests() {
  // These tests do not depend on gardenState. What keeps them apart is position: rows, panel items
  // and buttons that are not in use are parked off the screen, where no finger reaches them.
  thumbTests();
  if (hit(doneButton1)) backToCategories();
  if (hit(decoDoneButton)) decorationDone();
  for (int k = 0; k < 5; ++k)
    if (hit(panelItems[k])) {
      chooseItem(k + 1);
      break;
    }
  if (hit(doneButton2)) itemChosen();
  giftBoxTests();
  if (hit(doneButton3)) boxChosen();
}

// Goes column by column and stops at the first hit. Since the rows share their resting places, the
// row that is up decides whether the touch means a category or a variant. Variants are passed on
// as i + 1 because the picture files count from 1.
void RudadAdaroDazivoView::thumbTests() {
  for (int i = 0; i < 4; ++i) {
    if (hit(categoryThumbs[i])) return chooseCategory(i);
    for (int d : kVariantTestOrder)
      if (hit((this->*kDecorations[d].variants)[i])) return chooseVariant(d, i + 1);
  }
}

// The index of the thumb is also the index into kDecorations, so the category thumbs must stay in
// the order of that table.
void RudadAdaroDazivoView::chooseCategory(int category) {
  touchLock = Lock::kHeld;
  nextmove();
  hand->HideArrow1();
  // The flowers are left out: flowerDeco is shown only by a flower choice.
  for (Sprite* s : {wallDeco, mainDoorDeco, roofDeco, doorDeco}) s->show();
  // Two seconds is the time riseRow() needs for four thumbs.
  scheduleOnce(&View::touchmanage, 2);
  riseRow(this->*kDecorations[category].variants);
}

// Can be repeated freely: each choice replaces the picture, and the row stays up until the done
// button is tapped. The close-up and its twin on the main view get the same file here, so the two
// houses match when the close-up shuts.
void RudadAdaroDazivoView::chooseVariant(int category, int n) {
  const Decoration& d = kDecorations[category];
  touchLock = Lock::kHeld;
  audio::play("starTouch.mp3");
  decoVariant = n;
  for (Sprite* View::*s : d.shown)
    if (s) (this->*s)->show();
  const std::string file = numbered(d.pattern, decoVariant);
  (this->*d.sprite)->setFile(file);
  (this->*d.twin)->setFile(file);
  hand->Particle((this->*d.rewardAt)->position(), 1, 0, d.reward);
  scheduleOnce(&View::touchmanage, 0.5f);
  doneButton1->setPosition(kDone1Place);
  // Must come before doneshow(), which reads it. For the door it also turns the mark 2 back into
  // 1, so the final button is offered again.
  this->*d.flag = 1;
  doneshow();
}

// Offers the final button once every category has a choice. With the flags at 1, 1, 1 and 0 it
// returns. After it has passed, doorDecorated is 2, so another wall or roof choice also returns
// and the burst is not repeated.
void RudadAdaroDazivoView::doneshow() {
  if (doorDecorated != 1 || wallDecorated != 1 || roofDecorated != 1 || flowersDecorated != 1) return;
  // Marked, so that only a new door choice brings the check round again.
  doorDecorated = 2;
  decoDoneButton->setPosition(kDecoDonePlace);
  hand->Particle(kDecoDonePlace, 1, 1, "hiddenobjectfindgame.plist");
}

// Clears the screen before the next step starts. The lock is not opened here; that is left to the
// step.
void RudadAdaroDazivoView::backToCategories() {
  audio::play("tapbutton.mp3");
  touchLock = Lock::kHeld;
  nextmove();
  ToolCome(25);
}

// The button is moved away at once, so that a later touch cannot finish the decoration twice.
void RudadAdaroDazivoView::decorationDone() {
  audio::play("tapbutton.mp3");
  touchLock = Lock::kHeld;
  decoDoneButton->setPosition(kDecoDoneGone);
  nextmove();
  ToolCome(26);
}

// All six sprites rise in 0.5 s, well inside the 1 s lock; only the panel brings the sound.
void RudadAdaroDazivoView::bringItemPanel() {
  itemPanel->run(rise(kItemPanelPlace, true));
  for (int k = 0; k < 5; ++k) panelItems[k]->run(rise(kPanelItems[k], false));
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(kPanelMarker, 1, 1, -1);
}

// Item numbers run from 1 to 5, so item 3 loads "051_03usepgn.png". As with the variants, another
// item may be chosen until the done button is tapped.
void RudadAdaroDazivoView::chooseItem(int k) {
  hand->HideArrow1();
  touchLock = Lock::kHeld;
  audio::play("starTouch.mp3");
  decoVariant = k;
  panelItemDeco->show();
  const std::string file = numbered("051_0%dusepgn.png", decoVariant);
  panelItemDeco->setFile(file);
  panelItemDecoView->setFile(file);
  hand->Particle(panelItemDeco->position(), 1, 0, "shoes_particle.plist");
  scheduleOnce(&View::touchmanage, 0.5f);
  doneButton2->setPosition(kDone2Place);
}

// The button leaves for the same off-screen place as the first done button. Panel and items drop
// by 500, the panel from y = 99 to -401. The lock stays held while the close-up shuts and until a
// later step opens it.
void RudadAdaroDazivoView::itemChosen() {
  audio::play("tapbutton.mp3");
  touchLock = Lock::kHeld;
  doneButton2->setPosition(kDone1Gone);
  itemPanel->setPosition(kItemPanelPlace + Vec2{0, kPanelItemsGone});
  for (int k = 0; k < 5; ++k) panelItems[k]->setPosition(kPanelItems[k] + Vec2{0, kPanelItemsGone});
  hand->Particle(kScreenCentre, 1, 0, "end_part.plist");
  shutCloseUp(houseCloseUp, 2);
  ToolCome(30);
  later(2.5f, [this] { ToolCome(27); });
}

// Shows all six twins, including the door and the panel item, at the smaller scale. Their files
// were set earlier, when the choices were made.
void RudadAdaroDazivoView::showDecorationOnMainView() {
  for (const MainViewPlace& p : kMainViewPlaces) {
    Sprite* twin = this->*p.twin;
    twin->show();
    twin->setScale(kMainViewScale);
    twin->setPosition(p.at);
  }
}

// Starts the gift box sequence: giftBoxState 1 means that the box is offered, 2 that it is
// opening, 3 that the five boxes can be chosen. The state changes at once, but the lock keeps taps
// away for another second.
void RudadAdaroDazivoView::offerGiftBox() {
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(kGiftBoxMarker, 2, 1, -1);
  giftBoxState = 1;
}

// In state 2 neither test applies, so taps during the burst do nothing.
void RudadAdaroDazivoView::giftBoxTests() {
  if (giftBoxState == 1 && hit(giftBoxView) && giftBoxView->opacity() == kWaiting) return openGiftBox();
  if (giftBoxState != 3) return;
  for (int k = 0; k < 5; ++k)
    if (hit(giftBoxes[k])) return chooseBox(k + 1);
}

void RudadAdaroDazivoView::openGiftBox() {
  audio::play("tapbutton.mp3");
  touchLock = Lock::kHeld;
  giftBoxState = 2;
  hand->HideArrow1();
  // The changed opacity also makes the test in giftBoxTests() fail for this box.
  giftBoxView->setOpacity(kInFinger);
  Open_Change_Thumb();
}

void RudadAdaroDazivoView::Open_Change_Thumb() {
  for (int k = 0; k < 5; ++k) {
    Sprite* box = giftBoxes[k];
    box->stopAllActions();
    // The boxes leave one after another: the first after 0.2 s, the fifth after 1 s. Each jumps to
    // full size with a scale of zero duration and then flies to its place.
    box->run(sequence(delay(0.2f * float(k + 1)), scaleTo(0, 1),
                      spawn(bounceOut(moveTo(0.26f, giftBoxPlaces[k])), call([] { audio::play("Entry_SFX.mp3"); }))));
  }
  // State and lock both have to change before a box can be chosen, so they are given the same
  // delay.
  later(1, [this] { giftBoxState = 3; });
  scheduleOnce(&View::touchmanage, 1);
}

// Only swaps the picture of the offered box. The state stays at 3, so a different box can still be
// picked until the done button is tapped.
void RudadAdaroDazivoView::chooseBox(int k) {
  touchLock = Lock::kHeld;
  audio::play("starTouch.mp3");
  decoVariant = k;
  giftBoxView->setFile(numbered("%d_newboxusedecopgn.png", decoVariant));
  hand->Particle(giftBoxView->position(), 1, 0, "shoes_particle.plist");
  scheduleOnce(&View::touchmanage, 0.5f);
  doneButton3->setPosition(kDone3Place);
}

void RudadAdaroDazivoView::boxChosen() {
  audio::play("tapbutton.mp3");
  touchLock = Lock::kHeld;
  doneButton3->setPosition(kDone3Gone);
  // Scale 0 leaves the boxes without an area to touch, which matters because giftBoxState remains
  // 3. Their actions are stopped first, or an unfinished flight would move them again.
  for (Sprite* box : giftBoxes) {
    box->stopAllActions();
    box->setPosition(kGiftBoxesWait);
    box->setScale(0, 0);
  }
  later(1, [this] { ToolCome(28); });
}

// The lock stays held from here: only the top bar answers, and the next button leads on.
void RudadAdaroDazivoView::startFinale() {
  // The 2 s delay equals the dog's walk, so the happy loop, the particles and the sound start as
  // it arrives.
  frame_.bringNextButton();
  dog->run(moveTo(2, kDogArrives));
  later(2, [this] {
    dog->addAnimation(0, "happy", true, 0);
    finaleParticle->resetSystem();
    audio::play("CP_Full_Screen.mp3");
  });
}

}  // namespace sv

// The flower pot, steps 7 to 14: the broken pot's close-up, its pieces into the bin, the plant and soil swept
// and tipped away, two scoops of soil into a new pot, then seeds, water and the sun, which makes the plant grow.
#include "activities/garden/garden_places.h"
#include "activities/garden/garden_view.h"
#include "activities/garden/hand_indication.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"

namespace sv {

using namespace garden;
using View = RudadAdaroDazivoView;
using Code = View::Code;

namespace {

constexpr Vec2 kPotMarker{455, 620};
// The hint shows one path only, but any of the three pieces may be dragged.
constexpr Vec2 kPieceHintFrom{413, 531}, kPieceHintTo{637, 290};
constexpr Vec2 kPieceIntoBin{581, 296};
constexpr Vec2 kPieceReward{597, 210};
constexpr Vec2 kLastPieceReward{602, 73};
constexpr Vec2 kDustpanOverBin{581, 546};
constexpr Vec2 kSoilIntoBin{567, 466};
constexpr Vec2 kBinnedReward{577, 365};
constexpr Vec2 kNewPotPlace{244, 400};
constexpr Vec2 kShovelOverPot{382, 656};
constexpr Vec2 kSoilLayerParked{1000, 0};
constexpr Vec2 kSeedsParked{1107, 127};
constexpr Vec2 kCanParked{1090, 115};
// Landings and waits are paired by index with the seeds, so both arrays need an entry for every
// seed.
constexpr Vec2 kSeedLandings[] = {{145, 487}, {211, 483}, {280, 482}, {338, 485}};
constexpr float kSeedWaits[] = {1, 1.5f, 2, 2.5f};
// The piece total must agree with the number of pot pieces that pieceUnderFinger() searches.
constexpr int kPieceTotal = 3, kScoopTotal = 2;
// A tool that has done its work waits this long over the pot before it flies home.
constexpr float kWorkTime = 3;

}  // namespace

// The state is set now and the lock opens a second later, so a tap cannot open the close-up before
// the marker is ready. The other steps that bring something in follow the same pattern.
void RudadAdaroDazivoView::showPotMarker() {
  gardenState = Code::kPotMarker;
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(kPotMarker, 1, 1, -1);
}

// kPotOpening is a code that no chore waits for, so nothing can be picked while the view opens.
// The broken pot on the main view is exchanged for the whole one after 2 s, both sprites in the
// same moment.
void RudadAdaroDazivoView::openPotCloseUp() {
  set(Code::kPotOpening, Lock::kHeld);
  hand->HideArrow1();
  brokenPotView->run(after(2, sv::hide()));
  potView->run(after(2, sv::show()));
  openCloseUp(potCloseUp);
  run(after(1, call([this] { bringBin(kBinForPieces, kLidForPieces, 0.5f); })));
  later(1, [this] { ToolCome(8); });
}

void RudadAdaroDazivoView::bringPotPieces() {
  gardenState = Code::kPotPiece;
  later(1, [this] {
    for (Sprite* p : potPieces) pulse(p);
  });
  scheduleOnce(&View::touchmanage, 1);
  hand->OneWayMove(kPieceHintFrom, kPieceHintTo, 100, 1, 1, -1);
}

// The kInFinger mark is what allows drag() to move the piece, and the raised global order keeps it
// in front while it is carried.
void RudadAdaroDazivoView::pickPotPiece() {
  Sprite* p = potPieces[selectedIndex - 1];
  p->setOpacity(kInFinger);
  p->setGlobalZ(1);
}

// The state is moved on although pieces may remain: it no longer equals the held code, so lifting
// the finger will not fly the piece home. potPieceBinned() sets it back to kPotPiece while pieces
// are left. After the third it stays at kPotBroom, which is the code the next chore needs.
void RudadAdaroDazivoView::dragPotPiece() {
  Sprite* p = potPieces[selectedIndex - 1];
  if (!overlaps(p, dustbin)) return;
  // Ends the pulse, which would otherwise go on during the fall.
  p->stopAllActions();
  gardenState = Code::kPotBroom;
  p->setOpacity(kBagged);
  potPieceCount += 1;
  p->setLocalZ(3);
  audio::play("item_dust.mp3");
  dropIn(p, kPieceIntoBin, kBagFall);
  later(0.5f, [this] { ToolOut(5); });
}

void RudadAdaroDazivoView::releasePotPiece() { lowerBinLidForPieces(); }

// The bin stands 100 lower for the pieces, so its lid rests at y = 259 instead of 359.
void RudadAdaroDazivoView::lowerBinLidForPieces() {
  binLid->setPosition(kLidForPieces);
  binLid->setRotation(kLidRest);
}

// After the first and second piece the state goes back and touches open on the next update. After
// the third the bin leaves and the lock stays held until the broom has been brought.
void RudadAdaroDazivoView::potPieceBinned() {
  lowerBinLidForPieces();
  if (potPieceCount < kPieceTotal) {
    hand->Particle(kPieceReward, 1, 0.5f, "okiconsnow.plist");
    gardenState = Code::kPotPiece;
    scheduleOnce(&View::touchmanage, 0);
    return;
  }
  hand->Particle(kLastPieceReward, 1, 0.5f, "bigSparkles7.plist");
  sendBinAway(1.5f);
  later(3, [this] { ToolCome(9); });
}

// Does not set the state: dragPotPiece() left it at kPotBroom. The sweep count is cleared so that
// this sweep starts from zero.
void RudadAdaroDazivoView::bringPotBroom() {
  sweepCount = 0;
  slideIn(broom, kBroomPlace);
  slideIn(dustpan, kDustpanPlace, 1, 0, false);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kPotBroom, 1);
}

void RudadAdaroDazivoView::sweepPlantAndSoil() {
  Sprite* const targets[] = {brokenPotPlant, spilledMud};
  sweepWithBroom(targets, std::size(targets), -1, Code::kPotSwept, dustpanMud, 10);
}

// The bin returns at its higher place, y = 216, to take what falls from the dustpan.
void RudadAdaroDazivoView::bringBinForSoil() {
  gardenState = Code::kPotDustpan;
  bringBin(kBinPlace, kLidPlace);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kPotDustpan, 1);
}

// Called on each move of the dustpan and does nothing until it meets the bin. The new state and
// the busy lock then make this run only once and keep the end of the touch from sending the
// dustpan home.
void RudadAdaroDazivoView::tipDustpanIntoBin() {
  if (!overlaps(dustpan, dustbin)) return;
  set(Code::kSoilTipped, Lock::kBusy);
  audio::play("drop.mp3");
  dustpan->setPosition(kDustpanOverBin);
  // The mud lying on the dustpan is exchanged for a separate sprite that can fall alone.
  dustpanMud->hide();
  mudDrop->show();
  audio::play("item_dust.mp3");
  mudDrop->setGlobalZ(3);
  dropIn(mudDrop, kSoilIntoBin, 170);
  later(2, [this] { ToolOut(6); });
}

void RudadAdaroDazivoView::soilBinned() {
  lowerBinLid();
  hand->Particle(kBinnedReward, 0, 1, "okiconsnow.plist");
  // Leaves sideways from wherever it stands: from x = 581 over the bin to 1081.
  slideOut(dustpan, dustpan->position() + Vec2{kParkedAside, 0});
  sendBinAway(1);
  hand->Particle(kScreenCentre, 1, 0, "end_part.plist");
  later(2, [this] { ToolCome(11); });
}

void RudadAdaroDazivoView::bringNewPot() {
  gardenState = Code::kShovel;
  slideIn(newPot, kNewPotPlace);
  slideIn(soilLayer, {0, 0}, 1, 0, false);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kShovel, 1);
}

// One scoop takes 4 s: the shovel hops over the pot in the first, its soil fades out while the
// pot's fades in from 1 to 3 s, and it is home at 3.5 s. The first scoop fills potSoil1, the
// second potSoil2. Only after the first are touches opened again; the second leads on to the next
// step.
void RudadAdaroDazivoView::scoopSoil() {
  if (!overlaps(shovel, potDropZone)) return;
  set(Code::kScooped, Lock::kBusy);
  scoopCount += 1;
  shovel->run(spawn(jumpTo(1, kShovelOverPot, 50, 1), call([] { audio::play("bubble_pop.mp3"); })));
  shovelDust->run(after(1, sv::show()));
  shovelSoil->run(after(1, fadeTo(2, 0)));
  (scoopCount == 1 ? potSoil1 : potSoil2)->run(after(1, fadeTo(2, 255)));
  // The silence falls in the very frame the reward is due: started first, it runs first, and the chime and the
  // praise come after it instead of being cut at once.
  later(kWorkTime, [this] {
    stopToolLoop();
    audio::stopAll();
    shovelDust->hide();
  });
  hand->Particle(newPot->position(), 1, kWorkTime, "after_shower.plist");
  later(1, [this] { resumeToolLoop(); });
  flyHomeAfterWork(shovel);
  if (scoopCount == kScoopTotal) {
    later(4, [this] { ToolOut(7); });
    return;
  }
  // Restores the waiting code and refills the shovel, whose soil had faded to 0, at the moment
  // touches open for the second scoop.
  later(4, [this] {
    gardenState = Code::kShovel;
    shovelSoil->setOpacity(255);
  });
  scheduleOnce(&View::touchmanage, 4);
  showDragHintFor(Code::kShovel, 4);
}

// Starts with show() because giveToThumbTarget() may have hidden the tool. It lands at 3 + 0.5 =
// 3.5 s, before the callers go on at 4 s. The busy lock must last until then, since a new pick
// would replace toolHome.
void RudadAdaroDazivoView::flyHomeAfterWork(Sprite* tool) {
  tool->run(sequence(delay(kWorkTime), sv::show(),
                     spawn(backInOut(moveTo(0.5f, toolHome)), call([] { audio::play("tool_back_to_place.mp3"); }))));
}

void RudadAdaroDazivoView::shovelAway() {
  slideOut(soilLayer, kSoilLayerParked);
  later(1, [this] { ToolCome(12); });
}

void RudadAdaroDazivoView::bringSeeds() {
  gardenState = Code::kSeeds;
  slideIn(seedsThumb, kSeedsRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kSeeds, 1);
}

// The thumb hops onto the sprite that does its work and hides there.
void RudadAdaroDazivoView::giveToThumbTarget(Sprite* thumb, Sprite* target) {
  thumb->run(
      sequence(spawn(jumpTo(1, target->position(), 50, 1), call([] { audio::play("bubble_pop.mp3"); })), sv::hide()));
}

// Sets the state straight to kCan, the code the next chore waits for. Only the busy lock keeps the
// can from being taken already, so bringCan() has no state to set.
void RudadAdaroDazivoView::pourSeeds() {
  if (!overlaps(seedsThumb, seedPacket)) return;
  set(Code::kCan, Lock::kBusy);
  giveToThumbTarget(seedsThumb, seedPacket);
  // The packet appears at 1 s, just when the hopping thumb hides, and goes at 3 s, when the thumb
  // comes back.
  seedPacket->run(sequence(delay(1), sv::show(), delay(2), sv::hide()));
  // The last seed waits 2.5 s and falls for 0.5 s, so it lands at 3 s together with the end of the
  // pouring.
  for (std::size_t k = 0; k < seeds.size(); ++k)
    seeds[k]->run(sequence(delay(kSeedWaits[k]), sv::show(), moveTo(0.5f, kSeedLandings[k])));
  hand->Particle(newPot->position(), 1, 3, "after_shower.plist");
  later(1, [this] { resumeToolLoop(); });
  later(kWorkTime, [this] { stopToolLoop(); });
  flyHomeAfterWork(seedsThumb);
  later(4, [this] { ToolOut(8); });
}

void RudadAdaroDazivoView::seedsAway() {
  slideOut(seedsThumb, kSeedsParked);
  later(1, [this] { ToolCome(13); });
}

// The state has been kCan since the seeds were poured, so opening the lock is enough to offer the
// can.
void RudadAdaroDazivoView::bringCan() {
  slideIn(canThumb, kThumbRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kCan, 1);
}

// Follows the timing of pourSeeds(): hop until 1 s, work until 3 s, home at 3.5 s, next step at 4
// s. It likewise sets the following chore's code, kSun, in advance.
void RudadAdaroDazivoView::waterPot() {
  if (!overlaps(canThumb, wateringCan)) return;
  set(Code::kSun, Lock::kBusy);
  giveToThumbTarget(canThumb, wateringCan);
  wateringCan->run(sequence(delay(1), sv::show(), delay(2), sv::hide()));
  canShower->run(sequence(delay(1), sv::show(), delay(2), sv::hide()));
  hand->Particle(newPot->position(), 1, 3, "after_shower.plist");
  later(1, [this] { resumeToolLoop(); });
  later(kWorkTime, [this] { stopToolLoop(); });
  flyHomeAfterWork(canThumb);
  later(4, [this] { ToolOut(9); });
}

void RudadAdaroDazivoView::canAway() {
  // The seeds go before the sun step, in which the plant takes their place.
  for (Sprite* seed : seeds) seed->hide();
  slideOut(canThumb, kCanParked);
  later(1, [this] { ToolCome(14); });
}

void RudadAdaroDazivoView::bringSunThumb() {
  slideIn(sunThumb, kThumbRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kSun, 1);
}

// Unlike the seeds and the can, the thumb does not fly home: it hides on the sun and stays hidden.
void RudadAdaroDazivoView::placeSun() {
  if (!overlaps(sunThumb, sun)) return;
  set(Code::kSunPlaced, Lock::kBusy);
  giveToThumbTarget(sunThumb, sun);
  // Runs side by side with the sequence below. The frames change at 3 s and 5 s, the moments at
  // which that sequence moves the plant up, so a change of frame time needs the same change there.
  potPlant->run(sequence(delay(1), sv::show(), animate({"Plant2pgn.png", "Plant3pgn.png", "Plant4pgn.png"}, 2)));
  // The larger frames stand higher in the pot.
  potPlant->run(sequence(delay(3), sv::place({253, 592}), delay(2), sv::place({251, 619})));
  // The sun shows at 1 s and crosses for 7 s, so it is gone at 8 s, when the reward is due. The
  // loop stops and the next step follows at 9 s.
  sun->run(sequence(delay(1), sv::show(), moveTo(7, {-500, 798}), sv::hide()));
  later(1, [this] { resumeToolLoop(); });
  later(9, [this] { stopToolLoop(); });
  hand->Particle(kScreenCentre, 1, 8, "end_part.plist");
  later(9, [this] { ToolOut(10); });
}

// The contents of the new pot are hidden one by one, while the whole pot on the main view was
// already shown when the close-up opened.
void RudadAdaroDazivoView::potDone() {
  shutCloseUp(potCloseUp, 0);
  for (Sprite* s : {newPot, potSoil1, potSoil2, potPlant}) s->hide();
  later(1, [this] { ToolCome(15); });
}

}  // namespace sv

// The yard, steps 1 to 6: garbage into the bag, the poo close-up and its poos, the leaves swept onto the dustpan,
// the dustpan tipped into the bag, and the tied bag dropped into the bin.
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

constexpr Vec2 kGarbageHintTo{206, 273};
constexpr Vec2 kPooHintFrom{645, 614}, kPooHintTo{178, 273};
constexpr Vec2 kPooMarkerAbove{0, 55};
// The small reward sits on the bag's mouth.
constexpr Vec2 kOverBagMouth{10, 100};
constexpr Vec2 kDustpanOverBag{165, 465};
constexpr Vec2 kLeavesIntoBag{190, 379};
constexpr Vec2 kBagIntoBin{581, 396};
constexpr Vec2 kBinnedReward{577, 365};
constexpr float kBinFall = 170;
constexpr int kGarbageTotal = 7, kPooTotal = 4;

void blinkForever(Node* sparkle) { sparkle->run(repeatForever(sequence(sv::show(), delay(1), sv::hide()))); }

}  // namespace

void RudadAdaroDazivoView::bringBag() {
  slideIn(bagBack, kBagPlace, 0.5f);
  slideIn(bagFront, kBagPlace, 0.5f, 0, false);
  later(1, [this] {
    gardenState = Code::kGarbage;
    for (Sprite* p : garbagePieces) pulse(p);
  });
  scheduleOnce(&View::touchmanage, 1);
  hand->OneWayMove(garbagePieces[0]->position(), kGarbageHintTo, 100, 1, 1, -1);
}

void RudadAdaroDazivoView::Show_Dustbin_Particle_Hint() {
  for (int k = 0; k < kGarbageTotal; ++k)
    if (garbagePieces[k]->opacity() == kWaiting) return blinkForever(garbageSparkles[k]);
}

void RudadAdaroDazivoView::pickGarbage() {
  Sprite* p = garbagePieces[selectedIndex - 1];
  p->setOpacity(kInFinger);
  garbageSparkles[selectedIndex - 1]->stopAllActions();
  garbageSparkles[selectedIndex - 1]->hide();
  bagWobble();
  p->setFile("garbagestartuse" + std::to_string(selectedIndex) + ".png");
  p->setLocalZ(5);
}

void RudadAdaroDazivoView::dragGarbage() {
  Sprite* p = garbagePieces[selectedIndex - 1];
  if (!overlaps(p, bagDropZone)) return;
  p->stopAllActions();
  gardenState = Code::kPooMarker;
  p->setOpacity(kBagged);
  garbageCount += 1;
  p->setLocalZ(3);
  audio::play("item_dust.mp3");
  garbageSparkles[selectedIndex - 1]->stopAllActions();
  garbageSparkles[selectedIndex - 1]->hide();
  dropIn(p, kIntoBag, kBagFall);
  bagWobble();
  later(0.5f, [this] { ToolOut(1); });
}

void RudadAdaroDazivoView::releaseGarbage() {
  Sprite* p = garbagePieces[selectedIndex - 1];
  ParticleSystem* sparkle = garbageSparkles[selectedIndex - 1];
  p->setLocalZ(1);
  sparkle->setLocalZ(1);
  sparkle->run(after(0.5f, call([sparkle] { blinkForever(sparkle); })));
  p->setFile("garbagestartthumb" + std::to_string(selectedIndex) + ".png");
}

void RudadAdaroDazivoView::garbageBagged() {
  if (garbageCount < kGarbageTotal) {
    Show_Dustbin_Particle_Hint();
    hand->Particle(bagFront->position() + kOverBagMouth, 1, 0.5f, "okiconsnow.plist");
    gardenState = Code::kGarbage;
    scheduleOnce(&View::touchmanage, 0);
    return;
  }
  hand->Particle(bagFront->position(), 1, 0.5f, "bigSparkles7.plist");
  slideOut(bagFront, kBagGone, 1, 1.5f);
  slideOut(bagBack, kBagGone, 1, 1.5f, false);
  later(3, [this] { ToolCome(2); });
}

void RudadAdaroDazivoView::showPooMarker() {
  gardenState = Code::kPooMarker;
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(yardPoo1->position() + kPooMarkerAbove, 1, 1, -1);
}

void RudadAdaroDazivoView::openPooCloseUp() {
  set(Code::kPooOpening, Lock::kHeld);
  hand->HideArrow1();
  openCloseUp(pooCloseUp);
  slideIn(bagBack, kBagPlace, 0.5f, 1);
  slideIn(bagFront, kBagPlace, 0.5f, 1, false);
  later(1, [this] { ToolCome(3); });
}

void RudadAdaroDazivoView::bringPoos() {
  for (Sprite* s : yardPoos) s->hide();
  for (Sprite* s : yardLeaves) s->hide();
  gardenState = Code::kPoo;
  later(1, [this] {
    for (Sprite* p : closeUpPoos) pulse(p);
  });
  scheduleOnce(&View::touchmanage, 1);
  hand->OneWayMove(kPooHintFrom, kPooHintTo, 100, 1, 1, -1);
}

void RudadAdaroDazivoView::pickPoo() {
  Sprite* poo = closeUpPoos[selectedIndex - 1];
  poo->setOpacity(kInFinger);
  poo->hide();
  // The last poo's drop-in may still run, and would hide this one in the finger.
  heldPoo->stopAllActions();
  heldPoo->setPosition(toolHome);
  heldPoo->show();
  heldPoo->setScale(1);
  heldPoo->setRotation(0);
  heldPoo->setFile(poo->file());
  heldPoo->setLocalZ(5);
  bagWobble();
}

void RudadAdaroDazivoView::dragPoo() {
  if (!overlaps(heldPoo, bagDropZone)) return;
  Sprite* poo = closeUpPoos[selectedIndex - 1];
  poo->stopAllActions();
  gardenState = Code::kPooBagged;
  poo->setOpacity(kBagged);
  pooCount += 1;
  heldPoo->setLocalZ(3);
  audio::play("item_dust.mp3");
  dropIn(heldPoo, kIntoBag, kBagFall);
  bagWobble();
  later(0.5f, [this] { ToolOut(2); });
}

void RudadAdaroDazivoView::releasePoo() {
  heldPoo->setLocalZ(1);
  closeUpPoos[selectedIndex - 1]->setFile("Poo_" + std::to_string(selectedIndex) + "pgn.png");
}

void RudadAdaroDazivoView::pooBagged() {
  if (pooCount < kPooTotal) {
    hand->Particle(bagFront->position() + kOverBagMouth, 1, 0.5f, "okiconsnow.plist");
    gardenState = Code::kPoo;
    scheduleOnce(&View::touchmanage, 0);
    return;
  }
  hand->Particle(bagFront->position(), 1, 0.5f, "bigSparkles7.plist");
  later(1, [this] { ToolCome(4); });
}

void RudadAdaroDazivoView::bringBroom() {
  gardenState = Code::kBroom;
  slideIn(broom, kBroomPlace);
  slideIn(dustpan, kDustpanPlace, 1, 0, false);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kBroom, 1);
}

void RudadAdaroDazivoView::sweepLeaves() {
  sweepWithBroom(closeUpLeaves.data(), closeUpLeaves.size(), 2, Code::kLeavesSwept, dustpanLeaves, 5);
}

// Each target counts at the first touch of the broom's tip and flies onto the dustpan; once all have, the
// broom goes home and then away above the screen.
void RudadAdaroDazivoView::sweepWithBroom(Sprite* const* targets, std::size_t count, int sweptZ, Code done,
                                          Sprite* onPan, int nextStep) {
  placeTip(kBroomTip);
  for (std::size_t k = 0; k < count; ++k) {
    Sprite* t = targets[k];
    if (!overlaps(tipProbe, t) || t->opacity() != kWaiting) continue;
    t->setPosition(t->x() - 20, t->y());
    resumeToolLoop();
    if (t->x() >= 100 && t->opacity() == kWaiting) {
      t->setOpacity(kInFinger);
      if (sweptZ >= 0) t->setLocalZ(sweptZ);
      sweepCount += 1;
      t->setGlobalZ(1);
      t->run(spawn(moveTo(1, kOntoDustpan), rotateBy(1, 360)));
    }
  }
  if (sweepCount != int(count)) return;
  stopToolLoop();
  sweepCount = 0;
  gardenState = done;
  broom->setOpacity(250);
  hand->Particle(kSweepReward, 1, 0.5f, "progressDone.plist");
  for (std::size_t k = 0; k < count; ++k) targets[k]->hide();
  onPan->show();
  const Vec2 above = broom->position() + Vec2{0, 1000};
  broom->run(sequence(backInOut(moveTo(0.5f, toolHome)), delay(0.5f), moveTo(0.5f, above)));
  later(1, [this, nextStep] { ToolCome(nextStep); });
}

void RudadAdaroDazivoView::offerDustpan() {
  gardenState = Code::kDustpan;
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kDustpan, 1);
}

void RudadAdaroDazivoView::tipDustpanIntoBag() {
  if (!overlaps(dustpan, bagDropZone)) return;
  set(Code::kDustpanTipped, Lock::kBusy);
  audio::play("drop.mp3");
  dustpan->setPosition(kDustpanOverBag);
  audio::play("item_dust.mp3");
  dustpanLeaves->hide();
  leavesDrop->show();
  dropIn(leavesDrop, kLeavesIntoBag, 160);
  later(2, [this] { ToolOut(3); });
}

void RudadAdaroDazivoView::dustpanEmptied() {
  slideOut(dustpan, dustpan->position() - Vec2{kParkedAside, 0});
  hand->Particle({166, 140}, 0, 0.4f, "progressDone.plist");
  foldedBag->setPosition(kBagPlace);
  bagFront->setPosition(kBagGone);
  bagBack->setPosition(kBagGone);
  later(1, [this] { ToolCome(6); });
}

void RudadAdaroDazivoView::bringBinForBag() {
  gardenState = Code::kBag;
  bringBin(kBinPlace, kLidPlace);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kBag, 1);
}

void RudadAdaroDazivoView::bringBin(Vec2 bin, Vec2 lid, float duration) {
  binLid->run(spawn(moveTo(duration, lid), call([] { audio::play("panel_come.mp3"); })));
  dustbin->run(moveTo(duration, bin));
  binFront->run(moveTo(duration, bin));
}

// The lid is plain moves: it leaves 500 to the right after a wait, with the bin.
void RudadAdaroDazivoView::sendBinAway(float wait) {
  binLid->run(after(wait, spawn(moveTo(1, binLid->position() + Vec2{kParkedAside, 0}),
                                call([] { audio::play("tool_back_to_place.mp3"); }))));
  for (Sprite* part : {dustbin, binFront}) part->run(after(wait, moveTo(1, part->position() + Vec2{kParkedAside, 0})));
}

void RudadAdaroDazivoView::liftBinLid() {
  binLid->setRotation(0);
  binLid->setPosition(kLidOpen);
}

void RudadAdaroDazivoView::lowerBinLid() {
  binLid->setPosition(kLidPlace);
  binLid->setRotation(kLidRest);
}

void RudadAdaroDazivoView::dropBagInBin() {
  if (!overlaps(foldedBag, binLid)) return;
  set(Code::kBagBinned, Lock::kBusy);
  audio::play("drop.mp3");
  audio::play("item_dust.mp3");
  foldedBag->setLocalZ(3);
  dropIn(foldedBag, kBagIntoBin, kBinFall);
  later(1, [this] { ToolOut(4); });
}

void RudadAdaroDazivoView::bagBinned() {
  lowerBinLid();
  hand->Particle(kBinnedReward, 0, 1, "okiconsnow.plist");
  sendBinAway(1);
  hand->Particle(kScreenCentre, 1, 0, "end_part.plist");
  shutCloseUp(pooCloseUp, 2);
  later(3, [this] { ToolCome(7); });
}

}  // namespace sv

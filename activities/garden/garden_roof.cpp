// The roof, steps 19 to 24: the roof pop-up opens over the house, the broken roof goes into the bin, the new roof
// is laid, and the driller and the hammer, once touched to the first hole, do all eight holes and nails by
// themselves, one a second.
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

constexpr Vec2 kRoofMarker{299, 666};
constexpr Vec2 kRoofIntoBin{581, 246};
constexpr Vec2 kRoofBinnedReward{577, 215};
constexpr Vec2 kHammeredReward{293, 612};
constexpr Vec2 kRoofThumbRest{568, 129};
constexpr int kHoles = 8;

// One row a hole: where its nail lands, and where the driller and the hammer stand to work it.
struct HoleWork {
  // Row k belongs to roofHoles[k], so this table and the hole positions in the setup must keep one
  // order. A nail lands a little up and right of its hole: hole 0 is at 267.3, 673.2 and its nail
  // comes down at 277.5, 687.78.
  Vec2 nail, driller, hammer;
};
constexpr HoleWork kHoleWork[kHoles] = {
    {{277.5f, 687.78f}, {190.46f, 683.18f}, {119.81f, 638.66f}},
    {{244.74f, 647.87f}, {155.65f, 645.57f}, {95.23f, 601.04f}},
    {{205.82f, 609.49f}, {117.76f, 605.65f}, {61.44f, 560.36f}},
    {{167.94f, 581.85f}, {76.8f, 578.78f}, {18.43f, 526.58f}},
    {{345.09f, 546.54f}, {258.05f, 541.17f}, {187.39f, 496.65f}},
    {{371.71f, 581.09f}, {284.67f, 575.71f}, {219.14f, 532.73f}},
    {{403.46f, 627.14f}, {318.46f, 622.54f}, {241.66f, 574.18f}},
    {{432.13f, 674.73f}, {344.06f, 671.66f}, {287.74f, 630.21f}},
};

}  // namespace

void RudadAdaroDazivoView::showRoofMarker() {
  gardenState = Code::kRoofMarker;
  scheduleOnce(&View::touchmanage, 1);
  hand->Arrow1Indi(kRoofMarker, 1, 1, -1);
}

void RudadAdaroDazivoView::openRoofPopUp() {
  set(Code::kBrokenRoof, Lock::kHeld);
  hand->HideArrow1();
  openCloseUp(roofPopUp);
  // The pop-up needs half a second to reach full size, so the bin sets off half a second after
  // that.
  later(1, [this] { ToolCome(20); });
}

void RudadAdaroDazivoView::bringBinForRoof() {
  bringBin(kBinForRoof, kLidForRoof);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kBrokenRoof, 1);
}

void RudadAdaroDazivoView::liftRoofBinLid() {
  binLid->setRotation(0);
  binLid->setPosition(kLidOpenForRoof);
}

void RudadAdaroDazivoView::lowerRoofBinLid() {
  binLid->setPosition(kLidForRoof);
  binLid->setRotation(kLidRest);
}

void RudadAdaroDazivoView::dropRoofInBin() {
  // The lid is the target, not the bin. A miss returns before the state changes, so the same step
  // goes on waiting for the roof.
  if (!overlaps(brokenRoof, binLid)) return;
  set(Code::kNewRoof, Lock::kBusy);
  audio::play("drop.mp3");
  audio::play("item_dust.mp3");
  // The roof is a child of the pop-up, while the bin's parts are children of the view, so a local
  // order could not rank it against them.
  brokenRoof->setGlobalZ(3);
  dropIn(brokenRoof, kRoofIntoBin, 170);
  later(1, [this] { ToolOut(14); });
}

void RudadAdaroDazivoView::roofBinned() {
  lowerRoofBinLid();
  hand->Particle(kRoofBinnedReward, 0, 1, "okiconsnow.plist");
  sendBinAway(1);
  hand->Particle(kScreenCentre, 1, 0, "end_part.plist");
  later(2, [this] { ToolCome(21); });
}

void RudadAdaroDazivoView::bringRoofThumb() {
  slideIn(roofThumb, kRoofThumbRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kNewRoof, 1);
}

void RudadAdaroDazivoView::placeNewRoof() {
  // The new roof is still hidden here and serves as the target by its position, which is the one
  // the broken roof had.
  if (!overlaps(roofThumb, newRoof)) return;
  set(Code::kDriller, Lock::kBusy);
  giveToThumbTarget(roofThumb, newRoof);
  newRoof->run(after(1, sv::show()));
  hand->Particle(newRoof->position(), 1, 1, "toolParticel_4.plist");
  later(1, [this] { ToolCome(22); });
}

void RudadAdaroDazivoView::bringDriller() {
  slideIn(drillerThumb, kDrillRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kDriller, 1);
}

// The first hole is still a point while it is to be drilled: the driller must cover it.
void RudadAdaroDazivoView::startDrilling() {
  if (!overlaps(driller, roofHoles[0])) return;
  set(Code::kHammer, Lock::kBusy);
  // This repeats until drillerAway unschedules it; without that the sound would go on through the
  // later steps.
  schedule(&View::drillsound, 1);
  // All the jumps are started now and told apart by their delays. Jump k runs from k to k + 0.5
  // seconds and hole k grows from k + 1 to k + 1.5, so hole 0 opens as the driller leaves for hole
  // 1. The last hole starts to open at 8 seconds, just as the driller is sent home.
  for (int k = 0; k < kHoles; ++k) {
    driller->run(
        after(float(k), spawn(jumpTo(0.5f, kHoleWork[k].driller, 50, 1), call([] { audio::play("bubble_pop.mp3"); }))));
    roofHoles[k]->run(after(float(k + 1), scaleTo(0.5f, 1)));
  }
  hand->Particle(newRoof->position(), 1, 8, "newParticles_2_.plist");
  later(8, [this] { ToolOut(15); });
}

void RudadAdaroDazivoView::drillsound(float) { audio::play("drill2new.mp3"); }

void RudadAdaroDazivoView::drillerAway() {
  unschedule(&View::drillsound);
  flyInHandHome(driller, drillerThumb, kDrillParked);
  later(2, [this] { ToolCome(23); });
}

void RudadAdaroDazivoView::dropNails() {
  for (int k = 0; k < kHoles; ++k) {
    roofNails[k]->show();
    // Nail k falls from k to k + 1 seconds and makes two full turns, which leaves it upright. The
    // metal sound follows the move in the sequence, so it marks the landing.
    roofNails[k]->run(after(float(k), sequence(spawn(moveTo(1, kHoleWork[k].nail), rotateTo(1, 720),
                                                     call([] { audio::play("woosh.mp3"); })),
                                               call([] { audio::play("metalhitsound.mp3"); }))));
  }
  later(8, [this] {
    auto burst = ParticleSystem::create("newParticles_4.plist");
    burst->setPosition(newRoof->position());
    burst->setScale(1);
    burst->setDuration(1);
    addChild(std::move(burst));
    audio::play("coloring_selected.mp3");
    ToolCome(24);
  });
}

void RudadAdaroDazivoView::bringHammer() {
  slideIn(hammerThumb, kDrillRest);
  scheduleOnce(&View::touchmanage, 1);
  showDragHintFor(Code::kHammer, 1);
}

void RudadAdaroDazivoView::startHammering() {
  if (!overlaps(hammer, roofHoles[0])) return;
  set(Code::kHammering, Lock::kBusy);
  schedule(&View::hammersound, 1);
  // Stroke k fills its second: half to reach the nail, half to turn to 25 degrees. The turn is
  // then reset, so the next stroke starts from zero.
  for (int k = 0; k < kHoles; ++k)
    hammer->run(after(float(k), sequence(jumpTo(0.5f, kHoleWork[k].hammer, 50, 1), rotateTo(0.5f, 25),
                                         call([this] { hammer->setRotation(0); }))));
  later(8, [this] { ToolOut(16); });
  hand->Particle(kHammeredReward, 1, 8, "newParticles_2_.plist");
  // Nail k gives way to its head at k + 1 seconds, as stroke k ends. k is captured by value
  // because the loop is over long before these calls run.
  for (int k = 0; k < kHoles; ++k)
    later(float(k + 1), [this, k] {
      roofNails[k]->hide();
      nailHeads[k]->show();
    });
}

void RudadAdaroDazivoView::hammersound(float) { audio::play("hammersound.mp3"); }

void RudadAdaroDazivoView::roofDone() {
  houseCracks->hide();
  unschedule(&View::hammersound);
  flyInHandHome(hammer, hammerThumb, kDrillParked);
  hand->Particle(kScreenCentre, 1, 1, "end_part.plist");
  // The wait of 2 seconds lets the hammer and its thumb leave first. The shutting ends at 2.5
  // seconds, before step 25 begins at 3.
  shutCloseUp(roofPopUp, 2);
  later(3, [this] { ToolCome(25); });
}

}  // namespace sv

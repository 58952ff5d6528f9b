// The bin tidy: the tipped-over bin is stood up and spills three bits of litter, which go into it one by one.
#include "activities/bath_aid/first_aid_kit_view.h"
#include "app/placing.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

using namespace sv;

namespace {

// Both ends of the pointer's path, shown when the bin is stood up and again by releaseLitter as
// long as nothing has been binned.
constexpr Vec2 kHintFrom{89.999329f, 137.014297f}, kHintTo{531.599121f, 267.718475f};
// Where each bit of litter lies on the floor, and goes back to when it is let go short of the bin.
constexpr std::array<Vec2, 3> kLitterHomes{
    {{345.599213f, 93.746666f}, {154.799316f, 157.746643f}, {143.999313f, 293.859253f}}};
constexpr float kSpillHeight = 100;
// Both points share x, so a piece drops straight down by 322.7 - 83.8, about 239 points.
constexpr Vec2 kDropFrom{646.799011f, 322.704315f}, kDropTo{646.799011f, 83.83123f};
constexpr float kDropHeight = 200;

}  // namespace

bool first_aid_kit_view::tapBin() {
  if (!hits(tippedBin)) return false;
  hideHint();
  hintAt(kHintFrom, kHintTo, 0.5f);
  audio::play("woosh-03.mp3");
  tippedBin->setScale(1);
  tippedBin->setFlippedY(true);
  // The tipped bin lands on binTop's place and hides at 0.5 s, the moment binBack and binTop are
  // shown, so the swap leaves no gap.
  tippedBin->run(sequence(spawn(jumpTo(0.5f, binTop->position(), kSpillHeight, 1), scaleTo(0.5f, 0.7f)), sv::hide()));
  for (std::size_t k = 0; k < litter.size(); ++k)
    litter[k]->run(spawn(jumpTo(0.5f, kLitterHomes[k], kSpillHeight, 1), scaleTo(0.5f, 1)));
  binBack->run(after(0.5f, sv::show()));
  binTop->run(after(0.5f, sv::show()));
  binStage = BinStage::kPicking;
  // The lock comes before unlockAt because it drops any pending unlock. The 0.6 s outlast the 0.5
  // s jumps, so no litter can be picked in mid-air.
  lock();
  unlockAt(0.6f);
  return true;
}

bool first_aid_kit_view::pickLitter() {
  // litter.size() stands for "none found". The search stops at the first hit, so where pieces
  // overlap the lowest index wins; binned pieces are passed over because their opacity is kUsed.
  std::size_t picked = litter.size();
  for (std::size_t k = 0; k < litter.size() && picked == litter.size(); ++k)
    if (hits(litter[k]) && litter[k]->opacity() == kWaiting) picked = k;
  if (picked == litter.size()) return false;
  audio::play("button_touch.mp3");
  hideHint();
  unschedule(&first_aid_kit_view::table_object_scalling);
  for (std::size_t k = 0; k < litter.size(); ++k) {
    litter[k]->stopAllActions();
    litter[k]->setScale(1);
    // One that was still flying home would stay where it stopped; the bin is only filled if it lies at home.
    if (k != picked && litter[k]->opacity() == kWaiting) litter[k]->setPosition(kLitterHomes[k]);
  }
  // Stored 1-based: picking index 2 stores 3, and dragLitter and releaseLitter subtract the 1
  // again.
  heldLitter = static_cast<int>(picked) + 1;
  litter[picked]->setOpacity(kInHand);
  wobbleBin();
  binStage = BinStage::kHolding;
  return true;
}

void first_aid_kit_view::dragLitter() {
  Sprite* item = litter[heldLitter - 1];
  // Once landLitter has set kUsed, further moves of the same touch neither drag the piece out of
  // the bin nor count it twice.
  if (item->opacity() != kInHand) return;
  item->setPosition(touchPoint);
  item->setLocalZ(binBack->localZ() + 1);
  if (overlap(item, binTop)) landLitter(item);
}

void first_aid_kit_view::landLitter(Sprite* item) {
  binnedCount += 1;
  if (binnedCount <= 3) scheduleOnce(&first_aid_kit_view::table_object_scalling, 3);
  audio::play("item_dust.mp3");
  // One layer below binTop, so the piece falls behind the bin's front.
  item->setLocalZ(binTop->localZ() - 1);
  item->setPosition(kDropFrom);
  item->run(sequence(
      spawn(jumpBy(0.6f, {0, 0}, kDropHeight, 1), rotateBy(0.6f, 360), moveTo(0.6f, kDropTo), scaleTo(0.6f, 0)),
      sv::hide()));
  binPuff = placeBurst(this, "clean.plist", kDropFrom, 0.5f);
  wobbleBin();
  item->setOpacity(kUsed);
  unlockAt(1);
  praiseAt(0.8f);
  // The stage returns to kPicking at 0.8 s, before the unlock at 1 s, so the first touch let
  // through already finds it.
  later(0.8f, [this] { binStage = BinStage::kPicking; });
  scheduleOnce(&first_aid_kit_view::dustbin_go, 1.5f);
  binStage = BinStage::kFalling;
}

void first_aid_kit_view::releaseLitter() {
  const auto k = static_cast<std::size_t>(heldLitter - 1);
  hideHint();
  if (binnedCount == 0) hintAt(kHintFrom, kHintTo, 0.5f);
  audio::play("return_tool.mp3");
  litter[k]->run(backInOut(moveTo(0.5f, kLitterHomes[k])));
  // Undoes the raise that dragLitter gave the piece.
  litter[k]->setLocalZ(0);
  binTop->setScale(1);
  binBack->setScale(1);
  scheduleOnce(&first_aid_kit_view::table_object_scalling, 3);
  // Makes the piece pickable again while it still flies; pickLitter puts it at home if another
  // piece is taken first.
  litter[k]->setOpacity(kWaiting);
  unlockAt(0.6f);
  binStage = BinStage::kPicking;
}

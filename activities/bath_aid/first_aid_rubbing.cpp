// The middle of the treatment: the tissue rubs five dirt spots away, the cotton cleans the big wound, and two dabs
// of cream go onto the small wounds between taking the bottle's cap off and putting it back.
#include <algorithm>
#include <string>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "activities/bath_aid/first_aid_places.h"
#include "app/activity_sounds.h"
#include "app/placing.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/ui/progress_timer.h"

using namespace first_aid;
using namespace sv;

namespace {

constexpr Vec2 kTissueHintFrom{534.527161f, 112.839813f}, kTissueHintTo{311.295197f, 336.983612f};
constexpr Vec2 kCottonHintFrom{568.799011f, 88.338242f}, kCottonHintTo{250.879257f, 435.238464f};
constexpr Vec2 kCreamHintFrom{560.127075f, 125.889252f};
constexpr Vec2 kFirstWoundHintTo{505.855072f, 529.655212f}, kSecondWoundHintTo{176.127304f, 572.641663f};
constexpr Vec2 kBandageHintFrom{563.199097f, 116.677879f}, kBandageHintTo{508.927124f, 538.098938f};
constexpr Vec2 kBottlePointer{513.023071f, 125.889252f}, kCapPointer{573.439026f, 218.003143f};
constexpr float kPointerNudge = 50;

// Each rubbing move takes this much dirt or wound away and adds this much to the bar.
constexpr float kDirtPerRub = 0.005f, kBarPerRub = 0.1f;
// From 1 down to kWoundCleanAt takes about 0.5 / 0.001 = 500 strokes, and 500 * 0.2 fills the bar
// to 100. Change one of these values and the others must follow.
constexpr float kWoundPerStroke = 0.001f, kBarPerStroke = 0.2f;
// Cotton leaves the wound half faded; the spray takes the rest.
constexpr float kWoundCleanAt = 0.5f;
// The cleaned wound's opacity lies one below kEarlyStrokes, the limit from which releaseCotton
// still repeats the hint.
constexpr std::uint8_t kCleanWoundOpacity = 79, kEarlyStrokes = 80;
// Set and compared as the same constant, so the exact float comparison holds; one degree of turn
// hardly shows.
constexpr float kCleaned = 1;  // the rotation that marks a spot or the wound as done

// The cap moves in the bottle's space, so it travels with the bottle when the panel slides.
constexpr Vec2 kCapOff{127.19931f, 175.774826f};  // in the bottle's own space
constexpr float kCapJump = 60;

// What differs between the two dabs of cream.
struct Dab {
  Vec2 sparkle;
  Vec2 rest;
  // The wound's slot on the skeleton, made invisible when the dab lands.
  const char* slot;
  Vec2 releaseHintTo;
};
constexpr std::array<Dab, 2> kDabs{{
    {{545.791077f, 540.401794f}, {545.791077f, 538.866577f}, "injury_03", kFirstWoundHintTo},
    {{211.967255f, 576.479736f}, {212.991272f, 580.31781f}, "injury_04", kSecondWoundHintTo},
}};

// Index 0 gives "injury_001" and index 4 "injury_005". The fixed zeros suit single-digit numbers
// only.
std::string dirtSlot(std::size_t k) { return "injury_00" + std::to_string(k + 1); }

}  // namespace

// --- Tissue.

bool first_aid_kit_view::tapTissue() {
  if (!hits(tissuePanel)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  audio::play("tissue_pull_out.mp3");
  tissueLoopId = activity_sounds::playLoop("towel_use.mp3");
  // The loop starts paused so that its id is ready: dragTissue resumes it on dirt, and closeTissue
  // or releaseTissue stops it.
  audio::pause(tissueLoopId);
  tissue->show();
  // Spots finished in an earlier go get no ring, since dirt rubbed away stays away when the tissue
  // is let go.
  for (std::size_t k = 0; k < dirtSpots.size(); ++k)
    if (dirtSpots[k]->rotation() != kCleaned) spotRings[k]->show();
  lock();
  treatStep = TreatStep::kTissueInHand;
  return true;
}

// A move over two dirty spots rubs both.
void first_aid_kit_view::dragTissue() {
  tissue->setPosition(touchPoint);
  for (std::size_t k = 0; k < dirtSpots.size(); ++k) {
    if (overlap(dirtSpots[k], tissue)) {
      // Each spot goes through two phases: rubs wear dirtLeft down to zero or just below, then the
      // next overlapping move marks the spot as done and counts it. The rotation mark keeps it
      // from being counted again.
      if (dirtLeft[k] > 0) {
        dirtLeft[k] -= kDirtPerRub;
        setSlotAlpha(dirtSlot(k), dirtLeft[k]);
        // A spot takes about 1 / 0.005 = 200 rubs and so adds about 20; five spots fill the bar.
        progressBar->setPercentage(progressBar->percentage() + kBarPerRub);
        audio::resume(tissueLoopId);
      } else if (dirtSpots[k]->rotation() != kCleaned) {
        dirtSpots[k]->setRotation(kCleaned);
        spotRings[k]->hide();
        spotsCleaned += 1;
        successFlash(dirtSpots[k]->position());
        audio::pause(tissueLoopId);
      }
    }
    // This check sits inside the loop, so it can run again in the same move. If spot 2 is the
    // last, closeTissue raises the count to 6 and the passes for spots 3 and 4 don't close a
    // second time.
    if (spotsCleaned == 5) closeTissue();
  }
}

void first_aid_kit_view::closeTissue() {
  hideHint();
  hintAt(kCottonHintFrom, kCottonHintTo, 2.2f);
  spotsCleaned = 6;
  audio::stop(tissueLoopId);
  // Sets the bar exactly full, whatever rounding the many small float steps left.
  progressBar->setPercentage(100);
  // The bar slides out from 0.5 to 1 s and is emptied only once it is away, so the child doesn't
  // see it drop to zero.
  progressFrame->run(sequence(delay(0.5f), withSound("tool_fly_back.mp3", backInOut(moveTo(0.5f, kBarAway))),
                              call([this] { progressBar->setPercentage(0); })));
  tissue->run(sequence(delay(0.5f), withSound("return_tool.mp3", backInOut(moveTo(0.5f, tissuePanel->position()))),
                       sv::hide()));
  panelOut(tissuePanel, 1);
  panelIn(cottonPanel, 1.8f);
  // Starts at 1.8 s, well after the slide out has ended at 1 s; overlapping moves would pull the
  // frame two ways.
  progressFrame->run(after(1.8f, backInOut(moveTo(0.5f, kBarShown))));
  unlockAt(2.4f);
  treatStep = TreatStep::kCottonThumb;
}

void first_aid_kit_view::releaseTissue() {
  hideHint();
  // The hint comes back only if nothing has been rubbed yet; later releases keep the progress and
  // show no pointer.
  if (progressBar->percentage() == 0) hintAt(kTissueHintFrom, kTissueHintTo, 0.5f);
  for (Sprite* ring : spotRings) ring->hide();
  audio::stop(tissueLoopId);
  audio::play("return_tool.mp3");
  sendHome(tissue, tissuePanel->position());
  unlockAt(0.6f);
  treatStep = TreatStep::kTissueThumb;
}

// --- Cotton.

bool first_aid_kit_view::tapCotton() {
  if (!hits(cottonPanel)) return false;
  hideHint();
  bigWoundRing->stopAllActions();
  bigWoundRing->show();
  bigWoundRing->run(repeatForever(rotateTo(kSpinSeconds, kSpinTurn)));
  audio::play("button_touch.mp3");
  cottonLoopId = activity_sounds::playLoop("cotton.mp3");
  audio::pause(cottonLoopId);
  cottonClean->show();
  lock();
  treatStep = TreatStep::kCottonInHand;
  return true;
}

void first_aid_kit_view::dragCotton() {
  cottonClean->setPosition(touchPoint);
  // The used cotton follows along unseen, so that cleanWound can swap it in at the very spot where
  // the clean one is.
  cottonUsed->setPosition(touchPoint);
  if (!overlap(cottonClean, bigWound)) return;
  bigWoundRing->hide();
  // The opacity is an unsigned byte, so the guard keeps it from wrapping round from 0 to 255.
  if (bigWound->opacity() > 0) bigWound->setOpacity(bigWound->opacity() - 1);
  // woundLeft drives the skeleton's slot and the bar, while the sprite's opacity fades separately.
  // The first stroke that finds woundLeft at or below the limit ends the cleaning.
  if (woundLeft > kWoundCleanAt) {
    audio::resume(cottonLoopId);
    woundLeft -= kWoundPerStroke;
    setSlotAlpha("injury_02", woundLeft);
    progressBar->setPercentage(progressBar->percentage() + kBarPerStroke);
  } else if (bigWound->rotation() != kCleaned) {
    cleanWound();
  }
}

void first_aid_kit_view::cleanWound() {
  // Set first of all, as this mark is what stops dragCotton from calling cleanWound again.
  bigWound->setRotation(kCleaned);
  progressBar->setPercentage(100);
  bigWoundRing->stopAllActions();
  bigWoundRing->hide();
  bigWoundRing->setPosition(kParked);
  pointAt(kBottlePointer, kPointerNudge, 2.5f);
  audio::stop(cottonLoopId);
  audio::play("ouchh_sound.mp3");
  // Leaves the wound faintly visible, so that sprayWound still has something to fade out.
  bigWound->setOpacity(kCleanWoundOpacity);
  cottonUsed->show();
  cottonUsed->setOpacity(255);
  // Made transparent rather than hidden; the used cotton takes its place and flies home.
  cottonClean->setOpacity(0);
  placeParticles(this, "success_2.plist", bigWound->position(), {.scale = 0.5f});
  audio::play("coloring_selected.mp3");
  praiseAt(0.1f);
  cottonUsed->run(sequence(delay(0.5f), backInOut(moveTo(0.5f, kCottonHome)), sv::hide()));
  progressFrame->run(sequence(delay(1.2f), withSound("tool_fly_back.mp3", backInOut(moveTo(0.5f, kBarAway))),
                              call([this] { progressBar->setPercentage(0); })));
  // The steps follow one another: the cotton is home at 1 s, its panel leaves at 1.2 s, the bottle
  // comes at 2 s, the pointer at 2.5 s and touches count again from 2.6 s.
  panelOut(cottonPanel, 1.2f);
  panelIn(creamBottle, 2);
  unlockAt(2.6f);
  treatStep = TreatStep::kCapOff;
}

void first_aid_kit_view::releaseCotton() {
  bigWoundRing->hide();
  bigWoundRing->stopAllActions();
  // The spin in tapCotton turns to a fixed angle, so the ring has to start from 0 again.
  bigWoundRing->setRotation(0);
  hideHint();
  // Tells by the sprite's opacity whether the rubbing is still at an early stage; woundLeft is
  // kept, so the next go carries on from there.
  if (bigWound->opacity() >= kEarlyStrokes) hintAt(kCottonHintFrom, kCottonHintTo, 0.5f);
  sendHome(cottonClean, kCottonHome);
  sendHome(cottonUsed, kCottonHome);
  audio::stop(cottonLoopId);
  audio::play("return_tool.mp3");
  unlockAt(0.6f);
  treatStep = TreatStep::kCottonThumb;
}

// --- Cream.

bool first_aid_kit_view::tapCapOff() {
  if (!hits(creamBottle)) return false;
  hideHint();
  hintAt(kCreamHintFrom, kFirstWoundHintTo, 0.5f);
  audio::play("brush_paint_bucket.mp3");
  creamCap->run(jumpTo(0.5f, kCapOff, kCapJump, 1));
  lock();
  unlockAt(0.6f);
  // The step changes at once, but the lock holds touches back until the cap has landed at 0.5 s.
  treatStep = TreatStep::kFirstDabThumb;
  return true;
}

bool first_aid_kit_view::tapDab(int k) {
  // The open bottle is the touch target for both dabs; the current step decides which k is passed.
  if (!hits(creamBottle)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  smallWoundRings[k]->show();
  creamDabs[k]->show();
  lock();
  treatStep = k == 0 ? TreatStep::kFirstDabInHand : TreatStep::kSecondDabInHand;
  return true;
}

void first_aid_kit_view::dragDab(int k) {
  creamDabs[k]->setPosition(touchPoint);
  // Dab k counts only on small wound k; held over the other wound it does nothing.
  if (overlap(creamDabs[k], smallWounds[k])) creamWound(k);
}

void first_aid_kit_view::creamWound(int k) {
  const Dab& dab = kDabs[k];
  hideHint();
  if (k == 0)
    hintAt(kCreamHintFrom, kSecondWoundHintTo, 1);
  else
    pointAt(kCapPointer, kPointerNudge, 1);
  smallWoundRings[k]->hide();
  // It glitters on for as long as it shows; hidden again, it stands still and costs nothing.
  ParticleSystem* sparkle =
      placeBurst(this, "success.plist", dab.sparkle, ParticleSystem::kEmitsForever, {.scale = 0.5f, .shown = false});
  sparkle->run(sequence(delay(0.5f), sv::show(), delay(0.5f), sv::hide()));
  creamDabs[k]->run(moveTo(0.5f, dab.rest));
  // The slot vanishes at once while the dab is still settling over it. The dab itself stays
  // visible until placeStrip or closeBandages hides it.
  setSlotAlpha(dab.slot, 0);
  later(0.5f, [] { audio::play("coloring_selected.mp3"); });
  praiseAt(0.5f);
  treatStep = k == 0 ? TreatStep::kSecondDabThumb : TreatStep::kCapOn;
  // Waits out the sparkle, which ends at 1 s, and the hint that starts then.
  unlockAt(1.1f);
}

void first_aid_kit_view::releaseDab(int k) {
  hideHint();
  hintAt(kCreamHintFrom, kDabs[k].releaseHintTo, 0.5f);
  audio::play("return_tool.mp3");
  smallWoundRings[k]->hide();
  sendHome(creamDabs[k], kDabHome);
  unlockAt(0.6f);
  // Back to the same dab's thumb step, so a missed dab has to be taken again before the next one.
  treatStep = k == 0 ? TreatStep::kFirstDabThumb : TreatStep::kSecondDabThumb;
}

bool first_aid_kit_view::tapCapOn() {
  // The cap's box is in the bottle's space, so the touch goes from this layer to world and then
  // into the bottle; comparing touchPoint directly would miss the cap.
  const Vec2 inBottle = creamBottle->toLocal(toWorld(touchPoint));
  if (!creamCap->boundingBox().contains(inBottle)) return false;
  hideHint();
  hintAt(kBandageHintFrom, kBandageHintTo, 2.5f);
  audio::play("brush_paint_bucket.mp3");
  creamCap->run(jumpTo(0.5f, kCapOn, kCapJump, 1));
  treatStep = TreatStep::kDone;
  lock();
  panelOut(creamBottle, 1.2f);
  panelIn(bandagePanel, 2);
  // Hands over to the bandages: treatStep is kDone and finishStep leaves kNotStarted. The lock
  // above keeps the panel from answering until it has arrived.
  finishStep = FinishStep::kStripThumb;
  unlockAt(2.6f);
  return true;
}

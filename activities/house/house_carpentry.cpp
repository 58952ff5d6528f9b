// The carpentry: three logs onto the frame, six holes drilled, and six times a screw set into a hole and hammered
// in while the power meter's swinging pointer stands in its zone.
#include "activities/house/house_making.h"
#include "activities/house/house_places.h"
#include "app/activity_sounds.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"

using namespace house;
using namespace sv;

// --- Logs. Whichever log is touched, the next one in order follows the finger, and lands only on its own target.

bool house_making::pickLog() {
  for (Sprite* log : logs) {
    if (!hits(log) || logState != LogState::kWaiting || !log->isVisible()) continue;
    hideHint();
    audio::play("button_touch.mp3");
    lock();
    logState = LogState::kInHand;
    ++logsPicked;
  }
  return logState == LogState::kInHand;
}

void house_making::dragLog() {
  const int k = logsPicked - 1;
  logs[k]->setPosition(touchPoint);
  if (overlap(logs[k], logTargets[k]) && !logTargets[k]->isVisible()) placeLog(k);
  if (logsPlaced == 3) openDrill();
}

void house_making::placeLog(int k) {
  ++logsPlaced;
  audio::play("coloring_selected.mp3");
  burst("wood_log_par.plist", kLogTargets[k], 1, 0.3f);
  logs[k]->hide();
  logTargets[k]->show();
  unlockAt(0.4f);
  praiseAt(0.1f);
  later(0.3f, [this] { logState = LogState::kWaiting; });
  logState = LogState::kJustPlaced;
}

void house_making::openDrill() {
  hideHint();
  logsPlaced = 4;
  houseBase->setFile("house_00.png");
  for (Sprite* target : logTargets) target->hide();
  slide(drillThumb, 0.5f, 1, kDrillHome, "panel_come.mp3");
  // Runs after the 0.3 s reset of the last placing, so the logs end done.
  later(0.3f, [this] { logState = LogState::kDone; });
  unlockWithHint(kDrillHint.from, kDrillHint.to, 1.6f);
  drillState = DrillState::kWaiting;
}

void house_making::releaseLog() {
  hideHint();
  hintFrom = kLogHint.from;
  hintTo = kLogHint.to;
  if (logsPlaced == 0) scheduleOnce(&house_making::callhandpointer, kReleaseUnlock);
  const int k = logsPicked - 1;
  --logsPicked;
  audio::play("return_tool.mp3");
  unlockAt(kReleaseUnlock);
  logs[k]->run(backInOut(moveTo(kToolHome, kLogHomes[k])));
  logState = LogState::kWaiting;
}

// --- Drill: at most one hole a move, and a drilled hole never answers again.

bool house_making::pickDrill() {
  if (!hits(drillThumb)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  drillThumb->hide();
  drillInHand->show();
  for (std::size_t k = 0; k < holes.size(); ++k)
    if (holes[k]->opacity() == kUndrilled) holeRings[k]->show();
  lock();
  drillState = DrillState::kInHand;
  return true;
}

void house_making::dragDrill() {
  drillInHand->setPosition(touchPoint);
  tipProbe->setPosition(touchPoint + kDrillProbe);
  for (std::size_t k = 0; k < holes.size(); ++k) {
    if (overlap(holes[k], tipProbe) && holes[k]->opacity() == kUndrilled) {
      drillHole(int(k));
      break;
    }
  }
  if (holesDrilled == 6) openScrews();
}

void house_making::drillHole(int k) {
  hideHint();
  drillSoundId = activity_sounds::playLoop("drill.mp3");
  ++holesDrilled;
  holeRings[k]->hide();
  drillInHand->setPosition(kHoles[k].drillAt);
  woodDust->setPosition(kHoles[k].place);
  woodDust->resetSystem();
  woodDust->run(sequence(sv::show(), delay(1.8f), sv::hide()));
  drillInHand->run(sequence(animate({"drill-machine_01.png", "drill-machine_02.png", "drill-machine_03.png",
                                     "drill-machine_04.png", "drill-machine_05.png", "drill-machine_00.png"},
                                    0.3f),
                            delay(0.2f), moveTo(0.5f, kDrillHome), sv::hide()));
  drillThumb->run(after(2.5f, sv::show()));
  holes[k]->run(fadeTo(1.8f, kDrilled));
  unlockAt(2.6f);
  later(2.5f, [this] { drillState = DrillState::kWaiting; });
  const audio::SoundId sound = drillSoundId;
  later(1.5f, [sound] { audio::stop(sound); });
  drillState = DrillState::kDrilling;
}

void house_making::openScrews() {
  hideHint();
  drillThumb->run(after(
      3, spawn(backInOut(moveTo(0.5f, {kOffScreen, kDrillHome.y})), call([] { audio::play("tool_fly_back.mp3"); }))));
  slide(screwHand, 4, 1, kScrewHandHome);
  slide(screwThumb, 4, 1, kScrewThumbHome, "panel_come.mp3");
  screwState = ScrewState::kScrewWaiting;
  unlockWithHint(kScrewHint.from, kScrewHint.to, 5.1f);
  // After the 2.5 s reset of the last hole, so the drill ends done.
  later(2.5f, [this] { drillState = DrillState::kDone; });
  holesDrilled = 7;
}

void house_making::releaseDrill() {
  hideHint();
  hintFrom = kDrillHint.from;
  hintTo = kDrillHint.to;
  if (holesDrilled == 0) scheduleOnce(&house_making::callhandpointer, kReleaseUnlock);
  audio::stop(drillSoundId);
  for (Sprite* ring : holeRings) ring->hide();
  audio::play("return_tool.mp3");
  drillInHand->run(sequence(backInOut(moveTo(kToolHome, kDrillHome)), sv::hide()));
  drillThumb->run(after(0.5f, sv::show()));
  unlockAt(kReleaseUnlock);
  drillState = DrillState::kWaiting;
}

// --- Screws: any free hole, in any order. The hammer answers only over a screw that is set and not driven in.

bool house_making::pickScrew() {
  if (!hits(screwThumb)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  screwThumb->hide();
  screwInHand->show();
  for (std::size_t k = 0; k < screws.size(); ++k)
    if (!screws[k]->isVisible()) holeRings[k]->show();
  lock();
  screwState = ScrewState::kScrewInHand;
  return true;
}

void house_making::dragScrew() {
  screwInHand->setPosition(touchPoint);
  for (std::size_t k = 0; k < screws.size(); ++k) {
    if (overlap(screws[k], screwInHand) && !screws[k]->isVisible()) {
      setScrew(int(k));
      return;
    }
  }
}

void house_making::setScrew(int k) {
  hideHint();
  praiseAt(0.4f);
  screws[k]->run(after(0.5f, sv::show()));
  for (Sprite* ring : holeRings) ring->hide();
  screwInHand->run(sequence(moveTo(0.5f, kScrews[k].place), sv::hide(), place(kScrewInHandParked)));
  screwHand->run(after(1, backInOut(moveTo(1, {kOffScreen, kScrewHandHome.y}))));
  screwThumb->run(after(1, spawn(backInOut(moveTo(0.5f, {kOffScreen, kScrewThumbHome.y})),
                                 call([] { audio::play("tool_fly_back.mp3"); }))));
  slide(hammerThumb, 2, 1, kHammerThumbHome, "panel_come.mp3");
  slide(hammerInHand, 2, 1, kHammerInHandHome);
  unlockAt(3.1f);
  screwState = ScrewState::kHammerWaiting;
}

bool house_making::pickHammer() {
  if (!hits(hammerThumb)) return false;
  audio::play("button_touch.mp3");
  hammerThumb->hide();
  hammerInHand->show();
  lock();
  screwState = ScrewState::kHammerInHand;
  return true;
}

void house_making::dragHammer() {
  hammerInHand->setPosition(touchPoint);
  tipProbe->setPosition(touchPoint + kHammerProbe);
  for (std::size_t k = 0; k < screws.size(); ++k) {
    if (overlap(screws[k], tipProbe) && screws[k]->isVisible() && screws[k]->opacity() == kScrewSet) {
      raiseHammer(int(k));
      return;
    }
  }
}

// The hammer stands over the screw and the meter comes down; a second later its pointer is watched.
void house_making::raiseHammer(int k) {
  hammerInHand->setPosition(kScrews[k].over);
  meterPanel->run(after(0.3f, spawn(moveTo(0.5f, kMeterPanel), call([] { audio::play("panel_come.mp3"); }))));
  for (std::size_t p = 0; p < meterParts.size(); ++p) meterParts[p]->run(after(0.3f, moveTo(0.5f, kMeterParts[p])));
  meterPointer->run(sequence(
      delay(0.3f), moveTo(0.5f, kPointerLeft),
      call([this] { meterPointer->run(repeatForever(sequence(moveTo(1, kPointerRight), moveTo(1, kPointerLeft)))); })));
  later(1, [this] { schedule(&house_making::intersect_detect, 0.1f); });
  unlockAt(1);
  screws[k]->setOpacity(kUnderHammer);
  screwState = ScrewState::kMeterRunning;
}

void house_making::releaseScrew() {
  for (Sprite* ring : holeRings) ring->hide();
  audio::play("return_tool.mp3");
  screwInHand->run(sequence(backInOut(moveTo(kToolHome, kScrewThumbHome)), sv::hide()));
  screwThumb->run(after(0.5f, sv::show()));
  unlockAt(kReleaseUnlock);
  screwState = ScrewState::kScrewWaiting;
}

void house_making::releaseHammer() {
  audio::play("return_tool.mp3");
  hammerInHand->run(sequence(backInOut(moveTo(kToolHome, kHammerInHandHome)), sv::hide()));
  hammerThumb->run(after(0.5f, sv::show()));
  unlockAt(kReleaseUnlock);
  screwState = ScrewState::kHammerWaiting;
}

// --- The power meter.

void house_making::intersect_detect(float) {
  meterState = overlap(meterPointer, meterZone) ? MeterState::kInZone : MeterState::kOutOfZone;
}

// A tap anywhere on the scene is a strike while the meter runs. The meter is looked at ten times a second, in which
// the pointer moves a third of the green; so a strike is judged on where the pointer stands as the finger lands,
// and a tap while it is seen on the green counts. A tap just after a miss still waits for the next look.
bool house_making::strike() {
  if (!hits(background)) return false;
  if (meterState == MeterState::kInZone || meterState == MeterState::kOutOfZone) intersect_detect(0);
  if (meterState == MeterState::kInZone) {
    hitScrew();
    return true;
  }
  if (meterState == MeterState::kOutOfZone) missStrike();
  return false;
}

void house_making::hitScrew() {
  ++hammerHits;
  unschedule(&house_making::intersect_detect);
  meterPointer->stopAllActions();
  hammerInHand->run(
      sequence(animate({"hammer_01.png", "hammer_02.png", "hammer_01.png", "hammer_02.png", "hammer_01.png"}, 0.3f),
               delay(0.3f)));
  praiseAt(1.5f);
  for (std::size_t k = 0; k < screws.size(); ++k) {
    Sprite* screw = screws[k];
    if (screw->opacity() != kUnderHammer) continue;
    const Screw& s = kScrews[k];
    later(0.3f, [screw] { screw->setFile("screw_02.png"); });
    later(1.1f, [screw] { screw->setFile("screw_03.png"); });
    constexpr std::array<float, 4> kSwingTimes{0.3f, 0.6f, 0.9f, 1.2f};
    for (std::size_t i = 0; i < kSwingTimes.size(); ++i) {
      const Vec2 at = i % 2 == 0 ? s.swingA : s.swingB;
      later(kSwingTimes[i], [this, at] { hammerInHand->setPosition(at); });
    }
    screw->setOpacity(kDriven);
  }
  later(0.3f, [] { audio::play("hammer.mp3"); });
  later(1.1f, [] { audio::play("hammer.mp3"); });
  hammerInHand->run(sequence(delay(1.5f), moveTo(0.5f, kHammerInHandHome), sv::hide()));
  hammerThumb->run(
      sequence(delay(2), sv::show(), delay(0.5f),
               spawn(moveTo(0.5f, {kOffScreen, kHammerThumbHome.y}), call([] { audio::play("tool_fly_back.mp3"); }))));
  meterLeaves();
  if (hammerHits > 5) {
    openPaint();
    screwState = ScrewState::kClosed;
  } else {
    bringNextScrew();
    screwState = ScrewState::kScrewWaiting;
  }
  unlockAt(kAfterHit);
  meterState = MeterState::kHit;
  lock();
}

void house_making::missStrike() {
  scheduleOnce(&house_making::random_sound, 0.1f);
  meterState = MeterState::kMissed;
}

void house_making::meterLeaves() {
  auto up = [](Node* node) { node->run(after(1.5f, moveTo(0.5f, {node->x(), kOffScreen}))); };
  up(meterPanel);
  for (Sprite* part : meterParts) up(part);
  up(meterPointer);
}

void house_making::bringNextScrew() {
  screwThumb->run(sequence(delay(3.5f), sv::show(),
                           spawn(backInOut(moveTo(1, kScrewThumbHome)), call([] { audio::play("panel_come.mp3"); }))));
  slide(screwHand, 3.5f, 1, kScrewHandHome);
}

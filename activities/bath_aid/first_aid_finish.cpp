// The finishing touches: a bandage strip on each small wound, the spray on the big one, and a cookie for the cub,
// after which the finale plays.
#include <algorithm>

#include "activities/bath_aid/first_aid_kit_view.h"
#include "activities/bath_aid/first_aid_places.h"
#include "app/activity_sounds.h"
#include "app/placing.h"
#include "app/sound_cue.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_node.h"

using namespace first_aid;
using namespace sv;

namespace {

constexpr Vec2 kStripHintFrom{563.199097f, 116.677879f};
constexpr Vec2 kFirstWoundHintTo{508.927124f, 538.098938f}, kSecondWoundHintTo{168.959305f, 566.500732f};
constexpr Vec2 kSprayHintFrom{551.935059f, 95.184616f}, kSprayHintTo{247.807236f, 440.611725f};
constexpr Vec2 kCookieHintFrom{555.00708f, 92.881752f}, kCookieHintTo{327.679199f, 465.175476f};
// Let go short of the mouth, the hint shows the way to the mouth again.
constexpr Vec2 kCookieAgainFrom{584.399048f, 83.83123f};

// What differs between the two strips.
struct Strip {
  Vec2 rest;
  Vec2 sparkle;
  const char* slot;
};
constexpr std::array<Strip, 2> kStrips{{
    {{545.791077f, 540.401794f}, {544.76709f, 538.866577f}, "bandage_use"},
    {{215.039261f, 574.17688f}, {207.871262f, 579.550232f}, "bandage_use_02"},
}};

constexpr Vec2 kSprayTip{-10, 40};
constexpr Vec2 kSprayingPlace{199.67926f, 384.575775f};
constexpr Vec2 kMistPlace{212.991272f, 454.428802f};
constexpr int kPuffs = 3;
constexpr float kCookieSize = 0.7f;

// The cookie is at the mouth when it covers any of these.
constexpr std::array<Vec2, 3> kMouth{
    {{344.063171f, 472.084015f}, {401.407104f, 471.316406f}, {382.975189f, 454.428802f}}};
constexpr Vec2 kCookieEaten{378.879181f, 453.661255f};

// What the skeleton shows once it is treated, set again after every change of animation.
struct SlotAlpha {
  const char* slot;
  float alpha;
};
constexpr std::array<SlotAlpha, 15> kTreated{{{"eyeblink_1", 0},
                                              {"eyeblink_2", 0},
                                              {"eyeblink_3", 0},
                                              {"injury_02", 0},
                                              {"injury_03", 0},
                                              {"injury_04", 0},
                                              {"bandage_use", 1},
                                              {"bandage_use_02", 1},
                                              {"injury_001", 0},
                                              {"injury_002", 0},
                                              {"injury_003", 0},
                                              {"injury_004", 0},
                                              {"injury_005", 0},
                                              {"left_red_eye", 0},
                                              {"right_red_eye", 0}}};

}  // namespace

// --- Bandage strips.

bool first_aid_kit_view::tapBandages() {
  if (!hits(bandagePanel)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  audio::play("paper-rip-3.mp3");
  stripsTaken += 1;
  const auto k = static_cast<std::size_t>(stripsTaken - 1);
  smallWoundRings[k]->stopAllActions();
  smallWoundRings[k]->show();
  smallWoundRings[k]->run(repeatForever(rotateTo(kSpinSeconds, kSpinTurn)));
  bandageStrips[k]->show();
  bandageStrips[k]->setOpacity(kInHand);
  lock();
  finishStep = FinishStep::kStripInHand;
  return true;
}

// Strip k counts only on small wound k.
void first_aid_kit_view::dragStrip() {
  const auto k = static_cast<std::size_t>(stripsTaken - 1);
  bandageStrips[k]->setPosition(touchPoint);
  if (overlap(bandageStrips[k], smallWounds[k]) && bandageStrips[k]->opacity() == kInHand) {
    placeStrip(static_cast<int>(k));
    if (stripsPlaced == 2) closeBandages();
  }
}

void first_aid_kit_view::placeStrip(int k) {
  const Strip& strip = kStrips[k];
  stripsPlaced += 1;
  bandageStrips[k]->setOpacity(kUsed);
  // It glitters on for as long as it shows; hidden again, it stands still and costs nothing.
  ParticleSystem* sparkle =
      placeBurst(this, "success.plist", strip.sparkle, ParticleSystem::kEmitsForever, {.scale = 0.3f, .shown = false});
  sparkle->run(sequence(delay(1), sv::show(), delay(0.5f), sv::hide()));
  hideHint();
  if (k == 0) hintAt(kStripHintFrom, kSecondWoundHintTo, 1);
  smallWoundRings[k]->hide();
  smallWoundRings[k]->stopAllActions();
  smallWoundRings[k]->setPosition(kParked);
  bandageStrips[k]->run(sequence(moveTo(1, strip.rest), sv::hide(), call([this, k, slot = strip.slot] {
                                   setSlotAlpha(slot, 1);
                                   creamDabs[k]->hide();
                                 })));
  praiseAt(1);
  later(1, [] { audio::play("coloring_selected.mp3"); });
  later(1, [this] { finishStep = FinishStep::kStripThumb; });
  unlockAt(1.1f);
  finishStep = FinishStep::kStripSettling;
}

void first_aid_kit_view::closeBandages() {
  hideHint();
  stripsPlaced = 3;
  for (Sprite* dab : creamDabs) dab->run(after(1, sv::hide()));
  // After the last strip's setting of the step back to the panel at 1 s. The spray's pointer comes with it: shown
  // as the spray grows in, it would point at a spray that does not answer yet.
  later(3, [this] {
    finishStep = FinishStep::kSprayThumb;
    hintFrom = kSprayHintFrom;
    hintTo = kSprayHintTo;
    callhandpointer(0);
  });
  panelOut(bandagePanel, 1.2f);
  panelIn(sprayThumb, 2);
  unlockAt(2.6f);
}

void first_aid_kit_view::releaseStrip() {
  audio::play("return_tool.mp3");
  stripsTaken -= 1;
  if (bandageStrips[0]->opacity() == kInHand) {
    hideHint();
    hintAt(kStripHintFrom, kFirstWoundHintTo, 0.5f);
  }
  if (bandageStrips[1]->opacity() == kInHand) {
    hideHint();
    hintAt(kStripHintFrom, kSecondWoundHintTo, 0.5f);
  }
  for (std::size_t k = 0; k < bandageStrips.size(); ++k) {
    if (bandageStrips[k]->opacity() != kInHand) continue;
    smallWoundRings[k]->hide();
    smallWoundRings[k]->stopAllActions();
    sendHome(bandageStrips[k], kStripHome);
    bandageStrips[k]->setOpacity(kWaiting);
  }
  unlockAt(0.6f);
  finishStep = FinishStep::kStripThumb;
}

// --- Spray.

bool first_aid_kit_view::tapSpray() {
  if (!hits(sprayThumb)) return false;
  hideHint();
  sprayThumb->hide();
  sprayRing->stopAllActions();
  sprayRing->show();
  sprayRing->run(repeatForever(rotateTo(kSpinSeconds, kSpinTurn)));
  audio::play("button_touch.mp3");
  sprayCan->show();
  lock();
  finishStep = FinishStep::kSprayInHand;
  return true;
}

// The spray counts at its nozzle, not at the can.
void first_aid_kit_view::dragSpray() {
  sprayCan->setPosition(touchPoint);
  sprayCan->setFlippedX(true);
  placeProbe(kSprayTip);
  if (overlap(tipProbe, bigWound)) sprayWound();
}

void first_aid_kit_view::sprayWound() {
  hideHint();
  hintAt(kCookieHintFrom, kCookieHintTo, 6.5f);
  sprayRing->hide();
  sprayRing->stopAllActions();
  sprayRing->setPosition(kParked);
  bigWound->run(fadeTo(3, 0));
  setSlotAlpha("injury_02", 0);
  sprayCan->setPosition(kSprayingPlace);
  sprayCan->run(repeat(sequence(animate({"sprey_00_FV.png", "sprey_01_FV.png"}, 0.25f), delay(1)), kPuffs));
  sprayMist = placeParticles(this, "Yorp_sprayParticle.plist", kMistPlace, {.shown = false});
  sprayMist->setScaleX(-1);
  sprayMist->run(repeat(sequence(delay(0.25f), sv::show(), delay(1), sv::hide()), kPuffs));
  // The hiss goes with the mist.
  run(repeat(sequence(delay(0.25f), call([this] { sprayLoopId = activity_sounds::playLoop("cleaningSpray 2.mp3"); }),
                      delay(1), call([this] { audio::stop(sprayLoopId); })),
             kPuffs));
  sprayCan->run(sequence(delay(4), withSound("return_tool.mp3", backInOut(moveTo(0.5f, kSprayHome))), sv::hide()));
  sprayThumb->run(after(4.5f, sv::show()));
  panelOut(sprayThumb, 5);
  panelIn(cookie, 6, kCookieSize);
  praiseAt(4.5f);
  unlockAt(6.6f);
  finishStep = FinishStep::kCookieThumb;
}

void first_aid_kit_view::releaseSpray() {
  hideHint();
  hintAt(kSprayHintFrom, kSprayHintTo, 0.5f);
  audio::play("return_tool.mp3");
  sprayRing->stopAllActions();
  sprayRing->hide();
  sendHome(sprayCan, kSprayHome);
  sprayThumb->run(after(0.5f, sv::show()));
  unlockAt(0.6f);
  finishStep = FinishStep::kSprayThumb;
}

// --- Cookie.

bool first_aid_kit_view::tapCookie() {
  if (!hits(cookie)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  lock();
  finishStep = FinishStep::kCookieInHand;
  return true;
}

void first_aid_kit_view::dragCookie() {
  cookie->setPosition(touchPoint);
  const Rect box = cookie->boundingBox();
  if (std::any_of(kMouth.begin(), kMouth.end(), [&box](Vec2 p) { return box.contains(p); })) feedCookie();
}

// The end of the visit: no unlock follows, so from here on only the top bar answers.
void first_aid_kit_view::feedCookie() {
  poseTreated("Eating");
  later(1.5f, [this] { poseTreated("Normal"); });
  hideHint();
  cookie->setPosition(kCookieEaten);
  cookie->run(scaleTo(1.5f, 0));
  run(sequence(delay(0.5f), call([this] { chewLoopId = activity_sounds::playLoop("eating_short.mp3"); }), delay(1),
               call([this] { audio::stop(chewLoopId); })));
  crumbs->show();
  crumbs->run(after(1.5f, sv::hide()));
  scheduleOnce(&first_aid_kit_view::end_particle, 1.7f);
  finishStep = FinishStep::kDone;
}

void first_aid_kit_view::releaseCookie() {
  hideHint();
  hintAt(kCookieAgainFrom, kCookieHintTo, 0.5f);
  audio::play("return_tool.mp3");
  cookie->run(backInOut(moveTo(0.5f, kCookieHome)));
  unlockAt(0.6f);
  finishStep = FinishStep::kCookieThumb;
}

void first_aid_kit_view::poseTreated(const std::string& animation) {
  patient->clearTracks();
  patient->setToSetupPose();
  patient->setAnimation(0, animation, true);
  for (const SlotAlpha& s : kTreated) setSlotAlpha(s.slot, s.alpha);
}

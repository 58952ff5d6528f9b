#include "activities/garden/hand_indication.h"

#include "app/praise.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

// Far outside the frame: a parked hand is never seen and never hit.
constexpr Vec2 kParked{10000, 10000};
constexpr Vec2 kHangsBelowTip{0.5f, 0.9f};
constexpr float kOverEverything = 10;
// A praise that follows the last one this soon is skipped.
constexpr float kPraiseGap = 1.6f;

// The ten praise lines, taken in turn, one per success, across every visit of the process.
constexpr const auto& kPraise = kTenPraiseLines;
constexpr int kPraiseCount = int(std::size(kPraise));

std::unique_ptr<Sprite> parkedHand() {
  auto hand = Sprite::create("Hand_Indication.png");
  hand->setScale(0);
  hand->setPosition(kParked);
  hand->setOpacity(0);
  hand->setGlobalZ(kOverEverything);
  return hand;
}

}  // namespace

bool Hand_Indication::init() {
  if (!Layer::init()) return false;
  auto clock = Sprite::create("Hand_Indication.png");
  clock->setScale(0);
  praiseCooldown = addChild(std::move(clock));

  glideHand = addChild(parkedHand());
  glideHand->setAnchor(kHangsBelowTip);
  glideHand2 = addChild(parkedHand());

  auto marker = Sprite::create("Hand_Indication.png");
  marker->setScale(1);
  marker->setPosition(kParked);
  marker->hide();
  marker->setAnchor(kHangsBelowTip);
  tapMarker = addChild(std::move(marker));
  return true;
}

void Hand_Indication::HideHand() {
  for (Sprite* hand : {glideHand, glideHand2}) {
    hand->stopAllActions();
    hand->setOpacity(0);
    hand->setPosition(kParked);
  }
}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, float delay, float scale, int repeats) {
  glideFrom = from;
  glideTo = to;
  glideHand->setPosition(from);
  glideHand->setRotation(float(rotation));
  glideHand->setScale(scale);
  auto glide = sequence(fadeTo(0, 255), moveTo(1, to), fadeTo(0.5f, 0), moveTo(0, from));
  glideHand->run(
      sequence(sv::delay(delay), repeat(std::move(glide), unsigned(repeats)), fadeTo(0, 0), moveTo(0, kParked)));
}

void Hand_Indication::Arrow1Indi(Vec2 pos, float delay, float scale, int repeats) {
  markerAt = pos;
  tapMarker->setScale(scale);
  tapMarker->setPosition(pos);
  tapMarker->run(sequence(sv::delay(delay), sv::show(), repeat(jumpBy(0.4f, {0, 0}, 10, 1), unsigned(repeats)),
                          sv::hide(), moveTo(0, kParked)));
}

void Hand_Indication::HideArrow1() {
  tapMarker->stopAllActions();
  tapMarker->hide();
  tapMarker->setPosition(kParked);
}

void Hand_Indication::Particle(Vec2 pos, float scale, float delay, const std::string& plist) {
  auto burst = ParticleSystem::create(plist);
  burst->setScale(scale);
  burst->setPosition(pos);
  burst->stopSystem();
  rewardParticle = addChild(std::move(burst));
  // Each reward starts its own burst, even when a later one was asked for before its delay ran out.
  run(after(delay, call([this, started = rewardParticle] {
              started->resetSystem();
              audio::play("tool_complete.mp3");
              Appriciation();
            })));
}

void Hand_Indication::Appriciation() {
  if (app_cnt >= kPraiseCount) app_cnt = 0;
  if (praiseCooldown->runningActions() > 0) return;
  app_cnt += 1;
  praiseCooldown->run(delay(kPraiseGap));
  audio::play(kPraise[app_cnt - 1]);
}

}  // namespace sv

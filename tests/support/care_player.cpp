#include "tests/support/care_player.h"

#include <cmath>

#include "platform/scene/sprite.h"

namespace care_test {
namespace {

using sv::CareStep;

constexpr sv::Vec2 kThumbInTray{580, 138}, kMagnifierInTray{580, 120}, kCutterInTray{592, 140};
constexpr sv::Vec2 kBinIn{133, 113};
// Where the tips of the cream and the cutter are, from the finger.
constexpr sv::Vec2 kCreamTip{-50, -30}, kCutterTip{77, 72};
// How far along its hint a tool is let go on the way.
constexpr float kShortOfTarget = 0.3f;
constexpr float kPatience = 0.1f;

}  // namespace

bool arrived(const sv::Node* node, sv::Vec2 place) {
  return node->runningActions() == 0 && node->position().distance(place) < 0.5f;
}

void CarePlayer::moveAlong(sv::Vec2 from, sv::Vec2 to, float seconds) {
  const int steps = std::max(1, int(std::lround(seconds * 60)));
  for (int i = 1; i <= steps; ++i) game_.move(from + (to - from) * (float(i) / float(steps)));
}

void CarePlayer::glide(sv::Vec2 from, sv::Vec2 to, float seconds) { game_.drag(from, to, seconds); }

bool CarePlayer::letGoEarly() {
  const CareStep step = care()->step();
  if (letGo_.count(step)) return false;
  letGo_.insert(step);
  const sv::Vec2 from = care()->hintStart(), to = care()->hintEnd();
  glide(from, from + (to - from) * kShortOfTarget, 0.3f);
  game_.wait(0.6f);
  return true;
}

void CarePlayer::dragAlongHint() {
  if (letGoEarly()) return;
  glide(care()->hintStart(), care()->hintEnd(), 0.6f);
}

void CarePlayer::putOnDiaper() {
  const auto& n = care()->nodes();
  const sv::Node* flap = !n.leftFlapClosed->isVisible() ? n.leftFlap : n.rightFlap;
  game_.tap(flap->boundingBox().center());
}

void CarePlayer::creamSpots() {
  if (letGoEarly()) return;
  sv::Vec2 at = care()->hintStart();
  game_.down(at);
  moveAlong(at, care()->hintEnd(), 0.6f);
  at = care()->hintEnd();
  for (const sv::Sprite* spot : care()->nodes().darkSpots) {
    if (spot->opacity() != 255) continue;
    const sv::Vec2 to = spot->position() - kCreamTip;
    moveAlong(at, to, 0.3f);
    at = to;
  }
  game_.up();
}

void CarePlayer::clipNails() {
  if (letGoEarly()) return;
  sv::Vec2 at = care()->hintStart();
  game_.down(at);
  moveAlong(at, care()->hintEnd(), 0.6f);
  at = care()->hintEnd();
  for (const sv::Sprite* nail : care()->nodes().longNails) {
    while (care()->touchLocked()) game_.wait(kPatience);
    if (nail->opacity() != 255) continue;
    const sv::Vec2 to = nail->position() - kCutterTip;
    moveAlong(at, to, 0.3f);
    at = to;
  }
  while (care()->touchLocked()) game_.wait(kPatience);
  game_.up();
}

void CarePlayer::choosePacifier() { game_.tap(care()->nodes().pacifierChoices[4]->boundingBox().center()); }

std::function<void()> CarePlayer::next() {
  sv::Care_view* c = care();
  if (!c || c->touchLocked()) return {};
  const sv::CareNodes& n = c->nodes();
  const sv::CareTools& t = c->tools();
  switch (c->step()) {
    case CareStep::BinDiaper:
      if (t.dirtyDiaper == sv::DirtyDiaperState::Binned || !arrived(n.dustbinFront, kBinIn)) return {};
      if (t.dirtyDiaper == sv::DirtyDiaperState::OnBaby && !n.dirtyDiaper->isVisible()) return {};
      return [this] { dragAlongHint(); };
    case CareStep::NewDiaper:
      if (t.diaper == sv::DiaperState::FlapsOpen) {
        return [this] { putOnDiaper(); };
      }
      if (t.diaper == sv::DiaperState::Closed || !arrived(n.diaperThumb, kThumbInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::WipeNose:
      if (t.diaper == sv::DiaperState::FlapsOpen) {
        return [this] { putOnDiaper(); };
      }
      if (t.tissue == sv::ToolState::Done || !arrived(n.tissueThumb, kThumbInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::RashCream:
      if (t.cream == sv::ToolState::Done || !arrived(n.creamThumb, kThumbInTray)) return {};
      return [this] { creamSpots(); };
    case CareStep::Powder:
      if (t.powder == sv::ToolState::Done || !arrived(n.powderThumb, kThumbInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::LookHandOne:
      if (n.tipProbe->opacity() != 255 || !arrived(n.magnifier, kMagnifierInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::LookHandTwo:
      if (n.magnifier->opacity() != 254 || !arrived(n.magnifier, kMagnifierInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::ClipHandOne:
    case CareStep::ClipHandTwo:
      if (t.cutter == sv::ToolState::Done || n.nailView->scale() != 1 || !arrived(n.cutterThumb, kCutterInTray))
        return {};
      return [this] { clipNails(); };
    case CareStep::Pacifier:
      if (t.pacifier == sv::PacifierState::InMouth) {
        if (n.pacifierPopup->scale() != 1) return {};
        return [this] { choosePacifier(); };
      }
      if (t.pacifier == sv::PacifierState::Chosen || !arrived(n.pacifier, kThumbInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::Lullaby:
      return {};
  }
  return {};
}

void CarePlayer::step() {
  if (const auto move = next()) {
    move();
  } else {
    game_.wait(kPatience);
  }
}

bool CarePlayer::playUntil(CareStep step, bool toolReady) {
  // Well over the time the eleven steps take, with every early release and wait.
  for (double limit = game_.time() + 240; game_.time() < limit;) {
    sv::Care_view* c = care();
    if (!c) return false;
    const auto move = next();
    if (int(c->step()) > int(step) || (c->step() == step && (!toolReady || move))) return true;
    if (move) {
      move();
    } else {
      game_.wait(kPatience);
    }
  }
  return false;
}

bool CarePlayer::finish() {
  if (!playUntil(CareStep::Lullaby, false)) return false;
  // The lullaby plays for ten seconds, then the cub claps; the next button has long arrived.
  game_.wait(11.5f);
  const sv::Node* next = care()->frame().nextButton();
  game_.tap(next->worldBox().center());
  game_.wait(kPatience);
  return game_.sceneClass() == "Loading_AD";
}

}  // namespace care_test

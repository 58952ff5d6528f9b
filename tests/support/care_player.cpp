#include "tests/support/care_player.h"

#include <algorithm>
#include <array>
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
// A child's slow stroke, in points a frame, and the time of a quick drag.
constexpr float kSlowPace = 0.5f;
constexpr float kQuickDrag = 0.6f;
// The steps whose tool the player carries slowly; it carries the others quickly.
constexpr std::array kSlowSteps{CareStep::BinDiaper,   CareStep::WipeNose,    CareStep::RashCream,
                                CareStep::LookHandOne, CareStep::ClipHandTwo, CareStep::Pacifier};

}  // namespace

bool arrived(const sv::Node* node, sv::Vec2 place) {
  return node->runningActions() == 0 && node->position().distance(place) < 0.5f;
}

void CarePlayer::moveAlong(sv::Vec2 from, sv::Vec2 to, float seconds) {
  const int steps = std::max(1, int(std::lround(seconds * 60)));
  for (int i = 1; i <= steps; ++i) game_.move(from + (to - from) * (float(i) / float(steps)));
}

void CarePlayer::glide(sv::Vec2 from, sv::Vec2 to, float seconds) { game_.drag(from, to, seconds); }

void CarePlayer::carry(sv::Vec2 from, sv::Vec2 to) {
  const CareStep step = care()->step();
  if (std::find(kSlowSteps.begin(), kSlowSteps.end(), step) != kSlowSteps.end()) {
    moveAlong(from, to, std::ceil(from.distance(to) / kSlowPace) / 60);
  } else {
    moveAlong(from, to, kQuickDrag);
  }
}

bool CarePlayer::letGoEarly() {
  const CareStep step = care()->step();
  if (letGo_.count(step)) return false;
  letGo_.insert(step);
  const sv::Vec2 from = care()->hintStart(), to = care()->hintEnd();
  glide(from, from + (to - from) * kShortOfTarget, 0.3f);
  game_.wait(0.6f);
  return true;
}

// From the pointer's tip where the hint starts to its tip where it ends, lifted at once.
void CarePlayer::dragAlongHint() {
  if (letGoEarly()) return;
  const sv::Vec2 from = care()->hintStart(), to = care()->hintEnd();
  game_.down(from);
  carry(from, to);
  game_.up();
}

// A tap at the pointer's tip: the first flap where its hop starts, the second where it ends.
void CarePlayer::tapFlap() {
  const auto& n = care()->nodes();
  const bool first = !n.leftFlapClosed->isVisible() && !n.rightFlapClosed->isVisible();
  game_.tap(first ? care()->hintStart() : care()->hintEnd());
}

// Along the hint to the first patch, then on to each patch left, rubbing slowly.
void CarePlayer::creamSpots() {
  if (letGoEarly()) return;
  sv::Vec2 at = care()->hintStart();
  game_.down(at);
  carry(at, care()->hintEnd());
  at = care()->hintEnd();
  for (const sv::Sprite* spot : care()->nodes().darkSpots) {
    if (spot->opacity() != 255) continue;
    const sv::Vec2 to = spot->position() - kCreamTip;
    moveAlong(at, to, std::ceil(at.distance(to) / kSlowPace) / 60);
    at = to;
  }
  game_.up();
}

// The first hand one nail a drag, the finger lifted the moment the clipper snaps, so that the clipper goes home
// and is taken again for the next nail; the second hand in one slow stroke, the finger held still while it snaps.
void CarePlayer::clipNails() {
  if (letGoEarly()) return;
  const sv::CareNodes& n = care()->nodes();
  const bool eachNail = care()->step() == CareStep::ClipHandOne;
  sv::Vec2 at = care()->hintStart();
  game_.down(at);
  const auto untilSnap = [&](sv::Vec2 to) {
    for (int frame = 1, frames = std::max(1, int(std::lround(kQuickDrag * 60))); frame <= frames; ++frame) {
      game_.move(at + (to - at) * (float(frame) / float(frames)));
      if (care()->touchLocked()) break;
    }
  };
  const auto firstUncut = std::find_if(n.longNails.begin(), n.longNails.end(),
                                       [](const sv::Sprite* nail) { return nail->opacity() == 255; });
  if (eachNail) {
    // The hint ends at the first nail; once it is cut, each drag goes to the next one still long.
    const bool atHint = firstUncut == n.longNails.begin() || firstUncut == n.longNails.end();
    untilSnap(atHint ? care()->hintEnd() : (*firstUncut)->position() - kCutterTip);
    return game_.up();
  }
  carry(at, care()->hintEnd());
  at = care()->hintEnd();
  for (const sv::Sprite* nail : n.longNails) {
    while (care()->touchLocked()) game_.wait(kPatience);
    if (nail->opacity() != 255) continue;
    const sv::Vec2 to = nail->position() - kCutterTip;
    carry(at, to);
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
      if (t.diaper == sv::DiaperState::FlapsOpen) return flapHint();
      if (t.diaper == sv::DiaperState::Closed || !arrived(n.diaperThumb, kThumbInTray)) return {};
      return [this] { dragAlongHint(); };
    case CareStep::WipeNose:
      if (t.diaper == sv::DiaperState::FlapsOpen) return flapHint();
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

// A flap is tapped once its hint shows.
std::function<void()> CarePlayer::flapHint() {
  if (care()->nodes().hintPointer->position().x > 768) return {};
  return [this] { tapFlap(); };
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

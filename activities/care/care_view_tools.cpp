// The tools under the finger: each touch is offered to every tool, and each tool answers only in its own state.
// A tool is picked up only in its own step: the parked thumbs' edges may reach into the frame, and a tool used
// out of turn would finish a step that is not yet there and leave its own step with nothing to do.
#include <algorithm>

#include "activities/care/care_view.h"
#include "activities/care/care_view_hand.h"
#include "activities/care/care_view_tables.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {

using namespace care;

Vec2 Care_view::pointOf(const Touch& touch) const { return toLocal(touch.location); }

bool Care_view::hitsCircle(const Node* node, Vec2 centre, float radius) const {
  const Rect box = node->boundingBox();
  const float dx = centre.x - std::clamp(centre.x, box.minX(), box.maxX());
  const float dy = centre.y - std::clamp(centre.y, box.minY(), box.maxY());
  return dx * dx + dy * dy <= radius * radius;
}

// --- Touch began: the top bar first, then every pick-up and tap whose place and state match.

bool Care_view::onTouchBegan(const Touch& touch) {
  // The nail-clip lock holds the whole scene still, its top bar too.
  if (listenersPaused) return false;
  const Vec2 point = pointOf(touch);
  if (frame_.handleTopBar(point)) return true;
  pickUpDirtyDiaper(point);
  pickUpDiaper(point);
  tapFlaps(point);
  pickUpTissue(point);
  pickUpCream(point);
  pickUpPowder(point);
  pickUpMagnifier(point);
  pickUpCutter(point);
  if (pickUpPacifier(point)) choosePacifier(point);
  return true;
}

// --- Touch moved: each tool in hand follows the finger and is tried on its target.

void Care_view::onTouchMoved(const Touch& touch) {
  if (listenersPaused) return;
  const Vec2 point = pointOf(touch);
  carryDirtyDiaper(point);
  carryDiaper(point);
  carryTissue(point);
  carryCream(point);
  carryPowder(point);
  carryMagnifier(point);
  carryPacifier(point);
  carryCutter(point);
}

// --- Touch ended: every tool still in hand goes home.

// A finger lifted while a clip holds the scene still is heard when the clip is over (Touch_true), so that the
// tool in hand goes home as after any lift.
void Care_view::onTouchEnded(const Touch&) {
  if (listenersPaused) {
    liftedInLock = true;
    return;
  }
  sendToolsHome();
}

void Care_view::sendToolsHome() {
  const auto backToPlace = [] { audio::play("item_back_to_place.mp3"); };
  // The tissue box and the magnifier and pacifier, which are their own thumbs, stay in the tray.
  if (t.tissue == ToolState::InHand) {
    t.tissue = ToolState::Ready;
    backToPlace();
    n.tissueInHand->run(goingHome(sequence(moveTo(0.5f, n.tissueThumb->position()), sv::hide())));
  }
  if (t.diaper == DiaperState::InHand) {
    t.diaper = DiaperState::Waiting;
    sendBack(n.diaperThumb, n.cleanDiaper, kThumbInTray);
  }
  if (t.cream == ToolState::InHand) {
    t.cream = ToolState::Ready;
    sendBack(n.creamThumb, n.creamInHand, kThumbInTray);
  }
  if (t.powder == ToolState::InHand) {
    t.powder = ToolState::Ready;
    sendBack(n.powderThumb, n.powderInHand, kThumbInTray);
  }
  if (t.magnifierInHand) {
    t.magnifierInHand = false;
    backToPlace();
    // Once its tray has gone, the magnifier goes where the tray went.
    const bool trayIn = currentStep == CareStep::LookHandOne || currentStep == CareStep::LookHandTwo;
    n.magnifier->run(goingHome(moveTo(0.5f, trayIn ? kMagnifierInTray : kThumbWaiting)));
  }
  if (t.pacifier == PacifierState::InHand) {
    t.pacifier = PacifierState::Waiting;
    backToPlace();
    n.pacifier->run(goingHome(moveTo(0.5f, kThumbInTray)));
  }
  if (t.cutter == ToolState::InHand) {
    t.cutter = ToolState::Ready;
    sendBack(n.cutterThumb, n.cutterInHand, kMagnifierInTray);
  }
}

}  // namespace sv

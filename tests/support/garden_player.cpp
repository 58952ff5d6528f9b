/*
 * Plays the garden by reading the scene's state code and answering it with one gesture: a tap at a
 * marker, a carry, or a tool worked over its targets. playUntil and step both lead to playOneStep,
 * which empties the finger, waits for the touch lock and then picks the gesture; decorate takes
 * over at the hammering code. Touches and time go through Game, while the hint's start and end are
 * read from the scene's hand. Waits are bounded in game time, and one that runs out is reported as
 * a test failure and passed up as false.
 */
#include "tests/support/garden_player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "activities/garden/hand_indication.h"
#include "platform/scene/sprite.h"

namespace garden_test {
namespace {

using View = sv::RudadAdaroDazivoView;
constexpr float kFrame = 1.0f / 60;
// Below the top bar and the thumbs, over no target.
constexpr sv::Vec2 kOutOfTheWay{384, 760};

sv::Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

std::vector<const sv::Node*> nodes(std::initializer_list<const sv::Node*> list) { return list; }

template <std::size_t N>
std::vector<const sv::Node*> nodes(const std::array<sv::Sprite*, N>& all) {
  return {all.begin(), all.end()};
}

}  // namespace

// The condition is tested before any time passes, so one that already holds costs no frame. After
// that it is called once a frame until the deadline.
bool GardenPlayer::waitUntil(const std::function<bool()>& ready, const std::string& what, double timeout) {
  const double end = game_.time() + timeout;
  while (!ready()) {
    if (game_.time() > end) {
      ADD_FAILURE() << "the garden is stuck waiting for " << what << " at " << game_.time() << " s, code "
                    << int(scene()->gardenState) << ", lock " << int(scene()->touchLock);
      return false;
    }
    game_.wait(kFrame);
  }
  return true;
}

bool GardenPlayer::atRest(const sv::Node* node, sv::Vec2 place) const {
  return node->position().distance(place) < 0.01f;
}

void GardenPlayer::tap(const sv::Node* node) { game_.tap(centre(node)); }

void GardenPlayer::tapMarker(const sv::Node* target) {
  constexpr float kHop = 10;
  const sv::Vec2 bottom = scene()->hand->markerAt, top = bottom + sv::Vec2{0, kHop};
  const sv::Rect box = scene()->box(target);
  // Both ends of the hop are checked at each call, though one is tapped. A miss is recorded and
  // play goes on.
  EXPECT_TRUE(box.contains(bottom) && box.contains(top))
      << "the marker at (" << bottom.x << ", " << bottom.y << ") points at what it asks to tap, at code "
      << int(scene()->gardenState);
  game_.tap(markerTaps_++ % 2 == 0 ? bottom : top);
}

bool GardenPlayer::gliding() const { return scene()->hand->glideHand->runningActions() > 0; }

sv::Vec2 GardenPlayer::grip(const sv::Node* thing) {
  const sv::Vec2 from = scene()->hand->glideFrom;
  // The hint's start is used whenever it lies in the thing's box, even if the hand is not gliding.
  // Otherwise the centre serves, and the miss is counted only during a glide.
  if (scene()->box(thing).contains(from)) return from;
  if (gliding()) ++hintsOffWhatTheyMove;
  return centre(thing);
}

float GardenPlayer::pace() {
  // The glide hand takes a second over its drag: some ten points a frame.
  constexpr float kSlow = 0.5f, kGlide = 10;
  // The counter moves only while slowStrokes is set: the first drag goes at 0.5 points a frame,
  // the second at 10, the third at 0.5 again.
  return slowStrokes && drags_++ % 2 == 0 ? kSlow : kGlide;
}

void GardenPlayer::carry(const sv::Node* thing, const sv::Node* target) {
  // The code for a thing in the finger is taken to be one above the code that waits for it, so it
  // must be worked out before the stroke changes the state. If it still stands after the hint's
  // end, the target has not been reached and the finger goes on.
  const Code held = Code(int(scene()->gardenState) + 1);
  game_.stroke(grip(thing), scene()->hand->glideTo, pace(), false);
  if (scene()->gardenState == held) {
    ++dragsPastTheHint;
    // Read now: a lid opens at the pick.
    game_.move(centre(target));
  }
  game_.up();
}

void GardenPlayer::work(const sv::Node* thumb, const std::vector<const sv::Node*>& targets, sv::Vec2 tip, int strokes) {
  const Code held = Code(int(scene()->gardenState) + 1);
  sv::Vec2 at = scene()->hand->glideTo;
  game_.stroke(grip(thumb), at, pace(), false);
  for (const sv::Node* t : targets) {
    if (scene()->gardenState != held) break;
    // The tip is the offset from the finger to the tool's working point, so it is subtracted to
    // bring that point onto the target. With a tip of (-30, -120) and a target at (200, 300), the
    // finger goes to (230, 420).
    const sv::Vec2 onIt = centre(t) - tip;
    game_.stroke(at, onIt, 4, false);
    at = onIt;
    // Arriving counts as the first stroke, so 2 strokes add one move. The finger shifts by one
    // point and back, and stops as soon as the code moves on.
    for (int s = 1; s < strokes && scene()->gardenState == held; ++s) game_.move(onIt + sv::Vec2{float(s % 2), 0});
  }
  game_.up();
}

bool GardenPlayer::settle(const sv::Node* thing) {
  sv::Vec2 last = centre(thing);
  return waitUntil(
      [&] {
        const sv::Vec2 now = centre(thing);
        // A centre outside the 768 by 1024 screen does not count even at rest, since no touch
        // could reach it there.
        const bool still = now == last && now.x >= 0 && now.x < 768 && now.y >= 0 && now.y < 1024;
        last = now;
        return still;
      },
      "something to come to rest on screen", 5);
}

bool GardenPlayer::letGoShort(const sv::Node* thing, sv::Vec2 toward) {
  if (!settle(thing)) return false;
  const int code = int(scene()->gardenState);
  // True here means there is nothing to try and the caller may go on to the real drag. Codes are
  // remembered, not things, so of several pieces that share a code only the first is let go.
  if (!letGoEarly || std::find(letGo_.begin(), letGo_.end(), code) != letGo_.end()) return true;
  letGo_.push_back(code);
  const sv::Vec2 from = centre(thing);
  // The finger lifts 30% of the way: from (100, 200) toward (300, 600) that is at (160, 320).
  game_.drag(from, from + (toward - from) * 0.3f, 0.3f);
  if (!waitUntil([&] { return scene()->touchLock == View::Lock::kFree; }, "the lock after a release", 2)) return false;
  EXPECT_EQ(int(scene()->gardenState), code) << "a release short of the target goes back to waiting";
  // Through the box and back, a centre can differ from the place it was taken in the last bit.
  EXPECT_LT(centre(thing).distance(from), 0.01f) << "what was let go is back where it was taken, code " << code;
  return true;
}

bool GardenPlayer::nextArrived() const {
  const sv::ActivityFrame& frame = scene()->frame();
  return frame.nextButton()->position() == frame.nextArrival();
}

bool GardenPlayer::playToNext() {
  return playUntil([this] { return nextArrived(); });
}

bool GardenPlayer::finish() {
  if (!playToNext()) return false;
  pressNext();
  // The press gets a tenth of a second to take effect before the running scene is read.
  game_.wait(0.1f);
  return game_.sceneClass() == "Loading_AD";
}

void GardenPlayer::step() {
  if (nextArrived()) return pressNext();
  // A frame passes even when the step gives up, so that repeated calls still move the game on.
  if (!playOneStep()) game_.wait(kFrame);
}

// A touch that the system took away leaves what it carried in the finger, and the next touch carries it on: a
// tap lets it go, and it flies home.
void GardenPlayer::letGoOfWhatIsHeld() {
  if (scene()->touchLock != View::Lock::kHeld) return;
  game_.tap(kOutOfTheWay);
}

bool GardenPlayer::playUntil(const std::function<bool()>& reached) {
  // The cap catches a scene that keeps freeing the touch without getting anywhere, which the
  // timeouts would not notice.
  for (int steps = 0; steps < 600; ++steps) {
    // Another scene has taken over; this ends play without a test failure of its own.
    if (!scene()) return false;
    letGoOfWhatIsHeld();
    if (!waitUntil([&] { return reached() || scene()->touchLock == View::Lock::kFree || scene()->giftBoxState > 0; },
                   "a free touch"))
      return false;
    if (reached()) return true;
    if (!playOneStep()) return false;
  }
  ADD_FAILURE() << "the garden took too many steps, at code " << int(scene()->gardenState);
  return false;
}

bool GardenPlayer::playOneStep() {
  letGoOfWhatIsHeld();
  if (!waitUntil([&] { return scene()->touchLock == View::Lock::kFree || scene()->giftBoxState > 0; }, "a free touch"))
    return false;
  View* s = scene();
  // Reached when the gift box, not a free lock, ended the wait. One frame passes as a step, so
  // playUntil can test its condition again.
  if (s->touchLock != View::Lock::kFree) {
    game_.wait(kFrame);
    return true;
  }
  // The piece that the glide hand starts on while it glides, or else the first that waits.
  const auto nextPiece = [&](const auto& family) -> const sv::Node* {
    // If the first and third pieces wait and the hand glides from the third, the third is taken;
    // with the hand still, the first. Null means that none waits.
    const sv::Node* first = nullptr;
    for (const sv::Sprite* p : family) {
      if (p->opacity() != View::kWaiting) continue;
      if (gliding() && s->box(p).contains(s->hand->glideFrom)) return p;
      if (!first) first = p;
    }
    return first;
  };
  switch (s->gardenState) {
    case Code::kGarbage:
      if (const sv::Node* p = nextPiece(s->garbagePieces)) {
        if (!letGoShort(p, centre(s->bagDropZone))) return false;
        carry(p, s->bagDropZone);
      }
      break;
    case Code::kPooMarker:
      tapMarker(s->yardPoo1);
      break;
    case Code::kPoo:
      if (const sv::Node* p = nextPiece(s->closeUpPoos)) {
        if (!letGoShort(p, centre(s->bagDropZone))) return false;
        carry(p, s->bagDropZone);
      }
      break;
    case Code::kBroom:
      // The fixed point only gives the direction for the early release. The real drag takes its
      // end from the hint.
      if (!letGoShort(s->broom, {418, 540})) return false;
      work(s->broom, nodes(s->closeUpLeaves), {-30, -120}, 2);
      break;
    case Code::kDustpan:
      if (!letGoShort(s->dustpan, {189, 269})) return false;
      carry(s->dustpan, s->bagDropZone);
      break;
    case Code::kBag:
      if (!letGoShort(s->foldedBag, {605, 398})) return false;
      carry(s->foldedBag, s->binLid);
      break;
    case Code::kPotMarker:
      tapMarker(s->brokenPotView);
      break;
    case Code::kPotPiece:
      if (const sv::Node* p = nextPiece(s->potPieces)) {
        if (!letGoShort(p, centre(s->dustbin))) return false;
        carry(p, s->dustbin);
      }
      break;
    case Code::kPotBroom:
      if (!letGoShort(s->broom, {418, 540})) return false;
      work(s->broom, nodes({s->brokenPotPlant, s->spilledMud}), {-30, -120}, 2);
      break;
    case Code::kPotDustpan:
      if (!letGoShort(s->dustpan, {605, 398})) return false;
      carry(s->dustpan, s->dustbin);
      break;
    case Code::kShovel:
      if (!letGoShort(s->shovel, {247, 524})) return false;
      carry(s->shovel, s->potDropZone);
      break;
    case Code::kSeeds:
      if (!letGoShort(s->seedsThumb, {247, 524})) return false;
      carry(s->seedsThumb, s->seedPacket);
      break;
    case Code::kCan:
      if (!letGoShort(s->canThumb, {247, 524})) return false;
      carry(s->canThumb, s->wateringCan);
      break;
    case Code::kSun:
      if (!letGoShort(s->sunThumb, {530, 863})) return false;
      carry(s->sunThumb, s->sun);
      break;
    case Code::kHouseMarker:
      tapMarker(s->houseView);
      break;
    case Code::kCobwebBroom:
      if (!letGoShort(s->cobwebBroomThumb, {399, 670})) return false;
      // y grows upwards, so the finger works 100 points below each cobweb's centre, with 59 small
      // moves after it arrives.
      work(s->cobwebBroomThumb, nodes(s->cobwebs), {0, 100}, 60);
      break;
    case Code::kBrush:
      if (!letGoShort(s->brushThumb, {437, 578})) return false;
      work(s->brushThumb, nodes(s->bubbles), {0, 0}, 14);
      break;
    case Code::kShower: {
      if (!letGoShort(s->showerThumb, {437, 578})) return false;
      // Bubbles come before the dust, and work leaves out the remaining targets once the code
      // moves on.
      auto targets = nodes(s->bubbles);
      for (const sv::Node* d : s->houseDust) targets.push_back(d);
      work(s->showerThumb, targets, {-150, -40}, 60);
      break;
    }
    case Code::kRoofMarker:
      tapMarker(s->cleanHouse);
      break;
    case Code::kBrokenRoof:
      if (!letGoShort(s->brokenRoof, {595, 250})) return false;
      carry(s->brokenRoof, s->binLid);
      break;
    case Code::kNewRoof:
      if (!letGoShort(s->roofThumb, {316, 644})) return false;
      carry(s->roofThumb, s->newRoof);
      break;
    case Code::kDriller:
      if (!letGoShort(s->drillerThumb, {316, 644})) return false;
      carry(s->drillerThumb, s->roofHoles[0]);
      break;
    case Code::kHammer:
      if (!letGoShort(s->hammerThumb, {316, 644})) return false;
      carry(s->hammerThumb, s->roofHoles[0]);
      break;
    case Code::kHammering:
      return decorate();
    default:
      game_.wait(kFrame);
      break;
  }
  return true;
}

// Decoration, the item, the gift box: each tap waits for what it touches to have arrived.
bool GardenPlayer::decorate() {
  View* s = scene();
  // A row counts as up when its last thumb stands exactly at its place, so thumbs still sliding
  // are not tapped.
  const auto up = [](const std::array<sv::Sprite*, 4>& row) { return row[3]->position() == sv::Vec2{630, 95}; };
  if (s->giftBoxState == 3) {
    if (s->doneButton3->x() < 768) {
      tap(s->doneButton3);
    } else {
      tap(s->giftBoxes[2]);
    }
    return true;
  }
  if (s->giftBoxState == 1) {
    // tapMarker reads the marker's place, so the marker has to show first.
    if (!waitUntil([&] { return s->hand->tapMarker->isVisible(); }, "the marker over the gift box")) return false;
    tapMarker(s->giftBoxView);
    return true;
  }
  if (s->giftBoxState != 0) return true;
  if (s->itemPanel->position() == sv::Vec2{392, 99}) {
    if (s->doneButton2->x() < 768) {
      tap(s->doneButton2);
    } else if (atRest(s->panelItems[4], {603, 91})) {
      // The fifth item at its place is the sign that the first can be tapped.
      tapMarker(s->panelItems[0]);
    }
    game_.wait(kFrame);
    return true;
  }
  if (s->decoDoneButton->position() == sv::Vec2{86, 240}) {
    tap(s->decoDoneButton);
    return true;
  }
  int* const flags[] = {&s->wallDecorated, &s->roofDecorated, &s->doorDecorated, &s->flowersDecorated};
  // Flags, rows and category thumbs share one index, so their orders must match: 0 is the wall, 1
  // the roof, 2 the door, 3 the flowers.
  const std::array<sv::Sprite*, 4>* rows[] = {&s->wallThumbs, &s->roofThumbs, &s->doorThumbs, &s->flowerThumbs};
  for (int c = 0; c < 4; ++c)
    if (up(*rows[c])) {
      if (*flags[c] == 0) {
        // Category c takes thumb c, so the wall gets its first choice and the flowers their
        // fourth. Once the flag is set, the done button closes the row.
        tap((*rows[c])[c]);
      } else {
        tap(s->doneButton1);
      }
      return true;
    }
  if (up(s->categoryThumbs)) {
    for (int c = 0; c < 4; ++c)
      if (*flags[c] == 0) {
        tap(s->categoryThumbs[c]);
        return true;
      }
  }
  // Nothing is in place to touch yet, or all four categories are decorated and their done button
  // is still on its way.
  game_.wait(kFrame);
  return true;
}

void GardenPlayer::pressNext() { tap(scene()->frame().nextButton()); }

}  // namespace garden_test

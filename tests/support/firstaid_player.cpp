/*
 * Plays the first-aid scene by choosing, from the scene's current stage, one tap or one complete
 * drag per step. The bin, treatment and finishing methods each look at their own stage and pass
 * the touch to tapStep() or use(), together with tests that tell when the tool is held and when
 * the stage has moved on. Both follow the hint pointer where it shows a usable place and fall back
 * on the object itself. Hints that did not work are noted in hintMisses_ while play goes on, so
 * one bad hint does not stop the run.
 */
#include "tests/support/firstaid_player.h"

#include <algorithm>
#include <cmath>

namespace firstaid_test {

using sv::Vec2;
using Scene = first_aid_kit_view;

namespace {

// Where a finger must be for a tool's tip to stand on a target.
constexpr Vec2 kThermometerTip{-45, 85}, kDropperTip{90, -60}, kSprayTip{-10, 40};
constexpr Vec2 kMouth{344.063171f, 472.084015f};

// The nearest point is held between the two ends: from (13, 4) to the segment (0, 0)-(10, 0), t is
// 1.3 cut to 1 and the distance is 5. A segment of no length is treated as the point `a`.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  const float t = length2 == 0 ? 0 : std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.0f, 1.0f);
  const Vec2 d = p - (a + ab * t);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

constexpr float kFrame = 1.0f / 60;
// The moves of a quick drag, and the share of the way that a tool let go part of the way goes.
constexpr int kQuickMoves = 20;
constexpr float kPartWay = 0.3f;

// The hint loop runs along the line from its start to its end; the pointers that only nudge on one spot do not.
bool showsDrag(const Scene& s) {
  return s.hintPointer->runningActions() > 0 && s.hintFrom != s.hintTo &&
         distanceToSegment(s.hintPointer->position(), s.hintFrom, s.hintTo) < 1;
}

Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

}  // namespace

bool Player::finish(double seconds) {
  return playUntil([this] { return game_.sceneClass() == "Loading_AD"; }, seconds);
}

bool Player::playUntil(const std::function<bool()>& reached, double seconds) {
  const double end = game_.time() + seconds;
  while (game_.time() < end) {
    // Asked before the scene is looked for, because the goal may be another scene, as in finish(),
    // where this one is gone.
    if (reached()) return true;
    if (!scene()) return false;
    step();
  }
  // Asked once more, since the last step may have reached the goal just as the time ran out.
  return reached();
}

void Player::step() {
  Scene& s = *scene();
  if (s.finishStep == Scene::FinishStep::kDone) {
    const sv::Sprite* next = s.frame.nextButton();
    if (next->position() == s.frame.nextArrival())
      game_.tap(centre(next));
    else
      game_.wait(0.2f);
    return;
  }
  // The first of the three that finds something to do ends the chain, so a step makes one move;
  // when none does, time passes instead.
  if (s.touchLock != 0 || !(stepBin(s) || stepTreatment(s) || stepFinish(s))) game_.wait(0.1f);
}

Player::Hint Player::readHint() {
  const sv::Sprite* pointer = scene()->hintPointer;
  // Gives the pointer up to 60 frames, one second, to appear.
  for (int frame = 0; frame < 60 && !pointer->isVisible(); ++frame) game_.wait(kFrame);
  if (!pointer->isVisible() || pointer->runningActions() == 0) return {};
  const Scene& s = *scene();
  if (showsDrag(s)) return {Hint::kDrag, s.hintFrom, s.hintTo};
  // A pointer nudging on the spot: watch it go there and back once to see both ends of its hop.
  Vec2 left = pointer->position(), right = left;
  // Watches for about a second and keeps the leftmost and rightmost places seen. The ends are told
  // apart by x alone.
  for (int frame = 0; frame <= 60; ++frame) {
    game_.wait(kFrame);
    const Vec2 at = pointer->position();
    if (at.x < left.x) left = at;
    if (at.x > right.x) right = at;
  }
  if (left == right) return {};
  return {Hint::kHop, left, right};
}

bool Player::stepBin(Scene& s) {
  switch (s.binStage) {
    case Scene::BinStage::kTipped:
      tapStep("bin", s.tippedBin, [&s] { return s.binStage != Scene::BinStage::kTipped; });
      return true;
    case Scene::BinStage::kPicking:
      for (const sv::Sprite* item : s.litter) {
        // Takes the first piece still waiting and returns after it, so each piece of litter is a
        // step of its own.
        if (item->opacity() != Scene::kWaiting) continue;
        use(
            "litter", centre(item), [&s] { return centre(s.binTop); },
            [&s] { return s.binStage == Scene::BinStage::kHolding; },
            [&s] { return s.binStage != Scene::BinStage::kHolding; });
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Player::stepTreatment(Scene& s) {
  using Step = Scene::TreatStep;
  // Both helpers build tests that read the stage when called, not when built, so a drag under way
  // notices the change it causes.
  const auto inHand = [&s](Step step) { return [&s, step] { return s.treatStep == step; }; };
  const auto movedOn = [&s](Step step) { return [&s, step] { return s.treatStep != step; }; };
  switch (s.treatStep) {
    case Step::kKit:
      tapStep("kit", s.kitBox, movedOn(Step::kKit));
      return true;
    case Step::kThermometerThumb:
      use(
          "thermometer", centre(s.thermometerPanel), [&s] { return centre(s.foreheadLight) - kThermometerTip; },
          inHand(Step::kThermometerInHand), movedOn(Step::kThermometerInHand));
      return true;
    case Step::kDropperThumb: {
      // The left eye is treated while its mark is fully opaque, and otherwise the right one. The
      // choice holds for the whole drag.
      const sv::Sprite* eye = s.leftEyeMark->opacity() == 255 ? s.leftEyeMark : s.rightEyeMark;
      use(
          "dropper", centre(s.dropperPanel), [eye] { return centre(eye) - kDropperTip; }, inHand(Step::kDropperInHand),
          movedOn(Step::kDropperInHand));
      return true;
    }
    case Step::kTissueThumb: {
      // Asked again on each rub, so the cloth goes on to the next spot whose rotation is still 0.
      // With none left it returns the first, which keeps the target valid.
      const auto dirty = [&s] {
        for (const sv::Sprite* spot : s.dirtSpots)
          if (spot->rotation() == 0) return centre(spot);
        return centre(s.dirtSpots[0]);
      };
      use("tissue", centre(s.tissuePanel), dirty, inHand(Step::kTissueInHand), movedOn(Step::kTissueInHand), 2000);
      return true;
    }
    case Step::kCottonThumb:
      use(
          "cotton", centre(s.cottonPanel), [&s] { return centre(s.bigWound); }, inHand(Step::kCottonInHand),
          movedOn(Step::kCottonInHand), 1000);
      return true;
    case Step::kCapOff:
      tapStep("cap off", s.creamBottle, movedOn(Step::kCapOff));
      return true;
    case Step::kFirstDabThumb:
      use(
          "first dab", centre(s.creamBottle), [&s] { return centre(s.smallWounds[0]); }, inHand(Step::kFirstDabInHand),
          movedOn(Step::kFirstDabInHand));
      return true;
    case Step::kSecondDabThumb:
      use(
          "second dab", centre(s.creamBottle), [&s] { return centre(s.smallWounds[1]); },
          inHand(Step::kSecondDabInHand), movedOn(Step::kSecondDabInHand));
      return true;
    case Step::kCapOn:
      tapStep("cap on", s.creamCap, movedOn(Step::kCapOn));
      return true;
    default:
      return false;
  }
}

bool Player::stepFinish(Scene& s) {
  using Step = Scene::FinishStep;
  const auto inHand = [&s](Step step) { return [&s, step] { return s.finishStep == step; }; };
  const auto movedOn = [&s](Step step) { return [&s, step] { return s.finishStep != step; }; };
  switch (s.finishStep) {
    case Step::kStripThumb: {
      // Only the first two small wounds get a strip. After that this reports nothing to do, and
      // step() waits for the stage to change.
      if (s.stripsTaken >= 2) return false;
      const sv::Sprite* wound = s.smallWounds[static_cast<std::size_t>(s.stripsTaken)];
      use(
          "strip " + std::to_string(s.stripsTaken + 1), centre(s.bandagePanel), [wound] { return centre(wound); },
          inHand(Step::kStripInHand), movedOn(Step::kStripInHand));
      return true;
    }
    case Step::kSprayThumb:
      use(
          "spray", centre(s.sprayThumb), [&s] { return centre(s.bigWound) - kSprayTip; }, inHand(Step::kSprayInHand),
          movedOn(Step::kSprayInHand));
      return true;
    case Step::kCookieThumb:
      use(
          "cookie", centre(s.cookie), [] { return kMouth; }, inHand(Step::kCookieInHand), movedOn(Step::kCookieInHand));
      return true;
    default:
      return false;
  }
}

void Player::tapStep(const std::string& what, const sv::Node* node, const Done& done) {
  // What is still on its way in is waited for, as is the pointer that comes after it.
  for (int frame = 0; frame < 300 && node->runningActions() > 0; ++frame) game_.wait(kFrame);
  const Hint hint = readHint();
  // Reading the hint lets up to about two seconds pass, in which the stage may have moved on; a
  // tap now could hit something else.
  if (done()) return;
  if (hint.kind == Hint::kHop) {
    game_.tap(style_.hopEnd == 0 ? hint.from : hint.to);
    if (done()) {
      ++hintsFollowed_;
      return;
    }
    hintMisses_.push_back(what + ": a tap at the hint's tip did nothing");
  }
  game_.tap(centre(node));
}

void Player::use(const std::string& tool, Vec2 from, const std::function<Vec2()>& target, const Done& held,
                 const Done& done, int rubs) {
  const Hint hint = readHint();
  // A tool whose hint once started off it is taken from its own place from then on, so the same
  // miss is not noted twice.
  const bool hinted = hint.kind == Hint::kDrag && !offHint_.contains(tool);
  Vec2 at = hinted ? hint.from : from;
  game_.down(at);
  // The touch did not pick the tool up. The finger is lifted and a later step tries again.
  if (!held()) {
    if (hinted) {
      hintMisses_.push_back(tool + ": the hint starts off the tool");
      offHint_.insert(tool);
    }
    game_.up();
    return;
  }
  // Each tool is let go early only the first time. The size is read after the insert: the first
  // tool is lifted at once, the second is carried 30 per cent of the way, so 60 points of 200, and
  // so on in turn.
  if (style_.releaseEarly && releasedEarly_.insert(tool).second) {
    // By turns lifted at once and let go part of the way.
    if (releasedEarly_.size() % 2 == 0) moveAlong(at, at + (target() - at) * kPartWay, [] { return false; });
    game_.up();
    return;
  }
  if (hinted) {
    moveAlong(at, hint.to, done);
    at = hint.to;
    ++hintsFollowed_;
    // Tools that rub are left out, because reaching the end of the hint does not finish their
    // work.
    if (rubs == 0 && !done()) hintMisses_.push_back(tool + ": the hint ends short of the target");
  }
  if (!done()) {
    moveAlong(at, target(), done);
    at = target();
  }
  // Rubbing: strokes to and fro over what is left, at the same pace, until it is clean.
  const float reach = style_.pace > 0 ? style_.pace / 2 : 2;
  for (int i = 0; i < rubs && !done(); ++i) {
    const Vec2 next = target();
    // When the target has moved on to another spot, the finger glides there instead of jumping. At
    // a pace of 12 that means more than 13 points away.
    if (at.distance(next) > 2 * reach + 1) {
      moveAlong(at, next, done);
      at = next;
      continue;
    }
    at = next + Vec2{i % 2 ? reach : -reach, 0};
    game_.move(at);
  }
  game_.up();
}

void Player::moveAlong(Vec2 from, Vec2 to, const Done& done) {
  const int moves =
      style_.pace > 0 ? std::max(1, static_cast<int>(std::ceil(from.distance(to) / style_.pace))) : kQuickMoves;
  for (int i = 1; i <= moves && !done(); ++i) game_.move(from + (to - from) * (float(i) / float(moves)));
}

}  // namespace firstaid_test

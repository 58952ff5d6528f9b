/*
 * Turns what the house scene shows into one touch, drag or wait at a time. playUntil repeats step,
 * step asks act for a move, and act asks the next button, then carpentry, paint, board and jigsaw,
 * until one of them acts. These read the scene's state fields afresh on each call and keep no
 * plan, so a drag that came to nothing is simply met again. followHint and use carry the tools,
 * with predicates that read the live scene. What the player itself remembers, such as
 * releasedEarly_ and tinted_, lasts as long as the player, not the scene.
 */
#include "tests/support/house_player.h"

#include <algorithm>
#include <cmath>

#include "activities/house/house_places.h"
#include "platform/scene/node.h"
#include "platform/skeleton/skeleton_node.h"
#include "platform/ui/slider.h"

namespace house_test {

using namespace house;
using sv::Vec2;
using S = house_making;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kDragSeconds = 0.6f;

// In place and still: a tool that is flying home or arriving is not taken.
bool settled(const sv::Node* node, Vec2 home) {
  return node->isVisible() && node->position() == home && node->runningActions() == 0;
}

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

bool Player::finish(double seconds) {
  // playUntil tests its condition before its own check for a lost scene, so the scene going away
  // counts as reached here. The class name then tells the ad-loading screen from any other that
  // took its place.
  return playUntil([this] { return scene() == nullptr; }, seconds) && game_.sceneClass() == "Loading_AD";
}

void Player::step() {
  // The wait moves game time on. Without it playUntil could circle on a scene that offers nothing
  // and never come to its time limit.
  if (!act()) game_.wait(0.1f);
}

bool Player::playUntil(const std::function<bool()>& reached, double seconds) {
  const double end = game_.time() + seconds;
  while (!reached()) {
    if (game_.time() > end || !scene()) return false;
    step();
  }
  return true;
}

bool Player::act() {
  S& s = *scene();
  // The top bar answers whatever the lock.
  sv::Sprite* next = s.frame.nextButton();
  if (next->opacity() == 255 && next->position() == kNextArrival && next->runningActions() == 0) {
    tap(next);
    return true;
  }
  if (s.touchLock != 0) return false;
  return stepCarpentry(s) || stepPaint(s) || stepBoard(s) || stepJigsaw(s);
}

// True from this and the other step functions means that touches were sent, not that they worked;
// the next call finds out from the state.
bool Player::stepCarpentry(S& s) {
  if (s.logState == S::LogState::kWaiting && s.logsPlaced < 3) {
    const auto k = std::size_t(s.logsPicked);
    if (!settled(s.logs[k], kLogHomes[k])) return false;
    // `placed` is copied before the drag while `s` stays a reference, so with one log down this
    // turns true as the count reaches two, even in mid-drag.
    const auto landed = [&s, placed = s.logsPlaced] { return s.logsPlaced > placed; };
    const auto inHand = [&s] { return s.logState == S::LogState::kInHand; };
    if (s.logsPlaced == 0 && followHint("log", inHand, landed)) return true;
    use("log", support::Game::centre(s.logs[k]), kLogTargets[k], landed);
    return true;
  }
  if (s.drillState == S::DrillState::kWaiting && s.holesDrilled < 6) {
    if (!settled(s.drillThumb, kDrillHome)) return false;
    const auto drilled = [&s, before = s.holesDrilled] { return s.holesDrilled != before; };
    const auto inHand = [&s] { return s.drillState == S::DrillState::kInHand; };
    if (s.holesDrilled == 0 && followHint("drill", inHand, drilled)) return true;
    // Takes the first hole still undrilled. The sprites in s.holes run parallel to kHoles, so the
    // distance of `h` from the start of the array is the index: 2 for the third hole.
    const auto hole = std::find_if(kHoles.begin(), kHoles.end(), [&](const Hole& h) {
      return s.holes[std::size_t(&h - kHoles.data())]->opacity() == S::kUndrilled;
    });
    // The finger's goal is set back by the probe offset, so that finger plus probe falls on the
    // hole: with a probe of {10, 20} and a hole at {300, 400} it would end at {290, 380}.
    use("drill", support::Game::centre(s.drillThumb), hole->place - kDrillProbe, drilled);
    return true;
  }
  if (s.screwState == S::ScrewState::kScrewWaiting) {
    if (!settled(s.screwThumb, kScrewThumbHome)) return false;
    // The first screw follows its hint, which does not come back after a release; a later one is let go early.
    const auto inHand = [&s] { return s.screwState == S::ScrewState::kScrewInHand; };
    const auto set = [&s] { return s.screwState == S::ScrewState::kHammerWaiting; };
    if (s.hammerHits == 0 && followHint("screw", inHand, set, false)) return true;
    std::size_t k = 0;
    while (s.screws[k]->isVisible()) ++k;
    if (s.hammerHits == 0) {
      drag(support::Game::centre(s.screwThumb), kScrews[k].place, set);
    } else {
      use("screw", support::Game::centre(s.screwThumb), kScrews[k].place, set);
    }
    return true;
  }
  if (s.screwState == S::ScrewState::kHammerWaiting) {
    if (!settled(s.hammerThumb, kHammerThumbHome)) return false;
    std::size_t k = 0;
    while (!(s.screws[k]->isVisible() && s.screws[k]->opacity() == S::kScrewSet)) ++k;
    use("hammer", support::Game::centre(s.hammerThumb), kScrews[k].place - kHammerProbe,
        [&s] { return s.screwState == S::ScrewState::kMeterRunning; });
    return true;
  }
  if (s.screwState == S::ScrewState::kMeterRunning) return strike(s);
  return false;
}

// Watches the meter and taps when the pointer is in its zone; once, it taps while it is well out of it, since a tap
// is judged on where the pointer stands as it lands.
bool Player::strike(S& s) {
  const bool miss = style_.missStrike && strikesMissed_ == 0;
  const S::MeterState wanted = miss ? S::MeterState::kOutOfZone : S::MeterState::kInZone;
  const auto ready = [&s, miss, wanted] {
    return s.meterState == wanted && (!miss || std::abs(s.meterPointer->x() - kMeterZone.x) > 50);
  };
  // 240 frames are four seconds. If the pointer does not fit in that time, nothing is tapped and
  // the false sends the player round again after a short wait.
  for (int i = 0; i < 240 && !ready(); ++i) game_.wait(kFrame);
  if (!ready()) return false;
  game_.tap({384, 500});
  if (miss) ++strikesMissed_;
  return true;
}

bool Player::stepPaint(S& s) {
  if (s.paintState == S::PaintState::kBucketWaiting) {
    if (!settled(s.paintBucket, kBucketHome)) return false;
    if (s.paintedCount == 0) {
      for (int i = 0; i < 400 && !hintRunning(); ++i) game_.wait(kFrame);
    }
    if (s.paintedCount == 0 && hintRunning()) {
      if (tapHintEndsOnce("bucket")) return true;
      ++hintsFollowed_;
      const Vec2 from = s.hintFrom, to = s.hintTo;
      // followHint is not used here because it would lift the finger at the end: the brush has to
      // stay in hand for rub, and the one lift comes after it.
      game_.down(from);
      if (s.paintState != S::PaintState::kBrushInHand)
        hintMisses_.push_back("paint: the hint's start did not take the brush");
      moveAlong(from, to, [&s] { return s.paintState != S::PaintState::kBrushInHand; });
      if (s.paintedCount == 0) hintMisses_.push_back("paint: the hint's stroke marked nothing");
    } else {
      game_.down(support::Game::centre(s.paintBucket));
    }
    if (s.paintState == S::PaintState::kBrushInHand) rub(s);
    game_.up();
    return true;
  }
  if (s.paintState == S::PaintState::kDone && s.tintState == S::TintState::kOpen) {
    if (!settled(s.tintSlider, kSliderHome) || (tinted_ && !s.tintDone->isVisible())) return false;
    if (!tinted_) {
      const Vec2 thumb = support::Game::centre(&s.tintSlider->thumb());
      // The predicate that never holds makes a paced drag cover the whole 90 points: 180 moves at
      // half a point each.
      drag(thumb, thumb + Vec2{0, -90}, [] { return false; });
      tinted_ = true;
      return true;
    }
    tap(s.tintDone);
    return true;
  }
  return false;
}

// Rubs the brush from checkpoint to checkpoint, 20 points a move or at the style's pace; lets go once after a few,
// short of the whole house.
void Player::rub(S& s) {
  // Asking uses up the one early release, even if the paint is done before the fifth mark.
  const bool early = earlyOnce("brush");
  const float step = style_.pace > 0 ? style_.pace : 20;
  int marks = 0;
  Vec2 at = s.brush->position();
  for (std::size_t k = 0; k < s.paintCheckpoints.size() && s.paintState == S::PaintState::kBrushInHand; ++k) {
    if (s.paintCheckpoints[k]->opacity() != S::kUnmarked) continue;
    const Vec2 to = kCheckpointPlaces[k] - kProbePaint;
    // Rounded up so that no move is longer than the step: 50 points at 20 make 3 moves of about
    // 16.7. A distance of zero still gets one move.
    const int steps = std::max(1, int(std::ceil(at.distance(to) / step)));
    for (int i = 1; i <= steps && s.paintState == S::PaintState::kBrushInHand; ++i)
      game_.move(lerp(at, to, float(i) / float(steps)));
    at = to;
    if (early && ++marks == 5) return;
  }
}

bool Player::stepBoard(S& s) {
  if (s.boardState == S::BoardState::kWaiting) {
    if (!settled(s.nameBoard, kBoardHome)) return false;
    const auto inHand = [&s] { return s.boardState == S::BoardState::kInHand; };
    const auto fixed = [&s] { return s.boardState == S::BoardState::kFixed; };
    if (followHint("board", inHand, fixed)) return true;
    use("board", support::Game::centre(s.nameBoard), kBoardFixPoints[0], fixed);
    return true;
  }
  if (s.boardState == S::BoardState::kFixed) {
    for (std::size_t k = 0; k < s.nameChoices.size(); ++k)
      if (!settled(s.nameChoices[k], kNameHomes[k])) return false;
    // Two names, the second replacing the first; then the tick, once it stands above its pulse's low point.
    if (namesPicked_ < 2) {
      tap(s.nameChoices[namesPicked_ == 0 ? 2 : 4]);
      ++namesPicked_;
      return true;
    }
    for (int i = 0; i < 120 && !(s.nameBoardDone->scale() > 0.9f); ++i) game_.wait(kFrame);
    tap(s.nameBoardDone);
    return true;
  }
  if (s.foodState == S::FoodState::kWaiting) {
    if (!settled(s.food, kFoodHome)) return false;
    const auto inHand = [&s] { return s.foodState == S::FoodState::kInHand; };
    const auto poured = [&s] { return s.foodState == S::FoodState::kPoured; };
    if (followHint("food", inHand, poured)) return true;
    use("food", support::Game::centre(s.food), kFoodPourPoints[0], poured);
    return true;
  }
  return false;
}

bool Player::stepJigsaw(S& s) {
  if (s.piecesPlaced < S::kPieces && !s.puzzleLocked && !s.pieceInHand) {
    std::vector<std::pair<std::size_t, int>> inTray;
    for (std::size_t k = 0; k < s.puzzleThumbs.size(); ++k) {
      for (std::size_t slot = 0; slot < kTrayPlaces.size(); ++slot)
        if (s.puzzleThumbs[k]->opacity() == S::kPieceWaiting && settled(s.puzzleThumbs[k], kTrayPlaces[slot]))
          inTray.emplace_back(k, int(slot) + 1);
    }
    if (inTray.empty()) return false;
    // The list is built in piece order, so seed 0 takes the lowest-numbered waiting piece, in
    // whichever slot it lies.
    const auto pick = style_.jigsawSeed == 0
                          ? inTray.front()
                          : inTray[std::uniform_int_distribution<std::size_t>(0, inTray.size() - 1)(random_)];
    const int placed = s.piecesPlaced;
    use("piece", support::Game::centre(s.puzzleThumbs[pick.first]), kPieceTargets[pick.first],
        [&s, placed] { return s.piecesPlaced > placed; });
    if (s.piecesPlaced > placed) traySlots_.push_back(pick.second);
    return true;
  }
  if (s.piecesPlaced == S::kPieces && s.puzzleDone->isVisible() && s.puzzleDone->opacity() == 255) {
    tap(s.puzzleDone);
    return true;
  }
  return false;
}

void Player::moveAlong(Vec2 from, Vec2 to, const std::function<bool()>& done) {
  if (style_.pace <= 0) {
    // A fast drag is 0.6 * 60 = 36 moves whatever the distance, and pays no heed to `done`.
    const int steps = int(std::lround(kDragSeconds * 60));
    for (int i = 1; i <= steps; ++i) game_.move(lerp(from, to, float(i) / float(steps)));
    return;
  }
  // 300 points at half a point a frame make 600 moves; `done` is asked before each, so the finger
  // may stop well short of `to`, and drag lifts it there.
  const int steps = std::max(1, int(std::ceil(from.distance(to) / style_.pace)));
  for (int i = 1; i <= steps && !done(); ++i) game_.move(lerp(from, to, float(i) / float(steps)));
}

void Player::drag(Vec2 from, Vec2 to, const std::function<bool()>& done) {
  game_.down(from);
  moveAlong(from, to, done);
  game_.up();
}

void Player::use(const std::string& tool, Vec2 from, Vec2 to, const std::function<bool()>& done) {
  // The early goal lies a fifth of the way along, 20 points into a drag of 100. The name is shared
  // with followHint, so a tool let go early there goes the full way here.
  drag(from, earlyOnce(tool) ? lerp(from, to, 0.2f) : to, done);
}

// With early releases on, a tool's first hint is spent on the two taps of tapHintEndsOnce, its
// second on a drag over a fifth of the way, and its third is followed in full. The first two also
// return true, as touches were sent, but they neither count as followed nor add to hintMisses_.
bool Player::followHint(const std::string& tool, const std::function<bool()>& taken, const std::function<bool()>& done,
                        bool mayReleaseEarly) {
  for (int i = 0; i < 400 && !hintRunning(); ++i) game_.wait(kFrame);
  if (!hintRunning()) return false;
  if (mayReleaseEarly && tapHintEndsOnce(tool)) return true;
  const Vec2 from = scene()->hintFrom, to = scene()->hintTo;
  if (mayReleaseEarly && earlyOnce(tool)) {
    drag(from, lerp(from, to, 0.2f), done);
    return true;
  }
  ++hintsFollowed_;
  game_.down(from);
  if (!taken()) hintMisses_.push_back(tool + ": the hint's start did not take it");
  moveAlong(from, to, done);
  game_.up();
  if (!done()) hintMisses_.push_back(tool + ": the drag along the hint did not do it");
  return true;
}

bool Player::tapHintEndsOnce(const std::string& tool) {
  // The suffix keeps this slip apart from the early release under the plain tool name, so both get
  // their turn.
  if (!earlyOnce(tool + " at once")) return false;
  const Vec2 from = scene()->hintFrom, to = scene()->hintTo;
  game_.tap(to);
  game_.tap(from);
  return true;
}

bool Player::hintRunning() const { return scene()->hintPointer->runningActions() > 0; }

bool Player::earlyOnce(const std::string& tool) {
  if (!style_.releaseEarly) return false;
  return releasedEarly_.insert(tool).second;
}

void Player::tap(const sv::Node* node) { game_.tap(support::Game::centre(node)); }

}  // namespace house_test

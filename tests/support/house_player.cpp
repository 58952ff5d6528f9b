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
  return playUntil([this] { return scene() == nullptr; }, seconds) && game_.sceneClass() == "Loading_AD";
}

void Player::step() {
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

bool Player::stepCarpentry(S& s) {
  if (s.logState == S::LogState::kWaiting && s.logsPlaced < 3) {
    const auto k = std::size_t(s.logsPicked);
    if (!settled(s.logs[k], kLogHomes[k])) return false;
    if (s.logsPlaced == 0 && followHint("log", [&s] { return s.logsPlaced > 0; })) return true;
    use("log", support::Game::centre(s.logs[k]), kLogTargets[k]);
    return true;
  }
  if (s.drillState == S::DrillState::kWaiting && s.holesDrilled < 6) {
    if (!settled(s.drillThumb, kDrillHome)) return false;
    if (s.holesDrilled == 0 && followHint("drill", [&s] { return s.holesDrilled > 0; })) return true;
    const auto hole = std::find_if(kHoles.begin(), kHoles.end(), [&](const Hole& h) {
      return s.holes[std::size_t(&h - kHoles.data())]->opacity() == S::kUndrilled;
    });
    use("drill", support::Game::centre(s.drillThumb), hole->place - kDrillProbe);
    return true;
  }
  if (s.screwState == S::ScrewState::kScrewWaiting) {
    if (!settled(s.screwThumb, kScrewThumbHome)) return false;
    // The first screw follows its hint, which does not come back after a release; a later one is let go early.
    if (s.hammerHits == 0 && followHint(
                                 "screw", [&s] { return s.screwState != S::ScrewState::kScrewWaiting; }, false))
      return true;
    std::size_t k = 0;
    while (s.screws[k]->isVisible()) ++k;
    if (s.hammerHits == 0) {
      game_.drag(support::Game::centre(s.screwThumb), kScrews[k].place, kDragSeconds);
    } else {
      use("screw", support::Game::centre(s.screwThumb), kScrews[k].place);
    }
    return true;
  }
  if (s.screwState == S::ScrewState::kHammerWaiting) {
    if (!settled(s.hammerThumb, kHammerThumbHome)) return false;
    std::size_t k = 0;
    while (!(s.screws[k]->isVisible() && s.screws[k]->opacity() == S::kScrewSet)) ++k;
    use("hammer", support::Game::centre(s.hammerThumb), kScrews[k].place - kHammerProbe);
    return true;
  }
  if (s.screwState == S::ScrewState::kMeterRunning) return strike(s);
  return false;
}

// Watches the meter and taps when the pointer is in its zone; once, it taps while it is not.
bool Player::strike(S& s) {
  const bool miss = style_.missStrike && strikesMissed_ == 0;
  const S::MeterState wanted = miss ? S::MeterState::kOutOfZone : S::MeterState::kInZone;
  for (int i = 0; i < 240 && s.meterState != wanted; ++i) game_.wait(kFrame);
  if (s.meterState != wanted) return false;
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
      ++hintsFollowed_;
      const Vec2 from = s.hintFrom, to = s.hintTo;
      game_.down(from);
      for (int i = 1; i <= 36; ++i) game_.move(lerp(from, to, float(i) / 36));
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
      game_.drag(thumb, thumb + Vec2{0, -90}, 0.5f);
      tinted_ = true;
      return true;
    }
    tap(s.tintDone);
    return true;
  }
  return false;
}

// Rubs the brush from checkpoint to checkpoint; lets go once after a few, short of the whole house.
void Player::rub(S& s) {
  const bool early = earlyOnce("brush");
  int marks = 0;
  Vec2 at = s.brush->position();
  for (std::size_t k = 0; k < s.paintCheckpoints.size() && s.paintState == S::PaintState::kBrushInHand; ++k) {
    if (s.paintCheckpoints[k]->opacity() != S::kUnmarked) continue;
    const Vec2 to = kCheckpointPlaces[k] - kProbePaint;
    const int steps = std::max(1, int(std::hypot(to.x - at.x, to.y - at.y) / 20));
    for (int i = 1; i <= steps && s.paintState == S::PaintState::kBrushInHand; ++i)
      game_.move(lerp(at, to, float(i) / float(steps)));
    at = to;
    if (early && ++marks == 5) return;
  }
}

bool Player::stepBoard(S& s) {
  if (s.boardState == S::BoardState::kWaiting) {
    if (!settled(s.nameBoard, kBoardHome)) return false;
    if (followHint("board", [&s] { return s.boardState != S::BoardState::kWaiting; })) return true;
    use("board", support::Game::centre(s.nameBoard), kBoardFixPoints[0]);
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
    if (followHint("food", [&s] { return s.foodState == S::FoodState::kPoured; })) return true;
    use("food", support::Game::centre(s.food), kFoodPourPoints[0]);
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
    const auto pick = style_.jigsawSeed == 0
                          ? inTray.front()
                          : inTray[std::uniform_int_distribution<std::size_t>(0, inTray.size() - 1)(random_)];
    const int placed = s.piecesPlaced;
    use("piece", support::Game::centre(s.puzzleThumbs[pick.first]), kPieceTargets[pick.first]);
    if (s.piecesPlaced > placed) traySlots_.push_back(pick.second);
    return true;
  }
  if (s.piecesPlaced == S::kPieces && s.puzzleDone->isVisible() && s.puzzleDone->opacity() == 255) {
    tap(s.puzzleDone);
    return true;
  }
  return false;
}

void Player::use(const std::string& tool, Vec2 from, Vec2 to) {
  if (earlyOnce(tool)) {
    game_.drag(from, lerp(from, to, 0.2f), 0.3f);
    return;
  }
  game_.drag(from, to, kDragSeconds);
}

bool Player::followHint(const std::string& tool, const std::function<bool()>& done, bool mayReleaseEarly) {
  for (int i = 0; i < 400 && !hintRunning(); ++i) game_.wait(kFrame);
  if (!hintRunning()) return false;
  S& s = *scene();
  if (mayReleaseEarly && earlyOnce(tool)) {
    game_.drag(s.hintFrom, lerp(s.hintFrom, s.hintTo, 0.2f), 0.3f);
    return true;
  }
  ++hintsFollowed_;
  game_.drag(s.hintFrom, s.hintTo, kDragSeconds);
  if (!done()) hintMisses_.push_back(tool + ": the drag along the hint did not do it");
  return true;
}

bool Player::hintRunning() const { return scene()->hintPointer->runningActions() > 0; }

bool Player::earlyOnce(const std::string& tool) {
  if (!style_.releaseEarly) return false;
  return releasedEarly_.insert(tool).second;
}

void Player::tap(const sv::Node* node) { game_.tap(support::Game::centre(node)); }

}  // namespace house_test

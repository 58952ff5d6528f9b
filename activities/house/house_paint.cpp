// Painting and tinting. The bucket hands out the brush; wherever the brush passes, the painted house shows through
// a mask, and invisible checkpoints spread over the house count how much is covered. Then a slider turns the
// painted house through seven tints until the done button is tapped.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "activities/house/house_making.h"
#include "activities/house/house_places.h"
#include "app/activity_sounds.h"
#include "app/shared_state.h"
#include "platform/actions/actions.h"
#include "platform/audio/audio.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/render_texture.h"
#include "platform/ui/slider.h"

using namespace house;
using namespace sv;

namespace {
constexpr Color4 kDabColour{255, 255, 0, 255};

// A dab's rim, corner by corner as a drawn dot of the brush's size has it (the first corner and the last are
// reached by different sums), so that a dab drawn from it fills exactly the dot's pixels.
struct DabRim {
  std::vector<Vec2> corners;  // from the centre; the first is the last's turn round again
  std::vector<float> sides;   // the length of each side, ending at the corner of the same index

  DabRim() {
    const float radius = kDabSize / 2;
    const int count = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / 6)), 10, 40);
    const float step = 2 * std::numbers::pi_v<float> / float(count);
    corners.emplace_back(radius, 0);
    sides.push_back(0);
    for (int i = 1; i <= count; ++i) {
      corners.push_back(Vec2{std::cos(step * float(i)), std::sin(step * float(i))} * radius);
      sides.push_back((corners[std::size_t(i)] - corners[std::size_t(i) - 1]).length());
    }
  }

  // Whether a point lies inside the dab at `centre` by more than the rasteriser's rounding of corners.
  bool holds(Vec2 centre, Vec2 point) const {
    constexpr float kMargin = 0.05f;  // pixels; corners are snapped to a few hundredths of one
    for (std::size_t j = 1; j < corners.size(); ++j) {
      const Vec2 from = centre + corners[j - 1], side = corners[j] - corners[j - 1], to = point - from;
      if (side.x * to.y - side.y * to.x < kMargin * sides[j]) return false;
    }
    return true;
  }
};

const DabRim& dabRim() {
  static const DabRim rim;
  return rim;
}
}  // namespace

// Opened by the sixth hammer hit, in the same touch; the bucket answers once that touch's lock ends.
void house_making::openPaint() {
  hideHint();
  hintAt(kPaintHint.from, kPaintHint.to, 4.5f);
  slide(paintBucket, 3.5f, 1, kBucketHome, "panel_come.mp3");
  slide(brush, 3.5f, 1, kBrushHome);
  paintClip->show();
  paintState = PaintState::kBucketWaiting;
}

bool house_making::takeBrush() {
  if (!hits(paintBucket)) return false;
  hideHint();
  audio::play("button_touch.mp3");
  paintBucket->setFile("color_01.png");
  brush->show();
  paintSoundId = activity_sounds::playLoop("paint_sound.mp3");
  audio::pause(paintSoundId);
  lock();
  paintState = PaintState::kBrushInHand;
  return true;
}

void house_making::paint(const Touch& touch) {
  brush->setPosition(touchPoint);
  brushStroke->setPosition(touchPoint);
  tipProbe->setPosition(touchPoint + kProbePaint);
  tipProbe->setScale(kPaintProbeScale);
  if (overlap(tipProbe, houseBase)) {
    audio::resume(paintSoundId);
    paintStroke(touchPoint, toLocal(touch.previous));
  }
  markCheckpoints();
}

// One dot for each whole point of the move, rounded up, from the finger back towards where it was; they go into
// the mask at once, so nothing of the stroke is kept but its pixels. Each dot but the last leaves out the wedges
// that lie wholly inside the next one, which fills them: the pixels are the same, with a fraction of the
// triangles, and a software rasteriser pays for every triangle.
void house_making::paintStroke(Vec2 current, Vec2 previous) {
  const Vec2 along = previous - current;
  const float d = std::hypot(along.x, along.y);
  if (d <= 0) return;
  dabCentres.clear();
  for (float t = 0; t < d; t += 1) dabCentres.push_back(current + along * (t / d) + kDabOffset);
  const DabRim& rim = dabRim();
  for (std::size_t k = 0; k < dabCentres.size(); ++k) {
    const Vec2 c = dabCentres[k];
    const bool last = k + 1 == dabCentres.size();
    const auto covered = [&](std::size_t corner) {
      return !last && rim.holds(dabCentres[k + 1], c + rim.corners[corner]);
    };
    bool previousCovered = covered(0);
    const bool centreCovered = !last && rim.holds(dabCentres[k + 1], c);
    for (std::size_t i = 1; i < rim.corners.size(); ++i) {
      const bool nextCovered = covered(i);
      if (!(centreCovered && previousCovered && nextCovered)) {
        const Vec2 wedge[3] = {c, c + rim.corners[i - 1], c + rim.corners[i]};
        paintDabs->drawSolidPolygon(wedge, kDabColour);
      }
      previousCovered = nextCovered;
    }
  }
  paintDots += static_cast<long long>(dabCentres.size());
  paintMask->draw(*paintDabs);
  paintDabs->clear();
}

void house_making::markCheckpoints() {
  for (Sprite* checkpoint : paintCheckpoints) {
    if (!overlap(tipProbe, checkpoint) || checkpoint->opacity() != kUnmarked) continue;
    brushStroke->show();
    brush->hide();
    ++paintedCount;
    checkpoint->setOpacity(kMarked);
    if (paintedCount == kCheckpointsToFinish) {
      finishPainting();
      return;
    }
  }
}

void house_making::finishPainting() {
  for (Sprite* screw : screws) screw->hide();
  for (Sprite* hole : holes) hole->hide();
  brushStroke->hide();
  brushStroke->stopAllActions();
  brushStroke->setPosition(kBrushParked);
  brush->show();
  paintedHouse->show();
  paintReveal->hide();
  // The mask has done its work; hidden, it costs no drawing for the rest of the visit.
  paintClip->hide();
  houseBase->hide();
  audio::stop(paintSoundId);
  audio::play("return_tool.mp3");
  brush->run(sequence(backInOut(moveTo(0.5f, kBrushHome)), sv::hide()));
  later(0.5f, [this] { paintBucket->setFile("color_.png"); });
  slide(paintBucket, 1.5f, 0.5f, {kOffScreen, kBucketHome.y}, "tool_fly_back.mp3");
  slide(brush, 1.5f, 0.5f, {kOffScreen, kBrushHome.y});
  frame.playAreaButton()->hide();
  slide(tintSlider, 2, 0.5f, kSliderHome, "panel_come.mp3");
  slide(tintDone, 2, 0.5f, kTintDoneHome);
  slide(tintPanel, 2, 0.5f, kTintPanelHome);
  unlockAt(2.6f);
  paintState = PaintState::kDone;
  ++paintedCount;
  tintState = TintState::kOpen;
}

void house_making::releaseBrush() {
  hideHint();
  hintFrom = kPaintHint.from;
  hintTo = kPaintHint.to;
  if (paintedCount == 0) scheduleOnce(&house_making::callhandpointer, kHintAfterRelease);
  brush->stopAllActions();
  audio::stop(paintSoundId);
  audio::play("return_tool.mp3");
  brush->show();
  brush->run(sequence(backInOut(moveTo(kToolHome, kBrushHome)), sv::hide()));
  brushStroke->setPosition(kBrushHome);
  brushStroke->hide();
  later(0.5f, [this] { paintBucket->setFile("color_.png"); });
  unlockAt(kReleaseUnlock);
  paintState = PaintState::kBucketWaiting;
}

// Seven tints, one for each whole number of the slider's range; everything between -1 and 1 is the house's own.
void house_making::valueChangedCallback(Slider* sender) {
  tintDone->show();
  paintedHouse->hide();
  tintedHouse->show();
  hair_value = static_cast<int>(std::trunc(sender->value()));
  tintedHouse->setHue(float(hair_value));
}

bool house_making::tapTintDone() {
  if (!hits(tintDone)) return false;
  audio::play("button_touch.mp3");
  Sprite* playArea = frame.playAreaButton();
  tintSlider->run(sequence(delay(0.5f), spawn(backInOut(moveTo(0.5f, {kOffScreen, kSliderHome.y})), call([] {
                                                audio::play("tool_fly_back.mp3");
                                              })),
                           delay(0.8f), call([playArea] { playArea->show(); })));
  slide(tintDone, 0.5f, 0.5f, {kOffScreen, kTintDoneHome.y});
  slide(tintPanel, 0.5f, 0.5f, {kOffScreen, kTintPanelHome.y});
  scheduleOnce(&house_making::panel_board_come, 1.5f);
  tintState = TintState::kDone;
  lock();
  return true;
}

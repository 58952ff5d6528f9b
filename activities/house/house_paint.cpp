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

// A dab's corners from its centre, as a drawn dot of the brush's size has them, so that a stroke fills exactly
// the pixels that its dots would.
std::vector<Vec2> makeDabRim() {
  const float radius = kDabSize / 2;
  const int count = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / 6)), 10, 40);
  const float step = 2 * std::numbers::pi_v<float> / float(count);
  std::vector<Vec2> corners{{radius, 0}};
  for (int i = 1; i <= count; ++i)
    corners.push_back(Vec2{std::cos(step * float(i)), std::sin(step * float(i))} * radius);
  return corners;
}

const std::vector<Vec2>& dabRim() {
  static const std::vector<Vec2> rim = makeDabRim();
  return rim;
}

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of a few points, anticlockwise, without repeated or collinear corners; the points are reordered.
void convexHull(std::vector<Vec2>& points, std::vector<Vec2>& hull) {
  std::sort(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  hull.clear();
  const auto chain = [&](auto first, auto last, std::size_t floor) {
    for (auto it = first; it != last; ++it) {
      while (hull.size() >= floor + 2 && cross(hull[hull.size() - 2], hull.back(), *it) <= 0) hull.pop_back();
      hull.push_back(*it);
    }
    hull.pop_back();  // it starts the other chain
  };
  chain(points.begin(), points.end(), 0);
  chain(points.rbegin(), points.rend(), hull.size());
}
}  // namespace

// Opened by the sixth hammer hit, in the same touch; the bucket answers once that touch's lock ends, and its hint
// comes then.
void house_making::openPaint() {
  hideHint();
  hintAt(kPaintHint.from, kPaintHint.to, kAfterHit);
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
// the mask at once, so nothing of the stroke is kept but its pixels. The dots are one shape stepped along a line a
// point at a time, so together they fill the hull of the first and the last, to within a twentieth of a pixel at
// the sides: drawn as that one polygon, a move costs a software rasteriser a few dozen triangles, not hundreds.
void house_making::paintStroke(Vec2 current, Vec2 previous) {
  const Vec2 along = previous - current;
  const float d = std::hypot(along.x, along.y);
  if (d <= 0) return;
  const float lastStep = std::ceil(d) - 1;
  const Vec2 first = current + kDabOffset, last = current + along * (lastStep / d) + kDabOffset;
  dabCorners.clear();
  for (Vec2 corner : dabRim()) {
    dabCorners.push_back(first + corner);
    if (lastStep > 0) dabCorners.push_back(last + corner);
  }
  convexHull(dabCorners, strokeOutline);
  const Vec2 middle = (first + last) * 0.5f;
  for (std::size_t i = 0; i < strokeOutline.size(); ++i) {
    const Vec2 wedge[3] = {middle, strokeOutline[i], strokeOutline[(i + 1) % strokeOutline.size()]};
    paintDabs->drawSolidPolygon(wedge, kDabColour);
  }
  paintDots += static_cast<long long>(lastStep) + 1;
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
  if (paintedCount == 0) scheduleOnce(&house_making::callhandpointer, kReleaseUnlock);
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

// Painting and tinting. The bucket hands out the brush; wherever the brush passes, the painted house shows through
// a mask, and invisible checkpoints spread over the house count how much is covered. Then a slider turns the
// painted house through seven tints until the done button is tapped.
#include <cmath>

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
}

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
// the mask at once, so nothing of the stroke is kept but its pixels.
void house_making::paintStroke(Vec2 current, Vec2 previous) {
  const Vec2 along = previous - current;
  const float d = std::hypot(along.x, along.y);
  if (d <= 0) return;
  for (float t = 0; t < d; t += 1) paintDabs->drawPoint(current + along * (t / d) + kDabOffset, kDabSize, kDabColour);
  paintDots += static_cast<long long>(std::ceil(d));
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

/*
 * Holds one value and shows it as a filled bar and a thumb. A finger becomes a percent in follow,
 * setPercent turns that into a value, and setValue cuts it, moves the pictures through place and
 * last tells the callback, which therefore finds the slider already up to date. The content size
 * has to be set before any of this, since positions and percents are measured against it.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/reach.h"

namespace sv {

std::unique_ptr<Slider> Slider::create(const std::string& bar, const std::string& progress, const std::string& thumb) {
  auto slider = std::make_unique<Slider>();
  Slider* self = slider.get();
  self->setAnchor({0.5f, 0.5f});
  self->bar_ = self->addChild(Sprite::create(bar));
  self->setContentSize(self->bar_->contentSize());
  self->progress_ = self->addChild(ProgressTimer::create(progress));
  self->progress_->setMidpoint({0, 0.5f});
  self->progress_->setBarChangeRate({1, 0});
  self->thumb_ = self->addChild(Sprite::create(thumb));

  auto listener = std::make_unique<TouchListener>();
  listener->swallows = true;
  listener->began = [self](const Touch& t) { return self->began(t); };
  listener->moved = [self](const Touch& t) { self->follow(t); };
  listener->ended = [self](const Touch& t) { self->follow(t); };
  slider->setTouchListener(std::move(listener));
  self->place();
  return slider;
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  setValue(value_);
  // setValue returns early when the value stays the same, yet its percent may not: 50 in 0..100
  // stands at 50 percent, in 0..200 at 25.
  place();
}

void Slider::setValue(float value) {
  value = std::clamp(value, minimum_, maximum_);
  if (value == value_) return;
  value_ = value;
  place();
  if (callback_) callback_(this);
}

float Slider::percent() const { return maximum_ == minimum_ ? 0 : 100 * (value_ - minimum_) / (maximum_ - minimum_); }

void Slider::setPercent(float percent) {
  setValue(minimum_ + (maximum_ - minimum_) * std::clamp(percent, 0.f, 100.f) / 100);
}

void Slider::place() {
  const Size size = contentSize();
  bar_->setPosition(size.width / 2, size.height / 2);
  progress_->setPosition(size.width / 2, size.height / 2);
  progress_->setPercentage(percent());
  thumb_->setPosition(size.width * percent() / 100, size.height / 2);
}

bool Slider::began(const Touch& touch) {
  if (!enabled_ || !canReach(*this, touch.location)) return false;
  const Size size = contentSize();
  const Vec2 at = toLocal(touch.location);
  const bool onBar = Rect{0, 0, size.width, size.height}.contains(at);
  const Rect knob = thumb_->boundingBox();
  // The knob's box is in the slider's space, as is the touch point, so the two compare directly.
  const bool onThumb = at.distance(knob.center()) <= std::min(knob.size.width, knob.size.height) / 2 &&
                       !(thumbLeaves_ && thumbLeaves_(touch.location));
  if (!onBar && !onThumb) return false;
  // A touch on the bar away from the thumb brings the thumb to the finger at once.
  follow(touch);
  return true;
}

void Slider::follow(const Touch& touch) {
  const float width = contentSize().width;
  // Disabling the slider also freezes a drag already under way. A finger past the end is cut by
  // setPercent: x 250 on a bar 200 wide gives 125, taken as 100.
  if (!enabled_ || width <= 0) return;
  setPercent(100 * toLocal(touch.location).x / width);
}

}  // namespace sv

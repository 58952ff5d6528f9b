// A bar with a thumb that a finger drags along it, and a progress picture that fills the bar up to the thumb.
// The value runs between a minimum and a maximum; the percent is taken from the finger in the slider's own
// space, so a turned slider follows the finger along its turned bar. A touch starts on the bar or on the thumb, a
// round knob, within the circle it is drawn in, also where it stands out past the bar's ends and sides, except at
// the places that the owner leaves to a neighbour drawn over it; once started, the drag follows the finger wherever
// it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"
#include "platform/ui/progress_timer.h"

namespace sv {

class Slider : public Node {
 public:
  using Callback = std::function<void(Slider* sender)>;

  // The slider takes the bar's size and is placed by its centre; the value starts at the minimum, 0 of 0..100.
  static std::unique_ptr<Slider> create(const std::string& bar, const std::string& progress, const std::string& thumb);

  // A maximum below the minimum is taken as equal to it. The value is cut into the new range.
  void setRange(float minimum, float maximum);
  float value() const { return value_; }
  // Cut into the range; the callback hears every change, from a finger or from the game.
  void setValue(float value);
  float percent() const;
  void setPercent(float percent);
  void setCallback(Callback callback) { callback_ = std::move(callback); }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Places, in world points, where the thumb leaves a touch to a neighbour drawn over it.
  void setThumbLeaves(std::function<bool(Vec2)> leaves) { thumbLeaves_ = std::move(leaves); }

  Sprite& thumb() const { return *thumb_; }

 private:
  bool began(const Touch& touch);
  void follow(const Touch& touch);
  void place();

  Sprite* bar_ = nullptr;
  ProgressTimer* progress_ = nullptr;
  Sprite* thumb_ = nullptr;
  float minimum_ = 0, maximum_ = 100, value_ = 0;
  bool enabled_ = true;
  Callback callback_;
  std::function<bool(Vec2)> thumbLeaves_;
};

}  // namespace sv

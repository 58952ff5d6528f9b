// Easing: an action whose elapsed fraction is mapped by a curve, and the curves that the scenes use.
#include <cmath>
#include <numbers>

#include "platform/actions/actions.h"

namespace sv {
namespace {

// Lasts as long as the action it wraps and changes only the fraction passed on, which a curve may
// take below 0 or above 1.
class Eased : public Action {
 public:
  Eased(ActionPtr inner, std::function<float(float)> curve)
      : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
  void start(Node* target) override {
    Action::start(target);
    inner_->adoptRoot(root());
    inner_->start(target);
  }
  // The end skips the curve, so the inner action gets exactly 1 despite any rounding in the curve.
  void update(float t) override { inner_->update(t >= 1 ? 1.f : curve_(t)); }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
  std::function<float(float)> curve_;
};

ActionPtr eased(ActionPtr action, std::function<float(float)> curve) {
  return std::make_unique<Eased>(std::move(action), std::move(curve));
}

// The curves, each from 0 at the start to 1 at the end.
namespace ease {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
// Pulls back before it goes: at t = 0.5 the value is about -0.088. A larger kBack pulls back
// further, and 0 would leave a plain cube. backOut is the mirror image, about 1.088 there.
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }
float backOut(float t) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
// Two half-size curves over a doubled t, which meet at 0.5 when t is 0.5.
float backInOut(float t) {
  const float s = kBack * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float elasticIn(float t, float period) {
  // The ends are returned as they are, because the formula leaves up to 1/1024 of swing at t = 0.
  if (t == 0 || t == 1) return t;
  // A quarter period of shift puts the sine at its peak when t is 1, so the swing arrives at 1.
  // The period is a divisor and must not be 0.
  const float s = period / 4;
  t -= 1;
  return -std::pow(2.f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}
float elasticOut(float t, float period) {
  if (t == 0 || t == 1) return t;
  const float s = period / 4;
  return std::pow(2.f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}
float bounceOut(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace ease
}  // namespace

ActionPtr sineIn(ActionPtr a) { return eased(std::move(a), ease::sineIn); }
ActionPtr sineOut(ActionPtr a) { return eased(std::move(a), ease::sineOut); }
ActionPtr backIn(ActionPtr a) { return eased(std::move(a), ease::backIn); }
ActionPtr backOut(ActionPtr a) { return eased(std::move(a), ease::backOut); }
ActionPtr backInOut(ActionPtr a) { return eased(std::move(a), ease::backInOut); }
ActionPtr elasticIn(ActionPtr a, float p) {
  // The period is captured by value, as the curve runs long after this call has returned.
  return eased(std::move(a), [p](float t) { return ease::elasticIn(t, p); });
}
ActionPtr elasticOut(ActionPtr a, float p) {
  return eased(std::move(a), [p](float t) { return ease::elasticOut(t, p); });
}
ActionPtr bounceOut(ActionPtr a) { return eased(std::move(a), ease::bounceOut); }

}  // namespace sv

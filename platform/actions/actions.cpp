#include "platform/actions/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

constexpr double kEpsilon = 1e-6;
constexpr unsigned kEndlessRepeats = 1'000'000;

float lerp(float a, float b, float t) { return a + (b - a) * t; }

std::uint8_t cutToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::trunc(v), 0.f, 255.f)); }

// Takes the start modulo one turn and shortens the way beyond half a turn by one turn, once.
void shortestTurn(float& start, float& diff, float target) {
  start = std::fmod(start, 360.f);
  diff = target - start;
  if (diff > 180) diff -= 360;
  if (diff < -180) diff += 360;
}

class ScaleAction : public Action {
 public:
  ScaleAction(float d, float x, float y) : Action(d), ex_(x), ey_(y) {}
  void start(Node* target) override {
    Action::start(target);
    sx_ = target->scaleX(), sy_ = target->scaleY();
  }
  void update(float t) override {
    if (t >= 1) return target_->setScale(ex_, ey_);
    target_->setScale(lerp(sx_, ex_, t), lerp(sy_, ey_, t));
  }

 private:
  float ex_, ey_;
  float sx_ = 1, sy_ = 1;
};

class RotateAction : public Action {
 public:
  RotateAction(float d, float x, float y, float z, bool relative, bool threeD)
      : Action(d), to_{x, y, z}, relative_(relative), threeD_(threeD) {}
  void start(Node* target) override {
    Action::start(target);
    start_[0] = target->rotationX(), start_[1] = target->rotationY(), start_[2] = target->rotation();
    for (int i = 0; i < 3; ++i) {
      if (relative_) {
        diff_[i] = to_[i];
      } else if (threeD_ || i == 2) {
        shortestTurn(start_[i], diff_[i], to_[i]);
      } else {
        diff_[i] = 0;
      }
    }
  }
  void update(float t) override {
    const float x = start_[0] + diff_[0] * t, y = start_[1] + diff_[1] * t, z = start_[2] + diff_[2] * t;
    if (threeD_) {
      target_->setRotation3D(x, y, z);
    } else {
      target_->setRotation(z);
    }
  }

 private:
  float to_[3];
  bool relative_, threeD_;
  float start_[3] = {}, diff_[3] = {};
};

class FadeAction : public Action {
 public:
  FadeAction(float d, std::uint8_t to) : Action(d), to_(to) {}
  void start(Node* target) override {
    Action::start(target);
    from_ = target->opacity();
  }
  void update(float t) override {
    target_->setOpacity(t >= 1 ? to_ : cutToByte(from_ + (float(to_) - float(from_)) * t));
  }

 private:
  std::uint8_t to_, from_ = 255;
};

class DelayAction : public Action {
 public:
  using Action::Action;
  void update(float) override {}
};

class AnimateAction : public Action {
 public:
  AnimateAction(std::vector<std::string> frames, float perFrame)
      : Action(perFrame * float(frames.size())), frames_(std::move(frames)) {}
  void start(Node* target) override {
    Action::start(target);
    shown_ = -1;
  }
  void update(float t) override {
    if (frames_.empty()) return;
    const int n = int(frames_.size());
    const int i = std::min(n - 1, int(std::floor(t * float(n))));
    if (i == shown_) return;
    shown_ = i;
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFile(frames_[std::size_t(i)]);
  }

 private:
  std::vector<std::string> frames_;
  int shown_ = -1;
};

class InstantAction : public Action {
 public:
  explicit InstantAction(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void start(Node* target) override {
    Action::start(target);
    done_ = false;
  }
  void update(float) override {
    if (done_) return;
    done_ = true;
    fn_(target_);
  }

 private:
  std::function<void(Node*)> fn_;
  bool done_ = false;
};

class Sequence : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> actions) : Action(0), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    for (const ActionPtr& a : actions_) {
      offsets_.push_back(duration_);
      if (!a->endless()) duration_ += a->duration();
    }
  }
  bool endless() const override { return !actions_.empty() && actions_.back()->endless(); }
  void start(Node* target) override {
    Action::start(target);
    index_ = 0;
    current_ = false;
    elapsed_ = 0;
    stepped_ = 0;
  }
  void update(float t) override { advance(double(t) * duration_, t >= 1); }
  void step(float dt) override {
    elapsed_ += dt;
    advance(elapsed_, false);
  }
  void stop() override {
    if (current_ && index_ < actions_.size()) actions_[index_]->stop();
  }

 private:
  // Brings the sequence to the given time: finishes the actions it has passed and starts the next, which read
  // their start values as they begin.
  void advance(double elapsed, bool finished) {
    while (index_ < actions_.size()) {
      Action& a = *actions_[index_];
      if (!current_) {
        current_ = true;
        a.adoptRoot(root());
        a.start(target_);
        if (cancelled()) return;
      }
      if (a.endless()) {
        a.step(float(elapsed - offsets_[index_]) - stepped_);
        stepped_ = float(elapsed - offsets_[index_]);
        return;
      }
      const double local = elapsed - offsets_[index_];
      const double d = a.duration();
      if (finished || local + kEpsilon >= d) {
        a.update(1);
        if (cancelled()) return;
        a.stop();
        ++index_;
        current_ = false;
        continue;
      }
      a.update(float(local / d));
      return;
    }
  }

  std::vector<ActionPtr> actions_;
  std::vector<double> offsets_;
  std::size_t index_ = 0;
  bool current_ = false;
  double elapsed_ = 0;
  float stepped_ = 0;
};

class Spawn : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> actions) : Action(0), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    for (const ActionPtr& a : actions_) duration_ = std::max(duration_, a->duration());
  }
  void start(Node* target) override {
    Action::start(target);
    running_.assign(actions_.size(), true);
    for (ActionPtr& a : actions_) {
      a->adoptRoot(root());
      a->start(target);
    }
  }
  void update(float t) override {
    const double elapsed = double(t) * duration_;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (!running_[i]) continue;
      const double d = actions_[i]->duration();
      const bool done = t >= 1 || elapsed + kEpsilon >= d;
      actions_[i]->update(done ? 1.f : float(elapsed / d));
      if (cancelled()) return;
      if (done) {
        running_[i] = false;
        actions_[i]->stop();
      }
    }
  }
  void stop() override {
    for (std::size_t i = 0; i < actions_.size(); ++i)
      if (running_.size() > i && running_[i]) actions_[i]->stop();
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> running_;
};

class Repeat : public Action {
 public:
  Repeat(ActionPtr inner, unsigned times)
      : Action(inner->duration() * float(times)), inner_(std::move(inner)), times_(times) {}
  void start(Node* target) override {
    Action::start(target);
    done_ = 0;
    inner_->adoptRoot(root());
    inner_->start(target);
  }
  void update(float t) override {
    const double total = double(t) * times_;
    while (done_ < times_ && (t >= 1 || double(done_ + 1) <= total + kEpsilon)) {
      inner_->update(1);
      if (cancelled()) return;
      inner_->stop();
      if (++done_ < times_) {
        inner_->start(target_);
        if (cancelled()) return;
      }
    }
    if (done_ < times_) inner_->update(float(total - done_));
  }
  void stop() override {
    if (done_ < times_) inner_->stop();
  }

 private:
  ActionPtr inner_;
  unsigned times_;
  unsigned done_ = 0;
};

class RepeatForever : public Action {
 public:
  explicit RepeatForever(ActionPtr inner) : Action(0), inner_(std::move(inner)) {}
  bool endless() const override { return true; }
  void start(Node* target) override {
    Action::start(target);
    elapsed_ = 0;
    inner_->adoptRoot(root());
    inner_->start(target);
  }
  void update(float) override {}
  void step(float dt) override {
    elapsed_ += dt;
    const double d = inner_->duration();
    // A cycle shorter than a frame still runs once a frame.
    for (int guard = 0; elapsed_ + kEpsilon >= d && guard < 64; ++guard) {
      inner_->update(1);
      if (cancelled()) return;
      inner_->stop();
      elapsed_ = d > 0 ? elapsed_ - d : 0;
      inner_->start(target_);
      if (cancelled() || d <= 0) return;
    }
    inner_->update(float(elapsed_ / d));
  }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
  double elapsed_ = 0;
};

class Eased : public Action {
 public:
  Eased(ActionPtr inner, std::function<float(float)> curve)
      : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
  void start(Node* target) override {
    Action::start(target);
    inner_->adoptRoot(root());
    inner_->start(target);
  }
  void update(float t) override { inner_->update(t >= 1 ? 1.f : curve_(t)); }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
  std::function<float(float)> curve_;
};

}  // namespace

// Owns the node's position while it is the latest move; jumps that run meanwhile add their displacement.
class MoveAction : public Action {
 public:
  MoveAction(float d, Vec2 v, bool relative) : Action(d), v_(v), relative_(relative) {}
  void start(Node* target) override {
    Action::start(target);
    from_ = target->position_;
    to_ = relative_ ? from_ + v_ : v_;
    drift_ = target->drift_;
    target->mover_ = this;
  }
  void update(float t) override {
    if (target_->mover_ != this) return;
    const Vec2 along = t >= 1 ? to_ : Vec2{lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)};
    target_->position_ = along + (target_->drift_ - drift_);
  }
  void stop() override {
    if (target_ && target_->mover_ == this) target_->mover_ = nullptr;
  }

 private:
  Vec2 v_;
  bool relative_;
  Vec2 from_, to_, drift_;
};

class JumpBy : public Action {
 public:
  JumpBy(float d, Vec2 v, float height, int jumps, bool relative)
      : Action(d), v_(v), height_(height), jumps_(std::max(1, jumps)), relative_(relative) {}
  void start(Node* target) override {
    Action::start(target);
    delta_ = relative_ ? v_ : v_ - target->position_;
    done_ = {};
  }
  void update(float t) override {
    Vec2 offset = delta_;
    if (t < 1) {
      const float frac = std::fmod(t * float(jumps_), 1.f);
      offset = {delta_.x * t, height_ * 4 * frac * (1 - frac) + delta_.y * t};
    }
    const Vec2 step = offset - done_;
    done_ = offset;
    target_->position_ += step;
    target_->drift_ += step;
  }

 private:
  Vec2 v_;
  float height_;
  int jumps_;
  bool relative_;
  Vec2 delta_, done_;
};

ActionPtr moveTo(float d, Vec2 to) { return std::make_unique<MoveAction>(d, to, false); }
ActionPtr moveBy(float d, Vec2 delta) { return std::make_unique<MoveAction>(d, delta, true); }
ActionPtr jumpTo(float d, Vec2 to, float h, int n) { return std::make_unique<JumpBy>(d, to, h, n, false); }
ActionPtr jumpBy(float d, Vec2 delta, float h, int n) { return std::make_unique<JumpBy>(d, delta, h, n, true); }
ActionPtr scaleTo(float d, float s) { return std::make_unique<ScaleAction>(d, s, s); }
ActionPtr scaleTo(float d, float sx, float sy) { return std::make_unique<ScaleAction>(d, sx, sy); }
ActionPtr rotateTo(float d, float deg) { return std::make_unique<RotateAction>(d, 0, 0, deg, false, false); }
ActionPtr rotateBy(float d, float deg) { return std::make_unique<RotateAction>(d, 0, 0, deg, true, false); }
ActionPtr rotateTo3D(float d, float x, float y, float z) {
  return std::make_unique<RotateAction>(d, x, y, z, false, true);
}
ActionPtr fadeTo(float d, std::uint8_t o) { return std::make_unique<FadeAction>(d, o); }
ActionPtr fadeIn(float d) { return fadeTo(d, 255); }
ActionPtr fadeOut(float d) { return fadeTo(d, 0); }
ActionPtr delay(float d) { return std::make_unique<DelayAction>(d); }
ActionPtr animate(std::vector<std::string> frames, float perFrame) {
  return std::make_unique<AnimateAction>(std::move(frames), perFrame);
}

ActionPtr call(std::function<void()> fn) {
  return std::make_unique<InstantAction>([fn = std::move(fn)](Node*) { fn(); });
}
ActionPtr show() {
  return std::make_unique<InstantAction>([](Node* n) { n->setVisible(true); });
}
ActionPtr hide() {
  return std::make_unique<InstantAction>([](Node* n) { n->setVisible(false); });
}
ActionPtr place(Vec2 at) {
  return std::make_unique<InstantAction>([at](Node* n) { n->setPosition(at); });
}
ActionPtr removeSelf() {
  return std::make_unique<InstantAction>([](Node* n) { n->removeFromParent(); });
}

ActionPtr sequenceOf(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr spawnOf(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, unsigned times) {
  if (times >= kEndlessRepeats) return repeatForever(std::move(action));
  return std::make_unique<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }

ActionPtr eased(ActionPtr action, std::function<float(float)> curve) {
  return std::make_unique<Eased>(std::move(action), std::move(curve));
}

namespace ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
}  // namespace

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float backIn(float t) { return t * t * ((kBack + 1) * t - kBack); }
float backOut(float t) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
float backInOut(float t) {
  const float s = kBack * 1.525f;
  t *= 2;
  if (t < 1) return (t * t * ((s + 1) * t - s)) / 2;
  t -= 2;
  return (t * t * ((s + 1) * t + s)) / 2 + 1;
}
float elasticIn(float t, float period) {
  if (t == 0 || t == 1) return t;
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

ActionPtr easeIn(ActionPtr a, float rate) {
  return eased(std::move(a), [rate](float t) { return std::pow(t, rate); });
}
ActionPtr easeInOut(ActionPtr a, float rate) {
  return eased(std::move(a), [rate](float t) {
    t *= 2;
    return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
  });
}
ActionPtr sineIn(ActionPtr a) { return eased(std::move(a), ease::sineIn); }
ActionPtr sineOut(ActionPtr a) { return eased(std::move(a), ease::sineOut); }
ActionPtr backIn(ActionPtr a) { return eased(std::move(a), ease::backIn); }
ActionPtr backOut(ActionPtr a) { return eased(std::move(a), ease::backOut); }
ActionPtr backInOut(ActionPtr a) { return eased(std::move(a), ease::backInOut); }
ActionPtr elasticIn(ActionPtr a, float p) {
  return eased(std::move(a), [p](float t) { return ease::elasticIn(t, p); });
}
ActionPtr elasticOut(ActionPtr a, float p) {
  return eased(std::move(a), [p](float t) { return ease::elasticOut(t, p); });
}
ActionPtr bounceOut(ActionPtr a) { return eased(std::move(a), ease::bounceOut); }

}  // namespace sv

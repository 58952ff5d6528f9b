// The actions that change one node: its place, size, turn, opacity, picture and visibility, and calls.
#include <algorithm>
#include <cmath>

#include "platform/actions/actions.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

std::uint8_t cutToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::trunc(v), 0.f, 255.f)); }

// Takes the start modulo one turn and shortens the way beyond half a turn by one turn, once.
void shortestTurn(float& start, float& diff, float target) {
  // From 350 to 10 the difference of -340 becomes 20, so the turn ends at 370, the same direction
  // as 10. As only one turn is taken off, 0 to 720 still turns by 360.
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
    // Set outright, since interpolating in floats might miss the end value by a rounding error.
    if (t >= 1) return target_->setScale(ex_, ey_);
    target_->setScale(lerp(sx_, ex_, t), lerp(sy_, ey_, t));
  }

 private:
  float ex_, ey_;
  float sx_ = 1, sy_ = 1;
};

// Turns by a difference fixed at start. A relative turn uses the given angles as they are, so it
// may go round several times; an absolute one takes the short way. Without threeD_ only z is
// written, and x and y stay as the node has them.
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

// Changes nothing; its length alone holds back what follows it in a sequence.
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
    // No frame has the index -1, so the first update sets a picture even when the action is run
    // again.
    shown_ = -1;
  }
  void update(float t) override {
    if (frames_.empty()) return;
    const int n = int(frames_.size());
    // Four frames at t = 0.5 give index 2. At t = 1 the product is 4, which min brings back to the
    // last index, 3.
    const int i = std::min(n - 1, int(std::floor(t * float(n))));
    if (i == shown_) return;
    shown_ = i;
    // On a node that is not a Sprite the animation only takes up its time.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFile(frames_[std::size_t(i)]);
  }

 private:
  std::vector<std::string> frames_;
  int shown_ = -1;
};

// Calls its function on the first update after a start, and not again until the next start, so a
// repeat calls it once per run.
class InstantAction : public Action {
 public:
  explicit InstantAction(std::function<void(Node*)> fn) : Action(0), fn_(std::move(fn)) {}
  void start(Node* target) override {
    Action::start(target);
    done_ = false;
  }
  void update(float) override {
    if (done_) return;
    // Set before the call, so that an update reached from within the function does not call it
    // again.
    done_ = true;
    fn_(target_);
  }

 private:
  std::function<void(Node*)> fn_;
  bool done_ = false;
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
    // The drift so far is already part of from_, so it is noted here and subtracted later.
    drift_ = target->drift_;
    // Takes the node over: an older move finds another mover and from then on writes nothing,
    // though it still runs out its time.
    target->mover_ = this;
  }
  void update(float t) override {
    if (target_->mover_ != this) return;
    const Vec2 along = t >= 1 ? to_ : Vec2{lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)};
    // The place is written afresh each time, so jumps must be added back. Halfway from (0, 0) to
    // (100, 0), with a drift of (0, 30) since the start, the node is at (50, 30).
    target_->position_ = along + (target_->drift_ - drift_);
  }
  void stop() override {
    // An older move that ends must not release the node from a newer one. target_ is null if the
    // move never started.
    if (target_ && target_->mover_ == this) target_->mover_ = nullptr;
  }

 private:
  Vec2 v_;
  bool relative_;
  Vec2 from_, to_, drift_;
};

// Moves the node by differences: each update adds only what the offset has changed since the last
// one, so several movers can act on the node together.
class JumpBy : public Action {
 public:
  JumpBy(float d, Vec2 v, float height, int jumps, bool relative)
      : Action(d), v_(v), height_(height), jumps_(std::max(1, jumps)), relative_(relative) {}
  void start(Node* target) override {
    Action::start(target);
    // A target place becomes a displacement from where the node stands at the start.
    delta_ = relative_ ? v_ : v_ - target->position_;
    done_ = {};
  }
  void update(float t) override {
    Vec2 offset = delta_;
    if (t < 1) {
      const float frac = std::fmod(t * float(jumps_), 1.f);
      // Each jump is a parabola that peaks at its middle. Two jumps of height 40 at t = 0.25 give
      // a frac of 0.5 and 40 * 4 * 0.25 = 40; at t = 0.5 the node is back on the line.
      offset = {delta_.x * t, height_ * 4 * frac * (1 - frac) + delta_.y * t};
    }
    const Vec2 step = offset - done_;
    done_ = offset;
    target_->position_ += step;
    // Recorded as drift too, or a MoveAction under way would overwrite the jump at its next
    // update.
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

// The function runs when the action is updated, not when it is built, and is kept by the action
// until then; show, hide and place work the same way.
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

}  // namespace sv

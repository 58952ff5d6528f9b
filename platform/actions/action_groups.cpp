// The actions that run others: in turn, together, or again and again. Each child reads its start values as it
// begins, and a callback that stops the whole run ends it there.
#include <algorithm>

#include "platform/actions/actions.h"

namespace sv {
namespace {

constexpr double kEpsilon = 1e-6;
constexpr unsigned kEndlessRepeats = 1'000'000;

class Sequence : public Action {
 public:
  // Each offset is the sum of the lengths before it: children of 0.5, 0 and 1 s get offsets 0, 0.5
  // and 0.5, and the whole lasts 1.5 s. An endless child adds no length.
  explicit Sequence(std::vector<ActionPtr> actions) : Action(0), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    for (const ActionPtr& a : actions_) {
      offsets_.push_back(duration_);
      if (!a->endless()) duration_ += a->duration();
    }
  }
  bool endless() const override { return !actions_.empty() && actions_.back()->endless(); }
  // Starts no child: the first one starts in advance, at the first update or step. The reset lets
  // a repeat run the same sequence again.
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
  // Only the child under way is stopped; those passed have had their stop, and those ahead never
  // started.
  void stop() override {
    if (current_ && index_ < actions_.size()) actions_[index_]->stop();
  }

 private:
  // Brings the sequence to the given time: finishes the actions it has passed and starts the next, which read
  // their start values as they begin.
  void advance(double elapsed, bool finished) {
    // Loops because one frame can pass several children. With lengths 0.5, 0 and 1 s, a call at
    // 0.6 s finishes the first two and updates the third with 0.1.
    while (index_ < actions_.size()) {
      Action& a = *actions_[index_];
      if (!current_) {
        current_ = true;
        // Before start, since a child that is itself a group hands this root on to its own
        // children, and cancelled() looks only at the root.
        a.adoptRoot(root());
        a.start(target_);
        if (cancelled()) return;
      }
      if (a.endless()) {
        // A step wants the time since the last one, so stepped_ remembers what was given: with an
        // offset of 2 s, calls at 2.5 and 2.75 s step by 0.5 and 0.25.
        a.step(float(elapsed - offsets_[index_]) - stepped_);
        stepped_ = float(elapsed - offsets_[index_]);
        return;
      }
      const double local = elapsed - offsets_[index_];
      const double d = a.duration();
      if (finished || local + kEpsilon >= d) {
        a.update(1);
        // Returns without stopping the child: the manager's finish has done so through stop above,
        // and after forget the node must not be touched.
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

// Runs its children side by side and lasts as long as the longest. Children of 0.5 and 2 s at t =
// 0.25 are both at 0.5 s: the first gets its last update and its stop, the second goes on with
// 0.25.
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
    // The size test covers a spawn stopped before it was started, when running_ is still empty.
    for (std::size_t i = 0; i < actions_.size(); ++i)
      if (running_.size() > i && running_[i]) actions_[i]->stop();
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> running_;
};

class Repeat : public Action {
 public:
  // The base is initialised before inner_, so the duration is read while the pointer still holds
  // the action.
  Repeat(ActionPtr inner, unsigned times)
      : Action(inner->duration() * float(times)), inner_(std::move(inner)), times_(times) {}
  void start(Node* target) override {
    Action::start(target);
    done_ = 0;
    inner_->adoptRoot(root());
    inner_->start(target);
  }
  void update(float t) override {
    // Time counted in runs: three runs at t = 0.5 give 1.5, so one run is finished and the second
    // is updated with 0.5. At t = 1 the loop completes whatever runs remain, whatever the
    // rounding.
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
  // Empty because the manager and Sequence drive an endless action through step.
  void update(float) override {}
  void step(float dt) override {
    elapsed_ += dt;
    const double d = inner_->duration();
    // A cycle shorter than a frame still runs once a frame.
    for (int guard = 0; elapsed_ + kEpsilon >= d && guard < 64; ++guard) {
      inner_->update(1);
      if (cancelled()) return;
      inner_->stop();
      // The remainder is carried over, so the rhythm does not drift: with a 0.5 s run, 0.7 s
      // elapsed finishes one and updates the next with 0.4.
      elapsed_ = d > 0 ? elapsed_ - d : 0;
      inner_->start(target_);
      // With no length there is nothing to divide by below, so one run is made per step.
      if (cancelled() || d <= 0) return;
    }
    inner_->update(float(elapsed_ / d));
  }
  void stop() override { inner_->stop(); }

 private:
  ActionPtr inner_;
  double elapsed_ = 0;
};

}  // namespace

ActionPtr sequenceOf(std::vector<ActionPtr> actions) { return std::make_unique<Sequence>(std::move(actions)); }
ActionPtr spawnOf(std::vector<ActionPtr> actions) { return std::make_unique<Spawn>(std::move(actions)); }
ActionPtr repeat(ActionPtr action, unsigned times) {
  if (times >= kEndlessRepeats) return repeatForever(std::move(action));
  return std::make_unique<Repeat>(std::move(action), times);
}
ActionPtr repeatForever(ActionPtr action) { return std::make_unique<RepeatForever>(std::move(action)); }

}  // namespace sv

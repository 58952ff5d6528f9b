/*
 * Keeps two lists, per-frame updates and timers, and tick runs them in that order for running
 * nodes. Callbacks may add or remove entries while tick walks the lists, so removal just marks an
 * entry, additions go at the end, and tick erases the marked ones after each walk.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace sv {
namespace {
// Summed frame times can land a hair under the due time; without this margin such a timer would
// fire a frame late.
constexpr double kEpsilon = 1e-6;
}

void Scheduler::add(Node* node, const TimerKey& key, std::function<void(float)> callback, float interval,
                    unsigned repeat, float delay) {
  for (Timer& t : timers_) {
    if (t.alive && t.node == node && t.key == key) {
      t.callback = std::move(callback);
      t.interval = interval;
      t.delay = std::max(0.f, delay);
      t.elapsed = 0;
      t.repeatsLeft = repeat;
      t.fired = false;
      t.setOnFrame = frame_;
      t.generation = ++generation_;
      return;
    }
  }
  timers_.push_back(Timer{node, key, std::move(callback), interval, std::max(0.f, delay), 0, repeat, false, frame_,
                          ++generation_, true});
}

void Scheduler::remove(const Node* node, const TimerKey& key) {
  for (Timer& t : timers_)
    if (t.alive && t.node == node && t.key == key) t.alive = false;
}

bool Scheduler::has(const Node* node, const TimerKey& key) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.alive && t.node == node && t.key == key; });
}

void Scheduler::removeAll(const Node* node) {
  for (Timer& t : timers_)
    if (t.node == node) t.alive = false;
  removeUpdate(node);
}

void Scheduler::addUpdate(Node* node) {
  if (std::find(updates_.begin(), updates_.end(), node) == updates_.end()) updates_.push_back(node);
}

void Scheduler::removeUpdate(const Node* node) {
  for (Node*& n : updates_)
    if (n == node) n = nullptr;
}

void Scheduler::tick(float dt, std::uint64_t frame) {
  frame_ = frame;
  // The count is fixed up front, so a node added during this pass gets its first update on the
  // next tick.
  for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
    Node* node = updates_[i];
    if (node && node->isRunning()) node->update(dt);
  }
  std::erase(updates_, nullptr);

  for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer& t = timers_[i];
    // A node that is not running gains no elapsed time, so its timers resume where they stopped.
    if (!t.alive || t.setOnFrame == frame || !t.node->isRunning()) continue;
    t.elapsed += dt;
    const double due = t.fired ? t.interval : t.delay;
    if (t.elapsed + kEpsilon < due) continue;
    // The overshoot is carried over so that repeats do not drift: due at 1.0 and reached at 1.2
    // leaves 0.2. A timer fires at most once a tick, and one with nothing to wait for fires every
    // tick.
    t.elapsed = due > 0 ? t.elapsed - due : 0;
    t.fired = true;
    // A repeat of 2 fires three times, at 2, 1 and 0. The timer is dead before its last callback
    // runs, so that callback can schedule the same method afresh.
    if (t.repeatsLeft == 0) {
      t.alive = false;
    } else if (t.repeatsLeft != kForever) {
      --t.repeatsLeft;
    }
    // The callback may add timers (which may move the vector) or change this one: call a copy.
    auto callback = t.callback;
    callback(dt);
  }
  std::erase_if(timers_, [](const Timer& t) { return !t.alive; });
}

}  // namespace sv

// Timed actions that change nodes: the base classes and the manager that runs them in the order they started.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sv {

class Node;
using ActionId = std::uint64_t;

// An action reads its start values when it begins (start), not when it is built, and is driven by the elapsed
// fraction of its duration: update(0) .. update(1). Instant actions have a duration of 0.
class Action {
 public:
  virtual ~Action() = default;
  explicit Action(float duration) : duration_(duration) {}

  float duration() const { return duration_; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }

  virtual void start(Node* target) { target_ = target; }
  virtual void update(float t) = 0;
  virtual void stop() {}
  // Runs without end (repeat-forever): the manager steps it by time instead of by fraction.
  virtual bool endless() const { return false; }
  virtual void step(float /*dt*/) {}

  // Set when the manager stops the action that this one is part of, so that a callback that stops its own
  // action ends the whole chain there.
  bool cancelled() const { return root_->cancelled_; }
  void adoptRoot(Action* root) { root_ = root; }
  Action* root() const { return root_; }
  void cancel() { cancelled_ = true; }

 protected:
  Node* target_ = nullptr;
  float duration_;

 private:
  int tag_ = -1;
  Action* root_ = this;
  bool cancelled_ = false;
};

// Runs every node's actions each frame in the order they were started; an action started during a frame begins
// counting on the next one.
class ActionManager {
 public:
  ActionId add(Node* target, std::unique_ptr<Action> action);
  void stop(ActionId id);
  void stopAll(const Node* target);
  // Drops a dying node's actions without letting them touch it.
  void forget(const Node* target);
  void stopByTag(const Node* target, int tag);
  int count(const Node* target) const;
  void tick(float dt, std::uint64_t frame);
  void setFrame(std::uint64_t f) { frame_ = f; }

 private:
  struct Entry {
    ActionId id;
    Node* target;
    std::unique_ptr<Action> action;
    double elapsed = 0;
    std::uint64_t startedOnFrame;
    bool alive = true;
  };
  void finish(Entry& e);
  std::vector<Entry> entries_;
  ActionId next_ = 1;
  std::uint64_t frame_ = 0;
};

ActionManager& actionManager();

}  // namespace sv

/*
 * Keeps the started actions in one list, in order, and turns frame time into the fraction that
 * drives each. Stopping only marks an entry dead; tick erases the dead ones after its walk, so an
 * action's own code may start or stop actions while the list is being read.
 */
#include "platform/actions/action.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace sv {
namespace {
constexpr double kEpsilon = 1e-6;
}

// The entry is stored before start runs, and start goes through the raw pointer, because an action
// that adds others can move the entries.
ActionId ActionManager::add(Node* target, std::unique_ptr<Action> action) {
  const ActionId id = next_++;
  Action* raw = action.get();
  entries_.push_back(Entry{id, target, std::move(action), 0, frame_, true});
  raw->start(target);
  return id;
}

// Marked dead first, so that a stop made from within the action's own stop does not finish it
// twice.
void ActionManager::finish(Entry& e) {
  e.alive = false;
  e.action->cancel();
  e.action->stop();
}

void ActionManager::stop(ActionId id) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].alive && entries_[i].id == id) finish(entries_[i]);
}

void ActionManager::stopAll(const Node* target) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].alive && entries_[i].target == target) finish(entries_[i]);
}

void ActionManager::forget(const Node* target) {
  for (Entry& e : entries_) {
    if (e.target == target && e.alive) {
      e.alive = false;
      e.action->cancel();
    }
  }
}

void ActionManager::stopByTag(const Node* target, int tag) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].alive && entries_[i].target == target && entries_[i].action->tag() == tag) finish(entries_[i]);
}

int ActionManager::count(const Node* target) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.alive && e.target == target; }));
}

void ActionManager::tick(float dt, std::uint64_t frame) {
  frame_ = frame;
  for (std::size_t i = 0, n = entries_.size(); i < n; ++i) {
    Entry* e = &entries_[i];
    // The alive test must come first: a forgotten entry's node may be gone. A node that is not
    // running keeps its actions' elapsed time where it is.
    if (!e->alive || e->startedOnFrame == frame || !e->target->isRunning()) continue;
    Action* action = e->action.get();
    if (action->endless()) {
      action->step(dt);
      continue;
    }
    e->elapsed += dt;
    const double d = action->duration();
    // An action of no length is done at once, which also keeps the division below from a zero
    // duration.
    const bool done = e->elapsed + kEpsilon >= d;
    action->update(done ? 1.f : static_cast<float>(e->elapsed / d));
    e = &entries_[i];  // the update may have started actions, which can move the entries
    if (done && e->alive) finish(*e);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

}  // namespace sv

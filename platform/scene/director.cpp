/*
 * Holds the game's actions, timers, scenes and textures as one set and advances them a frame at a
 * time. Input, posted tasks and, the first scene aside, scene changes are queued; frame runs the
 * tasks, delivers the input, ticks actions and then timers, applies the changes, draws if asked
 * and last frees buried nodes. A touch goes to the nodes that claimed it when it began, asked in
 * reverse draw order. Claimants are raw pointers, so bury delays a node's freeing and forget
 * strikes it from the list.
 */
#include "platform/scene/director.h"

#include <algorithm>

#include "platform/actions/action.h"
#include "platform/audio/audio.h"
#include "platform/base/trace.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/texture_cache.h"

namespace sv {
namespace {

// The game thread's runtime in one place, so that it is torn down in a safe order: the texture cache lets go
// first, then the scenes die while actions and timers can still forget them, and the device goes last.
struct Runtime {
  ActionManager actions;
  Scheduler timers;
  Director director;
  TextureCache textures;
};

Runtime& runtime() {
  static Runtime r;
  return r;
}

constexpr Rect kDesignFrame{0, 0, kDesignSize.width, kDesignSize.height};

// A drag may leave the frame but its reported place may not: x of 800 becomes 768.
Vec2 clampToFrame(Vec2 p) {
  return {std::clamp(p.x, kDesignFrame.minX(), kDesignFrame.maxX()),
          std::clamp(p.y, kDesignFrame.minY(), kDesignFrame.maxY())};
}

// Walks children below zero, the node, then the rest, as drawing does. A node with a positive
// globalZ is set aside with its whole subtree, unless isLifted says its turn has come.
void collectInDrawOrder(Node* node, std::vector<Node*>& out, std::vector<Node*>& lifted, bool isLifted) {
  if (node->globalZ() > 0 && !isLifted) {
    lifted.push_back(node);
    return;
  }
  node->sortChildren();
  const auto& kids = node->children();
  for (const auto& c : kids)
    if (c->localZ() < 0) collectInDrawOrder(c.get(), out, lifted, false);
  out.push_back(node);
  for (const auto& c : kids)
    if (c->localZ() >= 0) collectInDrawOrder(c.get(), out, lifted, false);
}

std::vector<Node*> collectDrawOrder(Scene* scene) {
  std::vector<Node*> out, lifted;
  if (!scene) return out;
  collectInDrawOrder(scene, out, lifted, false);
  std::stable_sort(lifted.begin(), lifted.end(), [](Node* a, Node* b) { return a->globalZ() < b->globalZ(); });
  // The list can grow during this loop, when a lifted node has lifted descendants. Those come
  // after the sort and so go last, in the order they are found; an index survives the growth where
  // an iterator would not.
  for (std::size_t i = 0; i < lifted.size(); ++i) collectInDrawOrder(lifted[i], out, lifted, true);
  return out;
}

}  // namespace

ActionManager& actionManager() { return runtime().actions; }
Scheduler& scheduler() { return runtime().timers; }
Director& director() { return runtime().director; }
TextureCache& textureCache() { return runtime().textures; }

Director::Director() : device_(render::makeNullDevice()) {}

Director::~Director() { reset(); }

void Director::setDevice(std::unique_ptr<render::Device> device) {
  // The cache is reset while the device that made its textures still exists.
  textureCache().reset();
  // A null device becomes the null one, so device_ can always be dereferenced.
  device_ = device ? std::move(device) : render::makeNullDevice();
}

// On a 384 by 512 screen both scales are 0.5, so a box 100 points wide becomes 50 pixels wide.
Rect Director::toScreenPixels(const Rect& box) const {
  const Size screen = screenPixels();
  const float sx = screen.width / kDesignSize.width, sy = screen.height / kDesignSize.height;
  return {box.minX() * sx, box.minY() * sy, box.size.width * sx, box.size.height * sy};
}

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

std::vector<Node*> Director::drawOrder() const { return collectDrawOrder(runningScene()); }

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (!stack_.empty()) return replaceScene(std::move(scene));
  if (!scene) return;
  stack_.push_back(std::move(scene));
  stack_.back()->onEnter();
  announce();
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  if (scene) pending_.push_back({Change::kReplace, std::move(scene)});
}
void Director::pushScene(std::unique_ptr<Scene> scene) {
  if (scene) pending_.push_back({Change::kPush, std::move(scene)});
}
void Director::popScene() { pending_.push_back({Change::kPop, nullptr}); }
void Director::end() { pending_.push_back({Change::kEnd, nullptr}); }

void Director::announce() {
  if (Scene* s = runningScene()) trace::emit("scene", {s->className(), std::to_string(depth())});
}

void Director::applyChanges() {
  // onExit and onEnter may queue further changes, which this same pass then applies. That can move
  // the vector's storage, hence the index and the entry moved out first.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Pending p = std::move(pending_[i]);
    if (ended_) break;
    Scene* top = runningScene();
    // A scene pushed over a touch in play takes the rest of it from the covered scene, which hears it cancelled,
    // so that nothing it picked up stays in the air beneath the new scene.
    if (p.change == Change::kPush) cancelClaims();
    // A covered scene exits too, and enters again when the scene above it is popped.
    if (top) top->onExit();
    switch (p.change) {
      case Change::kReplace:
        if (top) {
          // The old scene lives on in the graveyard until the frame ends, as code further up may
          // still hold its nodes.
          bury(std::move(stack_.back()));
          stack_.back() = std::move(p.scene);
        } else {
          stack_.push_back(std::move(p.scene));
        }
        break;
      case Change::kPush:
        stack_.push_back(std::move(p.scene));
        break;
      case Change::kPop:
        // Popping the last scene ends the game and leaves the stack as it is, since there would be
        // no scene to enter.
        if (stack_.size() <= 1) {
          ended_ = true;
          break;
        }
        bury(std::move(stack_.back()));
        stack_.pop_back();
        break;
      case Change::kEnd:
        ended_ = true;
        break;
    }
    if (ended_) break;
    runningScene()->onEnter();
    announce();
  }
  pending_.clear();
}

void Director::touchDown(int finger, Vec2 at) { events_.push_back({Input::kDown, finger, at, Key::kOther}); }
void Director::touchMove(int finger, Vec2 at) { events_.push_back({Input::kMove, finger, at, Key::kOther}); }
void Director::touchUp(int finger) { events_.push_back({Input::kUp, finger, {}, Key::kOther}); }
void Director::touchCancel(int finger) { events_.push_back({Input::kCancel, finger, {}, Key::kOther}); }
void Director::keyPressed(Key key) { events_.push_back({Input::kKeyDown, 0, {}, key}); }
void Director::keyReleased(Key key) { events_.push_back({Input::kKeyUp, 0, {}, key}); }

std::vector<Node*> Director::listenersTopFirst() const {
  std::vector<Node*> order = drawOrder();
  std::vector<Node*> out;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->touchListener()) out.push_back(*it);
  return out;
}

// Asks listeners from the top down. A node claims the touch by returning true from began; those
// beneath are still asked unless its listener swallows. The checks are made at each turn because
// an earlier handler may have stopped a node or taken its listener away.
void Director::deliverBegan() {
  claimants_.clear();
  for (Node* node : listenersTopFirst()) {
    TouchListener* l = node->touchListener();
    if (!node->isRunning() || !l || !l->enabled || !l->began) continue;
    if (!l->began(touch_)) continue;
    claimants_.push_back(node);
    if (l->swallows) break;
  }
}

void Director::deliverToClaimants(Input input) {
  // Handlers may call forget, which shrinks claimants_, so a copy is walked.
  const std::vector<Node*> claimants = claimants_;
  for (Node* node : claimants) {
    // The search must come before isRunning: a forgotten node may be gone, and its pointer must
    // not be followed.
    if (std::find(claimants_.begin(), claimants_.end(), node) == claimants_.end() || !node->isRunning()) continue;
    TouchListener* l = node->touchListener();
    if (!l) continue;
    const auto& handler = input == Input::kMove ? l->moved : input == Input::kUp ? l->ended : l->cancelled;
    if (handler) handler(touch_);
  }
}

// The finger stays the primary one after this. Its later moves reach nobody, and no other finger
// can begin a touch until it lifts or is cancelled.
void Director::cancelClaims() {
  if (!primary_) return;
  deliverToClaimants(Input::kCancel);
  claimants_.clear();
}

void Director::dispatchInput() {
  bool moved = false;
  while (!events_.empty()) {
    Event e = events_.front();
    const bool mine = primary_ && e.finger == *primary_;
    if (e.input == Input::kMove) {
      if (!mine) {
        events_.pop_front();
        continue;
      }
      // At most one move a frame: the latest of a run of moves, and any later one waits for the next frame.
      if (moved) break;
      events_.pop_front();
      // Only neighbouring moves of one finger merge. With moves to 10 and 20, a key, then a move
      // to 30, the handlers get 20 and the key now, and 30 next frame.
      while (!events_.empty() && events_.front().input == Input::kMove && events_.front().finger == e.finger) {
        e = events_.front();
        events_.pop_front();
      }
      // Set once for the merged run, so previous is the last place handlers were told of, not a
      // skipped one.
      touch_.previous = touch_.location;
      touch_.location = clampToFrame(e.at);
      deliverToClaimants(Input::kMove);
      moved = true;
      continue;
    }
    events_.pop_front();
    switch (e.input) {
      case Input::kDown:
        // Only the first finger plays, and a touch that begins outside the design frame is dropped.
        if (primary_ || !kDesignFrame.contains(e.at)) break;
        primary_ = e.finger;
        touch_ = {e.at, e.at, e.at};
        deliverBegan();
        break;
      case Input::kUp:
      case Input::kCancel:
        if (!mine) break;
        // The primary finger is cleared only afterwards, so touching() is still true inside these
        // handlers.
        deliverToClaimants(e.input);
        primary_.reset();
        claimants_.clear();
        break;
      case Input::kKeyDown:
      case Input::kKeyUp:
        // Keys are not claimed or swallowed: every running node with a key listener hears them, in
        // draw order.
        for (Node* node : drawOrder()) {
          KeyListener* k = node->keyListener();
          if (!k || !node->isRunning()) continue;
          const auto& handler = e.input == Input::kKeyDown ? k->pressed : k->released;
          if (handler) handler(e.key);
        }
        break;
      case Input::kMove:
        break;
    }
  }
}

void Director::frame(float dt, bool draw) {
  ++frame_;
  actionManager().setFrame(frame_);
  scheduler().setFrame(frame_);
  time_ += dt;
  audio::update(dt);
  runPosted();
  dispatchInput();
  actionManager().tick(dt, frame_);
  scheduler().tick(dt, frame_);
  // After input, actions and timers, so that none of their handlers is running when its scene
  // leaves the stack.
  applyChanges();
  if (draw) drawScene();
  // Last of all, once nothing in this frame can still be using a removed node.
  graveyard_.clear();
}

void Director::drawScene() {
  Scene* scene = runningScene();
  device_->beginFrame(kDesignSize, screen_);  // which clears the screen
  if (scene) {
    DrawContext ctx{*device_, kDesignFrame, {}, nullptr};
    scene->visit(ctx, Affine{});
    // A stable sort, so nodes of equal globalZ keep the order in which they were met.
    std::stable_sort(ctx.liftedNodes.begin(), ctx.liftedNodes.end(),
                     [](const auto& a, const auto& b) { return a.node->globalZ() < b.node->globalZ(); });
    for (std::size_t i = 0; i < ctx.liftedNodes.size(); ++i) {
      // Copied, because visiting may add lifted descendants to the list and move its storage.
      const DrawContext::Lifted lifted = ctx.liftedNodes[i];
      // Marks the node as having its turn; otherwise its visit would put it off again.
      ctx.lifted = lifted.node;
      lifted.node->visit(ctx, lifted.parentWorld);
      ctx.lifted = nullptr;
    }
  }
  device_->endFrame();
}

void Director::post(std::function<void()> task) {
  const std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(task));
}

void Director::runPosted() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard lock(postedMutex_);
    // Tasks run after the lock is let go, so one may call post without a deadlock; what it posts
    // waits for the next frame.
    tasks.swap(posted_);
  }
  for (auto& task : tasks) task();
}

void Director::bury(std::unique_ptr<Node> node) {
  if (node) graveyard_.push_back(std::move(node));
}

void Director::forget(const Node* node) { std::erase(claimants_, node); }

// Empties the queues before the scenes exit, then takes the stack down from the top. The device,
// the screen and the frame count are kept.
void Director::reset() {
  {
    const std::lock_guard lock(postedMutex_);
    posted_.clear();
  }
  pending_.clear();
  events_.clear();
  primary_.reset();
  claimants_.clear();
  while (!stack_.empty()) {
    stack_.back()->onExit();
    stack_.pop_back();
  }
  graveyard_.clear();
  ended_ = false;
  time_ = 0;
}

}  // namespace sv

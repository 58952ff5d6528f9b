/*
 * Keeps the tree of nodes, places and draws it, and ties each node to the action manager,
 * scheduler and director. Nodes enter children_ through adopt and leave through detach; onEnter
 * and onExit carry the running state down the subtree. Changes of order just set childrenDirty_,
 * and the sort waits for sortChildren. visit joins the parent's transform to nodeToParent and
 * passes the result down, while nodeToWorld computes the same product by walking up.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/actions/action.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/touch.h"

namespace sv {
namespace {
std::uint64_t nextArrival = 1;
}

Node::Node() : arrival_(nextArrival++) {}

Node::~Node() {
  // The scheduler holds raw Node pointers, so a node left there would be dereferenced by a later
  // tick after its death.
  actionManager().forget(this);
  scheduler().removeAll(this);
  director().forget(this);
}

void Node::adopt(std::unique_ptr<Node> child, int z) {
  if (!child) return;
  Node* raw = child.get();
  raw->parent_ = this;
  raw->z_ = z;
  // A fresh arrival number puts a node that is added again after its siblings of equal z.
  raw->arrival_ = nextArrival++;
  children_.push_back(std::move(child));
  childrenDirty_ = true;
  if (running_) raw->onEnter();
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out of the slot before the erase, which would otherwise destroy this node
  // in the middle of its own method.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  if (running_) onExit();
  parent_ = nullptr;
  return self;
}

void Node::severFromRuntime() {
  actionManager().forget(this);
  scheduler().removeAll(this);
  director().forget(this);
  for (auto& c : children_) c->severFromRuntime();
}

void Node::removeFromParent() {
  if (!parent_) return;
  // The order matters: self keeps the node alive while its whole subtree is cut from actions,
  // timers and the director, and only then is ownership passed on. A bare detach skips the
  // cutting, which is how its timers survive.
  std::unique_ptr<Node> self = detach();
  severFromRuntime();
  director().bury(std::move(self));
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
  for (const auto& c : children_)
    if (c->tag_ == tag) return c.get();
  return nullptr;
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // The topmost ancestor need not be a Scene; a detached subtree gives null.
  return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZ(int z) {
  z_ = z;
  // Renewed even when z is unchanged, so setting the same z again moves the node in front of its
  // equals.
  arrival_ = nextArrival++;
  if (parent_) parent_->childrenDirty_ = true;
}

Affine Node::nodeToParent() const {
  const Vec2 anchorPoints{anchor_.x * size_.width, anchor_.y * size_.height};
  Vec2 pos = position_;
  if (ignoreAnchor_) pos += anchorPoints;
  constexpr float kRadians = std::numbers::pi_v<float> / 180;
  // A turn about the vertical axis is shown by narrowing the width: 60 degrees halves it, and past
  // 90 the negative cosine mirrors the node.
  const float sx = scaleX_ * (rotationY_ == 0 ? 1.f : std::cos(rotationY_ * kRadians));
  const float sy = scaleY_ * (rotationX_ == 0 ? 1.f : std::cos(rotationX_ * kRadians));
  float cosA = 1, sinA = 0;
  if (rotation_ != 0) {
    const float angle = -rotation_ * kRadians;  // clockwise degrees
    cosA = std::cos(angle), sinA = std::sin(angle);
  }
  Affine m{cosA * sx, sinA * sx, -sinA * sy, cosA * sy, 0, 0};
  // Chooses the translation that lands the anchor on pos. With size 100 by 50, anchor (0.5, 0.5),
  // scale 2 and position (200, 100), tx is 200 - 2 * 50 = 100 and ty is 100 - 2 * 25 = 50.
  m.tx = pos.x - (m.a * anchorPoints.x + m.c * anchorPoints.y);
  m.ty = pos.y - (m.b * anchorPoints.x + m.d * anchorPoints.y);
  return m;
}

Affine Node::nodeToWorld() const {
  Affine m = nodeToParent();
  for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParent() * m;
  return m;
}

Rect Node::boundingBox() const { return nodeToParent().applyToRect({0, 0, size_.width, size_.height}); }

Rect Node::worldBox() const { return nodeToWorld().applyToRect({0, 0, size_.width, size_.height}); }

ActionId Node::run(std::unique_ptr<Action> action) {
  if (!action) return 0;
  return actionManager().add(this, std::move(action));
}
void Node::stopAction(ActionId id) { actionManager().stop(id); }
void Node::stopAllActions() { actionManager().stopAll(this); }
void Node::stopActionsByTag(int tag) { actionManager().stopByTag(this, tag); }
int Node::runningActions() const { return actionManager().count(this); }

void Node::scheduleUpdate() {
  updates_ = true;
  scheduler().addUpdate(this);
}
void Node::unscheduleUpdate() {
  updates_ = false;
  scheduler().removeUpdate(this);
}

void Node::setTouchListener(std::unique_ptr<TouchListener> listener) { touch_ = std::move(listener); }
void Node::setKeyListener(std::unique_ptr<KeyListener> listener) { key_ = std::move(listener); }

void Node::onEnter() {
  // Set before the children are entered, so a child's onEnter finds its parent already running.
  running_ = true;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
  running_ = false;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::sortChildren() {
  if (!childrenDirty_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const auto& l, const auto& r) {
    return l->z_ != r->z_ ? l->z_ < r->z_ : l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

void Node::visitChildren(DrawContext& ctx, const Affine& world, bool negative) {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Node* c = children_[i].get();
    if ((c->z_ < 0) == negative) c->visit(ctx, world);
  }
}

void Node::visit(DrawContext& ctx, const Affine& parentWorld) {
  if (!visible_ || scaleX_ == 0 || scaleY_ == 0) return;
  // A lifted node is set aside with its parent's transform and skipped here. Whoever drains the
  // list sets ctx.lifted to it and visits again, which gets past this test; without that it would
  // be deferred forever.
  if (globalZ_ > 0 && ctx.lifted != this) {
    ctx.deferLifted(this, parentWorld);
    return;
  }
  const Affine world = parentWorld * nodeToParent();
  sortChildren();
  // Children with negative z go behind the node's own drawing, the rest in front of it.
  visitChildren(ctx, world, true);
  draw(ctx, world);
  visitChildren(ctx, world, false);
}

}  // namespace sv

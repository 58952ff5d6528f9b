// The scene graph's node: a place, a size, a transform, children it owns, and the actions, timers and touch
// listeners that end with it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/scheduler.h"

namespace sv {

namespace render {
class Device;
}
class Action;
class Scene;
class TouchListener;
class KeyListener;

using ActionId = std::uint64_t;

// What a visit draws with: the device, the box of the target in world points for culling, and the nodes that a
// global z lifts over the rest, drawn after it lowest first.
struct DrawContext {
  struct Lifted {
    float z;
    std::size_t order;
    Node* node;
    Affine parentWorld;
  };
  render::Device& device;
  Rect viewport;
  std::vector<Lifted> liftedNodes;
  Node* lifted = nullptr;

  void deferLifted(Node* node, const Affine& parentWorld) {
    liftedNodes.push_back({0, liftedNodes.size(), node, parentWorld});
  }
  // True when a box of this size under this transform misses the viewport.
  bool culled(const Affine& world, Size size) const {
    return !world.applyToRect({0, 0, size.width, size.height}).intersects(viewport);
  }
};

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- The tree. A parent owns its children; removal takes effect at once for drawing, input, actions and
  // timers, while the node itself lives until the end of the frame, so a handler may remove its own node.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = 0) {
    T* raw = child.get();
    adopt(std::unique_ptr<Node>(std::move(child)), z);
    return raw;
  }
  void removeFromParent();
  void removeAllChildren();
  // Takes the node out of the tree and hands it over, with its actions and timers held until it is added again.
  std::unique_ptr<Node> detach();
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* childByTag(int tag) const;
  Scene* scene() const;

  // --- Placement. Positions are in the parent's space; angles in degrees, clockwise.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  // A layer is placed by its lower-left corner and still scales and turns about its anchor.
  bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
  void setIgnoreAnchorForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  Size contentSize() const { return size_; }
  virtual void setContentSize(Size s) { size_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // The uniform scale; meaningful when both agree.
  float scale() const { return scaleX_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // Turns about the vertical and horizontal axes, shown as a card flip.
  float rotationX() const { return rotationX_; }
  float rotationY() const { return rotationY_; }
  void setRotation3D(float x, float y, float z) { rotationX_ = x, rotationY_ = y, rotation_ = z; }

  // --- Look. Opacity and colour are the node's own: children do not inherit them.
  bool isVisible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t o) { opacity_ = o; }
  Color3 color() const { return color_; }
  void setColor(Color3 c) { color_ = c; }

  // --- Order: z, then the order in which a node was added or last given its z. A global z above 0 lifts a
  // node, with its children, over the whole scene.
  int localZ() const { return z_; }
  void setLocalZ(int z);
  float globalZ() const { return globalZ_; }
  void setGlobalZ(float z) { globalZ_ = z; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // --- Transforms and boxes.
  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Vec2 toLocal(Vec2 world) const { return nodeToWorld().inverse().apply(world); }
  Vec2 toWorld(Vec2 local) const { return nodeToWorld().apply(local); }
  // The axis-aligned box of the content in the parent's space, edges included; at scale 0 a point.
  virtual Rect boundingBox() const;
  // The box in world points, which the design frame maps one to one onto the screen's design points.
  Rect worldBox() const;

  // --- Actions, in the order they were started; they begin on the next frame while the node is running.
  ActionId run(std::unique_ptr<Action> action);
  void stopAction(ActionId id);
  void stopAllActions();
  void stopActionsByTag(int tag);
  int runningActions() const;

  // --- Timers, keyed by method: scheduling a pending one restarts it with the new delay.
  template <class T>
  void scheduleOnce(void (T::*method)(float), float delay) {
    scheduler().add(this, TimerKey::of(method), bindTimer(method), 0, 0, delay);
  }
  template <class T>
  void scheduleOnce(void (T::*method)(), float delay) {
    scheduler().add(this, TimerKey::of(method), bindTimer(method), 0, 0, delay);
  }
  // Fires every interval after the first delay, repeat + 1 times (forever when repeat is kForever).
  template <class T, class M>
  void schedule(M T::*method, float interval, unsigned repeat = kForever, float delay = -1) {
    scheduler().add(this, TimerKey::of(method), bindTimer(method), interval, repeat, delay < 0 ? interval : delay);
  }
  template <class T, class M>
  void unschedule(M T::*method) {
    scheduler().remove(this, TimerKey::of(method));
  }
  template <class T, class M>
  bool isScheduled(M T::*method) const {
    return scheduler().has(this, TimerKey::of(method));
  }
  void unscheduleAll() { scheduler().removeAll(this); }
  // Calls update(dt) once a frame while the node runs.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  // --- Input. A listener belongs to its node and ends with it.
  TouchListener* touchListener() const { return touch_.get(); }
  void setTouchListener(std::unique_ptr<TouchListener> listener);
  KeyListener* keyListener() const { return key_.get(); }
  void setKeyListener(std::unique_ptr<KeyListener> listener);

  // --- Running: true while the node is in the running scene; a covered scene's nodes are frozen.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();

  // What the replay host's listing calls the node: a picture's, button's or skeleton's file; empty for the rest.
  virtual std::string listedAs() const { return {}; }

  // --- Drawing.
  virtual void visit(DrawContext& ctx, const Affine& parentWorld);
  void sortChildren();

 protected:
  // Draws the node itself; its children are drawn by visit.
  virtual void draw(DrawContext& /*ctx*/, const Affine& /*world*/) {}
  void visitChildren(DrawContext& ctx, const Affine& world, bool negative);

 private:
  friend class Director;
  friend class MoveAction;
  friend class JumpBy;
  void adopt(std::unique_ptr<Node> child, int z);
  void severFromRuntime();
  template <class T, class M>
  std::function<void(float)> bindTimer(M T::*method) {
    T* self = static_cast<T*>(this);
    if constexpr (std::is_invocable_v<M T::*, T*, float>) {
      return [self, method](float dt) { (self->*method)(dt); };
    } else {
      return [self, method](float) { (self->*method)(); };
    }
  }

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool childrenDirty_ = false;
  std::uint64_t arrival_ = 0;
  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0, rotationX_ = 0, rotationY_ = 0;
  bool ignoreAnchor_ = false;
  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3 color_;
  int z_ = 0;
  float globalZ_ = 0;
  int tag_ = -1;
  std::string name_;
  bool running_ = false;
  bool updates_ = false;
  std::unique_ptr<TouchListener> touch_;
  std::unique_ptr<KeyListener> key_;

  // Moves own the position while they run; jumps add their displacement on top (see MoveAction).
  const void* mover_ = nullptr;
  Vec2 drift_;
};

}  // namespace sv

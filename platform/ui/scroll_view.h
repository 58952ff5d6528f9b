// A window onto a larger inner container that a finger drags, vertically or horizontally: it coasts on
// after a flick, springs back when pulled past an end (when bounce is on), and shows and takes touches only
// inside its view. Children go into the inner container, whose origin is its lower-left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/touch.h"

namespace sv {

enum class ScrollDirection { kVertical, kHorizontal };

enum class ScrollEvent {
  kScrolling,
  kScrolledToTop,
  kScrolledToBottom,
  kScrolledToLeft,
  kScrolledToRight,
  kBounceTop,
  kBounceBottom,
  kBounceLeft,
  kBounceRight,
  kScrollingEnded,
};

class ScrollView : public Node {
 public:
  using Callback = std::function<void(ScrollView* sender, ScrollEvent event)>;
  // How far a finger travels, in the view's points, before a touch becomes a drag and cancels the button under it.
  static constexpr float kDragThreshold = 12;

  ScrollView();
  static std::unique_ptr<ScrollView> create(ScrollDirection direction, Size view, Size inner);

  // The view's size is the node's content size.
  void setContentSize(Size view) override;
  // A container smaller than the view along an axis takes the view's length there. The top end (and the left
  // end) comes into view.
  void setInnerContainerSize(Size inner);
  Size innerContainerSize() const { return container_->contentSize(); }
  Vec2 innerContainerPosition() const { return container_->position(); }
  void setInnerContainerPosition(Vec2 at);
  void setBounceEnabled(bool on) { bounce_ = on; }
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  // Children belong to the inner container.
  template <class T>
  T* addChild(std::unique_ptr<T> child, int z = 0) {
    return container_->addChild(std::move(child), z);
  }
  void removeAllChildren() { container_->removeAllChildren(); }
  Node* childByTag(int tag) const { return container_->childByTag(tag); }

  // Brings the top end into view, evenly over the given time (at once for 0). A finger on the view stops it.
  void scrollToTop(float duration);

  // 0 with the top end in view, 100 with the bottom end; beyond while pulled past an end.
  float scrolledPercentVertical() const;
  bool isDragging() const { return dragging_; }
  // Dragged, coasting, springing back or on a timed scroll.
  bool isMoving() const;

  bool viewHolds(Vec2 world) const;

  // A touch that a button inside took: the view watches it too. trackMoved answers whether the view now drags.
  void trackBegan(const Touch& touch);
  bool trackMoved(const Touch& touch);
  void trackEnded(const Touch& touch);

  void update(float dt) override;
  void visit(DrawContext& ctx, const Affine& parentWorld) override;

 private:
  struct Glide {
    Vec2 from, to;
    float duration = 0, elapsed = 0;
    std::uint64_t startFrame = 0;
  };
  struct Sample {
    double time;
    Vec2 at;
  };
  // Lowest positions of the container: at these its top and right ends are in view; the highest are 0.
  Vec2 lowest() const;
  bool movesX() const { return direction_ != ScrollDirection::kVertical; }
  bool movesY() const { return direction_ != ScrollDirection::kHorizontal; }
  Vec2 clamped(Vec2 at) const;
  void glideTo(Vec2 to, float duration);
  void moveContainer(Vec2 to);
  void dragBy(Vec2 delta);
  void release();
  void coast(float dt);
  void tell(ScrollEvent event);
  void tellEndsReached();

  Node* container_ = nullptr;
  Size requestedInner_;
  ScrollDirection direction_ = ScrollDirection::kVertical;
  bool bounce_ = false;
  Callback callback_;

  bool touched_ = false;
  bool dragging_ = false;
  Vec2 touchStart_;
  std::vector<Sample> samples_;
  Vec2 velocity_;
  bool coasting_ = false;
  bool bounceTold_[4] = {};
  std::optional<Glide> glide_;
};

}  // namespace sv

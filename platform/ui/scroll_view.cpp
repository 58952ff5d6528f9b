/*
 * Slides one container node inside a fixed window and draws it clipped to that window. Touches
 * enter through trackBegan, trackMoved and trackEnded, and leave behind a speed that update spends
 * frame by frame in coast; a timed glide takes update over while it lasts. On each axis the
 * container rests between lowest() and 0, and only a pull with bounce on may hold it beyond.
 * Drags, coasting and glides move it through moveContainer, which tells the callback, so flags are
 * settled before the calls that may tell it something.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/render/device.h"
#include "platform/scene/director.h"
#include "platform/ui/reach.h"

namespace sv {
namespace {

// Feel of the list, in seconds and points: how long a flick keeps its speed, how fast a pull past an end comes
// back, how hard the end resists a finger and how far it lets itself be pulled.
constexpr float kCoastTime = 0.325f;
// A time constant of exponential decay: after each 0.08 s about 37 percent of the pull is left.
constexpr float kSpringTime = 0.08f;
constexpr float kOvershootBrakeTime = 0.05f;
constexpr float kStopSpeed = 8;
// With speed fading over kCoastTime, the hardest flick carries the list about 4000 * 0.325 = 1300
// points.
constexpr float kMaxSpeed = 4000;
constexpr float kPullResistance = 0.5f;
constexpr float kMaxPullOfView = 1.f / 3;
constexpr double kFlickWindow = 0.1;

}  // namespace

ScrollView::ScrollView() {
  // Named through Node because the class's own addChild puts children into container_, which is
  // still null here.
  container_ = Node::addChild(std::make_unique<Node>());
  auto listener = std::make_unique<TouchListener>();
  listener->swallows = true;
  listener->began = [this](const Touch& t) {
    if (!canReach(*this, t.location) || !viewHolds(t.location)) return false;
    trackBegan(t);
    return true;
  };
  listener->moved = [this](const Touch& t) { trackMoved(t); };
  listener->ended = [this](const Touch& t) { trackEnded(t); };
  // A cancelled touch ends like a lifted one, so a list pulled past its end still springs back.
  listener->cancelled = [this](const Touch& t) { trackEnded(t); };
  setTouchListener(std::move(listener));
  scheduleUpdate();
}

std::unique_ptr<ScrollView> ScrollView::create(ScrollDirection direction, Size view, Size inner) {
  auto scroll = std::make_unique<ScrollView>();
  scroll->direction_ = direction;
  scroll->setContentSize(view);
  scroll->setInnerContainerSize(inner);
  return scroll;
}

void ScrollView::setContentSize(Size view) {
  Node::setContentSize(view);
  // Fits the size that was asked for, not the widened one. With an inner height of 300, a view
  // that goes from 200 to 500 and back gives a container of 300, 500 and 300 again.
  if (container_) setInnerContainerSize(requestedInner_);
}

void ScrollView::setInnerContainerSize(Size inner) {
  requestedInner_ = inner;
  const Size view = contentSize();
  container_->setContentSize({std::max(inner.width, view.width), std::max(inner.height, view.height)});
  // Set directly and not through moveContainer, so a new size tells the callback nothing.
  container_->setPosition(0, lowest().y);
}

void ScrollView::setInnerContainerPosition(Vec2 at) { moveContainer(at); }

Vec2 ScrollView::lowest() const {
  const Size view = contentSize(), inner = container_->contentSize();
  // A view 200 high on a container 500 high gives -300. The cap at 0 keeps the low end from
  // passing the high one, which std::clamp requires.
  return {std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height)};
}

Vec2 ScrollView::clamped(Vec2 at) const {
  const Vec2 low = lowest();
  return {std::clamp(at.x, low.x, 0.f), std::clamp(at.y, low.y, 0.f)};
}

bool ScrollView::viewHolds(Vec2 world) const {
  const Vec2 local = toLocal(world);
  return Rect{0, 0, contentSize().width, contentSize().height}.contains(local);
}

bool ScrollView::isMoving() const { return dragging_ || coasting_ || glide_.has_value(); }

// --- Timed scrolls and jumps.

void ScrollView::glideTo(Vec2 to, float duration) {
  to = clamped(to);
  coasting_ = false;
  velocity_ = {};
  glide_.reset();
  // A jump tells which end it reached but no kScrollingEnded; that event closes timed glides and
  // coasting.
  if (duration <= 0) {
    moveContainer(to);
    tellEndsReached();
    return;
  }
  // Like an action, it counts from the frame after the one it was asked in.
  glide_ = Glide{container_->position(), to, duration, 0, director().frameCount()};
}

void ScrollView::scrollToTop(float duration) { glideTo({container_->x(), lowest().y}, duration); }

float ScrollView::scrolledPercentVertical() const {
  const float low = lowest().y;
  // With a lowest y of -300, y -300 gives 0, -150 gives 50, 0 gives 100, and a pull to 30 gives
  // 110. A container that fits the view has nowhere to scroll and must not divide by 0.
  return low == 0 ? 0 : 100 * (1 - container_->y() / low);
}

// --- Touches.

void ScrollView::trackBegan(const Touch& touch) {
  touched_ = true;
  dragging_ = false;
  coasting_ = false;
  glide_.reset();
  velocity_ = {};
  // Kept in the view's own space, so the drag threshold and the speed don't depend on how the view
  // is scaled or turned on screen.
  touchStart_ = toLocal(touch.location);
  samples_.assign(1, {director().time(), touchStart_});
}

bool ScrollView::trackMoved(const Touch& touch) {
  if (!touched_) return false;
  const Vec2 at = toLocal(touch.location);
  samples_.push_back({director().time(), at});
  // Drops old samples so a long drag doesn't pile them up. The newest one can't be older than
  // itself, so the list never becomes empty here.
  std::erase_if(samples_, [&](const Sample& s) { return s.time < samples_.back().time - kFlickWindow * 2; });
  if (!dragging_) {
    const Vec2 travel = at - touchStart_;
    const Vec2 along{movesX() ? travel.x : 0, movesY() ? travel.y : 0};
    // Only travel along the list's axis counts: in a vertical list, a move of (40, 5) measures 5
    // and starts no drag.
    if (along.length() < kDragThreshold) return false;
    dragging_ = true;
    // The whole travel since the touch began goes in at once, so the points spent on reaching the
    // threshold aren't lost.
    dragBy(travel);
    return true;
  }
  dragBy(at - toLocal(touch.previous));
  return true;
}

void ScrollView::trackEnded(const Touch&) {
  if (!touched_) return;
  touched_ = false;
  velocity_ = {};
  if (dragging_ && !samples_.empty()) {
    // The speed of the last moment of the drag; a finger that stood still before lifting throws nothing.
    const double now = director().time();
    const Sample& last = samples_.back();
    auto first =
        std::find_if(samples_.begin(), samples_.end(), [&](const Sample& s) { return s.time >= now - kFlickWindow; });
    // Needs two samples of different times, or the division below would be by 0. Samples 0.09 s
    // and 45 points apart give 500 points a second.
    if (first != samples_.end() && last.time > first->time) {
      const Vec2 v = (last.at - first->at) / float(last.time - first->time);
      velocity_ = {movesX() ? std::clamp(v.x, -kMaxSpeed, kMaxSpeed) : 0,
                   movesY() ? std::clamp(v.y, -kMaxSpeed, kMaxSpeed) : 0};
    }
  }
  const bool thrown = dragging_;
  dragging_ = false;
  // A tap leaves the list as it was; a drag, or a touch that caught it past an end, lets it move on.
  if (thrown || container_->position() != clamped(container_->position())) release();
}

// Starts coasting even at speed 0, since coast also does the springing back and tells the end of
// the scroll. Clearing bounceTold_ lets each side be told once more for this release.
void ScrollView::release() {
  coasting_ = true;
  std::fill(std::begin(bounceTold_), std::end(bounceTold_), false);
}

void ScrollView::dragBy(Vec2 delta) {
  const Vec2 low = lowest();
  const Vec2 from = container_->position();
  Vec2 to = from;
  // Moves one axis. With bounce, a step that would land past an end counts half: from 0, a pull of
  // 20 gives 10. In a view 300 high the pull stops at 100 points. Without bounce the end is a hard
  // stop.
  auto axis = [&](float pos, float d, float lo, float view) {
    float next = pos + d;
    if (!bounce_) return std::clamp(next, lo, 0.f);
    if (next < lo || next > 0) next = pos + d * kPullResistance;
    const float pull = view * kMaxPullOfView;
    return std::clamp(next, lo - pull, pull);
  };
  if (movesX()) to.x = axis(from.x, delta.x, low.x, contentSize().width);
  if (movesY()) to.y = axis(from.y, delta.y, low.y, contentSize().height);
  moveContainer(to);
}

// --- Time.

void ScrollView::update(float dt) {
  if (glide_) {
    if (director().frameCount() == glide_->startFrame) return;
    glide_->elapsed += dt;
    // The small slack lets a sum of frame times that rounding left just short of the duration
    // finish on its frame.
    const bool done = glide_->elapsed + 1e-6f >= glide_->duration;
    const float t = glide_->elapsed / glide_->duration;
    // The glide is copied and cleared before the container moves, because the callback may start
    // another glide, which a later reset would wipe out.
    const Glide g = *glide_;
    if (done) glide_.reset();
    moveContainer(done ? g.to : g.from + (g.to - g.from) * t);
    if (done) {
      tellEndsReached();
      tell(ScrollEvent::kScrollingEnded);
    }
    return;
  }
  if (coasting_ && !touched_) coast(dt);
}

void ScrollView::coast(float dt) {
  const Vec2 low = lowest();
  Vec2 at = container_->position();
  // One axis: its place, speed, lowest place, and the events for a pull past its lower and upper ends.
  auto axis = [&](float& pos, float& speed, float lo, int lowSide, int highSide) {
    if (pos < lo || pos > 0) {
      const float bound = pos < lo ? lo : 0;
      if (!bounce_) {
        pos = bound, speed = 0;
        return;
      }
      const int side = pos < lo ? lowSide : highSide;
      if (!bounceTold_[side]) {
        bounceTold_[side] = true;
        tell(static_cast<ScrollEvent>(static_cast<int>(ScrollEvent::kBounceTop) + side));
      }
      // Past an end two things fade: the speed that still carries the list outwards, then the
      // distance to the bound. At 60 frames a second and no speed, a pull of 30 points shrinks to
      // about 24 in one frame.
      speed *= std::exp(-dt / kOvershootBrakeTime);
      pos += speed * dt;
      pos = bound + (pos - bound) * std::exp(-dt / kSpringTime);
      // The decay alone would only creep towards the bound. Landing exactly on it is what the
      // settled test and tellEndsReached compare against.
      if (std::abs(pos - bound) < 0.5f) pos = bound, speed = 0;
      return;
    }
    pos += speed * dt;
    speed *= std::exp(-dt / kCoastTime);
    // The fading speed would take very long to reach 0, and the scroll ends only when both speeds
    // are exactly 0.
    if (std::abs(speed) < kStopSpeed) speed = 0;
    if (!bounce_ && (pos < lo || pos > 0)) pos = std::clamp(pos, lo, 0.f), speed = 0;
  };
  // Sides in the order of the bounce events: top, bottom, left, right.
  if (movesY()) axis(at.y, velocity_.y, low.y, 0, 1);
  // The sides are swapped against y: a position below the lowest x is past the right end, index 3,
  // and one above 0 is past the left end, index 2.
  if (movesX()) axis(at.x, velocity_.x, low.x, 3, 2);
  moveContainer(at);
  const bool settled = velocity_ == Vec2{} && at == clamped(at);
  if (settled) {
    // Cleared before the events, so a callback that asks isMoving hears that the coasting is over.
    coasting_ = false;
    tellEndsReached();
    tell(ScrollEvent::kScrollingEnded);
  }
}

void ScrollView::moveContainer(Vec2 to) {
  // No move, no event: a list that stands still, or is held at its hard stop, doesn't repeat
  // kScrolling.
  if (to == container_->position()) return;
  container_->setPosition(to);
  tell(ScrollEvent::kScrolling);
}

void ScrollView::tellEndsReached() {
  // Exact comparison works because clamping and the final snap set the very bound. An axis whose
  // lowest place is 0 has no ends to reach; without that test it would tell both at once.
  const Vec2 at = container_->position(), low = lowest();
  if (movesY() && low.y < 0 && at.y == low.y) tell(ScrollEvent::kScrolledToTop);
  if (movesY() && low.y < 0 && at.y == 0) tell(ScrollEvent::kScrolledToBottom);
  if (movesX() && low.x < 0 && at.x == 0) tell(ScrollEvent::kScrolledToLeft);
  if (movesX() && low.x < 0 && at.x == low.x) tell(ScrollEvent::kScrolledToRight);
}

void ScrollView::tell(ScrollEvent event) {
  if (callback_) callback_(this, event);
}

// --- Drawing: the children show only inside the view.

void ScrollView::visit(DrawContext& ctx, const Affine& parentWorld) {
  // The same conditions under which canReach refuses a touch, so what isn't drawn can't be
  // pressed.
  if (!isVisible() || scaleX() == 0 || scaleY() == 0) return;
  if (globalZ() > 0 && ctx.lifted != this) return ctx.deferLifted(this, parentWorld);
  const Affine world = parentWorld * nodeToParent();
  if (ctx.culled(world, contentSize())) return;
  const float w = contentSize().width, h = contentSize().height;
  // The corners go through the world transform, so the window turns and scales with the view. Two
  // triangles, 0-1-2 and 0-2-3, cover it.
  const Vec2 corners[4] = {world.apply({0, 0}), world.apply({w, 0}), world.apply({w, h}), world.apply({0, h})};
  render::Vertex window[6];
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < 6; ++i) window[i] = {corners[order[i]].x, corners[order[i]].y, 0, 0, 0xffffffffu};
  // The order matters: the window's shape is drawn first, then the children are clipped to it.
  // Each path from here must reach endClip.
  ctx.device.beginStencil(0);
  ctx.device.drawTriangles(window, render::Blend::kNormal);
  ctx.device.beginClipped();
  sortChildren();
  visitChildren(ctx, world, true);
  visitChildren(ctx, world, false);
  ctx.device.endClip();
}

}  // namespace sv

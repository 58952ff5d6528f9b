/*
 * Builds labels, bars, buttons and scroll lists from plain nodes and touch listeners. A button
 * looks up its enclosing list whenever it is touched: the list decides whether the point is in
 * view and whether the finger dragged, and the button drops its tap after a drag. The list moves
 * an inner container and reports changes of its place from update, whatever caused them.
 */
#include "app/widgets.h"

#include <algorithm>

#include "platform/actions/actions.h"
#include "platform/base/trace.h"
#include "platform/render/text.h"
#include "platform/scene/director.h"
#include "platform/scene/touch.h"

namespace sv {
namespace {

// A finger that travels this far is scrolling the list, not tapping a tile in it.
constexpr float kDragThreshold = 12;

// Climbs from the node to the root; one hidden or zero-scaled ancestor is enough to make the
// answer false.
bool showsWithAncestors(const Node* node) {
  for (; node; node = node->parent())
    if (!node->isVisible() || node->scaleX() == 0 || node->scaleY() == 0) return false;
  return true;
}

}  // namespace

std::unique_ptr<TextLabel> TextLabel::create(const std::string& font, float size, const std::string& text) {
  auto label = std::make_unique<TextLabel>();
  // Font and size must be set before setText, which renders with them.
  label->font_ = font;
  label->size_ = size;
  label->setText(text);
  return label;
}

void TextLabel::setText(const std::string& text) {
  // Read before text_ is overwritten. It limits the error to labels that had no text yet, so a
  // counter with an unreadable font does not log on each change.
  const bool first = font_.empty() || text_.empty();
  text_ = text;
  const auto image = render::renderText(font_, size_, text);
  if (!image) {
    if (first) trace::error(font_ + ": the font cannot be read");
    // Drops the previous picture too, so a failed render shows nothing instead of the old text.
    setTexture(nullptr);
    setTextureRect({});
    return;
  }
  setTexture(director().device().makeTexture(*image));
  setTextureRect({0, 0, float(image->width), float(image->height)});
}

std::unique_ptr<ProgressBar> ProgressBar::create(const std::string& file) {
  auto bar = std::make_unique<ProgressBar>();
  bar->setFile(file);
  // The whole picture's rectangle is saved before setPercentage cuts it. The left anchor keeps the
  // left edge still while the width changes.
  bar->full_ = bar->textureRect();
  bar->setAnchor({0, 0.5f});
  bar->setPercentage(0);
  return bar;
}

void ProgressBar::placeAt(Vec2 centre) {
  centre_ = centre;
  // Uses the full width, so the place does not depend on the current percentage: a 200 wide bar
  // centred on x 300 starts at 200.
  setPosition(centre.x - full_.size.width / 2, centre.y);
}

void ProgressBar::setPercentage(float percent) {
  percent_ = std::clamp(percent, 0.0f, 100.0f);
  // Cuts from the saved full rectangle, so repeated calls do not add up errors. A 200 wide picture
  // at 25 percent shows its left 50.
  setTextureRect({full_.minX(), full_.minY(), full_.size.width * percent_ / 100, full_.size.height});
}

std::unique_ptr<ShellButton> ShellButton::create(const std::string& file) {
  auto button = std::make_unique<ShellButton>();
  button->setFile(file);
  auto listener = std::make_unique<TouchListener>();
  ShellButton* self = button.get();
  listener->began = [self](const Touch& touch) {
    if (!self->takes(touch.location)) return false;
    // Decided anew for each touch. Inside a list the button must let the touch through, or the
    // list would not see the drag.
    self->touchListener()->swallows = !self->list();
    if (self->onBegan) self->onBegan(self);
    return true;
  };
  listener->ended = [self](const Touch& touch) {
    const ScrollList* list = self->list();
    if (list && list->dragged()) return;
    // The release must also fall on the button; sliding off it cancels the tap.
    if (self->takes(touch.location) && self->onEnded) self->onEnded(self);
  };
  button->setTouchListener(std::move(listener));
  return button;
}

// The box is in the parent's coordinates, hence the need for a parent. A button scrolled out of
// its list's view refuses touches, even though its box still contains the point.
bool ShellButton::takes(Vec2 world) const {
  if (!showsWithAncestors(this) || !parent()) return false;
  if (const ScrollList* l = list(); l && !l->shows(world)) return false;
  return boundingBox().contains(parent()->toLocal(world));
}

ScrollList* ShellButton::list() const {
  for (Node* n = parent(); n; n = n->parent())
    if (auto* l = dynamic_cast<ScrollList*>(n)) return l;
  return nullptr;
}

std::unique_ptr<ScrollList> ScrollList::create(Direction direction, Size view, Size inner) {
  auto list = std::make_unique<ScrollList>();
  list->direction_ = direction;
  list->setContentSize(view);
  list->setAnchor({0.5f, 0.5f});
  auto container = std::make_unique<Node>();
  // The container is at least as large as the view, which keeps the lower bounds in clamped at or
  // below 0, as std::clamp needs.
  container->setContentSize({std::max(inner.width, view.width), std::max(inner.height, view.height)});
  list->container_ = list->addChild(std::move(container));
  // Starts with the top (vertical) or the left end (horizontal) in view.
  if (direction == Direction::kVertical)
    list->container_->setPosition(0, view.height - list->container_->contentSize().height);
  // Records the starting place, so that the first update does not report a scroll.
  list->lastPlace_ = list->container_->position();

  auto listener = std::make_unique<TouchListener>();
  ScrollList* self = list.get();
  listener->began = [self](const Touch& touch) {
    if (!self->shows(touch.location)) return false;
    // Reset when a touch begins, not when it ends, so a button's ended handler can still read it.
    self->dragged_ = false;
    return true;
  };
  listener->moved = [self](const Touch& touch) {
    const Vec2 step = touch.location - touch.previous;
    const Vec2 along = self->direction_ == Direction::kVertical ? Vec2{0, step.y} : Vec2{step.x, 0};
    // Distance counts in both directions, so a sideways swipe over a vertical list also cancels
    // the tap. Once set, the flag holds even if the finger comes back.
    if ((touch.location - touch.start).length() > kDragThreshold) self->dragged_ = true;
    if (!self->dragged_) return;
    // The finger takes over from a running scrollToTop, which would otherwise keep pulling the
    // container.
    self->container_->stopAllActions();
    self->container_->setPosition(self->clamped(self->container_->position() + along));
  };
  list->setTouchListener(std::move(listener));
  list->scheduleUpdate();
  return list;
}

bool ScrollList::shows(Vec2 world) const { return showsWithAncestors(this) && worldBox().contains(world); }

Vec2 ScrollList::clamped(Vec2 place) const {
  const Size view = contentSize(), inner = container_->contentSize();
  return {std::clamp(place.x, view.width - inner.width, 0.0f), std::clamp(place.y, view.height - inner.height, 0.0f)};
}

float ScrollList::verticalPercent() const {
  const float lowest = contentSize().height - container_->contentSize().height;
  if (lowest >= 0) return 0;
  // With lowest at -861, y -861 gives 0, -430.5 gives 50 and 0 gives 100. Content no taller than
  // the view has returned above, which avoids dividing by zero.
  return 100 * (container_->y() - lowest) / -lowest;
}

void ScrollList::scrollToTop(float seconds) {
  const Vec2 top{container_->x(), contentSize().height - container_->contentSize().height};
  container_->run(moveTo(seconds, top));
}

// Comparing places catches drags and glides alike, with at most one report per update. lastPlace_
// is stored before the callback, so a move made inside it is reported at the next update.
void ScrollList::update(float) {
  if (container_->position() == lastPlace_) return;
  lastPlace_ = container_->position();
  if (onScrolled) onScrolled();
}

// Until the skeleton and particle runtimes are in the platform, each is an empty node that keeps its file as its
// name, so that screens place, move and hide it as they will the real one.
std::unique_ptr<Node> makeSkeleton(const std::string& json, const std::string& /*atlas*/) {
  auto node = std::make_unique<Node>();
  node->setName(json);
  return node;
}

void playSkeleton(Node* /*skeleton*/, const std::string& /*animation*/, bool /*loop*/, float /*timeScale*/) {}

std::unique_ptr<Node> makeParticles(const std::string& plist) {
  auto node = std::make_unique<Node>();
  node->setName(plist);
  return node;
}

void restartParticles(Node* /*particles*/) {}
void stopParticles(Node* /*particles*/) {}

}  // namespace sv

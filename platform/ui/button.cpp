/*
 * Follows a touch from its beginning on the button to its end and reports it to the callback.
 * While tracking_ holds, moves swap the picture as the finger leaves and returns, and lifting it
 * gives kEnded inside or kCancelled outside. An accepted touch is also passed to the enclosing
 * scroll view, which can claim the drag and so end the button's part in it.
 */
#include "platform/ui/button.h"

#include "platform/scene/texture_cache.h"
#include "platform/ui/reach.h"
#include "platform/ui/scroll_view.h"

namespace sv {

std::unique_ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
  auto button = std::make_unique<Button>();
  button->setFile(normal);
  button->normal_ = button->texture();
  if (!pressed.empty()) button->pressedPicture_ = textureCache().get(pressed);

  auto listener = std::make_unique<TouchListener>();
  // The handlers hold this plain pointer, so the listener, which is handed to the button itself,
  // must not outlive it.
  Button* self = button.get();
  listener->swallows = true;
  listener->began = [self](const Touch& t) { return self->began(t); };
  listener->moved = [self](const Touch& t) { self->moved(t); };
  listener->ended = [self](const Touch& t) { self->ended(t); };
  listener->cancelled = [self](const Touch& t) { self->cancelled(t); };
  button->setTouchListener(std::move(listener));
  return button;
}

void Button::setPressed(bool pressed) {
  pressed_ = pressed;
  const auto& picture = pressed ? pressedPicture_ : nullptr;
  setTexture(picture ? picture : normal_);
}

bool Button::under(const Touch& touch) const {
  return canReach(*this, touch.location) && boxHolds(*this, touch.location);
}

void Button::tell(ButtonEvent event) {
  if (callback_) callback_(this, event);
}

bool Button::began(const Touch& touch) {
  if (!under(touch)) return false;
  tracking_ = true;
  setPressed(true);
  if (ScrollView* view = enclosingScrollView(*this)) view->trackBegan(touch);
  tell(ButtonEvent::kBegan);
  return true;
}

void Button::moved(const Touch& touch) {
  // The view is told of moves even after tracking_ is cleared, so that a claimed drag keeps
  // reaching it; only the first claimed move sends kCancelled.
  if (ScrollView* view = enclosingScrollView(*this); view && view->trackMoved(touch)) {
    if (!tracking_) return;
    tracking_ = false;
    setPressed(false);
    tell(ButtonEvent::kCancelled);
    return;
  }
  if (!tracking_) return;
  setPressed(under(touch));
  tell(ButtonEvent::kMoved);
}

void Button::ended(const Touch& touch) {
  if (ScrollView* view = enclosingScrollView(*this)) view->trackEnded(touch);
  if (!tracking_) return;
  tracking_ = false;
  // Taken before the state is reset; the callback runs last and already finds isPressed() false.
  const bool inside = under(touch);
  setPressed(false);
  tell(inside ? ButtonEvent::kEnded : ButtonEvent::kCancelled);
}

void Button::cancelled(const Touch& touch) {
  if (ScrollView* view = enclosingScrollView(*this)) view->trackEnded(touch);
  if (!tracking_) return;
  tracking_ = false;
  setPressed(false);
  tell(ButtonEvent::kCancelled);
}

}  // namespace sv

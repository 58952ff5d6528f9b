// A UI button: a picture, optionally another while pressed, that takes the touches that begin on it and tells its
// callback how each goes. Inside a scroll view, a drag that scrolls the view cancels it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/sprite.h"
#include "platform/scene/touch.h"

namespace sv {

enum class ButtonEvent { kBegan, kMoved, kEnded, kCancelled };

class Button : public Sprite {
 public:
  using Callback = std::function<void(Button* sender, ButtonEvent event)>;

  // An empty name means no such picture; the normal picture then stands in. The button takes the normal
  // picture's size; without one it is a point that can still be hit.
  static std::unique_ptr<Button> create(const std::string& normal, const std::string& pressed = {});

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  // A finger is on the button, inside it.
  bool isPressed() const { return pressed_; }

 private:
  bool began(const Touch& touch);
  void moved(const Touch& touch);
  void ended(const Touch& touch);
  void cancelled(const Touch& touch);
  bool under(const Touch& touch) const;
  void setPressed(bool pressed);
  void tell(ButtonEvent event);

  std::shared_ptr<render::Texture> normal_, pressedPicture_;
  Callback callback_;
  bool pressed_ = false;
  // This touch is still the button's: it began here and no scroll has taken it over.
  bool tracking_ = false;
};

}  // namespace sv

/*
 * Gives screens a shared knob, touch listener and icon-ad placement as free functions that keep no
 * state of their own.
 */
#include "app/screens/screen_parts.h"

#include <algorithm>

#include "app/bridges/blorvix.h"
#include "platform/ui/scroll_view.h"

namespace sv {
namespace {

constexpr float kIconSize = 100;

}  // namespace

// With top 394 and lowest 99, 10 percent gives 344, while 60 percent would give 94 and is held at
// 99. lowest must not exceed top.
void followList(Node* knob, const ScrollView& list, float top, float lowest) {
  constexpr float kPerPercent = 5;
  knob->setPosition(knob->x(), std::clamp(top - kPerPercent * list.scrolledPercentVertical(), lowest, top));
}

// The listener keeps screen and touchPoint as raw pointers, so both must live as long as it does.
void listenForTouches(Node* screen, std::function<void(Vec2)> began, bool swallows, Vec2* touchPoint) {
  auto touch = std::make_unique<TouchListener>();
  touch->swallows = swallows;
  touch->began = [screen, began = std::move(began), touchPoint](const Touch& t) {
    *touchPoint = screen->toLocal(t.location);
    // touchPoint is already up to date when the handler runs. An empty handler is allowed, and the
    // touch is still claimed.
    if (began) began(*touchPoint);
    return true;
  };
  touch->moved = [screen, touchPoint](const Touch& t) { *touchPoint = screen->toLocal(t.location); };
  touch->ended = [screen, touchPoint](const Touch& t) { *touchPoint = screen->toLocal(t.location); };
  screen->setTouchListener(std::move(touch));
}

void showIconAdIfLoaded(Node* frame, Vec2 loadedPlace, Vec2 iconCentre, const Vec2* unloadedPlace) {
  if (Blorvix::isIconADLoaded()) {
    frame->setPosition(loadedPlace);
    Blorvix::showIconAd(iconCentre.x, iconCentre.y, kIconSize, kIconSize);
  } else {
    if (unloadedPlace) frame->setPosition(*unloadedPlace);
    Blorvix::hideIconAd();
  }
}

}  // namespace sv

/*
 * Plays short scale animations that draw the eye to a screen's buttons. A timer node, owned by the
 * screen as its child, draws an entry, starts its animation and books its own next draw.
 */
#include "app/wobble.h"

#include "platform/actions/actions.h"
#include "platform/base/random.h"

namespace sv {

void wobble(Node* button) {
  button->run(sequence(scaleTo(0.1f, 0.8f, 1), scaleTo(0.1f, 1, 0.8f), scaleTo(0.1f, 1, 1), scaleTo(0.1f, 1.1f, 0.9f),
                       scaleTo(0.1f, 0.9f, 1), scaleTo(0.1f, 1, 1)));
}

void pulseIconFrame(Node* frame) {
  frame->run(sequence(scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1), scaleTo(0.25f, 0.9f), scaleTo(0.25f, 1)));
}

IdleWobble* IdleWobble::attach(Node* screen, std::vector<Node*> buttons, Node* iconFrame, float period) {
  auto timer = std::make_unique<IdleWobble>();
  timer->buttons_ = std::move(buttons);
  timer->iconFrame_ = iconFrame;
  timer->period_ = period;
  IdleWobble* self = screen->addChild(std::move(timer));
  self->scheduleOnce(&IdleWobble::UIBtnRandomScale, 1);
  return self;
}

void IdleWobble::UIBtnRandomScale() {
  const int outcomes = int(buttons_.size()) + (iconFrame_ ? 1 : 0);
  // With three buttons and a frame the draw is 1 to 4: 1 to 3 pick buttons_[0] to buttons_[2], and
  // 4 is left for the frame.
  const int r = randomInt(1, outcomes);
  if (r <= int(buttons_.size())) {
    // A null entry keeps its share of the draws; its turn passes with nothing moving.
    if (Node* button = buttons_[r - 1]) wobble(button);
  } else {
    pulseIconFrame(iconFrame_);
  }
  scheduleOnce(&IdleWobble::UIBtnRandomScale, period_);
}

}  // namespace sv

// The hint pointer: a hand or arrow that shows the next tap or drag by gliding from one place to another and back,
// or by sliding onto the target again and again.
#pragma once

#include "platform/actions/actions.h"
#include "platform/scene/node.h"

namespace sv {

// Starts the loop from `from` to `to` and back, each way in `seconds`, replacing whatever the pointer did.
inline void loopHint(Node& pointer, Vec2 from, Vec2 to, float seconds = 0.5f) {
  pointer.stopAllActions();
  pointer.setPosition(from);
  pointer.show();
  pointer.run(repeatForever(sequence(moveTo(seconds, to), moveTo(seconds, from))));
}

// The drag, shown again and again: a one-second slide onto the target, then out of sight and back to the start,
// with `pause` seconds held at each end and before the next slide.
inline ActionPtr dragLoop(Vec2 from, Vec2 to, float pause) {
  return repeatForever(
      sequence(moveTo(1, to), delay(pause), hide(), moveTo(0.1f, from), delay(pause), show(), delay(pause)));
}

// Starts the drag loop with half-second pauses, replacing whatever the pointer did.
inline void glideHint(Node& pointer, Vec2 from, Vec2 to) {
  pointer.stopAllActions();
  pointer.setPosition(from);
  pointer.show();
  pointer.run(dragLoop(from, to, 0.5f));
}

inline void stopHint(Node& pointer) {
  pointer.stopAllActions();
  pointer.hide();
}

}  // namespace sv

// The hint pointer: a hand or arrow that shows the next tap or drag by gliding from one place to another and back.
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

inline void stopHint(Node& pointer) {
  pointer.stopAllActions();
  pointer.hide();
}

}  // namespace sv

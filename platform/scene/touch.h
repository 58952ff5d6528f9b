// Touch and key listeners. A node's listener hears the one finger that plays, topmost node first.
#pragma once

#include <functional>

#include "platform/base/geometry.h"

namespace sv {

// Places are world design points, y up; a scene converts them with its layer's toLocal.
struct Touch {
  Vec2 location;
  Vec2 previous;  // the last place delivered
  Vec2 start;
};

class TouchListener {
 public:
  // Claims the touch by answering true; the claiming listener then hears its moves and its end.
  std::function<bool(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  // A claiming listener that swallows keeps the touch from the listeners beneath it.
  bool swallows = false;
  bool enabled = true;
};

enum class Key { kBack, kMenu, kOther };

class KeyListener {
 public:
  std::function<void(Key)> pressed;
  std::function<void(Key)> released;
};

}  // namespace sv

// The action library: moves, jumps, scales, turns, fades, frame animations, callbacks, their
// sequences, spawns and repeats, and easing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/actions/action.h"
#include "platform/base/geometry.h"

namespace sv {

using ActionPtr = std::unique_ptr<Action>;

// A move-to that begins takes the node over from any older move and ends on its target; a jump adds its
// displacement to whatever else moves the node.
ActionPtr moveTo(float duration, Vec2 to);
ActionPtr moveBy(float duration, Vec2 delta);
ActionPtr jumpTo(float duration, Vec2 to, float height, int n);
ActionPtr jumpBy(float duration, Vec2 delta, float height, int n);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float sx, float sy);
// Takes the start angle modulo 360 and shortens a difference beyond half a turn by one turn.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
// The same about the three axes (x, y: card flips; z: the ordinary turn).
ActionPtr rotateTo3D(float duration, float x, float y, float z);
// Opacity is cut toward zero on the way and lands exactly on the target.
ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr delay(float duration);
// Shows the sprite files in turn, each for the given time; each frame gives the sprite its size.
ActionPtr animate(std::vector<std::string> frames, float secondsPerFrame);

ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 at);

ActionPtr sequenceOf(std::vector<ActionPtr> actions);
ActionPtr spawnOf(std::vector<ActionPtr> actions);
template <class... A>
ActionPtr sequence(A&&... actions) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(actions)), ...);
  return sequenceOf(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... actions) {
  std::vector<ActionPtr> v;
  (v.push_back(std::forward<A>(actions)), ...);
  return spawnOf(std::move(v));
}
inline ActionPtr after(float seconds, ActionPtr action) { return sequence(delay(seconds), std::move(action)); }
// Runs the action the given number of times, reading its start values again each time; a count of a million or
// more runs it forever.
ActionPtr repeat(ActionPtr action, unsigned times);
ActionPtr repeatForever(ActionPtr action);

// Easing: each maps the elapsed fraction of the action it wraps.
ActionPtr sineIn(ActionPtr action);
ActionPtr sineOut(ActionPtr action);
ActionPtr backIn(ActionPtr action);
ActionPtr backOut(ActionPtr action);
ActionPtr backInOut(ActionPtr action);
ActionPtr elasticIn(ActionPtr action, float period = 0.3f);
ActionPtr elasticOut(ActionPtr action, float period = 0.3f);
ActionPtr bounceOut(ActionPtr action);

}  // namespace sv

// What decides whether a finger can reach a UI control.
#pragma once

#include "platform/base/geometry.h"

namespace sv {

class Node;
class ScrollView;

// Shown and not flattened to scale 0, itself and every ancestor, and not clipped away there by a scroll view
// that holds it.
bool canReach(const Node& node, Vec2 world);
// The node's box, in its parent's space, holds the world point.
bool boxHolds(const Node& node, Vec2 world);
// The nearest scroll view that holds the node, to which its touches are shown so that a drag can scroll.
ScrollView* enclosingScrollView(const Node& node);

}  // namespace sv

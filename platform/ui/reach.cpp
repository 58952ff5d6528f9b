/*
 * Walks parent links from a node towards the root to decide what a touch may reach.
 */
#include "platform/ui/reach.h"

#include "platform/scene/node.h"
#include "platform/ui/scroll_view.h"

namespace sv {

bool canReach(const Node& node, Vec2 world) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (!n->isVisible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    // The node's own window is left to the caller: ScrollView's touch listener asks viewHolds
    // itself, next to canReach.
    if (n == &node) continue;
    if (const auto* view = dynamic_cast<const ScrollView*>(n); view && !view->viewHolds(world)) return false;
  }
  return true;
}

bool boxHolds(const Node& node, Vec2 world) {
  const Vec2 local = node.parent() ? node.parent()->toLocal(world) : world;
  return node.boundingBox().contains(local);
}

ScrollView* enclosingScrollView(const Node& node) {
  for (Node* n = node.parent(); n; n = n->parent())
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  return nullptr;
}

}  // namespace sv

/*
 * Draws a node's subtree through a mask. visit draws the stencil between beginStencil and
 * beginClipped, then the children and the node itself until endClip; with no stencil it draws as a
 * plain node, unclipped.
 */
#include "platform/scene/clipping_node.h"

#include "platform/render/device.h"

namespace sv {

std::unique_ptr<ClippingNode> ClippingNode::create(std::unique_ptr<Node> stencil) {
  auto clip = std::make_unique<ClippingNode>();
  clip->adoptStencil(std::move(stencil));
  return clip;
}

void ClippingNode::adoptStencil(std::unique_ptr<Node> stencil) {
  // The old stencil must hear its exit before the move below destroys it.
  if (stencil_ && isRunning()) stencil_->onExit();
  stencil_ = std::move(stencil);
  if (stencil_ && isRunning()) stencil_->onEnter();
}

// The stencil runs with the node, so that actions on it (a growing mask, say) play.
void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(DrawContext& ctx, const Affine& parentWorld) {
  if (!stencil_) return Node::visit(ctx, parentWorld);
  if (!isVisible() || scaleX() == 0 || scaleY() == 0) return;
  // A lifted node is put off on its first visit; on the second ctx.lifted names it, so it draws.
  // This comes before beginStencil so that no clip is left open.
  if (globalZ() > 0 && ctx.lifted != this) return ctx.deferLifted(this, parentWorld);
  const Affine world = parentWorld * nodeToParent();
  ctx.device.beginStencil(alphaThreshold_);
  stencil_->visit(ctx, world);
  ctx.device.beginClipped();
  sortChildren();
  visitChildren(ctx, world, true);
  draw(ctx, world);
  visitChildren(ctx, world, false);
  ctx.device.endClip();
}

}  // namespace sv

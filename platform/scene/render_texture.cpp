/*
 * Draws nodes into an offscreen target that the sprite base then shows as its texture. draw and
 * clear open the target themselves when it is closed, and leave it open when the caller has
 * already called begin, so several draws can share one begin and end.
 */
#include "platform/scene/render_texture.h"

#include <algorithm>

#include "platform/scene/director.h"

namespace sv {

std::unique_ptr<RenderTexture> RenderTexture::create(int width, int height) {
  auto picture = std::make_unique<RenderTexture>();
  width = std::max(width, 0), height = std::max(height, 0);
  // With a zero side or no target made, target_ stays null and begin, draw and clear do nothing,
  // while the rect below still gives the sprite its size.
  if (width > 0 && height > 0) picture->target_ = director().device().makeTarget(width, height);
  picture->setTexture(picture->target_);
  picture->setTextureRect({0, 0, float(width), float(height)});
  return picture;
}

void RenderTexture::begin() {
  if (!target_ || open_) return;
  director().device().beginTarget(*target_);
  open_ = true;
}

void RenderTexture::draw(Node& node) {
  if (!target_) return;
  const bool opened = !open_;
  if (opened) begin();
  DrawContext ctx{director().device(), {0, 0, float(target_->width()), float(target_->height())}, {}, nullptr};
  node.visit(ctx, Affine{});
  // A node lifted by a global z still lands in the picture, over the rest.
  std::stable_sort(ctx.liftedNodes.begin(), ctx.liftedNodes.end(),
                   [](const auto& a, const auto& b) { return a.node->globalZ() < b.node->globalZ(); });
  // Visiting a lifted node can append lifted descendants to this list, so the size is read again
  // each time; they follow the sorted ones.
  for (std::size_t i = 0; i < ctx.liftedNodes.size(); ++i) {
    ctx.lifted = ctx.liftedNodes[i].node;
    ctx.lifted->visit(ctx, ctx.liftedNodes[i].parentWorld);
  }
  if (opened) end();
}

void RenderTexture::end() {
  if (!open_) return;
  director().device().endTarget();
  open_ = false;
}

void RenderTexture::clear(Color4 color) {
  if (!target_) return;
  const bool opened = !open_;
  if (opened) begin();
  director().device().clearTarget(color);
  if (opened) end();
}

}  // namespace sv

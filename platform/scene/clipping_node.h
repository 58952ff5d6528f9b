// Shows its children only where its stencil, drawn in the clipping node's space, has alpha above a threshold.
// The stencil (a sprite, a draw node, any node) belongs to the clipping node but is not one of its children:
// it is never seen itself.
#pragma once

#include <memory>

#include "platform/scene/node.h"

namespace sv {

class ClippingNode : public Node {
 public:
  static std::unique_ptr<ClippingNode> create(std::unique_ptr<Node> stencil = nullptr);

  template <class T>
  T* setStencil(std::unique_ptr<T> stencil) {
    T* raw = stencil.get();
    adoptStencil(std::unique_ptr<Node>(std::move(stencil)));
    return raw;
  }
  Node* stencil() const { return stencil_.get(); }
  // 0 lets every drawn pixel of the stencil count; 0.2 leaves out its faint edges.
  float alphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

  void visit(DrawContext& ctx, const Affine& parentWorld) override;
  void onEnter() override;
  void onExit() override;

 private:
  void adoptStencil(std::unique_ptr<Node> stencil);

  std::unique_ptr<Node> stencil_;
  float alphaThreshold_ = 0;
};

}  // namespace sv

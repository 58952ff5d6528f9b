// Shapes drawn as solid triangles in the node's own space: convex polygons, rectangles, dots and segments.
// What is drawn stays until cleared; a clipping node can use it as its stencil.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/device.h"
#include "platform/scene/node.h"

namespace sv {

class DrawNode : public Node {
 public:
  static std::unique_ptr<DrawNode> create();

  // A convex polygon, its corners in order (either way round).
  void drawSolidPolygon(std::span<const Vec2> corners, Color4 fill);
  void drawSolidRect(Vec2 corner, Vec2 oppositeCorner, Color4 fill);
  void drawDot(Vec2 centre, float radius, Color4 fill);
  // A round point of the given diameter.
  void drawPoint(Vec2 at, float size, Color4 fill) { drawDot(at, size / 2, fill); }
  // A line of the given half-width with round ends.
  void drawSegment(Vec2 from, Vec2 to, float radius, Color4 fill);
  void clear();

  std::size_t triangleCount() const { return corners_.size() / 3; }
  // The box of everything drawn, in the node's own space.
  Rect drawnBounds() const { return bounds_; }

 protected:
  void draw(DrawContext& ctx, const Affine& world) override;

 private:
  struct Corner {
    Vec2 at;
    Color4 colour;
  };
  void triangle(Vec2 a, Vec2 b, Vec2 c, Color4 colour);

  std::vector<Corner> corners_;
  Rect bounds_;
  std::vector<render::Vertex> scratch_;
};

}  // namespace sv

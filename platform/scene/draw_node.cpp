/*
 * Breaks each shape into triangles as it is added and stores them in corners_, three entries to a
 * triangle. All shapes end in triangle, which also widens bounds_, so the list and its box agree
 * until clear empties both. On each visit draw tests that box against the viewport, then
 * transforms the corners and hands them to the device in one batch.
 */
#include "platform/scene/draw_node.h"

#include <cmath>
#include <numbers>

#include "platform/render/device.h"

namespace sv {
namespace {

// Enough sides that a dot looks round at its size, and no more: a painted stencil may hold thousands of dots.
int sidesFor(float radius) {
  // One side for about 6 units of circumference: radius 20 gives 125.7 / 6, so 21 sides; radius 5
  // gives 6, raised to 10.
  const int sides = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / 6));
  return std::clamp(sides, 10, 40);
}

// Multiplies two 0 to 255 values as fractions, rounding to nearest: 128 and 128 give 64, and 255
// leaves the other unchanged.
std::uint8_t scaled(std::uint8_t alpha, std::uint8_t opacity) {
  return static_cast<std::uint8_t>((alpha * opacity + 127) / 255);
}

}  // namespace

std::unique_ptr<DrawNode> DrawNode::create() { return std::make_unique<DrawNode>(); }

void DrawNode::triangle(Vec2 a, Vec2 b, Vec2 c, Color4 colour) {
  // The first corner seeds the box; starting from the empty box would pull in the origin.
  if (corners_.empty()) bounds_ = {a.x, a.y, 0, 0};
  for (Vec2 p : {a, b, c}) {
    const float x0 = std::min(bounds_.minX(), p.x), y0 = std::min(bounds_.minY(), p.y);
    const float x1 = std::max(bounds_.maxX(), p.x), y1 = std::max(bounds_.maxY(), p.y);
    bounds_ = {x0, y0, x1 - x0, y1 - y0};
    corners_.push_back({p, colour});
  }
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color4 fill) {
  // A fan around corner 0: five corners make three triangles, fewer than three make none.
  for (std::size_t i = 2; i < corners.size(); ++i) triangle(corners[0], corners[i - 1], corners[i], fill);
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, Color4 fill) {
  const Vec2 box[4] = {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
  drawSolidPolygon(box, fill);
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4 fill) {
  if (radius <= 0) return;
  const int sides = sidesFor(radius);
  const float step = 2 * std::numbers::pi_v<float> / float(sides);
  Vec2 previous = centre + Vec2{radius, 0};
  for (int i = 1; i <= sides; ++i) {
    const Vec2 next = centre + Vec2{std::cos(step * float(i)), std::sin(step * float(i))} * radius;
    triangle(centre, previous, next, fill);
    previous = next;
  }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4 fill) {
  if (radius <= 0) return;
  const Vec2 along = to - from;
  const float length = along.length();
  // Equal ends have no direction and would divide by zero, so just the dots are drawn.
  if (length > 0) {
    // The perpendicular, scaled to the radius: from (0, 0) to (10, 0) with radius 2 it is (0, 2).
    const Vec2 side = Vec2{-along.y, along.x} * (radius / length);
    const Vec2 band[4] = {from + side, from - side, to - side, to + side};
    drawSolidPolygon(band, fill);
  }
  drawDot(from, radius, fill);
  drawDot(to, radius, fill);
}

void DrawNode::clear() {
  corners_.clear();
  bounds_ = {};
}

void DrawNode::draw(DrawContext& ctx, const Affine& world) {
  if (corners_.empty() || opacity() == 0) return;
  if (!world.applyToRect(bounds_).intersects(ctx.viewport)) return;
  scratch_.clear();
  scratch_.reserve(corners_.size());
  for (const Corner& c : corners_) {
    const Vec2 p = world.apply(c.at);
    const std::uint32_t rgba =
        render::packPremultiplied({c.colour.r, c.colour.g, c.colour.b}, scaled(c.colour.a, opacity()));
    scratch_.push_back({p.x, p.y, 0, 0, rgba});
  }
  ctx.device.drawTriangles(scratch_, render::Blend::kNormal);
}

}  // namespace sv

// Pictures often carry wide transparent margins, and every pixel a quad spans costs drawing, seen or not.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/render/device.h"

namespace sv::render {

PixelBox coveredPixels(const Image& image) { return Coverage(image).box(); }

namespace {

bool blank(const std::uint8_t* pixel) {
  std::uint32_t rgba = 0;
  std::memcpy(&rgba, pixel, 4);
  return rgba == 0;
}

// Whether any pixel of a cell has a byte that is not 0; a whole cell is two loads.
bool anyCovered(const std::uint8_t* cell, std::size_t pixels) {
  static_assert(Coverage::kCell * 4 == 16);
  if (pixels == Coverage::kCell) {
    std::uint64_t a = 0, b = 0;
    std::memcpy(&a, cell, 8);
    std::memcpy(&b, cell + 8, 8);
    return (a | b) != 0;
  }
  for (std::size_t i = 0; i < pixels; ++i)
    if (!blank(cell + i * 4)) return true;
  return false;
}

}  // namespace

// One pass over the rows, a cell's width of pixels at a time; only the first and last covered cells of a row are
// searched pixel by pixel, for the box's exact edges.
Coverage::Coverage(const Image& image) {
  const auto w = static_cast<std::size_t>(std::max(image.width, 0));
  const auto h = static_cast<std::size_t>(std::max(image.height, 0));
  if (image.pixels.size() != w * h * 4) {
    box_ = {0, 0, image.width, image.height};
    return;
  }
  columns_ = (image.width + kCell - 1) / kCell, rows_ = (image.height + kCell - 1) / kCell;
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
  PixelBox box{image.width, image.height, 0, 0};
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* row = image.pixels.data() + y * w * 4;
    std::uint8_t* cells = covered.data() + (y / kCell) * static_cast<std::size_t>(columns_);
    std::size_t first = w, last = 0;
    for (std::size_t column = 0, x = 0; x < w; ++column, x += kCell) {
      if (!anyCovered(row + x * 4, std::min<std::size_t>(kCell, w - x))) continue;
      cells[column] = 1;
      if (first == w) first = x;
      last = x;
    }
    if (first == w) continue;
    while (blank(row + first * 4)) ++first;
    last = std::min(last + kCell, w) - 1;
    while (blank(row + last * 4)) --last;
    box.left = std::min(box.left, int(first));
    box.right = std::max(box.right, int(last) + 1);
    box.top = std::min(box.top, int(y));
    box.bottom = int(y) + 1;
  }
  if (box.empty()) {
    columns_ = rows_ = 0;
    return;
  }
  box_ = box;
  cells_.assign(covered.begin(), covered.end());
}

Coverage Coverage::whole(int width, int height) {
  Coverage c;
  c.box_ = {0, 0, width, height};
  return c;
}

PixelBox Coverage::within(PixelBox area) const {
  const PixelBox clipped{std::max(area.left, box_.left), std::max(area.top, box_.top), std::min(area.right, box_.right),
                         std::min(area.bottom, box_.bottom)};
  if (clipped.empty()) return {};
  if (cells_.empty()) return clipped;
  PixelBox cells{columns_, rows_, 0, 0};
  for (int row = clipped.top / kCell; row <= (clipped.bottom - 1) / kCell; ++row) {
    for (int column = clipped.left / kCell; column <= (clipped.right - 1) / kCell; ++column) {
      if (!cells_[cellIndex(column, row)]) continue;
      cells.left = std::min(cells.left, column), cells.right = std::max(cells.right, column + 1);
      cells.top = std::min(cells.top, row), cells.bottom = std::max(cells.bottom, row + 1);
    }
  }
  if (cells.empty()) return {};
  return {std::max(clipped.left, cells.left * kCell), std::max(clipped.top, cells.top * kCell),
          std::min(clipped.right, cells.right * kCell), std::min(clipped.bottom, cells.bottom * kCell)};
}

bool trimToCovered(const Texture& texture, Vertex (&quad)[4]) { return trimToBox(texture, texture.covered(), quad); }

bool trimToBox(const Texture& texture, const PixelBox& box, Vertex (&quad)[4]) {
  if (box.empty()) return false;
  const auto tw = float(texture.width()), th = float(texture.height());
  if (tw <= 0 || th <= 0) return true;
  // Linear filtering reads a texel's neighbours, so a pixel's margin round the box still shows.
  const float u0 = std::max(0.f, float(box.left - 1) / tw), u1 = std::min(1.f, float(box.right + 1) / tw);
  const float v0 = std::max(0.f, float(box.top - 1) / th), v1 = std::min(1.f, float(box.bottom + 1) / th);
  // The quad's parameters: s from its left edge (corners 0, 1) to its right (2, 3), t from its top (0, 2) down.
  const auto span = [](float from, float to, float lo, float hi) -> std::pair<float, float> {
    if (from == to) return {0.f, 1.f};
    float a = (lo - from) / (to - from), b = (hi - from) / (to - from);
    if (a > b) std::swap(a, b);
    return {std::max(a, 0.f), std::min(b, 1.f)};
  };
  const auto [s0, s1] = span(quad[0].u, quad[2].u, u0, u1);
  const auto [t0, t1] = span(quad[0].v, quad[1].v, v0, v1);
  if (s0 >= s1 || t0 >= t1) return false;
  if (s0 == 0 && s1 == 1 && t0 == 0 && t1 == 1) return true;
  const Vertex tl = quad[0], bl = quad[1], tr = quad[2];
  const auto at = [&](float s, float t) {
    Vertex v = tl;
    v.x = tl.x + s * (tr.x - tl.x) + t * (bl.x - tl.x);
    v.y = tl.y + s * (tr.y - tl.y) + t * (bl.y - tl.y);
    v.u = tl.u + s * (tr.u - tl.u) + t * (bl.u - tl.u);
    v.v = tl.v + s * (tr.v - tl.v) + t * (bl.v - tl.v);
    return v;
  };
  quad[0] = at(s0, t0), quad[1] = at(s0, t1), quad[2] = at(s1, t0), quad[3] = at(s1, t1);
  return true;
}

float areaWithin(std::span<const Vertex> corners, Size surface) {
  const auto area = [](const auto& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const auto &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
  };
  // Most polygons lie wholly on the surface, and a painted stroke sends thousands a frame: nothing to cut.
  const auto onSurface = [&](const Vertex& v) {
    return v.x >= 0 && v.x <= surface.width && v.y >= 0 && v.y <= surface.height;
  };
  if (std::all_of(corners.begin(), corners.end(), onSurface)) return area(corners);
  // Each edge of the surface in turn cuts away what lies beyond it.
  std::vector<Vec2> poly, cut;
  for (const Vertex& v : corners) poly.emplace_back(Vec2{v.x, v.y});
  const auto clip = [&](auto inside, auto cross) {
    cut.clear();
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      if (inside(a)) cut.push_back(a);
      if (inside(a) != inside(b)) cut.push_back(cross(a, b));
    }
    std::swap(poly, cut);
  };
  const auto atX = [](float x) {
    return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  const auto atY = [](float y) {
    return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([](Vec2 p) { return p.x >= 0; }, atX(0));
  clip([&](Vec2 p) { return p.x <= surface.width; }, atX(surface.width));
  clip([](Vec2 p) { return p.y >= 0; }, atY(0));
  clip([&](Vec2 p) { return p.y <= surface.height; }, atY(surface.height));
  return area(poly);
}

}  // namespace sv::render

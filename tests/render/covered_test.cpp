// A quad narrowed to what its picture covers draws exactly what the whole quad draws, turned, flipped and
// stretched alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"

namespace sv::render {
namespace {

constexpr int kSide = 48;

// 20 by 12 pixels, transparent but for a patch of varied colours from (5, 3) to (12, 8).
Image patchy() {
  Image image{20, 12, std::vector<std::uint8_t>(20 * 12 * 4, 0)};
  for (int y = 3; y <= 8; ++y)
    for (int x = 5; x <= 12; ++x) {
      std::uint8_t* p = &image.pixels[(y * 20 + x) * 4];
      const std::uint8_t a = std::uint8_t(120 + 15 * (x - 5)), c = std::uint8_t(a * (y - 3) / 5);
      p[0] = c, p[1] = std::uint8_t(a - c), p[2] = std::uint8_t(a / 2), p[3] = a;
    }
  return image;
}

TEST(CoveredPixels, BoxOfWhatIsNotTransparent) {
  EXPECT_EQ(coveredPixels(patchy()), (PixelBox{5, 3, 13, 9}));
  EXPECT_TRUE(coveredPixels(Image{4, 4, std::vector<std::uint8_t>(64, 0)}).empty());
  Image glow{3, 1, {0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0}};  // colour without alpha still adds under additive blending
  EXPECT_EQ(coveredPixels(glow), (PixelBox{1, 0, 2, 1}));
}

// A part's box holds every covered pixel of that part, stays inside it, and is empty where the part has none.
TEST(Coverage, NarrowsAPartToWhatItCovers) {
  const Image image = patchy();
  const Coverage coverage(image);
  const auto exact = [&](PixelBox area) {
    PixelBox box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (image.pixels[(y * 20 + x) * 4 + 3] != 0)
          box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    return box;
  };
  const PixelBox areas[] = {{0, 0, 20, 12}, {0, 0, 10, 12}, {9, 0, 20, 5}, {6, 4, 7, 5}, {14, 0, 20, 12}, {0, 0, 4, 3}};
  for (const PixelBox& area : areas) {
    const PixelBox got = coverage.within(area), want = exact(area);
    SCOPED_TRACE(testing::Message() << area.left << "," << area.top << " to " << area.right << "," << area.bottom);
    if (want.empty()) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    EXPECT_TRUE(got.left <= want.left && got.top <= want.top && got.right >= want.right && got.bottom >= want.bottom);
    EXPECT_TRUE(got.left >= area.left && got.top >= area.top && got.right <= area.right && got.bottom <= area.bottom);
  }
  EXPECT_EQ(coverage.within({0, 0, 20, 12}), coverage.box());  // no coarser than the whole picture's box
  EXPECT_EQ(Coverage::whole(8, 8).within({2, 3, 20, 20}), (PixelBox{2, 3, 8, 8}));
}

// The quad of a sprite: a rectangle of the texture, turned and stretched, with its corners' texture coordinates.
struct Placing {
  float angle, scaleX, scaleY;
  bool flipX, flipY;
  float u0, v0, u1, v1;
};

void place(const Placing& p, Vertex (&q)[4]) {
  const float w = 20 * p.scaleX, h = 12 * p.scaleY, c = std::cos(p.angle), s = std::sin(p.angle);
  const auto at = [&](float x, float y) {
    x -= w / 2, y -= h / 2;
    return Vec2{kSide / 2.f + x * c - y * s, kSide / 2.f + x * s + y * c};
  };
  float u0 = p.u0, u1 = p.u1, v0 = p.v0, v1 = p.v1;
  if (p.flipX) std::swap(u0, u1);
  if (p.flipY) std::swap(v0, v1);
  const Vec2 tl = at(0, h), bl = at(0, 0), tr = at(w, h), br = at(w, 0);
  q[0] = {tl.x, tl.y, u0, v0, 0xffffffff};
  q[1] = {bl.x, bl.y, u0, v1, 0xffffffff};
  q[2] = {tr.x, tr.y, u1, v0, 0xffffffff};
  q[3] = {br.x, br.y, u1, v1, 0xffffffff};
}

TEST(TrimToCovered, DrawsTheSamePixelsAsTheWholeQuad) {
  auto opened = GlContext::openOffscreen({kSide, kSide});
  ASSERT_TRUE(opened.context) << opened.error;
  auto device = makeGlDevice();
  ASSERT_TRUE(device);
  const auto texture = device->makeTexture(patchy());
  const auto draw = [&](const Placing& p, bool trim) {
    device->beginFrame({kSide, kSide}, {0, 0, kSide, kSide});
    Vertex q[4];
    place(p, q);
    if (!trim || trimToCovered(*texture, q)) device->drawQuad(texture.get(), q, Blend::kNormal, {});
    device->endFrame();
    return device->readPixels(0, 0, kSide, kSide).pixels;
  };
  const Placing cases[] = {
      {0, 1, 1, false, false, 0, 0, 1, 1},       {0.5f, 1.7f, 2.3f, false, false, 0, 0, 1, 1},
      {0, 2, 2, true, false, 0, 0, 1, 1},        {2.1f, 1.3f, 0.6f, true, true, 0, 0, 1, 1},
      {0, 2, 2, false, false, 0.3f, 0.1f, 1, 1},  // a part of the texture, cutting into the patch
  };
  for (const Placing& p : cases) {
    SCOPED_TRACE(p.angle);
    EXPECT_EQ(draw(p, true), draw(p, false));
  }
  Vertex q[4];
  place({0, 1, 1, false, false, 0, 0, 0.2f, 1}, q);  // only the transparent left edge
  EXPECT_FALSE(trimToCovered(*texture, q));
}

// The device keeps only the covered part of a picture and a pixel of margin: drawn one to one it gives back the
// picture itself, and magnified its edge fades into that margin instead of smearing outwards.
TEST(GlTexture, KeepsItsCoveredPartInPlace) {
  auto opened = GlContext::openOffscreen({kSide, kSide});
  ASSERT_TRUE(opened.context) << opened.error;
  auto device = makeGlDevice();
  ASSERT_TRUE(device);
  const Image image = patchy();
  const auto texture = device->makeTexture(image);
  ASSERT_EQ(texture->width(), 20);
  const auto draw = [&](float scale) {
    device->beginFrame({kSide, kSide}, {0, 0, kSide, kSide});
    device->clearTarget({0, 0, 0, 0});
    Vertex q[4];
    place({0, scale, scale, false, false, 0, 0, 1, 1}, q);
    device->drawQuad(texture.get(), q, Blend::kNormal, {});
    device->endFrame();
    return device->readPixels(0, 0, kSide, kSide);
  };
  const auto pixel = [](const Image& from, int x, int y) {
    const std::uint8_t* p = &from.pixels[std::size_t(y * from.width + x) * 4];
    return std::vector<int>(p, p + 4);
  };

  // One to one, the picture's top-left pixel lands at (14, 29) of the rows read from the bottom; so too when its
  // covered part spans the whole width, and whole rows are kept.
  const Image banded = [] {
    Image band = patchy();
    for (int x : {0, 1, 19}) band.pixels[(4 * 20 + x) * 4 + 3] = 200;  // black, a little transparent
    return band;
  }();
  for (const Image* picture : {&image, &banded}) {
    const auto kept = device->makeTexture(*picture);
    device->beginFrame({kSide, kSide}, {0, 0, kSide, kSide});
    device->clearTarget({0, 0, 0, 0});
    Vertex q[4];
    place({0, 1, 1, false, false, 0, 0, 1, 1}, q);
    device->drawQuad(kept.get(), q, Blend::kNormal, {});
    device->endFrame();
    const Image same = device->readPixels(0, 0, kSide, kSide);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) {
        SCOPED_TRACE(testing::Message() << (picture == &banded ? "banded " : "") << x << "," << y);
        const std::vector<int> want = pixel(*picture, x, y), got = pixel(same, 14 + x, 29 - y);
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], want[c], 1);
      }
  }

  // Twice the size, the patch spans (5, 3) to (13, 9) doubled from (4, 12): filtering reaches one pixel past it.
  const Image doubled = draw(2);
  int outside = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int fromTop = kSide - 1 - y;
      const bool near = x >= 4 + 10 - 1 && x < 4 + 26 + 1 && fromTop >= 12 + 6 - 1 && fromTop < 12 + 18 + 1;
      if (!near && pixel(doubled, x, y)[3] != 0) ++outside;
    }
  EXPECT_EQ(outside, 0);
}

TEST(AreaWithin, CountsOnlyWhatFallsInsideTheSurface) {
  const auto v = [](float x, float y) { return Vertex{x, y, 0, 0, 0}; };
  struct Case {
    const char* name;
    std::vector<Vertex> corners;
    float area;
  };
  const Case cases[] = {
      {"inside", {v(1, 1), v(1, 3), v(4, 3), v(4, 1)}, 6},
      {"the other way round", {v(1, 1), v(4, 1), v(4, 3), v(1, 3)}, 6},
      {"the whole surface and beyond", {v(-5, -5), v(-5, 20), v(20, 20), v(20, -5)}, 100},
      {"a corner beyond two edges", {v(8, 8), v(8, 12), v(12, 12), v(12, 8)}, 4},
      {"a diamond cut by the left edge", {v(0, 3), v(-2, 5), v(0, 7), v(2, 5)}, 4},
      {"wholly outside", {v(11, 1), v(11, 3), v(14, 3), v(14, 1)}, 0},
      {"a triangle", {v(0, 0), v(10, 0), v(0, 10)}, 50},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(areaWithin(c.corners, {10, 10}), c.area) << c.name;
}

}  // namespace
}  // namespace sv::render

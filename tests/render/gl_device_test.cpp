// Tiny scenes drawn straight through the GL device on an offscreen context, read back pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"

namespace sv::render {
namespace {

constexpr int kSide = 16;  // the screen, in pixels and in design points alike

constexpr Color4 kBlack{0, 0, 0, 255};
constexpr Color4 kWhiteOpaque{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kGreen{0, 255, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};

std::uint32_t rgba(Color4 c) { return c.r | (c.g << 8) | (c.b << 16) | (static_cast<std::uint32_t>(c.a) << 24); }

struct Quad {
  Vertex v[4];
};

// A box in points, y up, showing the whole texture the right way up.
Quad box(Rect r, Color4 colour = kWhiteOpaque) {
  const std::uint32_t c = rgba(colour);
  return {{{r.minX(), r.maxY(), 0, 0, c},
           {r.minX(), r.minY(), 0, 1, c},
           {r.maxX(), r.maxY(), 1, 0, c},
           {r.maxX(), r.minY(), 1, 1, c}}};
}
Quad screen(Color4 colour = kWhiteOpaque) { return box({0, 0, kSide, kSide}, colour); }

// An image of one row, one premultiplied colour a pixel.
Image row(std::vector<Color4> colours) {
  Image image{static_cast<int>(colours.size()), 1, {}};
  for (Color4 c : colours) image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, c.a});
  return image;
}

void expectNear(Color4 actual, Color4 expected, int tolerance, const char* where) {
  SCOPED_TRACE(where);
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class GlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = GlContext::openOffscreen({kSide, kSide});
    ASSERT_TRUE(opened.context) << opened.error;
    context_ = std::move(opened.context);
    device_ = makeGlDevice();
    ASSERT_TRUE(device_);
    ASSERT_TRUE(device_->hasContext());
  }

  void beginFrame() { device_->beginFrame({kSide, kSide}, {0, 0, kSide, kSide}); }

  void draw(const Quad& quad, const Texture* texture = nullptr, Blend blend = Blend::kNormal, Shading shading = {}) {
    device_->drawQuad(texture, quad.v, blend, shading);
  }

  Color4 pixel(int x, int y) {
    const Image image = device_->readPixels(x, y, 1, 1);
    if (image.pixels.size() != 4) return {0, 0, 0, 0};
    return {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
  }

  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Device> device_;
};

TEST_F(GlDeviceTest, ClearFillsTheScreen) {
  beginFrame();
  EXPECT_EQ(pixel(3, 3), kBlack);
  device_->clearTarget({10, 20, 30, 255});
  EXPECT_EQ(pixel(0, 0), (Color4{10, 20, 30, 255}));
  EXPECT_EQ(pixel(kSide - 1, kSide - 1), (Color4{10, 20, 30, 255}));
  device_->endFrame();
  EXPECT_EQ(device_->drawCalls(), 0);
}

TEST_F(GlDeviceTest, AFrameInAViewportLeavesTheRestOfTheSurfacePlain) {
  beginFrame();
  draw(screen());  // what the last frame left everywhere
  device_->endFrame();

  // The screen of 8 by 12 points stands from pixel 4, 2 of the 16 by 16 surface.
  const Viewport viewport{4, 2, 8, 12};
  device_->beginFrame({8, 12}, viewport);
  draw(box({-8, -8, 24, 28}, kGreen));  // reaching far beyond the screen
  const auto target = device_->makeTarget(2, 2);
  ASSERT_TRUE(target);
  device_->beginTarget(*target);
  device_->endTarget();
  draw(box({0, 0, 4, 12}, kRed));  // after a target, drawing returns to the viewport
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inside = x >= viewport.left && x < viewport.left + viewport.width && y >= viewport.bottom &&
                          y < viewport.bottom + viewport.height;
      const Color4 expected = !inside ? kBlack : x < viewport.left + 4 ? kRed : kGreen;
      ASSERT_EQ(pixel(x, y), expected) << "at " << x << "," << y;
    }
  }
  device_->endFrame();
}

TEST_F(GlDeviceTest, TexturedQuadBlendsPremultipliedColour) {
  // Opaque red beside transparency: linear filtering between them must give a lighter red, never a dark fringe.
  const auto texture = device_->makeTexture(row({kRed, {0, 0, 0, 0}}));
  EXPECT_EQ(texture->width(), 2);
  beginFrame();
  device_->clearTarget(kWhiteOpaque);
  draw(screen(), texture.get());
  EXPECT_EQ(pixel(0, 5), kRed);
  expectNear(pixel(kSide - 1, 5), kWhiteOpaque, 0, "clamped to the transparent edge");
  // At pixel 8 the sample lies 0.5625 of the way from the red texel's centre to the transparent one's.
  const Color4 edge = pixel(8, 5);
  const auto behind = static_cast<std::uint8_t>(255 * 0.5625);
  expectNear(edge, {255, behind, behind, 255}, 3, "premultiplied edge");

  // A half-transparent white tint halves the texel's colour and its alpha.
  device_->clearTarget(kWhiteOpaque);
  draw(screen({128, 128, 128, 128}), texture.get());
  expectNear(pixel(0, 5), {255, 127, 127, 255}, 1, "tinted");
  device_->endFrame();
}

TEST_F(GlDeviceTest, AdditiveBlendAddsAndSaturates) {
  beginFrame();
  device_->clearTarget({100, 50, 200, 255});
  draw(screen({100, 100, 100, 100}), nullptr, Blend::kAdditive);
  EXPECT_EQ(pixel(4, 4), (Color4{200, 150, 255, 255}));
  device_->endFrame();
}

TEST_F(GlDeviceTest, ClipsShowOnlyWhereEveryMaskExceedsItsThreshold) {
  // The mask is opaque on its left half and faint (alpha 64) on its right half.
  std::vector<Color4> halves(8, kWhiteOpaque);
  halves.resize(16, {64, 64, 64, 64});
  const auto mask = device_->makeTexture(row(halves));
  beginFrame();

  device_->beginStencil(0.5f);
  draw(screen(), mask.get());
  device_->beginClipped();
  draw(screen(kGreen));
  EXPECT_EQ(pixel(2, 8), kGreen);
  EXPECT_EQ(pixel(13, 8), kBlack) << "below the threshold, and the mask itself draws nothing";

  // A clip inside the clip: only its left quarter, and only where the outer one lets through.
  device_->beginStencil(0);
  draw(box({0, 0, 4, kSide}));
  draw(box({12, 0, 4, kSide}));
  device_->beginClipped();
  draw(screen(kBlue));
  device_->endClip();
  EXPECT_EQ(pixel(2, 8), kBlue);
  EXPECT_EQ(pixel(6, 8), kGreen);
  EXPECT_EQ(pixel(13, 8), kBlack);

  // Back in the outer clip alone, then in none.
  draw(screen(kRed));
  EXPECT_EQ(pixel(2, 8), kRed);
  EXPECT_EQ(pixel(6, 8), kRed);
  EXPECT_EQ(pixel(13, 8), kBlack);
  device_->endClip();
  draw(box({12, 0, 4, kSide}, kBlue));
  EXPECT_EQ(pixel(13, 8), kBlue);
  device_->endFrame();
}

TEST_F(GlDeviceTest, TargetKeepsItsDrawingAndShowsTheRightWayUp) {
  const auto target = device_->makeTarget(8, 8);
  ASSERT_TRUE(target);

  beginFrame();
  device_->beginTarget(*target);
  EXPECT_EQ(pixel(6, 6), (Color4{0, 0, 0, 0})) << "a new target is transparent";
  draw(box({0, 4, 4, 4}, kRed));  // its top-left quarter
  EXPECT_EQ(pixel(1, 6), kRed);
  EXPECT_EQ(pixel(6, 1), (Color4{0, 0, 0, 0}));
  device_->endTarget();
  device_->endFrame();

  // A later frame only shows it, twice as large.
  beginFrame();
  draw(screen(), target.get());
  EXPECT_EQ(pixel(3, 13), kRed);
  EXPECT_EQ(pixel(12, 13), kBlack);
  EXPECT_EQ(pixel(3, 2), kBlack);
  device_->endFrame();
}

TEST_F(GlDeviceTest, NestedTargetsReturnToTheOuterOne) {
  const auto outer = device_->makeTarget(8, 8);
  const auto inner = device_->makeTarget(4, 4);
  ASSERT_TRUE(outer && inner);

  beginFrame();
  device_->beginTarget(*outer);
  device_->clearTarget(kBlue);
  device_->beginTarget(*inner);
  device_->clearTarget(kGreen);
  device_->endTarget();
  draw(box({4, 4, 4, 4}), inner.get());  // the inner one into the outer one's top-right quarter
  EXPECT_EQ(pixel(6, 6), kGreen);
  EXPECT_EQ(pixel(1, 1), kBlue);
  device_->endTarget();

  draw(screen(), outer.get());
  EXPECT_EQ(pixel(13, 13), kGreen);
  EXPECT_EQ(pixel(2, 13), kBlue);
  EXPECT_EQ(pixel(2, 2), kBlue);
  device_->endFrame();
}

TEST_F(GlDeviceTest, HueTurnsColoursAboutTheGreyAxis) {
  constexpr float kThird = 2 * std::numbers::pi_v<float> / 3;
  struct Case {
    const char* name;
    Color4 colour;
    float hue;
    Color4 expected;
    int tolerance;
  };
  const Case cases[] = {
      {"no turn is exact", kRed, 0, kRed, 0},
      {"a third of a turn: red to green", kRed, kThird, kGreen, 2},
      {"two thirds: red to blue", kRed, 2 * kThird, kBlue, 2},
      {"premultiplied stays within alpha", {128, 0, 0, 128}, kThird, {0, 128, 0, 255}, 2},
  };
  for (const Case& c : cases) {
    beginFrame();
    draw(screen(c.colour), nullptr, Blend::kNormal, {c.hue});
    expectNear(pixel(8, 8), c.expected, c.tolerance, c.name);
    device_->endFrame();
  }
}

TEST_F(GlDeviceTest, BatchesWhatSharesTextureBlendAndShading) {
  const auto a = device_->makeTexture(row({kRed}));
  const auto b = device_->makeTexture(row({kBlue}));
  const Texture* ta = a.get();
  const Texture* tb = b.get();
  constexpr int kQuads = 10;
  struct Case {
    const char* name;
    int expectedCalls;
    std::function<void(int i)> drawQuad;
  };
  const Case cases[] = {
      {"one texture", 1, [&](int) { draw(screen(), ta); }},
      {"alternating textures", kQuads, [&](int i) { draw(screen(), i % 2 ? ta : tb); }},
      {"alternating blends", kQuads, [&](int i) { draw(screen(), ta, i % 2 ? Blend::kAdditive : Blend::kNormal); }},
      {"alternating hues", kQuads, [&](int i) { draw(screen(), ta, Blend::kNormal, {i % 2 ? 1.0f : 0.0f}); }},
      {"one hue", 1, [&](int) { draw(screen(), ta, Blend::kNormal, {1}); }},
      {"solid quads and triangles", 1,
       [&](int i) {
         const Quad q = screen(i % 2 ? kGreen : kBlue);
         if (i % 2) return draw(q);
         const Vertex triangle[3] = {q.v[0], q.v[1], q.v[2]};
         device_->drawTriangles(triangle, Blend::kNormal);
       }},
  };
  for (const Case& c : cases) {
    beginFrame();
    for (int i = 0; i < kQuads; ++i) c.drawQuad(i);
    device_->endFrame();
    EXPECT_EQ(device_->drawCalls(), c.expectedCalls) << c.name;
  }
}

// What a frame fills counts only what lies on its surface, in screens, in targets as on the screen.
TEST_F(GlDeviceTest, CountsThePixelsAFrameFills) {
  const auto target = device_->makeTarget(kSide / 2, kSide / 2);
  ASSERT_TRUE(target);
  beginFrame();
  draw(screen());
  draw(box({kSide / 2.f, 0, kSide, kSide}));  // half of it beyond the right edge: half a screen
  const Quad q = screen();
  const Vertex triangle[3] = {q.v[0], q.v[1], q.v[2]};
  device_->drawTriangles(triangle, Blend::kNormal);
  device_->beginTarget(*target);
  draw(box({0, 0, kSide / 2.f, kSide / 2.f}));  // the whole target: a quarter of the screen's pixels
  device_->endTarget();
  device_->endFrame();
  EXPECT_NEAR(device_->filledScreens(), 1 + 0.5 + 0.5 + 0.25, 1e-6);
  beginFrame();
  EXPECT_EQ(device_->filledScreens(), 0);
}

TEST_F(GlDeviceTest, TextureDroppedBeforeItsBatchIsDrawnStillShows) {
  beginFrame();
  {
    const auto texture = device_->makeTexture(row({kGreen}));
    draw(screen(), texture.get());
  }
  EXPECT_EQ(pixel(8, 8), kGreen);
  device_->endFrame();
}

TEST(NullDevice, KeepsSizesAndDrawsNothing) {
  auto device = makeNullDevice();
  EXPECT_FALSE(device->hasContext());
  const auto texture = device->makeTexture({3, 5, std::vector<std::uint8_t>(60)});
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 5);
  EXPECT_EQ(device->makeTarget(4, 4), nullptr);
  device->beginFrame({768, 1024}, {0, 0, 768, 1024});
  device->drawQuad(texture.get(), screen().v, Blend::kNormal, {});
  EXPECT_TRUE(device->readPixels(0, 0, 2, 2).pixels.empty());
  device->endFrame();
  EXPECT_EQ(device->drawCalls(), 0);
}

}  // namespace
}  // namespace sv::render

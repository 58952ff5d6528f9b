// Clipping, render textures and progress bars drawn through the real GL device on an offscreen screen an
// eighth of the design frame, read back a pixel at a time.
#include <gtest/gtest.h>

#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/render_texture.h"
#include "platform/ui/progress_timer.h"
#include "stage.h"

namespace sv {
namespace {

// These three belong together: 96 x 8 = 768 and 128 x 8 = 1024, the design frame. Change one and
// at() reads the wrong pixel.
constexpr int kWidth = 96, kHeight = 128;
constexpr float kPointsPerPixel = 8;
constexpr Color4 kBlack{0, 0, 0, 255};

class Pixels : public testing::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    auto opened = render::GlContext::openOffscreen({kWidth, kHeight});
    ASSERT_TRUE(opened.context) << opened.error;
    // The context has to be open before the GL device is made.
    gl_ = std::move(opened.context);
    director().setDevice(render::makeGlDevice());
    director().setScreen({0, 0, kWidth, kHeight});
  }
  void TearDown() override {
    Stage::TearDown();
    // The device goes before the context, because GL objects can be freed only while their context
    // exists.
    director().setDevice(nullptr);
    gl_.reset();
  }
  // The colour at a design point, after drawing the scene.
  Color4 at(Vec2 p) {
    director().drawScene();
    // Design points are divided by 8 and cut to whole pixels: (344, 472) reads pixel (43, 59).
    // Each call draws a new frame first.
    const auto image = director().device().readPixels(int(p.x / kPointsPerPixel), int(p.y / kPointsPerPixel), 1, 1);
    // A read that gives no pixel returns a default colour instead of indexing an empty buffer.
    if (image.pixels.size() != 4) return {};
    return {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
  }
  // A white 100 x 80 picture, tinted and scaled.
  std::unique_ptr<Sprite> tile(Color3 tint, float scale) {
    auto s = Sprite::create("tile.png");
    s->setColor(tint);
    s->setScale(scale);
    return s;
  }

 private:
  std::unique_ptr<render::GlContext> gl_;
};

TEST_F(Pixels, DrawNodeStencilShowsChildrenOnlyWhereItWasDrawn) {
  ClippingNode* clip = layer->addChild(ClippingNode::create());
  Sprite* shown = clip->addChild(tile({255, 0, 0}, 2));  // spans 284..484 by 432..592
  shown->setPosition(384, 512);
  EXPECT_EQ(at({384, 512}), (Color4{255, 0, 0, 255})) << "without a stencil nothing is clipped";
  auto* stencil = clip->setStencil(DrawNode::create());
  EXPECT_EQ(at({384, 512}), kBlack) << "an empty stencil shows nothing";

  // Covers x 314..374, so 440 stays clipped although the red picture reaches 484.
  stencil->drawPoint({344, 512}, 60, {255, 255, 0, 255});
  EXPECT_EQ(at({344, 512}), (Color4{255, 0, 0, 255}));
  EXPECT_EQ(at({440, 512}), kBlack);
  // The radius of 10 opens y 502..522 along the way: 440 now shows at 512 but not at 560.
  stencil->drawSegment({344, 512}, {440, 512}, 10, {255, 255, 0, 255});
  EXPECT_EQ(at({440, 512}), (Color4{255, 0, 0, 255}));
  EXPECT_EQ(at({440, 560}), kBlack);
}

TEST_F(Pixels, RenderTextureKeepsWhatAHandlerPainted) {
  RenderTexture* paint = layer->addChild(RenderTexture::create(160, 160));  // spans 304..464 by 432..592
  paint->setPosition(384, 512);
  ASSERT_TRUE(paint->hasPicture());
  // A new picture is transparent, so the black background shows through.
  EXPECT_EQ(at({384, 512}), kBlack);

  auto dot = tile({0, 0, 255}, 0.5f);  // 50 x 40, centred on the picture's (40, 40)
  dot->setPosition(40, 40);
  paint->begin();
  paint->draw(*dot);
  paint->end();
  // The picture's corner is at (304, 432), so its (40, 40) lands on (344, 472).
  EXPECT_EQ(at({344, 472}), (Color4{0, 0, 255, 255}));
  EXPECT_EQ(at({440, 560}), kBlack);
  EXPECT_EQ(at({344, 472}), (Color4{0, 0, 255, 255})) << "it stays after more frames";

  // Alpha 0 makes the picture transparent again, not black.
  paint->clear({0, 0, 0, 0});
  EXPECT_EQ(at({344, 472}), kBlack);
}

TEST_F(Pixels, ProgressBarShowsItsLeftPart) {
  ProgressTimer* bar = layer->addChild(ProgressTimer::create("tile.png"));  // spans 334..434 by 472..552
  bar->setPosition(384, 512);
  // Half of the 100 points shows, x 334..384: 350 is inside and 420 is not.
  bar->setPercentage(50);
  EXPECT_EQ(at({350, 512}), (Color4{255, 255, 255, 255}));
  EXPECT_EQ(at({420, 512}), kBlack);
  bar->setPercentage(100);
  EXPECT_EQ(at({420, 512}), (Color4{255, 255, 255, 255}));
}

}  // namespace
}  // namespace sv

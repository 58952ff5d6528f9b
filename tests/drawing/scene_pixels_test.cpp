// Small scenes drawn by the director through the real GL device, read back pixel by pixel: order, flips, tints,
// lifted nodes and a posed skeleton land where the rules say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/actions/actions.h"
#include "platform/io/assets.h"
#include "platform/render/gl_context.h"
#include "platform/render/gl_device.h"
#include "platform/render/image.h"
#include "platform/scene/director.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "platform/scene/texture_cache.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// The screen is an eighth of the design frame: a pixel is 8 by 8 points.
constexpr int kWidth = 96, kHeight = 128;
constexpr float kPointsPerPixel = 8;

// A picture of w by h pixels filled by colour(x, y) (y from the top), saved as a PNG in the assets folder.
template <class F>
void writePicture(const std::string& name, int w, int h, F colour) {
  render::Image bottomUp{w, h, {}};
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const Color4 c = colour(x, y);
      bottomUp.pixels.insert(bottomUp.pixels.end(), {c.r, c.g, c.b, c.a});
    }
  ASSERT_TRUE(render::writePng(assets::pathOf(name), bottomUp));
}

constexpr Color4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite4{255, 255, 255, 255};

class ScenePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("snorvale-pixels-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    previousFolder_ = assets::folder();
    assets::setFolder(folder_.string());
    auto opened = render::GlContext::openOffscreen({kWidth, kHeight});
    ASSERT_TRUE(opened.context) << opened.error;
    gl_ = std::move(opened.context);
    director().reset();
    director().setDevice(render::makeGlDevice());
    director().setScreen({0, 0, kWidth, kHeight});
    writePicture("red.png", 160, 160, [](int, int) { return kRed; });
    writePicture("green.png", 160, 160, [](int, int) { return kGreen; });
    writePicture("white.png", 160, 160, [](int, int) { return kWhite4; });
    writePicture("halves.png", 160, 80, [](int x, int) { return x < 80 ? kRed : kBlue; });
    auto scene = std::make_unique<Scene>();
    layer_ = scene->addChild(std::make_unique<Layer>());
    director().runWithScene(std::move(scene));
  }
  void TearDown() override {
    director().reset();
    director().setDevice(nullptr);
    gl_.reset();
    assets::setFolder(previousFolder_);
    fs::remove_all(folder_);
  }
  Sprite* add(const std::string& file, Vec2 place, int z = 0) {
    Sprite* s = layer_->addChild(Sprite::create(file), z);
    s->setPosition(place);
    return s;
  }
  // The colour at a design point, after drawing the scene.
  Color4 at(Vec2 p) {
    director().drawScene();
    const auto image = director().device().readPixels(int(p.x / kPointsPerPixel), int(p.y / kPointsPerPixel), 1, 1);
    if (image.pixels.size() != 4) return {};
    return {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
  }

  fs::path folder_;
  std::string previousFolder_;
  std::unique_ptr<render::GlContext> gl_;
  Layer* layer_ = nullptr;
};

TEST_F(ScenePixels, ZThenArrivalThenGlobalZDecideWhatIsOnTop) {
  Sprite* green = add("green.png", {384, 512}, 1);
  Sprite* red = add("red.png", {384, 512}, 1);
  EXPECT_EQ(at({384, 512}), kRed);  // same z: the later one
  green->setLocalZ(1);              // given its z again, it counts as the later one
  EXPECT_EQ(at({384, 512}), kGreen);
  red->setGlobalZ(1);  // lifted over the whole scene
  EXPECT_EQ(at({384, 512}), kRed);

  auto behind = Sprite::create("white.png");
  behind->setPosition(80, 80);  // the parent's centre, in its own space
  green->addChild(std::move(behind), -1);
  red->hide();
  EXPECT_EQ(at({384, 512}), kGreen);  // a negative z is behind its parent
}

TEST_F(ScenePixels, FlipsAndTintsShowTheirPicture) {
  Sprite* s = add("halves.png", {384, 512});
  EXPECT_EQ(at({384 - 40, 512}), kRed);
  EXPECT_EQ(at({384 + 40, 512}), kBlue);
  s->setFlippedX(true);
  EXPECT_EQ(at({384 - 40, 512}), kBlue);
  s->setRotation3D(0, 180, 0);  // a half turn about the vertical axis flips it back
  EXPECT_EQ(at({384 - 40, 512}), kRed);

  Sprite* w = add("white.png", {200, 200});
  w->setColor({0, 0, 255});
  EXPECT_EQ(at({200, 200}), kBlue);
  w->setOpacity(0);
  EXPECT_EQ(at({200, 200}), (Color4{0, 0, 0, 255}));
}

TEST_F(ScenePixels, APosedSkeletonDrawsItsAttachmentsWhereItsBonesAre) {
  std::ofstream(folder_ / "arm.json") << R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0, "y": 0}],
    "slots": [{"name": "hand", "bone": "arm", "attachment": "hand"}],
    "skins": {"default": {"hand": {"hand": {"region": "hand", "x": 120, "y": 0, "width": 80, "height": 80}}}},
    "animations": {"Raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}}}
  })";
  std::ofstream(folder_ / "arm.atlas") << R"({"pages": [{"image": "arm.png", "width": 16, "height": 16,
    "regions": {"hand": {"x": 0, "y": 0, "width": 16, "height": 16}}}]})";
  writePicture("arm.png", 16, 16, [](int, int) { return kGreen; });
  auto skeleton = SkeletonNode::create("arm.json", "arm.atlas", 1);
  SkeletonNode* rig = layer_->addChild(std::move(skeleton));
  rig->setPosition(384, 512);
  EXPECT_EQ(at({384 + 120, 512}), kGreen);  // the setup pose: the hand to the right of the root
  EXPECT_EQ(at({384, 512 + 120}), (Color4{0, 0, 0, 255}));

  rig->setAnimation(0, "Raise", false);
  for (int i = 0; i < 60; ++i) director().frame(1.f / 60, false);
  EXPECT_EQ(at({384, 512 + 120}), kGreen);  // turned a quarter counter-clockwise: the hand is above
  EXPECT_EQ(at({384 + 120, 512}), (Color4{0, 0, 0, 255}));
  const Rect box = rig->boundingBox();
  EXPECT_NEAR(box.midX(), 384, 1);
  EXPECT_NEAR(box.midY(), 512 + 120, 1);
}

// A rig's region with wide transparent margins is drawn narrowed to what it covers: the same pixels for less fill,
// even where filtering at the region's edge reads its neighbour on the page.
TEST_F(ScenePixels, ASkeletonDrawsOnlyWhatItsRegionsCover) {
  std::ofstream(folder_ / "disc.json") << R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "disc", "bone": "root", "attachment": "disc"}],
    "skins": {"default": {"disc": {"disc": {"region": "disc", "rotation": 30, "width": 400, "height": 400}}}}
  })";
  std::ofstream(folder_ / "disc.atlas") << R"({"pages": [{"image": "disc.png", "width": 32, "height": 16,
    "regions": {"disc": {"x": 0, "y": 0, "width": 16, "height": 16}, "block": {"x": 16, "y": 0, "width": 16,
    "height": 16}}}]})";
  // A small green disc in its region, whose right edge touches the neighbour's red bar.
  writePicture("disc.png", 32, 16, [](int x, int y) {
    if (x >= 16) return y >= 6 && y <= 10 ? kRed : Color4{0, 0, 0, 0};
    return (x - 6) * (x - 6) + (y - 8) * (y - 8) <= 9 ? kGreen : Color4{0, 0, 0, 0};
  });
  SkeletonNode* rig = layer_->addChild(SkeletonNode::create("disc.json", "disc.atlas", 1));
  rig->setPosition(384, 512);
  render::Device& device = director().device();
  const auto screen = [&] { return device.readPixels(0, 0, kWidth, kHeight).pixels; };
  director().drawScene();
  const auto trimmed = screen();
  const double trimmedFill = device.filledScreens();

  const auto page = textureCache().get("disc.png");
  device.beginFrame(kDesignSize, {0, 0, kWidth, kHeight});
  for (const auto& q : rig->drawnQuads(rig->nodeToWorld())) device.drawQuad(page.get(), q.vertices, {}, {});
  device.endFrame();
  EXPECT_EQ(trimmed, screen());
  EXPECT_LT(trimmedFill, device.filledScreens() * 0.7);
}

TEST_F(ScenePixels, PaintDrawnBeforeTheFirstFrameIsKept) {
  auto canvas = RenderTexture::create(160, 160);
  RenderTexture* paint = layer_->addChild(std::move(canvas));
  paint->setPosition(384, 512);
  auto dot = Sprite::create("red.png");
  dot->setPosition(40, 40);
  dot->setScale(0.5f);
  paint->begin();  // a scene's construction paints before anything was drawn
  paint->draw(*dot);
  paint->end();
  EXPECT_EQ(at({384 - 40, 512 - 40}), kRed);
  EXPECT_EQ(at({384 + 40, 512 + 40}), (Color4{0, 0, 0, 255}));
}

}  // namespace
}  // namespace sv

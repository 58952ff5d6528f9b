// Labels, draw nodes, clipping nodes, render textures and the scroll view's clip, drawn into a device that
// records what it is asked to do.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scene/clipping_node.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/label.h"
#include "platform/scene/render_texture.h"
#include "platform/ui/scroll_view.h"
#include "stage.h"

namespace sv {
namespace {

// One call to the device. Vertices are filled for quads and triangles, texture for quads and
// kBeginTarget, threshold for kStencil; the rest keep their defaults.
struct Recorded {
  enum class Kind { kQuad, kTriangles, kStencil, kClipped, kEndClip, kBeginTarget, kEndTarget, kClear };
  Kind kind;
  std::vector<render::Vertex> vertices;
  const render::Texture* texture = nullptr;
  float threshold = 0;
};
using Kind = Recorded::Kind;

// Draws nothing and appends to a log it does not own, which must outlive it. Frame starts and ends
// are left out of the log, so tests can compare exact sequences of the calls that matter.
class RecordingDevice : public render::Device {
 public:
  // A size without pixels. It serves as texture and as target alike, because a Target can be
  // passed as a Texture.
  class Picture : public render::Target {
   public:
    Picture(int w, int h) : Target(w, h) {}
  };
  explicit RecordingDevice(std::vector<Recorded>& log) : log_(log) {}
  bool hasContext() const override { return true; }
  std::shared_ptr<render::Texture> makeTexture(const render::Image& image) override {
    return std::make_shared<Picture>(image.width, image.height);
  }
  std::shared_ptr<render::Target> makeTarget(int w, int h) override { return std::make_shared<Picture>(w, h); }
  void beginFrame(Size, const render::Viewport&) override {}
  void endFrame() override {}
  // Keeps the target's address as the texture, so that a test can tell that the picture painted
  // into is the one later drawn on the screen.
  void beginTarget(render::Target& t) override { log_.push_back({Kind::kBeginTarget, {}, &t, 0}); }
  void clearTarget(Color4) override { mark(Kind::kClear); }
  void endTarget() override { mark(Kind::kEndTarget); }
  void drawQuad(const render::Texture* t, const render::Vertex (&q)[4], render::Blend,
                const render::Shading&) override {
    // The vertices are copied, since the caller's array need not last beyond the call.
    log_.push_back({Kind::kQuad, {q, q + 4}, t, 0});
  }
  void drawTriangles(std::span<const render::Vertex> v, render::Blend) override {
    log_.push_back({Kind::kTriangles, {v.begin(), v.end()}, nullptr, 0});
  }
  void beginStencil(float threshold) override { log_.push_back({Kind::kStencil, {}, nullptr, threshold}); }
  void beginClipped() override { mark(Kind::kClipped); }
  void endClip() override { mark(Kind::kEndClip); }
  render::Image readPixels(int, int, int, int) override { return {}; }
  int drawCalls() const override { return 0; }

 private:
  void mark(Kind kind) { log_.push_back({kind, {}, nullptr, 0}); }
  std::vector<Recorded>& log_;
};

class Drawn : public testing::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    director().setDevice(std::make_unique<RecordingDevice>(log));
  }
  void TearDown() override {
    Stage::TearDown();
    // The device refers to log, a member of this fixture, so it is taken out before the fixture is
    // destroyed.
    director().setDevice(nullptr);
  }
  std::vector<Kind> kinds() const {
    std::vector<Kind> out;
    for (const Recorded& r : log) out.push_back(r.kind);
    return out;
  }
  Rect boxOf(const Recorded& r) const {
    // The limits start inside out so that the first vertex replaces all four. A record without
    // vertices would give a negative size, so check what was recorded before asking for its box.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& v : r.vertices)
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // What the scene asks for, after the frame's clearing of the screen.
  void draw() {
    log.clear();
    director().drawScene();
    // Drops a clear only at the very front; one recorded later would still show up in the
    // comparison.
    if (!log.empty() && log.front().kind == Kind::kClear) log.erase(log.begin());
  }
  std::vector<Recorded> log;
};

void expectBox(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 0.01);
  EXPECT_NEAR(actual.minY(), expected.minY(), 0.01);
  EXPECT_NEAR(actual.maxX(), expected.maxX(), 0.01);
  EXPECT_NEAR(actual.maxY(), expected.maxY(), 0.01);
}

TEST_F(Drawn, DrawNodeShapesAreSolidTrianglesInItsSpace) {
  DrawNode* shapes = layer->addChild(DrawNode::create());
  shapes->setPosition(100, 100);
  shapes->setScale(2);
  shapes->drawSolidRect({0, 0}, {10, 5}, {255, 0, 0, 255});
  EXPECT_EQ(shapes->triangleCount(), 2u);
  draw();
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kTriangles}));
  // 10 x 5 at scale 2 is 20 x 10, from the node's place at (100, 100).
  expectBox(boxOf(log[0]), {100, 100, 20, 10});
  // Red sits in the lowest byte and alpha in the highest.
  EXPECT_EQ(log[0].vertices[0].rgba, 0xff0000ffu);

  shapes->clear();
  shapes->drawPoint({50, 50}, 60, {255, 255, 0, 255});
  shapes->drawSegment({0, 0}, {20, 0}, 2, {0, 0, 255, 128});
  draw();
  ASSERT_EQ(log.size(), 1u);
  // The point's 60 is its full width, so it covers 20..80; the segment's 2 is a radius, so it
  // begins at -2. Together they span -2..80, which at scale 2 is 96 to 260. Both shapes go out in
  // a single call.
  expectBox(boxOf(log[0]), {100 - 2 * 2, 100 - 2 * 2, 2 * 80 + 4, 2 * 80 + 4});

  shapes->setOpacity(0);
  draw();
  EXPECT_TRUE(log.empty());
  // Opacity is restored first, so that the empty log below can come only from the position.
  shapes->setOpacity(255);
  shapes->setPosition(-1000, 100);  // off screen: no drawing
  draw();
  EXPECT_TRUE(log.empty());
}

TEST_F(Drawn, ClippingNodeDrawsItsStencilThenItsChildren) {
  ClippingNode* clip = layer->addChild(ClippingNode::create());
  // setStencil hands back the stencil itself, so shapes can still be drawn into it after it was
  // set.
  auto* stencil = clip->setStencil(DrawNode::create());
  stencil->drawDot({200, 200}, 30, {255, 255, 0, 255});
  clip->setAlphaThreshold(0.2f);
  auto* shown = clip->addChild(Sprite::create("tile.png"));
  shown->setPosition(200, 200);
  draw();
  // The order matters: the stencil's own triangles fall between kStencil and kClipped, the
  // children between kClipped and kEndClip.
  ASSERT_EQ(kinds(),
            (std::vector<Kind>{Kind::kStencil, Kind::kTriangles, Kind::kClipped, Kind::kQuad, Kind::kEndClip}));
  EXPECT_FLOAT_EQ(log[0].threshold, 0.2f);
  // The dot's 30 is a radius, unlike drawPoint's size: 200 - 30 = 170, and 60 across.
  expectBox(boxOf(log[1]), {170, 170, 60, 60});
  EXPECT_EQ(clip->children().size(), 1u) << "the stencil is not a child";

  // A hidden node skips its stencil too, so no clip calls are made at all.
  clip->hide();
  draw();
  EXPECT_TRUE(log.empty());
}

TEST_F(Drawn, RenderTextureTakesWhatIsDrawnAtOnce) {
  RenderTexture* paint = layer->addChild(RenderTexture::create(300, 200));
  paint->setPosition(384, 608);
  ASSERT_TRUE(paint->hasPicture());
  EXPECT_EQ(paint->contentSize(), (Size{300, 200}));

  // A dot that is not in any scene, and a sprite inside one: each lands at its own place in the picture.
  auto dot = Sprite::create("thumb.png");
  dot->setPosition(10, 20);
  Node* holder = layer->addChild(std::make_unique<Node>());
  holder->setPosition(500, 500);
  Sprite* inScene = holder->addChild(Sprite::create("thumb.png"));
  inScene->setPosition(50, 60);

  // No scene is drawn until the log is read, so the quads below come straight from the draw calls.
  log.clear();
  paint->begin();
  paint->draw(*dot);
  paint->draw(*inScene);
  paint->end();
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kBeginTarget, Kind::kQuad, Kind::kQuad, Kind::kEndTarget}));
  const render::Texture* picture = log[0].texture;
  ASSERT_NE(picture, nullptr);
  expectBox(boxOf(log[1]), {0, 0, 20, 40});
  // The sprite's own position (50, 60) counts and its parent's (500, 500) does not: a 20 x 40
  // picture around it starts at (40, 40).
  expectBox(boxOf(log[2]), {40, 40, 20, 40});

  log.clear();
  // clear opens and closes the target itself and needs no begin and end around it.
  paint->clear({255, 255, 255, 0});
  EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::kBeginTarget, Kind::kClear, Kind::kEndTarget}));

  // On screen it is a picture centred on its place.
  holder->hide();
  // The holder is hidden by now, as its sprite would otherwise add a second quad.
  draw();
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kQuad}));
  // 384 - 150 = 234 and 608 - 100 = 508.
  expectBox(boxOf(log[0]), {234, 508, 300, 200});
  EXPECT_EQ(log[0].texture, picture);
}

TEST_F(Drawn, ScrollViewClipsToItsView) {
  auto* list = layer->addChild(ScrollView::create(ScrollDirection::kVertical, {200, 300}, {200, 900}));
  list->setPosition(100, 100);
  list->addChild(Sprite::create("tile.png"))->setPosition(100, 850);
  draw();
  ASSERT_EQ(kinds(),
            (std::vector<Kind>{Kind::kStencil, Kind::kTriangles, Kind::kClipped, Kind::kQuad, Kind::kEndClip}));
  // The stencil has the view's height of 300, not the content's 900.
  expectBox(boxOf(log[1]), {100, 100, 200, 300});
}

TEST_F(Drawn, LabelTakesItsTextsSize) {
  const std::filesystem::path font = std::filesystem::path(SNORVALE_ASSETS) / "arial.ttf";
  const std::filesystem::path fallback = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
  // With neither font present copy_file throws and the test fails. It also throws when the
  // destination exists, so the assets folder must not hold a font.ttf yet.
  std::filesystem::copy_file(std::filesystem::exists(font) ? font : fallback,
                             std::filesystem::path(assets::folder()) / "font.ttf");
  auto label = Label::create("0%", "font.ttf", 40);
  const Size small = label->contentSize();
  // Either font may be in use, so sizes are compared with each other and never with fixed numbers.
  EXPECT_GT(small.width, 0);
  EXPECT_GT(small.height, 0);
  EXPECT_EQ(label->anchor(), (Vec2{0.5f, 0.5f}));
  label->setText("Loading... 100 %");
  EXPECT_GT(label->contentSize().width, small.width);
  label->setText("");
  EXPECT_EQ(label->contentSize(), (Size{}));
}

TEST_F(Drawn, LabelWithAnUnreadableFontIsEmptyAfterOneError) {
  const int before = trace::errorCount();
  auto first = Label::create("Loading", "missing_font.ttf", 40);
  auto second = Label::create("0%", "missing_font.ttf", 40);
  second->setText("2%");
  // Two labels and a change of text ask for the same unreadable font, yet it is reported once.
  EXPECT_EQ(trace::errorCount(), before + 1);
  EXPECT_EQ(first->contentSize(), (Size{}));
  layer->addChild(std::move(first))->setPosition(300, 300);
  draw();
  EXPECT_TRUE(log.empty());
}

// Runs without the Stage fixture, so it removes the device itself.
TEST(RenderTextureWithoutContext, KeepsItsSizeAndDropsDrawing) {
  director().setDevice(nullptr);
  auto paint = RenderTexture::create(64, 32);
  EXPECT_FALSE(paint->hasPicture());
  EXPECT_EQ(paint->contentSize(), (Size{64, 32}));
  // A bare Sprite needs no picture file.
  auto dot = std::make_unique<Sprite>();
  // Nothing is compared from here on: the calls only have to return without a picture to draw
  // into.
  paint->begin();
  paint->draw(*dot);
  paint->end();
  paint->clear({0, 0, 0, 0});
}

}  // namespace
}  // namespace sv

// The canvas drawn through the real GL device and read back: paint shows under the finger, only inside the page's
// drawing and beneath its outline, and a frame costs the same after a long time of painting.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/device.h"
#include "platform/scene/director.h"
#include "tests/colour/player.h"
#include "tests/colour/stand_ins.h"

namespace colour_test {
namespace {

using sv::Color4;
using sv::Vec2;

class CanvasPixels : public ::testing::Test {
 protected:
  static replay::Options drawn() {
    replay::Options o = support::Game::defaults();
    o.assets = assetsWithStandIns();
    o.draw = true;
    return o;
  }
  void SetUp() override {
    game.open("7");
    ASSERT_TRUE(player.openPage(1));
    game.wait(1.1f);
  }
  color_view& canvas() { return *game.layer<color_view>(); }
  // The colour on screen at a design point (one pixel a point).
  Color4 at(Vec2 p) {
    sv::director().drawScene();
    const auto image = sv::director().device().readPixels(int(p.x), int(p.y), 1, 1);
    if (image.pixels.size() != 4) return {0, 0, 0, 0};
    return {image.pixels[0], image.pixels[1], image.pixels[2], image.pixels[3]};
  }

  support::Game game{drawn()};
  Player player{game};
};

void expectNear(Color4 seen, Color4 expected, const std::string& where) {
  EXPECT_NEAR(seen.r, expected.r, 2) << where;
  EXPECT_NEAR(seen.g, expected.g, 2) << where;
  EXPECT_NEAR(seen.b, expected.b, 2) << where;
}

TEST_F(CanvasPixels, PaintLandsUnderTheFingerInsideTheDrawingAndUnderTheOutline) {
  expectNear(at({200, 700}), kDrawing, "the blank page");
  expectNear(at({500, 700}), kBackground, "beside the drawing");
  player.tapTool(canvas().colourThumbs[3]);
  const Color4 blue{40, 73, 219, 255};
  // Across the drawing and out of it on the right.
  game.drag({150, 700}, {600, 700}, 0.5f);
  for (const float x : {150.0f, 250.0f, 380.0f})
    expectNear(at({x, 700}), blue, "under the finger at " + std::to_string(x));
  for (const float x : {390.0f, 500.0f, 600.0f})
    expectNear(at({x, 700}), kBackground, "outside the drawing at " + std::to_string(x));
  // The dot is 20 points across at the finest brush: above and below the stroke the page is still blank.
  expectNear(at({250, 715}), kDrawing, "above the stroke");
  expectNear(at({250, 685}), kDrawing, "below the stroke");
  // Down across the outline's band: the band stays on top.
  game.drag({250, 540}, {250, 660}, 0.5f);
  expectNear(at({250, 560}), blue, "below the band");
  expectNear(at({250, (kBandBottom + kBandTop) / 2}), kBand, "on the band");
  // The eraser paints white over the colour.
  player.tapTool(canvas().eraserButton);
  game.drag({200, 700}, {300, 700}, 0.3f);
  expectNear(at({250, 700}), kDrawing, "erased");
  expectNear(at({160, 700}), blue, "left alone");
}

TEST_F(CanvasPixels, AFrameCostsTheSameAfterALongTimeOfPainting) {
  player.tapTool(canvas().colourThumbs[6]);
  player.tapTool(canvas().brushButtons[1]);
  const auto measure = [this] {
    game.clearOutput();
    game.run("frames 20");
    return game.lines("frames").at(0).at(2);  // the most draw calls of a frame
  };
  const std::string before = measure();
  const std::size_t nodes = sv::director().drawOrder().size();
  // Two and a half minutes of scribbling, one move a frame.
  for (int stroke = 0; stroke < 30; ++stroke) {
    game.down({100, 250});
    for (int i = 0; i < 300; ++i)
      game.move({100 + float((i * 37 + stroke * 11) % 280), 250 + float((i * 53 + stroke * 7) % 700)});
    game.up();
  }
  EXPECT_LE(canvas().dotBuffer.size(), 1000u) << "only the last move's dots are held";
  EXPECT_EQ(sv::director().drawOrder().size(), nodes);
  EXPECT_EQ(measure(), before);
}

}  // namespace
}  // namespace colour_test

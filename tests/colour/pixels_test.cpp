// The canvas drawn through the real GL device and read back on the cub's page: paint shows under the finger, only
// inside the page's drawing and beneath its outline, and a frame costs the same after a long time of painting.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/device.h"
#include "platform/scene/director.h"
#include "tests/support/colour_player.h"

namespace colour_test {
namespace {

using sv::Color4;
using sv::Vec2;

// Places on the cub's page, in design points. One row crosses the head just above the brows, from the empty paper
// left of the ear, past the head's outline, to the paper on the right.
constexpr float kRow = 816;
constexpr float kPaperLeft = 97, kPaperRight = 657, kHeadOutline = 230;
constexpr std::array kInHead{307.0f, 384.0f, 477.0f};

class CanvasPixels : public ::testing::Test {
 protected:
  static replay::Options drawn() {
    replay::Options o = support::Game::defaults();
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
  const Color4 white{255, 255, 255, 255}, outline{0x5B, 0x3A, 0x29, 255}, blue{40, 73, 219, 255};
  const Color4 paperLeft = at({kPaperLeft, kRow}), paperRight = at({kPaperRight, kRow});
  for (const float x : kInHead) expectNear(at({x, kRow}), white, "the blank head at " + std::to_string(x));
  expectNear(at({kHeadOutline, kRow}), outline, "the head's outline");

  player.tapTool(canvas().colourThumbs[3]);
  // Right across the page, from the paper through the ear and the head to the paper again.
  game.drag({40, kRow}, {720, kRow}, 0.6f);
  for (const float x : kInHead) expectNear(at({x, kRow}), blue, "under the finger at " + std::to_string(x));
  expectNear(at({kPaperLeft, kRow}), paperLeft, "the paper left of the drawing");
  expectNear(at({kPaperRight, kRow}), paperRight, "the paper right of the drawing");
  expectNear(at({kHeadOutline, kRow}), outline, "the outline over the paint");
  // The finest dot is 20 points across: well above and below the stroke the head is still blank.
  expectNear(at({384, kRow + 16}), white, "above the stroke");
  expectNear(at({384, kRow - 16}), white, "below the stroke");

  // The eraser paints white over the colour.
  player.tapTool(canvas().eraserButton);
  game.drag({340, kRow}, {430, kRow}, 0.3f);
  expectNear(at({384, kRow}), white, "erased");
  expectNear(at({307, kRow}), blue, "left alone");
}

// A child paints slowly, well under a point a frame, or fast; either way the finger leaves one unbroken line over
// every blank point of the head that it crosses, and the outline stays over it.
TEST_F(CanvasPixels, AStrokeAtAnyPaceLeavesAnUnbrokenLine) {
  constexpr float kFrom = 200, kTo = 520;
  std::vector<float> blank;
  for (float x = kFrom; x <= kTo; x += 2)
    if (at({x, kRow}) == Color4{255, 255, 255, 255}) blank.push_back(x);
  ASSERT_GT(blank.size(), 100u) << "the row crosses the blank head";

  struct Case {
    float pointsPerFrame;
    int thumb;
    Color4 colour;
  };
  for (const Case& c :
       {Case{0.5f, 3, {40, 73, 219, 255}}, Case{0.95f, 4, {4, 160, 31, 255}}, Case{14, 8, {211, 26, 26, 255}}}) {
    player.tapTool(canvas().colourThumbs[c.thumb]);
    game.stroke({kFrom, kRow}, {kTo, kRow}, c.pointsPerFrame);
    const std::string pace = " at " + std::to_string(c.pointsPerFrame) + " points a frame";
    int unpainted = 0;
    for (const float x : blank) {
      const Color4 seen = at({x, kRow});
      unpainted += std::abs(seen.r - c.colour.r) > 2 || std::abs(seen.g - c.colour.g) > 2;
    }
    EXPECT_EQ(unpainted, 0) << "of " << blank.size() << " blank points" << pace;
    expectNear(at({kHeadOutline, kRow}), {0x5B, 0x3A, 0x29, 255}, "the outline over the paint" + pace);
  }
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

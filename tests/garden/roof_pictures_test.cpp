// The roof pop-up shows the kennel of the house close-up, and the roof that it lays is the roof that the close-up
// keeps once the pop-up shuts: a child mends that house, not another one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "activities/garden/garden_view.h"
#include "platform/render/image.h"
#include "platform/scene/sprite.h"
#include "tests/support/game.h"

namespace garden_test {
namespace {

using sv::RudadAdaroDazivoView;

struct Colour {
  int r = 0, g = 0, b = 0, a = 0;
};

// The colour of a sprite's picture under a point of the scene.
Colour colourAt(const sv::render::Image& picture, const sv::Sprite* sprite, sv::Vec2 place) {
  const sv::Size size = sprite->contentSize();
  const sv::Vec2 offset = place - sprite->position();
  const int x = int(sprite->anchor().x * size.width + offset.x);
  const int y = int((1 - sprite->anchor().y) * size.height - offset.y);
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return {};
  const std::uint8_t* p = &picture.pixels[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

double hue(Colour c) {
  const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  if (high == low) return 0;
  const double span = high - low;
  double h = high == c.r ? (c.g - c.b) / span : high == c.g ? 2 + (c.b - c.r) / span : 4 + (c.r - c.g) / span;
  return std::fmod(h * 60 + 360, 360);
}

double distance(Colour a, Colour b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The share of a picture's opaque pixels that are within a few steps of a colour.
double shareOf(const sv::render::Image& picture, Colour colour) {
  std::size_t opaque = 0, near = 0;
  for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4) {
    const Colour c{picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2], picture.pixels[i + 3]};
    if (c.a < 255) continue;
    ++opaque;
    if (distance(c, colour) < 8) ++near;
  }
  return opaque == 0 ? 0 : double(near) / double(opaque);
}

struct Pictures {
  support::Game game;
  RudadAdaroDazivoView* scene = nullptr;
  std::optional<sv::render::Image> closeUpHouse, popUpHouse, newRoof;
  // The close-up's wall at the house's middle, and its roof where the cracks of the broken roof are.
  Colour wall, roof;

  Pictures() {
    game.open("8");
    scene = game.layer<RudadAdaroDazivoView>();
    closeUpHouse = sv::render::decodeImage("Housecleanpgn.png");
    popUpHouse = sv::render::decodeImage("Homepgn.png");
    newRoof = sv::render::decodeImage("New_Roofpgn.png");
    if (!closeUpHouse) return;
    wall = colourAt(*closeUpHouse, scene->cleanHouse, scene->cleanHouse->position());
    roof = colourAt(*closeUpHouse, scene->cleanHouse, scene->houseCracks->position());
  }
};

TEST(GardenRoofPictures, TheNewRoofIsTheRoofThatTheCloseUpKeeps) {
  Pictures p;
  ASSERT_TRUE(p.closeUpHouse && p.newRoof);
  ASSERT_EQ(p.roof.a, 255) << "the close-up's cracks are on its roof";
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("hole " + std::to_string(k + 1));
    const Colour c = colourAt(*p.newRoof, p.scene->newRoof, p.scene->roofHoles[k]->position());
    EXPECT_EQ(c.a, 255) << "the hole is drilled in the new roof";
    EXPECT_NEAR(hue(c), hue(p.roof), 5) << "the new roof has the close-up's roof colour";
  }
}

TEST(GardenRoofPictures, ThePopUpShowsTheCloseUpsHouse) {
  Pictures p;
  ASSERT_TRUE(p.closeUpHouse && p.popUpHouse);
  EXPECT_GT(shareOf(*p.popUpHouse, p.wall), 0.02) << "its walls";
  EXPECT_GT(shareOf(*p.popUpHouse, p.roof), 0.004) << "the roof's edge, which stays on the house";
}

}  // namespace
}  // namespace garden_test

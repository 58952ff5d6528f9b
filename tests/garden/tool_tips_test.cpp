// The tools of the house work where they are drawn to work: the drill's bit on each hole, the water on what the
// shower and the can clean and wet, and the cobweb duster's head, at the end of its hint, on a cobweb.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/garden/hand_indication.h"
#include "platform/particles/particle_system.h"
#include "platform/render/image.h"
#include "platform/scene/sprite.h"
#include "tests/support/garden_player.h"

namespace garden_test {
namespace {

using sv::RudadAdaroDazivoView;
using Code = RudadAdaroDazivoView::Code;
using Lock = RudadAdaroDazivoView::Lock;

struct Garden {
  support::Game game;
  RudadAdaroDazivoView* scene = nullptr;
  GardenPlayer player{game};

  Garden() {
    game.open("8");
    scene = game.layer<RudadAdaroDazivoView>();
  }
  // The step is free and its thumb has come in under the hint.
  bool reach(Code waiting) {
    if (!player.playUntil([&] { return scene->gardenState == waiting && scene->touchLock == Lock::kFree; }))
      return false;
    game.wait(1);
    return true;
  }
};

// A point of a sprite's own picture, from its position, in pixels of the picture from its top left.
struct Pixel {
  int x, y;
};
Pixel pixelAt(const sv::Sprite* sprite, sv::Vec2 offset) {
  const sv::Size size = sprite->contentSize();
  const sv::Vec2 anchor = sprite->anchor();
  return {int(anchor.x * size.width + offset.x), int((1 - anchor.y) * size.height - offset.y)};
}

std::uint8_t alpha(const sv::render::Image& image, Pixel p) {
  if (p.x < 0 || p.y < 0 || p.x >= image.width || p.y >= image.height) return 0;
  return image.pixels[(std::size_t(p.y) * std::size_t(image.width) + std::size_t(p.x)) * 4 + 3];
}

// Where a particle system's drops end, in the scene: those within their last tenth of a second.
std::vector<sv::Vec2> landingDrops(const sv::ParticleSystem* spray) {
  const sv::Node* parent = spray->parent();
  const sv::Affine linear{spray->scaleX(), 0, 0, spray->scaleY(), 0, 0};
  const sv::Vec2 corner = parent->position() - sv::Vec2{parent->anchor().x * parent->contentSize().width,
                                                        parent->anchor().y * parent->contentSize().height};
  std::vector<sv::Vec2> drops;
  for (const auto& p : spray->emitter().particles())
    if (p.life < 0.1f) drops.push_back(corner + p.placeIn(linear));
  return drops;
}

double shareInside(const std::vector<sv::Vec2>& drops, sv::Rect area) {
  const auto in = std::count_if(drops.begin(), drops.end(), [&](sv::Vec2 d) { return area.contains(d); });
  return drops.empty() ? 0 : double(in) / double(drops.size());
}

// Each hop sets the drill down left of a hole: the tip of its bit, the rightmost point of the picture on that
// row, is on the hole.
TEST(GardenTools, TheDrillsBitTouchesEachHoleItDrills) {
  Garden g;
  ASSERT_TRUE(g.reach(Code::kDriller));
  const auto picture = sv::render::decodeImage("Driller_Usepgn.png");
  ASSERT_TRUE(picture);
  RudadAdaroDazivoView* s = g.scene;
  g.game.stroke(s->hand->glideFrom, s->hand->glideTo, 8);
  ASSERT_EQ(s->gardenState, Code::kHammer) << "the drilling starts at the hint's end";
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("hole " + std::to_string(k + 1));
    g.game.wait(k == 0 ? 0.55f : 1);
    const sv::Vec2 hole = s->roofHoles[k]->position();
    const Pixel tip = pixelAt(s->driller, hole - s->driller->position());
    EXPECT_GT(alpha(*picture, tip), 128) << "the bit reaches the hole";
    int rightmost = tip.x;
    for (int x = tip.x; x < picture->width; ++x)
      if (alpha(*picture, {x, tip.y}) > 0) rightmost = x;
    EXPECT_LE(rightmost - tip.x, 10) << "it is the bit's tip, not the body, that is on the hole";
  }
}

// The shower rinses at its probe and the can waters the pot: most drops end there.
TEST(GardenTools, TheWaterLandsWhereItCleansAndWhereItWaters) {
  Garden g;
  RudadAdaroDazivoView* s = g.scene;
  ASSERT_TRUE(g.reach(Code::kCan));
  g.game.stroke(s->hand->glideFrom, s->hand->glideTo, 8);
  ASSERT_EQ(s->gardenState, Code::kSun);
  g.game.wait(2);
  const sv::Rect soil = s->box(s->potSoil2);
  const sv::Rect potMouth{soil.minX(), soil.minY() - 30, soil.size.width, soil.size.height + 60};
  EXPECT_GT(shareInside(landingDrops(s->canShower), potMouth), 0.75) << "the can waters the soil in the pot";

  ASSERT_TRUE(g.reach(Code::kShower));
  const sv::Vec2 from = s->hand->glideFrom, held = s->hand->glideTo;
  g.game.stroke(from, held, 8, false);
  g.game.wait(1.5f);
  g.game.move(held + sv::Vec2{1, 0});
  EXPECT_GT(shareInside(landingDrops(s->showerSpray), s->box(s->tipProbe)), 0.75)
      << "the water falls on what the shower rinses";
  g.game.up();
}

// A child follows the duster's hint, slowly or at the hand's own pace, and rubs where it ends: a cobweb goes.
TEST(GardenTools, FollowingTheDustersHintAndRubbingAtItsEndWipesACobweb) {
  for (const float pace : {0.5f, 10.f}) {
    SCOPED_TRACE("points a frame " + std::to_string(pace));
    Garden g;
    RudadAdaroDazivoView* s = g.scene;
    ASSERT_TRUE(g.reach(Code::kCobwebBroom));
    const sv::Vec2 from = s->hand->glideFrom, to = s->hand->glideTo;
    g.game.stroke(from, to, pace, false);
    for (int rub = 0; rub < 2; ++rub) {
      g.game.stroke(to, to + sv::Vec2{-8, 8}, 0.5f, false);
      g.game.stroke(to + sv::Vec2{-8, 8}, to, 0.5f, false);
    }
    g.game.up();
    const bool wiped = std::any_of(s->cobwebs.begin(), s->cobwebs.end(), [](auto* web) { return web->opacity() == 0; });
    EXPECT_TRUE(wiped);
    bool endOnCobweb = false;
    for (const sv::Sprite* web : s->cobwebs) {
      const sv::Rect probe{to.x - 34, to.y + 100 - 34, 68, 68};
      const sv::Vec2 c = web->position();
      const sv::Size z = web->contentSize();
      endOnCobweb |= sv::Rect{c.x - z.width / 2, c.y - z.height / 2, z.width, z.height}.intersects(probe);
    }
    EXPECT_TRUE(endOnCobweb) << "the duster's head at the hint's end is on a cobweb";
  }
}

}  // namespace
}  // namespace garden_test

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/render/image.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "tests/support/care_player.h"

namespace care_test {
namespace {

using sv::CareStep;

class CareTest : public ::testing::Test {
 protected:
  static replay::Options options(std::uint64_t seed) {
    replay::Options o = support::Game::defaults();
    o.seed = seed;
    return o;
  }

  explicit CareTest(std::uint64_t seed = 1) : game(options(seed)), player(game) { game.open("3"); }

  sv::Care_view* care() const { return player.care(); }

  // Errors from the care scene's construction to the next button: a missing or damaged picture, rig or particle
  // list, or an unknown animation or slot. The screen name comes first, before the scene's pictures are loaded.
  std::vector<std::string> careErrors() const {
    std::vector<std::string> found;
    std::istringstream record(game.output());
    bool inCare = false;
    for (std::string line; std::getline(record, line);) {
      if (line.find("\tscreen\t") != line.npos) inCare = line.find("\tscreen\tCareViewScreen") != line.npos;
      // The next screen is built under the next button's touch, before the scene changes.
      if (line.find("\tplay\tButton_Click.mp3") != line.npos) inCare = false;
      if (inCare && line.find("\terror\t") != line.npos) found.push_back(line);
    }
    return found;
  }

  std::vector<std::string> played() const {
    std::vector<std::string> files;
    for (const auto& line : game.lines("play")) files.push_back(line.at(0));
    return files;
  }

  support::Game game;
  CarePlayer player;
};

TEST_F(CareTest, PlaysThroughByTouchAloneToTheNextLevel) {
  ASSERT_TRUE(player.finish()) << "stuck at step " << (care() ? int(care()->step()) : -1);
  EXPECT_EQ(careErrors(), std::vector<std::string>{});
  const std::vector<std::string> sounds = played();
  // The storyboard's landmarks, in order: the poo, the bin, the diaper, the nose, the cream, the powder, both
  // hands, the pacifier, the lullaby and the win.
  const std::vector<std::string> landmarks{"poo_sound.mp3",
                                           "item_in_bin.mp3",
                                           "diaper_on.mp3",
                                           "tissue_blow_nose.mp3",
                                           "cream.mp3",
                                           "when_putting_baby_powder_2.mp3",
                                           "magic_jump_pum.mp3",
                                           "nail_clipper.mp3",
                                           "magic_jump_pum.mp3",
                                           "nail_clipper.mp3",
                                           "pacifiers.mp3",
                                           "radio_lullaby.mp3",
                                           "win.mp3",
                                           "Button_Click.mp3"};
  auto at = sounds.begin();
  for (const std::string& landmark : landmarks) {
    at = std::find(at, sounds.end(), landmark);
    ASSERT_NE(at, sounds.end()) << landmark << " missing or out of order";
    ++at;
  }
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "nail_clipper.mp3"), 8);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "cream.mp3"), 5);
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), "item_back_to_place.mp3"), 7) << "each tool let go once";
}

// Whether the cub covers a point of its own space with a picture that shows (the soft shadows on the mat do not
// count): each quad is a parallelogram, so the point's place in it gives the pixel of the atlas page that it shows.
bool cubCovers(const sv::skeleton::Skeleton& cub, const std::vector<sv::render::Image>& pages, sv::Vec2 p) {
  for (const sv::skeleton::Quad& q : cub.quads()) {
    const sv::Vec2 origin = q.corners[1], across = q.corners[3] - origin, up = q.corners[0] - origin, d = p - origin;
    const float det = across.x * up.y - across.y * up.x;
    const float s = (d.x * up.y - d.y * up.x) / det, t = (across.x * d.y - across.y * d.x) / det;
    if (s < 0 || s > 1 || t < 0 || t > 1) continue;
    const sv::render::Image& page = pages.at(std::size_t(q.page));
    const float u = q.uvs[1].x + s * (q.uvs[3].x - q.uvs[1].x), v = q.uvs[1].y + t * (q.uvs[0].y - q.uvs[1].y);
    const int x = std::min(int(u * float(page.width)), page.width - 1);
    const int y = std::min(int(v * float(page.height)), page.height - 1);
    if (page.pixels[std::size_t(y * page.width + x) * 4 + 3] * q.color.a >= 128 * 255) return true;
  }
  return false;
}

// Lying on the mat, the cub's chin rests on its chest in every pose of every animation: across the neck, 40 points
// to either side of its middle, no point between the face and the body shows the mat.
TEST_F(CareTest, TheCubsHeadJoinsItsBodyInEveryPose) {
  sv::skeleton::Skeleton cub = care()->nodes().baby->skeleton();
  std::vector<sv::render::Image> pages;
  for (const sv::skeleton::AtlasPage& page : cub.data().pages) {
    auto image = sv::render::decodeImage(page.image);
    ASSERT_TRUE(image) << page.image;
    pages.push_back(std::move(*image));
  }
  ASSERT_FALSE(cub.data().animations.empty());
  // The first point of the mat seen across the neck, if any.
  const auto gapAcrossTheNeck = [&]() -> std::optional<sv::Vec2> {
    const sv::Affine head = cub.boneWorld("head");
    const sv::Vec2 neck = head.apply({0, 0}), axis = head.apply({0, 1}) - neck, up = axis / axis.length();
    const sv::Vec2 side{up.y, -up.x};
    for (float along = -30; along <= 30; along += 1) {
      for (float aside = -40; aside <= 40; aside += 5) {
        const sv::Vec2 p = neck + up * along + side * aside;
        if (!cubCovers(cub, pages, p)) return p;
      }
    }
    return std::nullopt;
  };
  for (const sv::skeleton::Animation& animation : cub.data().animations) {
    cub.setBonesToSetupPose();
    cub.setAnimation(0, animation.name, true);
    cub.setTimeScale(1);
    constexpr int kSamples = 60;
    int gapped = 0;
    std::ostringstream first;
    for (int i = 0; i <= kSamples; ++i, cub.update(animation.duration / kSamples)) {
      const auto gap = gapAcrossTheNeck();
      if (gap && gapped++ == 0)
        first << " first at " << animation.duration * float(i) / kSamples << " s, (" << gap->x << ", " << gap->y << ")";
    }
    EXPECT_EQ(gapped, 0) << animation.name << " shows the mat between the chin and the chest in " << gapped << " of "
                         << kSamples + 1 << " poses:" << first.str();
  }
}

class CareAfterRandomTouches : public CareTest, public ::testing::WithParamInterface<std::uint64_t> {
 protected:
  CareAfterRandomTouches() : CareTest(GetParam()) {}
};

// Taps, drags, early releases and cancels anywhere below the top bar, then the player must still finish.
TEST_P(CareAfterRandomTouches, StillFinishes) {
  support::randomTouches(game, GetParam(), 120, {0, 0, 768, 880});
  ASSERT_TRUE(player.finish()) << "seed " << GetParam() << ": stuck at step " << (care() ? int(care()->step()) : -1);
  EXPECT_EQ(careErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareAfterRandomTouches, ::testing::Values(11u, 12u, 13u, 14u),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

// The magnifier taken to the second hand straight after the first does nothing there: the second hand waits for
// its own step, which would otherwise have nothing left to do.
TEST_F(CareTest, SecondHandCountsOnlyInItsOwnStep) {
  const auto glideMagnifier = [this](sv::Vec2 to) {
    const sv::Vec2 from = care()->nodes().magnifier->position();
    game.down(from);
    player.moveAlong(from, to, 0.4f);
    game.up();
  };
  ASSERT_TRUE(player.playUntil(CareStep::LookHandOne));
  glideMagnifier({571, 375});
  game.wait(0.2f);
  // Caught again on its way back to the tray, before the tray has gone.
  ASSERT_EQ(care()->step(), CareStep::LookHandOne);
  glideMagnifier({220, 375});
  game.wait(3);
  EXPECT_EQ(care()->step(), CareStep::ClipHandOne);
  EXPECT_EQ(care()->nodes().magnifier->opacity(), 254);
  EXPECT_EQ(care()->nodes().tipProbe->opacity(), 254);
  ASSERT_TRUE(player.playUntil(CareStep::ClipHandTwo)) << "the second hand can still be looked at";
  EXPECT_EQ(care()->nodes().magnifier->opacity(), 253);
}

struct ReturnCase {
  const char* tool;
  CareStep step;
  std::function<sv::Sprite*(const sv::CareNodes&)> inHand;
  // The magnifier and the pacifier are their own thumbs: they are caught where they fly.
  bool ownThumb = false;
};

void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.tool; }

class CarePickUpDuringReturn : public CareTest, public ::testing::WithParamInterface<ReturnCase> {};

// A tool let go and picked up again while it flies home stays under the finger and in sight.
TEST_P(CarePickUpDuringReturn, EndsTheReturn) {
  ASSERT_TRUE(player.playUntil(GetParam().step));
  sv::Care_view* c = care();
  const sv::Vec2 from = c->hintStart(), to = c->hintEnd();
  const sv::Vec2 shortOf = from + (to - from) * 0.3f;
  game.drag(from, shortOf, 0.3f);
  game.wait(0.1f);
  // The tool now flies home; the thumb it left is picked up again in mid-flight.
  const sv::Sprite* tool = GetParam().inHand(c->nodes());
  const sv::Vec2 pickAt = GetParam().ownThumb ? tool->position() : from;
  game.down(pickAt);
  player.moveAlong(pickAt, shortOf, 0.2f);
  EXPECT_LT(tool->position().distance(shortOf), 1.0f) << "pulled away from under the finger";
  player.moveAlong(shortOf, shortOf + sv::Vec2{0, 10}, 0.6f);
  EXPECT_TRUE(tool->isVisible()) << "hidden in mid-drag";
  EXPECT_LT(tool->position().distance(shortOf + sv::Vec2{0, 10}), 1.0f);
  game.up();
}

INSTANTIATE_TEST_SUITE_P(
    Tools, CarePickUpDuringReturn,
    ::testing::Values(
        ReturnCase{"Tissue", CareStep::WipeNose, [](const sv::CareNodes& n) { return n.tissueInHand; }},
        ReturnCase{"Cream", CareStep::RashCream, [](const sv::CareNodes& n) { return n.creamInHand; }},
        ReturnCase{"Powder", CareStep::Powder, [](const sv::CareNodes& n) { return n.powderInHand; }},
        ReturnCase{"Magnifier", CareStep::LookHandOne, [](const sv::CareNodes& n) { return n.magnifier; }, true},
        ReturnCase{"Pacifier", CareStep::Pacifier, [](const sv::CareNodes& n) { return n.pacifier; }, true}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.tool); });

// The cream waits off the frame's edge during the tissue step; a touch on that edge must not bring it out to
// cream spots, which would end the tissue step early and leave the cream step with nothing to do.
TEST_F(CareTest, ToolWaitingOffScreenCannotBeUsedOutOfTurn) {
  ASSERT_TRUE(player.playUntil(CareStep::WipeNose));
  const sv::Sprite* spot = care()->nodes().darkSpots[0];
  game.drag({760, 138}, spot->position() + sv::Vec2{50, 30}, 0.6f);
  EXPECT_EQ(care()->tools().cream, sv::ToolState::Ready);
  EXPECT_EQ(spot->opacity(), 255);
}

// While the cutter snaps shut no touch reaches the scene, its top bar neither.
TEST_F(CareTest, ClippedNailHoldsEveryTouchForAMoment) {
  ASSERT_TRUE(player.playUntil(CareStep::ClipHandOne));
  sv::Care_view* c = care();
  const sv::Vec2 nail = c->nodes().longNails[0]->position() - sv::Vec2{77, 72};
  game.drag(c->hintStart(), nail, 0.5f);
  ASSERT_TRUE(c->touchLocked());
  game.tap(c->frame().levelButton()->worldBox().center());
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "Care_view");
  game.wait(0.6f);
  EXPECT_FALSE(c->touchLocked());
}

// The pointer's distance from the hint's path, which it must keep to while it loops.
float offHintPath(const sv::Care_view* c) {
  const sv::Vec2 from = c->hintStart(), to = c->hintEnd(), at = c->nodes().hintPointer->position();
  const sv::Vec2 way = to - from, off = at - from;
  const float along = std::clamp((off.x * way.x + off.y * way.y) / (way.x * way.x + way.y * way.y), 0.f, 1.f);
  return at.distance(from + way * along);
}

float slotAlpha(const sv::Care_view* c, const char* slot) {
  return c->nodes().baby->skeleton().slotColor(slot).value_or(sv::Color4{0, 0, 0, 0}).a;
}

// Both flaps shut in quick taps, before the second flap's hint has come: nothing is left to point at, and the
// pointer next shows only the tissue, along its own hint.
TEST_F(CareTest, FlapsShutInQuickTapsLeaveNoHintBehind) {
  ASSERT_TRUE(player.playUntil(CareStep::NewDiaper));
  sv::Care_view* c = care();
  game.drag(c->hintStart(), c->hintEnd(), 0.5f);
  ASSERT_EQ(c->tools().diaper, sv::DiaperState::FlapsOpen);
  game.wait(0.6f);
  game.tap(c->hintStart());
  // At once, where the right flap's hint is about to point.
  game.tap(c->hintStart());
  ASSERT_EQ(c->tools().diaper, sv::DiaperState::Closed);
  for (int frame = 0; frame < 60; ++frame) {
    game.wait(1.f / 60);
    ASSERT_GT(c->nodes().hintPointer->position().x, 1000) << "the pointer still shows a shut flap";
  }
  ASSERT_TRUE(player.playUntil(CareStep::WipeNose));
  game.wait(1.6f);
  for (int frame = 0; frame < 120; ++frame) {
    game.wait(1.f / 60);
    ASSERT_LT(offHintPath(c), 1) << "the pointer wanders off the tissue's hint";
  }
}

struct QuickFlaps {
  const char* name;
  bool right;  // the right flap is shut too
};

void PrintTo(const QuickFlaps& c, std::ostream* out) { *out << c.name; }

class CareFlapsBeforeTheDiaperOpens : public CareTest, public ::testing::WithParamInterface<QuickFlaps> {};

// The open diaper shows a moment after it lands; flaps shut before then stay shut.
TEST_P(CareFlapsBeforeTheDiaperOpens, StayShut) {
  ASSERT_TRUE(player.playUntil(CareStep::NewDiaper));
  sv::Care_view* c = care();
  game.drag(c->hintStart(), c->hintEnd(), 0.3f);
  ASSERT_EQ(c->tools().diaper, sv::DiaperState::FlapsOpen);
  // Where the flaps' hints will point.
  game.tap({146, 322});
  if (GetParam().right) game.tap({465, 328});
  game.wait(1);
  const bool closed = GetParam().right;
  EXPECT_EQ(slotAlpha(c, "dyper"), closed ? 255 : 0);
  EXPECT_EQ(slotAlpha(c, "dyper_cut_up"), closed ? 0 : 255);
  EXPECT_EQ(slotAlpha(c, "dyper_cut_laft_open"), 0);
  EXPECT_EQ(slotAlpha(c, "dyper_cut_laft_close"), closed ? 0 : 255);
  EXPECT_EQ(slotAlpha(c, "dyper_cut_right_open"), closed ? 0 : 255);
  game.wait(5);
  EXPECT_EQ(slotAlpha(c, "dyper_cut_laft_open"), 0) << "an open flap came back later";
}

INSTANTIATE_TEST_SUITE_P(Taps, CareFlapsBeforeTheDiaperOpens,
                         ::testing::Values(QuickFlaps{"BothFlaps", true}, QuickFlaps{"LeftFlap", false}),
                         [](const ::testing::TestParamInfo<QuickFlaps>& info) { return std::string(info.param.name); });

// A child lifts the finger the moment the clipper snaps: once the clip has held the scene still, the clipper goes
// home to its tray as after any lift, and a later drag elsewhere leaves it there.
TEST_F(CareTest, ALiftWhileTheClipperSnapsSendsItHome) {
  ASSERT_TRUE(player.playUntil(CareStep::ClipHandOne));
  sv::Care_view* c = care();
  const sv::CareNodes& n = c->nodes();
  game.drag(c->hintStart(), n.longNails[1]->position() - sv::Vec2{77, 72}, 0.5f);
  ASSERT_TRUE(c->touchLocked());
  ASSERT_EQ(n.longNails[1]->opacity(), 254);
  game.wait(1.2f);
  EXPECT_EQ(c->tools().cutter, sv::ToolState::Ready);
  EXPECT_FALSE(n.cutterInHand->isVisible());
  EXPECT_TRUE(n.cutterThumb->isVisible());
  const sv::Vec2 left = n.cutterInHand->position();
  game.drag({300, 700}, {360, 640}, 0.3f);
  EXPECT_EQ(n.cutterInHand->position(), left) << "pulled out from its tray by a drag elsewhere";
  EXPECT_TRUE(player.playUntil(CareStep::LookHandTwo));
}

// A touch that the system cancels ends as a lift: the tissue goes home, and a later drag elsewhere leaves it there.
TEST_F(CareTest, ACancelledTouchSendsTheToolHome) {
  ASSERT_TRUE(player.playUntil(CareStep::WipeNose));
  sv::Care_view* c = care();
  const sv::Vec2 from = c->hintStart(), to = c->hintEnd();
  game.drag(from, from + (to - from) * 0.5f, 0.3f, /*lift=*/false);
  game.cancel();
  EXPECT_EQ(c->tools().tissue, sv::ToolState::Ready);
  game.wait(0.6f);
  EXPECT_FALSE(c->nodes().tissueInHand->isVisible());
  game.drag({200, 300}, to, 0.3f);
  EXPECT_EQ(c->tools().tissue, sv::ToolState::Ready) << "a drag elsewhere wiped the nose";
}

struct HintCase {
  const char* name;
  CareStep step;
  // The tool is in the hand, and the step's target has answered.
  std::function<bool(const sv::Care_view&)> held, answered;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << c.name; }

class CareHint : public CareTest, public ::testing::WithParamInterface<HintCase> {};

// Each hint points onto what answers: a finger put down at the pointer's tip where it starts takes the tool, and
// the tool taken in one move to where the pointer ends reaches its target there.
TEST_P(CareHint, StartsOnTheToolAndEndsOnItsTarget) {
  const HintCase& hint = GetParam();
  ASSERT_TRUE(player.playUntil(hint.step));
  sv::Care_view* c = care();
  for (int frame = 0; frame < 240 && c->nodes().hintPointer->position().x > 768; ++frame) game.wait(1.f / 60);
  ASSERT_LT(offHintPath(c), 1) << "no hint";
  game.down(c->hintStart());
  EXPECT_TRUE(hint.held(*c)) << "the hint starts off its tool";
  game.move(c->hintEnd());
  EXPECT_TRUE(hint.answered(*c)) << "the hint ends off its target";
  game.up();
}

bool creamed(const sv::Care_view& c, int spot) { return c.nodes().darkSpots[std::size_t(spot)]->opacity() == 254; }
bool clipped(const sv::Care_view& c, int nail) { return c.nodes().longNails[std::size_t(nail)]->opacity() == 254; }

INSTANTIATE_TEST_SUITE_P(
    Steps, CareHint,
    ::testing::Values(
        HintCase{"Bin", CareStep::BinDiaper,
                 [](const sv::Care_view& c) { return c.tools().dirtyDiaper == sv::DirtyDiaperState::Carried; },
                 [](const sv::Care_view& c) { return c.tools().dirtyDiaper == sv::DirtyDiaperState::Binned; }},
        HintCase{"Diaper", CareStep::NewDiaper,
                 [](const sv::Care_view& c) { return c.tools().diaper == sv::DiaperState::InHand; },
                 [](const sv::Care_view& c) { return c.tools().diaper == sv::DiaperState::FlapsOpen; }},
        HintCase{"Tissue", CareStep::WipeNose,
                 [](const sv::Care_view& c) { return c.tools().tissue == sv::ToolState::InHand; },
                 [](const sv::Care_view& c) { return c.tools().tissue == sv::ToolState::Done; }},
        // The first patch, at the hint's end; the others are rubbed one by one.
        HintCase{"Cream", CareStep::RashCream,
                 [](const sv::Care_view& c) { return c.tools().cream == sv::ToolState::InHand; },
                 [](const sv::Care_view& c) { return creamed(c, 0); }},
        HintCase{"Powder", CareStep::Powder,
                 [](const sv::Care_view& c) { return c.tools().powder == sv::ToolState::InHand; },
                 [](const sv::Care_view& c) { return c.tools().powder == sv::ToolState::Done; }},
        HintCase{"FirstHand", CareStep::LookHandOne, [](const sv::Care_view& c) { return c.tools().magnifierInHand; },
                 [](const sv::Care_view& c) { return c.nodes().tipProbe->opacity() == 254; }},
        HintCase{"FirstNails", CareStep::ClipHandOne,
                 [](const sv::Care_view& c) { return c.tools().cutter == sv::ToolState::InHand; },
                 [](const sv::Care_view& c) { return clipped(c, 0); }},
        HintCase{"SecondHand", CareStep::LookHandTwo, [](const sv::Care_view& c) { return c.tools().magnifierInHand; },
                 [](const sv::Care_view& c) { return c.nodes().magnifier->opacity() == 253; }},
        HintCase{"SecondNails", CareStep::ClipHandTwo,
                 [](const sv::Care_view& c) { return c.tools().cutter == sv::ToolState::InHand; },
                 [](const sv::Care_view& c) { return clipped(c, 0); }},
        HintCase{"Pacifier", CareStep::Pacifier,
                 [](const sv::Care_view& c) { return c.tools().pacifier == sv::PacifierState::InHand; },
                 [](const sv::Care_view& c) { return c.tools().pacifier == sv::PacifierState::InMouth; }}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return std::string(info.param.name); });

class CareFlapHint : public CareTest, public ::testing::WithParamInterface<bool> {};

// The flaps' hints hop a little on each flap: a tap at either end of the hop shuts it.
TEST_P(CareFlapHint, ShutsTheFlapAtEitherEndOfItsHop) {
  const bool atEnd = GetParam();
  ASSERT_TRUE(player.playUntil(CareStep::NewDiaper));
  sv::Care_view* c = care();
  game.drag(c->hintStart(), c->hintEnd(), 0.5f);
  for (const sv::Sprite* shut : {c->nodes().leftFlapClosed, c->nodes().rightFlapClosed}) {
    game.wait(0.6f);
    ASSERT_LT(c->nodes().hintPointer->position().x, 768) << "no hint";
    game.tap(atEnd ? c->hintEnd() : c->hintStart());
    EXPECT_TRUE(shut->isVisible()) << "the tap misses the flap";
  }
  EXPECT_EQ(c->tools().diaper, sv::DiaperState::Closed);
}

INSTANTIATE_TEST_SUITE_P(Ends, CareFlapHint, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "HopEnd" : "HopStart");
});

}  // namespace
}  // namespace care_test

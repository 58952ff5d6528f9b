// The house-building scene, played through the real game by touches, on its real pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "activities/house/house_places.h"
#include "app/shared_state.h"
#include "platform/scene/director.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/render_texture.h"
#include "platform/ui/slider.h"
#include "tests/support/house_player.h"

namespace house_test {
namespace {

using sv::Vec2;
using S = house_making;

replay::Options options(bool draw = false) {
  replay::Options o = support::Game::defaults();
  o.draw = draw;
  return o;
}

class House : public ::testing::Test {
 protected:
  void SetUp() override {
    game.open("4");
    ASSERT_NE(game.layer<S>(), nullptr);
  }
  S& scene() { return *game.layer<S>(); }
  // Played up to the tint step, the slider in place and touches open.
  bool reachTinting() {
    Player player(game, {.releaseEarly = false, .missStrike = false});
    return player.playUntil([this] {
      const S& s = scene();
      return s.paintState == S::PaintState::kDone && s.touchLock == 0 && s.tintSlider->runningActions() == 0;
    });
  }
  void expectNoErrors() {
    const auto errors = game.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  support::Game game{options()};
};

// Whether tools are let go early and a strike missed, and the drags' pace in points a frame (0: fast).
class HousePlayer : public House, public ::testing::WithParamInterface<std::tuple<bool, float>> {};

// With early releases and a missed strike, every hint that comes back is followed; without, the first hints. Each
// hint's start takes its tool and the drag to its end does the step, at a child's slow pace as well as fast.
TEST_P(HousePlayer, PlaysThroughFollowingTheHints) {
  const auto [early, pace] = GetParam();
  Player player(game, {.releaseEarly = early, .missStrike = early, .pace = pace});
  ASSERT_TRUE(player.playUntil([this] { return scene().piecesPlaced == S::kPieces; }, 3600))
      << "stuck at logs " << int(scene().logState) << ", drill " << int(scene().drillState) << ", screw "
      << int(scene().screwState) << ", paint " << int(scene().paintState) << ", board " << int(scene().boardState)
      << ", food " << int(scene().foodState) << ", pieces " << scene().piecesPlaced << "; "
      << (player.hintMisses().empty() ? "no hint missed" : player.hintMisses().front());
  EXPECT_EQ(scene().hammerHits, 6);
  EXPECT_EQ(scene().paintedCount, S::kCheckpointsToFinish + 1);
  EXPECT_EQ(player.strikesMissed(), early ? 1 : 0);
  ASSERT_TRUE(player.finish());
  EXPECT_EQ(sv::LEVELNO, 5);
  expectNoErrors();
  for (const std::string& miss : player.hintMisses()) ADD_FAILURE() << miss;
  EXPECT_EQ(player.hintsFollowed(), 6) << "logs, drill, screw, paint, board and food";
}

INSTANTIATE_TEST_SUITE_P(EarlyAndPace, HousePlayer,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0.f, 0.5f)));

class HouseAfterRandomTouches : public House, public ::testing::WithParamInterface<unsigned> {};

// Taps, drags, early lifts and cancels anywhere below the top bar, then the player must still get through.
TEST_P(HouseAfterRandomTouches, StillPlaysThrough) {
  support::randomTouches(game, GetParam(), 150, {0, 0, 768, 760});
  Player player(game);
  EXPECT_TRUE(player.finish()) << "seed " << GetParam();
  expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, HouseAfterRandomTouches, ::testing::Values(1u, 2u, 3u, 4u));

class HouseJigsaw : public House, public ::testing::WithParamInterface<unsigned> {};

// Pieces taken from random tray slots: the tray always refills from the slot that was emptied, so every piece
// comes in and the picture completes.
TEST_P(HouseJigsaw, SolvesInRandomOrdersFromEverySlot) {
  Player player(game, {.releaseEarly = false, .missStrike = false, .jigsawSeed = GetParam()});
  // Whenever a piece may be taken and the tray is still, it holds the lowest-numbered pieces not yet placed, in
  // slot order. (When the refill runs out of pieces it opens the tray at once, while the last ones still slide.)
  std::string disorder;
  const auto trayInOrder = [&](const S& s) {
    if (s.puzzleLocked || s.pieceInHand || s.piecesPlaced == 0) return true;
    for (const sv::Sprite* piece : s.puzzleThumbs)
      if (piece->runningActions() > 0) return true;
    std::size_t slot = 0;
    for (std::size_t k = 0; k < s.puzzleThumbs.size() && slot < house::kTrayPlaces.size(); ++k) {
      if (s.puzzleThumbs[k]->opacity() == S::kPiecePlaced) continue;
      if (s.puzzleThumbs[k]->position() != house::kTrayPlaces[slot]) {
        disorder = "piece " + std::to_string(k + 1) + " is not in slot " + std::to_string(slot + 1);
        return false;
      }
      ++slot;
    }
    return true;
  };
  ASSERT_TRUE(player.playUntil([&] { return !trayInOrder(scene()) || scene().puzzleDone->isVisible(); }))
      << "seed " << GetParam() << ": " << scene().piecesPlaced << " pieces placed";
  ASSERT_EQ(disorder, "") << "seed " << GetParam() << " after " << scene().piecesPlaced << " pieces";
  const auto& slots = player.traySlotsPicked();
  ASSERT_EQ(slots.size(), std::size_t(S::kPieces));
  EXPECT_EQ(std::set<int>(slots.begin(), slots.end()), (std::set<int>{1, 2, 3, 4})) << "seed " << GetParam();
  for (const sv::Sprite* target : scene().puzzleTargets) EXPECT_TRUE(target->isVisible());
  EXPECT_TRUE(player.finish());
}

INSTANTIATE_TEST_SUITE_P(Seeds, HouseJigsaw, ::testing::Values(11u, 12u, 13u, 14u, 15u));

// Played through the steps before the painting, until the bucket is home and answers a touch.
bool playToTheBucket(support::Game& game) {
  Player player(game, {.releaseEarly = false, .missStrike = false});
  return player.playUntil([&] {
    const S* s = game.layer<S>();
    return s->paintState == S::PaintState::kBucketWaiting && s->touchLock == 0 &&
           s->paintBucket->position() == house::kBucketHome;
  });
}

// The brush's reveal costs the same to draw, and holds no more, after minutes of scribbling as at its start.
TEST(HouseReveal, DrawCostDoesNotGrowWithPainting) {
  support::Game game(options(true));
  game.open("4");
  ASSERT_TRUE(playToTheBucket(game));
  S& s = *game.layer<S>();
  struct Cost {
    double meanMs = 0;
    int drawCalls = -1;
  };
  const auto measure = [&] {
    game.clearOutput();
    game.run("frames 20");
    const auto lines = game.lines("frames");
    return lines.empty() ? Cost{} : Cost{std::stod(lines.back().at(0)), std::stoi(lines.back().at(2))};
  };
  if (measure().drawCalls < 0) GTEST_SKIP() << "no GL context to draw with";
  game.down(support::Game::centre(s.paintBucket));
  // A small spot over the house, away from most checkpoints, so that painting never finishes.
  const Vec2 a{420, 470}, b{450, 490};
  game.move(a);
  const Cost before = measure();
  for (int i = 0; i < 60 * 120; ++i) game.move(i % 2 ? a : b);
  // Moves sent without a frame drawn between them leave the GL driver a backlog of dots for the mask, which the
  // next frames pay for; in play every move is followed by a frame, so the steady frame is the one to compare.
  measure();
  const Cost after = measure();
  game.up();
  ASSERT_EQ(s.paintState, S::PaintState::kBucketWaiting) << "the scribble finished the painting";
  EXPECT_GT(s.paintDots, 100000);
  EXPECT_EQ(after.drawCalls, before.drawCalls);
  // Drawing every dot anew each frame would cost hundreds of times more; a slow machine costs a little more.
  EXPECT_LT(after.meanMs, 3 * before.meanMs + 2) << "before " << before.meanMs << " ms";
  EXPECT_EQ(s.pendingPaintTriangles(), 0u);
}

// Until the bucket comes, the paint's mask costs no drawing; once the brush is taken, it shows where it went.
TEST(HouseReveal, TheMaskIsDrawnOnlyOnceThereIsPainting) {
  support::Game game(options(true));
  game.open("4");
  const auto drawn = [&] {
    game.run("frames 1");
    return sv::director().device().filledScreens();
  };
  if (!sv::director().device().hasContext()) GTEST_SKIP() << "no GL context to draw with";
  // The background, the bare house and its shadow, the first tool and the top bar: the mask would add a screen.
  EXPECT_LT(drawn(), 1.8);
  ASSERT_TRUE(playToTheBucket(game));
  const Vec2 spot{420, 470}, dab = spot + house::kDabOffset;
  const auto colourAt = [&](Vec2 p) {
    drawn();
    return sv::director().device().readPixels(int(p.x), int(p.y), 1, 1).pixels;
  };
  const auto bare = colourAt(dab);
  game.down(support::Game::centre(game.layer<S>()->paintBucket));
  game.move(spot + Vec2{8, 0});
  game.move(spot);
  game.up();
  game.wait(1);  // the brush has gone home
  EXPECT_NE(colourAt(dab), bare) << "the brush revealed nothing";
}

// A stroke leaves in the mask exactly the pixels of one whole dot for each point of its moves, in every direction.
TEST(HouseReveal, StrokesFillTheMaskAsWholeDotsWould) {
  support::Game game(options(true));
  game.open("4");
  if (!sv::director().device().hasContext()) GTEST_SKIP() << "no GL context to draw with";
  ASSERT_TRUE(playToTheBucket(game));
  S& s = *game.layer<S>();
  const Vec2 bucket = support::Game::centre(s.paintBucket);
  // Over the house, so that every move paints: long and short, straight, slanted and doubling back, and last a
  // child's slow stroke, half a point a move, where nothing else painted.
  std::vector<Vec2> path = {{300, 400}, {360, 420}, {361.5f, 420.2f}, {420, 380}, {380, 300},
                            {300, 330}, {300, 331}, {330, 400},       {200, 250}};
  const Vec2 slowFrom = path.back(), slowTo{200, 160};
  const int slowMoves = int(slowFrom.distance(slowTo) / 0.5f);
  for (int i = 1; i <= slowMoves; ++i) path.push_back(slowFrom + (slowTo - slowFrom) * (float(i) / float(slowMoves)));
  game.down(bucket);
  for (Vec2 to : path) game.move(to);
  ASSERT_EQ(s.paintState, S::PaintState::kBrushInHand);

  auto whole = sv::RenderTexture::create(768, 1024);
  auto dots = sv::DrawNode::create();
  Vec2 from = bucket;
  for (Vec2 to : path) {
    const Vec2 along = from - to;
    const float d = std::hypot(along.x, along.y);
    for (float t = 0; t < d; t += 1)
      dots->drawPoint(to + along * (t / d) + house::kDabOffset, house::kDabSize, {255, 255, 0, 255});
    from = to;
  }
  whole->draw(*dots);
  const auto pixels = [](sv::RenderTexture& picture) {
    picture.begin();
    auto image = sv::director().device().readPixels(0, 0, 768, 1024);
    picture.end();
    return image.pixels;
  };
  const auto expected = pixels(*whole), painted = pixels(*s.paintMask);
  ASSERT_EQ(painted.size(), expected.size());
  EXPECT_GT(std::count(expected.begin(), expected.end(), 255), 100000) << "the strokes painted almost nothing";
  // Every pixel of every dot is painted, as a dot paints it; beyond them only a rare pixel at a stroke's side,
  // whose centre falls in the sliver between two dots.
  int missed = 0, spilled = 0;
  for (std::size_t i = 0; i < expected.size(); i += 4) {
    const bool dot = expected[i + 3] != 0, paint = painted[i + 3] != 0;
    if (dot && !std::equal(&expected[i], &expected[i] + 4, &painted[i])) ++missed;
    if (!dot && paint) ++spilled;
  }
  EXPECT_EQ(missed, 0);
  EXPECT_LE(spilled, 20);
  game.up();
}

// Each hint answers from its first frame: a touch at its start, the moment it shows, takes the tool, both when its
// step opens and when it comes back after the tool was let go at once; the screw's does not come back.
TEST_F(House, EveryHintsStartTakesTheToolFromItsFirstFrame) {
  struct Case {
    const char* tool;
    std::function<bool(const S&)> opened, inHand;
    bool comesBack;
  };
  const Case cases[] = {
      {"log", [](const S&) { return true; }, [](const S& s) { return s.logState == S::LogState::kInHand; }, true},
      {"drill", [](const S& s) { return s.drillState == S::DrillState::kWaiting && s.holesDrilled == 0; },
       [](const S& s) { return s.drillState == S::DrillState::kInHand; }, true},
      {"screw", [](const S& s) { return s.screwState == S::ScrewState::kScrewWaiting && s.hammerHits == 0; },
       [](const S& s) { return s.screwState == S::ScrewState::kScrewInHand; }, false},
      {"brush", [](const S& s) { return s.paintState == S::PaintState::kBucketWaiting; },
       [](const S& s) { return s.paintState == S::PaintState::kBrushInHand; }, true},
      {"board", [](const S& s) { return s.boardState == S::BoardState::kWaiting; },
       [](const S& s) { return s.boardState == S::BoardState::kInHand; }, true},
      {"food", [](const S& s) { return s.foodState == S::FoodState::kWaiting; },
       [](const S& s) { return s.foodState == S::FoodState::kInHand; }, true},
  };
  Player player(game, {.releaseEarly = false, .missStrike = false});
  // Waits for the hint, touches its start and lifts the finger at once; true when the touch took the tool.
  const auto touchTheHintAsItShows = [this](const Case& c) {
    for (int frame = 0; frame < 600 && !scene().hintPointer->isVisible(); ++frame) game.wait(1.0f / 60);
    if (!scene().hintPointer->isVisible()) return false;
    game.down(scene().hintFrom);
    const bool taken = c.inHand(scene());
    game.up();
    return taken;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    ASSERT_TRUE(player.playUntil([&] { return c.opened(scene()); }));
    ASSERT_FALSE(scene().hintPointer->isVisible()) << "the hint is up already";
    if (!touchTheHintAsItShows(c)) {
      ADD_FAILURE() << "a touch at the hint's start, the moment it showed, did nothing";
      continue;
    }
    if (c.comesBack) {
      EXPECT_TRUE(touchTheHintAsItShows(c)) << "the same, when the hint came back after the tool was let go";
    }
  }
}

// The meter's pointer is looked at ten times a second, but a strike is judged on where the pointer stands as the
// finger lands: a tap on the very frames after it swings onto the green, from either side, drives the screw in,
// and a tap well short of the green does not.
TEST_F(House, AStrikeCountsFromTheFirstFrameThePointerStandsOnTheGreen) {
  Player player(game, {.releaseEarly = false, .missStrike = false});
  const sv::Node* pointer = nullptr;
  // Plays on to the next screw's meter, which is looked at from a second after the hammer is set.
  const auto meterRuns = [&] {
    if (!player.playUntil([this] { return scene().screwState == S::ScrewState::kMeterRunning; })) return false;
    game.wait(1.2f);
    pointer = scene().meterPointer;
    return true;
  };
  const auto onGreen = [&] { return pointer->x() >= 353.8f && pointer->x() <= 411.8f; };

  ASSERT_TRUE(meterRuns());
  for (int frame = 0; frame < 240 && pointer->x() > 330; ++frame) game.wait(1.0f / 60);
  game.tap(house::kMeterParts[1]);
  EXPECT_EQ(scene().hammerHits, 0) << "a tap well short of the green, at x " << pointer->x();

  struct Case {
    bool rightwards;
    int framesLate;
  };
  for (const Case c : {Case{true, 0}, Case{true, 1}, Case{true, 2}, Case{false, 0}, Case{false, 1}, Case{false, 2}}) {
    ASSERT_TRUE(meterRuns());
    for (int frame = 0; frame < 240; ++frame) {
      const float was = pointer->x();
      const bool before = onGreen();
      game.wait(1.0f / 60);
      if (onGreen() && !before && (pointer->x() > was) == c.rightwards) break;
    }
    ASSERT_TRUE(onGreen());
    for (int i = 0; i < c.framesLate; ++i) game.wait(1.0f / 60);
    const int hits = scene().hammerHits;
    game.tap(house::kMeterParts[1]);
    EXPECT_EQ(scene().hammerHits, hits + 1)
        << "a tap " << c.framesLate << " frames after the pointer came onto the green "
        << (c.rightwards ? "from the left" : "from the right") << ", at x " << pointer->x();
  }
}

// The slider answers on its bar alone. The done tick lies just below the bar's lower end and the play-area button,
// hidden while the slider is out, just above its upper end: a tap on either is theirs, and does not tint.
TEST_F(House, TheTintSliderAnswersOnItsBarAlone) {
  ASSERT_TRUE(reachTinting());
  const sv::Slider& slider = *scene().tintSlider;
  ASSERT_EQ(slider.position(), house::kSliderHome);
  const float untouched = slider.value();

  // 100 points below the bar's middle, towards its maximum: 3.14 of -2 to 4.
  game.tap(house::kSliderHome + Vec2{0, -100});
  EXPECT_EQ(sv::hair_value, 3);
  EXPECT_TRUE(scene().tintedHouse->isVisible());
  const float tinted = slider.value();
  EXPECT_NE(tinted, untouched);

  // The top of the tick's green disc.
  game.tap(house::kTintDoneHome + Vec2{0, 36});
  EXPECT_EQ(scene().tintState, S::TintState::kDone);
  EXPECT_EQ(slider.value(), tinted);

  // The slider waits half a second before it leaves; the hidden button's place answers meanwhile.
  ASSERT_EQ(slider.position(), house::kSliderHome);
  game.tap(support::Game::centre(scene().frame.playAreaButton()));
  EXPECT_EQ(slider.value(), tinted);
  EXPECT_EQ(game.sceneClass(), "PlayArea_NewScreen");
}

// The knob, where it is drawn, takes a touch as well as the bar: on its sides, which stand out past the bar's, and
// on the half that stands past an end. At the bar's ends it reaches the hidden play-area button's centre and the
// done tick's top, which keep their taps.
TEST_F(House, TheTintKnobAnswersWhereItIsDrawn) {
  ASSERT_TRUE(reachTinting());
  const sv::Slider& slider = *scene().tintSlider;
  const auto knob = [&] { return support::Game::centre(&slider.thumb()); };
  // Across the bar, the knob's outer ten points.
  float before = slider.value();
  game.drag(knob() + Vec2{25, 0}, knob() + Vec2{25, -60}, 0.3f);
  EXPECT_GT(slider.value(), before) << "a drag begun on the knob's side";
  // Up to the minimum, then from the half of the knob that stands past the bar's upper end.
  game.drag(knob(), knob() + Vec2{0, 300}, 0.3f);
  ASSERT_EQ(slider.value(), house::kSliderMinimum);
  game.drag(knob() + Vec2{0, 20}, knob() + Vec2{0, -40}, 0.3f);
  EXPECT_GT(slider.value(), house::kSliderMinimum) << "a drag begun past the bar's upper end";
  ASSERT_EQ(game.sceneClass(), "house_making") << "the knob's upper half opened the level grid";
  game.drag(knob(), knob() + Vec2{0, 300}, 0.3f);
  ASSERT_EQ(slider.value(), house::kSliderMinimum);
  game.tap(support::Game::centre(scene().frame.playAreaButton()));
  ASSERT_EQ(game.sceneClass(), "PlayArea_NewScreen");
  EXPECT_EQ(slider.value(), house::kSliderMinimum);
  game.tap(support::Game::centre(game.shown("TrovaP_Close.png")));
  ASSERT_EQ(game.sceneClass(), "house_making");
  // Down to the maximum, then past the bar's lower end, over the tick.
  game.drag(knob(), knob() + Vec2{0, -300}, 0.3f);
  ASSERT_EQ(slider.value(), house::kSliderMaximum);
  game.drag(knob() + Vec2{0, -12}, knob() + Vec2{0, 40}, 0.3f);
  EXPECT_LT(slider.value(), house::kSliderMaximum) << "a drag begun past the bar's lower end";
  game.drag(knob(), knob() + Vec2{0, -300}, 0.3f);
  game.wait(0.2f);
  game.tap(house::kTintDoneHome + Vec2{0, 36});
  EXPECT_EQ(scene().tintState, S::TintState::kDone);
  EXPECT_EQ(slider.value(), house::kSliderMaximum);
}

// The slider's last whole value outlives the scene and tints the next visit's house from the start.
TEST_F(House, TintIsKeptForTheNextVisit) {
  Player player(game, {.releaseEarly = false, .missStrike = false});
  ASSERT_TRUE(player.playUntil([this] { return scene().tintState == S::TintState::kDone; }));
  EXPECT_TRUE(scene().tintedHouse->isVisible());
  EXPECT_FALSE(scene().paintedHouse->isVisible());
  const int tint = sv::hair_value;
  EXPECT_NE(tint, 1) << "the drag left the slider's first value";
  EXPECT_FLOAT_EQ(scene().tintedHouse->hue(), float(tint));
  game.open("4");
  EXPECT_FLOAT_EQ(scene().tintedHouse->hue(), float(tint));
  EXPECT_FALSE(scene().tintedHouse->isVisible());
}

}  // namespace
}  // namespace house_test

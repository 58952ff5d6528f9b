// The glide hand as a child reads it: a touch at its start, the moment it shows, takes what it shows, both when
// the step comes in and when the hand comes back after a tool was let go at once.
#include <gtest/gtest.h>

#include <functional>

#include "activities/garden/hand_indication.h"
#include "platform/scene/sprite.h"
#include "tests/support/garden_player.h"

namespace garden_test {
namespace {

using View = sv::RudadAdaroDazivoView;
using Code = View::Code;

TEST(GardenHints, EveryGlideHandsStartTakesWhatItShowsFromItsFirstFrame) {
  struct Case {
    Code waiting;
    // The step is coming in and its hand has not shown yet.
    std::function<bool(const View&)> comingIn;
    // A tool's hand comes back after a release; a family's pieces pulse instead.
    bool comesBack;
  };
  const auto waits = [](Code code) { return [code](const View& s) { return s.gardenState == code; }; };
  const Case cases[] = {
      {Code::kGarbage, waits(Code::kStart), false},
      {Code::kPoo, waits(Code::kPoo), false},
      {Code::kBroom, waits(Code::kBroom), true},
      {Code::kDustpan, waits(Code::kDustpan), true},
      {Code::kBag, waits(Code::kBag), true},
      {Code::kPotPiece, waits(Code::kPotPiece), false},
      {Code::kPotBroom, [](const View& s) { return s.gardenState == Code::kPotBroom && s.potPieceCount == 3; }, true},
      {Code::kPotDustpan, waits(Code::kPotDustpan), true},
      {Code::kShovel, waits(Code::kShovel), true},
      {Code::kSeeds, waits(Code::kSeeds), true},
      {Code::kCan, waits(Code::kCan), true},
      {Code::kSun, waits(Code::kSun), true},
      {Code::kCobwebBroom, waits(Code::kCobwebBroom), true},
      {Code::kBrush, waits(Code::kBrush), true},
      {Code::kShower, waits(Code::kShower), true},
      {Code::kBrokenRoof, waits(Code::kBrokenRoof), true},
      {Code::kNewRoof, waits(Code::kNewRoof), true},
      {Code::kDriller, waits(Code::kDriller), true},
      {Code::kHammer, waits(Code::kHammer), true},
  };
  support::Game game;
  game.open("8");
  GardenPlayer player(game);
  // A slow stroke goes on along the hint after its drop, and the next hand would be up before the player looked.
  player.slowStrokes = false;
  View& s = *player.scene();
  const auto handUp = [&s] { return s.hand->glideHand->opacity() > 0; };
  // Waits for the hand, touches its start and lifts the finger at once; true when the touch took it.
  const auto touchTheHandAsItShows = [&](const Case& c) {
    for (int frame = 0; frame < 30 * 60 && !handUp(); ++frame) game.wait(1.0f / 60);
    if (!handUp()) return false;
    game.down(s.hand->glideFrom);
    const bool taken = s.gardenState == Code(int(c.waiting) + 1);
    game.up();
    return taken;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(int(c.waiting)));
    ASSERT_TRUE(player.playUntil([&] { return c.comingIn(s) && !handUp(); }));
    if (!touchTheHandAsItShows(c)) {
      ADD_FAILURE() << "a touch at the glide hand's start, the moment it showed, did nothing";
      continue;
    }
    if (c.comesBack) {
      EXPECT_TRUE(touchTheHandAsItShows(c)) << "the same, when the hand came back after the tool was let go";
    }
  }
}

}  // namespace
}  // namespace garden_test

// Bedtime, played through the real game: the five tools in turn, early releases, random touches, the moods of a
// waiting cub, the night and the finale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "activities/care/sleeping_view.h"
#include "app/shared_state.h"
#include "platform/audio/audio.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_node.h"
#include "tests/support/bedtime_player.h"

namespace bedtime_test {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// The error lines that came while bedtime was on screen: those from the frame in which the ad-loading screen is
// built, and after, are that screen's own affair.
std::vector<std::string> errorsWhilePlaying(const std::string& output) {
  std::vector<std::pair<double, std::string>> errors;
  double left = 1e9;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::istringstream f(line);
    std::string time, kind, text;
    std::getline(f, time, '\t'), std::getline(f, kind, '\t'), std::getline(f, text);
    if (kind == "scene" && text.rfind("Loading_AD", 0) == 0) left = std::min(left, std::stod(time));
    if (kind == "error") errors.emplace_back(std::stod(time), text);
  }
  std::vector<std::string> found;
  for (const auto& [time, text] : errors)
    if (time < left) found.push_back(text);
  return found;
}

struct Bedtime : ::testing::Test {
  support::Game game{options()};
  Player player{game};
  double opened = 0;

  static replay::Options options(std::uint64_t seed = 1) {
    replay::Options o = support::Game::defaults();
    o.assets = SNORVALE_ASSETS;
    o.seed = seed;
    return o;
  }
  void SetUp() override { open(); }
  void open() {
    game.wait(0.1f);  // the launch, with the shell's own screens
    game.clearOutput();
    game.open("9");
    ASSERT_NE(player.scene(), nullptr);
    opened = game.time();
  }
  Sleeping_View* view() const { return player.scene(); }
  // When each line of a kind naming this file came, in seconds since the scene opened.
  std::vector<double> times(const std::string& kind, const std::string& file) const {
    std::vector<double> found;
    std::istringstream in(game.output());
    for (std::string line; std::getline(in, line);) {
      std::istringstream f(line);
      std::string time, k, first;
      std::getline(f, time, '\t'), std::getline(f, k, '\t'), std::getline(f, first, '\t');
      std::string second;
      std::getline(f, second, '\t');
      if (k == kind && (first == file || second == file)) found.push_back(std::stod(time) - opened);
    }
    return found;
  }
  static std::vector<double> rounded(std::vector<double> v) {
    for (double& t : v) t = std::round(t * 10) / 10;
    return v;
  }
};

struct Turn {
  const char* loop;
  const char* rig;
  const char* animation;
  double away;
};
constexpr Turn kTurns[] = {
    {"pacifiers.mp3", "Pacifier.json", "Pacifier", 10},  {"toy_radio.mp3", "Radio.json", "Radio", 10},
    {"toy-rattle.mp3", "toy.json", "Playing", 10},       {"abc.mp3", "Reading.json", "Radio", 19},
    {"radio_lullaby.mp3", "Teddy.json", "Sleeping", 10},
};

TEST_F(Bedtime, PlaysThroughByTheHintLettingEachToolGoOnceOnTheWay) {
  ASSERT_TRUE(player.finish(/*letGoFirst=*/true));
  EXPECT_EQ(sv::LEVELNO, 10);

  const std::vector<double> back = times("loop", "Mainscreen.mp3");
  ASSERT_EQ(back.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    const Turn& turn = kTurns[k];
    const std::vector<double> started = times("loop", turn.loop);
    ASSERT_EQ(started.size(), 1u) << turn.loop;
    EXPECT_NEAR(back[k] - started[0], turn.away, 0.02) << turn.loop;
    EXPECT_FALSE(times("animation", turn.animation).empty()) << turn.rig;
  }
  EXPECT_EQ(times("play", "panel_come.mp3").size(), 5u + 5u) << "the panel's arrival and each early release";
  ASSERT_FALSE(times("scene", "Loading_AD").empty());
  EXPECT_EQ(errorsWhilePlaying(game.output()), std::vector<std::string>{}) << "everything bedtime loads is there";
}

// Each hint points onto what answers: the arrow's tip at either end of its hop onto the armed thumb takes the
// tool, and the tool taken in one move to where the arrow then points is used there.
TEST_F(Bedtime, EveryHintLiesOnTheArmedThumbAndThenOnItsDropBox) {
  for (int k = 1; k <= Sleeping_View::kTools; ++k) {
    ASSERT_TRUE(player.waitForArmed(k));
    for (float waited = 0; !view()->hintPointer()->isVisible() && waited < 3; waited += 0.1f) game.wait(0.1f);
    ASSERT_TRUE(view()->hintPointer()->isVisible()) << "tool " << k;
    const sv::Vec2 hop[] = {view()->hintStart(), view()->hintEnd()};
    for (const sv::Vec2 tip : hop) {
      game.down(tip);
      EXPECT_EQ(view()->toolInHand(), k) << "tool " << k << ": the arrow's tip at (" << tip.x << ", " << tip.y
                                         << ") misses its thumb";
      game.up();
      game.wait(0.6f);
    }
    game.down(hop[1]);
    game.move(view()->hintEnd());
    EXPECT_TRUE(view()->used(k)) << "tool " << k << ": the arrow's end misses its drop box";
    game.up();
    if (!view()->used(k)) return;
  }
}

// The scene's first arrow: its thumb answers from the arrow's first moment, while the panel has just settled.
TEST_F(Bedtime, TheFirstArrowsThumbAnswersFromItsFirstMoment) {
  // Until then the arrow waits off stage.
  const auto up = [this] { return view()->hintPointer()->position().x < 768; };
  for (int frame = 0; frame < 4 * 60 && !up(); ++frame) game.wait(1.f / 60);
  ASSERT_TRUE(up());
  game.down(view()->hintStart());
  EXPECT_EQ(view()->toolInHand(), 1) << "the first arrow came before its thumb answered";
  game.up();
}

TEST_F(Bedtime, ToolPickedUpAgainWhileItFliesHomeStaysInHand) {
  ASSERT_TRUE(player.waitForArmed(1));
  player.letGoEarly();
  game.wait(0.1f);
  const sv::Vec2 thumb = view()->hintStart();
  game.down(thumb);
  game.wait(0.6f);  // longer than the flight home that the release started
  EXPECT_TRUE(view()->inHand(1)->isVisible());
  EXPECT_EQ(view()->inHand(1)->position(), thumb);
  game.drag(thumb, view()->hintEnd(), 0.5f);
  EXPECT_TRUE(view()->used(1));
}

TEST_F(Bedtime, ACancelledDragSendsTheToolHome) {
  ASSERT_TRUE(player.waitForArmed(1));
  const sv::Vec2 thumb = view()->hintStart();
  game.drag(thumb, thumb + sv::Vec2{100, 150}, 0.3f, /*lift=*/false);
  game.cancel();
  EXPECT_EQ(view()->toolInHand(), 0);
  game.wait(0.6f);
  EXPECT_FALSE(view()->inHand(1)->isVisible());
  EXPECT_EQ(view()->inHand(1)->position(), view()->thumb(1)->position());
  EXPECT_TRUE(player.playTurn(1, false));
}

TEST_F(Bedtime, OnlyTheArmedThumbPicksAndOnlyItsOwnBoxTakesTheTool) {
  ASSERT_TRUE(player.waitForArmed(1));
  const sv::Vec2 waiting = view()->thumb(2)->position();
  game.drag(waiting, sv::Rect(Sleeping_View::dropRect(2)).center(), 0.3f, false);
  EXPECT_EQ(view()->toolInHand(), 0);
  game.up();

  // Tool 1 across the rattle's box, and let go there.
  const sv::Vec2 thumb = view()->hintStart();
  game.drag(thumb, Sleeping_View::dropRect(3).center(), 0.5f);
  EXPECT_FALSE(view()->used(1));
  EXPECT_FALSE(view()->used(3));
  EXPECT_FALSE(times("play", "panel_come.mp3").empty());

  // A drag that does not begin on the armed thumb moves nothing.
  game.drag({300, 300}, Sleeping_View::dropRect(1).center(), 0.3f);
  EXPECT_FALSE(view()->used(1));

  ASSERT_TRUE(player.playTurn(1, false));
  // Used (254), it cannot be picked again while its scene plays; the top bar still answers.
  game.clearOutput();
  game.drag(thumb, Sleeping_View::dropRect(1).center(), 0.3f);
  EXPECT_EQ(view()->toolInHand(), 0);
  game.tap(game.centre(view()->frame().moreGamesButton()));
  EXPECT_FALSE(game.lines("java").empty());
}

TEST_F(Bedtime, AWaitingCubLaughsSulksAndCriesUntilAToolComes) {
  game.wait(34);  // a queued mood waits for the end of the cycle that plays
  EXPECT_EQ(rounded(times("play", "laughs-50.mp3")), (std::vector<double>{3, 6, 9}));
  EXPECT_EQ(rounded(times("play", "Sad.mp3")), (std::vector<double>{12, 15, 18}));
  EXPECT_EQ(rounded(times("loop", "crying_baby.mp3")), (std::vector<double>{31}));
  EXPECT_EQ(times("animation", "Sad").size(), 1u);
  EXPECT_EQ(times("animation", "Cry").size(), 1u);
  EXPECT_TRUE(sv::audio::isLooping(sv::expression_sound));

  ASSERT_TRUE(player.playTurn(1, false));
  EXPECT_FALSE(sv::audio::isLooping(sv::expression_sound));
  game.clearOutput();
  game.wait(9.5f);  // the pacifier's scene: no mood at all
  EXPECT_TRUE(times("play", "laughs-50.mp3").empty());
  EXPECT_TRUE(times("play", "Sad.mp3").empty());
  EXPECT_TRUE(times("loop", "crying_baby.mp3").empty());
}

TEST_F(Bedtime, AToolGivenToASulkingCubLeavesTheSulkForTheNextWait) {
  ASSERT_TRUE(player.waitForArmed(1));
  game.wait(14 - float(game.time() - opened));  // sulking since 11 s
  ASSERT_TRUE(player.playTurn(1, false));
  ASSERT_TRUE(player.waitForArmed(2));
  game.clearOutput();
  opened = game.time();
  game.wait(32);
  // The clock starts again at the cub's return; the sulk it carries brings sighs without a new sulk.
  EXPECT_EQ(times("play", "Sad.mp3").size(), 3u);
  EXPECT_TRUE(times("animation", "Sad").empty());
  ASSERT_EQ(times("loop", "crying_baby.mp3").size(), 1u);
  EXPECT_NEAR(times("loop", "crying_baby.mp3")[0], 31, 0.1);
}

TEST_F(Bedtime, TheTeddyBringsTheNightAndTheFinaleBringsTheNextButton) {
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(player.playTurn(k, false));
    ASSERT_TRUE(player.waitForArmed(k + 1));
  }
  EXPECT_FALSE(view()->nightOverlay()->isVisible());
  ASSERT_TRUE(player.playTurn(5, false));
  EXPECT_TRUE(view()->nightOverlay()->isVisible());
  EXPECT_TRUE(view()->stage(5)->isVisible());
  EXPECT_FALSE(view()->baby()->isVisible());
  game.wait(10);
  EXPECT_FALSE(view()->nightOverlay()->isVisible());
  EXPECT_TRUE(view()->baby()->isVisible());
  EXPECT_EQ(view()->turn(), 6);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(view()->thumb(k)->opacity(), std::uint8_t(ThumbState::kWaiting)) << k;
  EXPECT_FALSE(times("play", "win.mp3").empty());

  game.clearOutput();
  game.wait(12);  // the mood timer has stopped: no laugh, no sigh
  EXPECT_TRUE(times("play", "laughs-50.mp3").empty());
  EXPECT_TRUE(times("play", "Sad.mp3").empty());
  EXPECT_EQ(view()->frame().nextButton()->position(), view()->frame().nextArrival());
  ASSERT_TRUE(player.finish());
}

class AfterRandomTouches : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(AfterRandomTouches, ThePlayerStillFinishes) {
  support::Game game{Bedtime::options(GetParam())};
  Player player{game};
  game.wait(0.1f);
  game.clearOutput();
  game.open("9");
  // A burst of random taps, drags, early releases and cancels over the play area, then the player finishes.
  support::randomTouches(game, GetParam(), 60, {0, 0, 768, 700});
  EXPECT_TRUE(player.finish()) << "seed " << GetParam();
  EXPECT_EQ(errorsWhilePlaying(game.output()), std::vector<std::string>{}) << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, AfterRandomTouches, ::testing::Values(1u, 7u, 42u));

}  // namespace
}  // namespace bedtime_test

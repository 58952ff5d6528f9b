/*
 * Plays the garden scene by simulated touches and checks its state, its sounds and its praise. A
 * GardenPlayer usually carries the scene to the step under test; the test then touches by hand and
 * reads the scene's own fields. Sounds and animations are judged from the lines that the game puts
 * out, which the helpers below filter and count, so where a test calls clearOutput decides what
 * its counts cover. Steps guarded by the touch lock are waited for until the lock is free, since a
 * touch made sooner could fail for that reason alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "activities/garden/hand_indication.h"
#include "app/praise.h"
#include "app/shared_state.h"
#include "platform/audio/audio.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/sprite.h"
#include "tests/support/garden_player.h"

namespace garden_test {
namespace {

using sv::RudadAdaroDazivoView;
using Code = RudadAdaroDazivoView::Code;
using Lock = RudadAdaroDazivoView::Lock;

// Bound by reference, so the array type is kept and std::begin and std::end work on it; a line's
// index is its turn.
constexpr const auto& kPraise = sv::kTenPraiseLines;

// The index of a sound file among the praise lines, or -1 for a sound that is not praise.
int praiseNumber(const std::string& file) {
  const auto* at = std::find(std::begin(kPraise), std::end(kPraise), file);
  return at == std::end(kPraise) ? -1 : int(at - std::begin(kPraise));
}

// Praise lines in the order they were played, as indexes; other sounds are dropped, so neighbours
// here may have had chimes between them.
std::vector<int> praiseHeard(const support::Game& game) {
  std::vector<int> heard;
  for (const auto& line : game.lines("play"))
    if (!line.empty() && praiseNumber(line[0]) >= 0) heard.push_back(praiseNumber(line[0]));
  return heard;
}

int plays(const support::Game& game, const std::string& file) {
  const auto all = game.lines("play");
  return int(std::count_if(all.begin(), all.end(), [&](const auto& l) { return !l.empty() && l[0] == file; }));
}

// Only the second word of a line is compared, and lines with fewer than two words are passed over.
int happyDogs(const support::Game& game) {
  const auto all = game.lines("animation");
  return int(std::count_if(all.begin(), all.end(), [](const auto& l) { return l.size() > 1 && l[1] == "happy"; }));
}

RudadAdaroDazivoView* openGarden(support::Game& game) {
  game.open("8");
  return game.layer<RudadAdaroDazivoView>();
}

// Steps the game a frame at a time until the condition holds or the game time runs out. A
// condition that already holds costs no time, and the last check after the loop still accepts one
// met on the final frame. The condition is called repeatedly, so it must change nothing.
bool waitFor(support::Game& game, const std::function<bool()>& ready, double seconds = 10) {
  const double end = game.time() + seconds;
  while (!ready() && game.time() < end) game.wait(1.0f / 60);
  return ready();
}

sv::Vec2 centre(const sv::Node* node) { return support::Game::centre(node); }

// Sounds that play once and are still sounding; ids run from 1 and are never reused.
int onceSoundsPlaying() {
  // A sound is started just to learn the newest id: every earlier sound has a lower one. It is
  // stopped at once and lies outside the loop's range, so it is not counted.
  const sv::audio::SoundId next = sv::audio::play("button_touch.mp3");
  sv::audio::stop(next);
  int sounding = 0;
  for (sv::audio::SoundId id = 1; id < next; ++id) sounding += sv::audio::isPlaying(id) && !sv::audio::isLooping(id);
  return sounding;
}

TEST(Garden, PlaysThroughTwiceInOneRunAndThePraiseGoesOnWhereItStopped) {
  support::Game game;
  game.wait(0);
  // Cleared once, before both visits, so the counts below add up: one happy dog and one cheer
  // after the first visit, two of each after the second.
  game.clearOutput();
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE("visit " + std::to_string(visit));
    ASSERT_NE(openGarden(game), nullptr);
    GardenPlayer player(game);
    player.letGoEarly = true;
    ASSERT_TRUE(player.playToNext());
    EXPECT_EQ(player.dragsPastTheHint, 0) << "every drag along its hint reaches its target";
    EXPECT_EQ(player.hintsOffWhatTheyMove, 0) << "every drag hint starts on what it asks to move";
    game.wait(2.5f);
    EXPECT_EQ(happyDogs(game), visit) << "the dog is happy at the end of each visit";
    EXPECT_EQ(plays(game, "CP_Full_Screen.mp3"), visit) << "the finale cheers once a visit";
    player.pressNext();
    game.wait(0.1f);
    EXPECT_EQ(game.sceneClass(), "Loading_AD");
  }
  const std::vector<int> heard = praiseHeard(game);
  ASSERT_GT(heard.size(), 20u);
  for (std::size_t k = 0; k < heard.size(); ++k)
    EXPECT_EQ(heard[k], int(k % 10)) << "praise " << k << " of the run comes in turn, across both visits";
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

TEST(Garden, FinishesFromWhereverRandomTouchesLeftIt) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    support::Game game;
    ASSERT_NE(openGarden(game), nullptr);
    // Each seed has its own generator and a fresh game, so a failure under one seed does not
    // depend on the seeds before it.
    std::mt19937 random(seed);
    const auto anywhere = [&] {
      return sv::Vec2{float(std::uniform_int_distribution(0, 767)(random)),
                      float(std::uniform_int_distribution(0, 900)(random))};
    };
    for (int i = 0; i < 80; ++i) {
      switch (random() % 5) {
        case 0:
          game.tap(anywhere());
          break;
        case 1:
          game.drag(anywhere(), anywhere(), 0.3f);
          break;
        case 2:  // let go early: down on something, a short move, up
          game.drag(anywhere(), anywhere(), 0.1f);
          break;
        case 3:
          game.down(anywhere());
          game.move(anywhere());
          game.cancel();
          break;
        default:
          // Pauses run from 0 to 1.98 s, so touches fall both during and after running moves.
          game.wait(float(random() % 100) / 50);
          break;
      }
    }
    game.up();
    GardenPlayer player(game);
    ASSERT_TRUE(player.finish());
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
  }
}

// The drop-in of the poo just bagged still runs when the next can be taken; taking it must not leave the
// finger empty.
TEST(Garden, APooTakenRightAfterTheLastWasBaggedShowsInTheFinger) {
  support::Game game;
  RudadAdaroDazivoView* s = openGarden(game);
  GardenPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return s->gardenState == Code::kPoo && s->touchLock == Lock::kFree; }));
  game.drag(centre(s->closeUpPoos[0]), centre(s->bagDropZone), 0.3f);
  ASSERT_EQ(s->pooCount, 1);
  ASSERT_TRUE(waitFor(game, [&] { return s->touchLock == Lock::kFree; }));
  ASSERT_GT(s->heldPoo->runningActions(), 0) << "the fault needs the drop-in still running";
  // A little off the poo's centre, so the position check proves that the held poo followed the
  // move and not just the first touch.
  const sv::Vec2 finger = centre(s->closeUpPoos[1]) + sv::Vec2{5, 5};
  game.down(centre(s->closeUpPoos[1]));
  game.move(finger);
  // Time for the earlier drop-in to disturb heldPoo, the one sprite that shows both poos, if
  // taking the second had not ended it.
  game.wait(0.3f);
  EXPECT_EQ(s->gardenState, Code::kPooHeld);
  EXPECT_TRUE(s->heldPoo->isVisible());
  EXPECT_EQ(s->heldPoo->scale(), 1);
  EXPECT_EQ(s->heldPoo->position(), finger);
  game.up();
}

// A scoop silences everything when the shovel goes home, the music too; the reward due at that moment still
// sounds, for both scoops.
TEST(Garden, TheScoopsSilenceFallsBeforeItsRewardNotOnIt) {
  support::Game game;
  RudadAdaroDazivoView* s = openGarden(game);
  GardenPlayer player(game);
  for (int scoop = 1; scoop <= 2; ++scoop) {
    SCOPED_TRACE("scoop " + std::to_string(scoop));
    ASSERT_TRUE(player.playUntil([&] { return s->gardenState == Code::kShovel && s->touchLock == Lock::kFree; }));
    game.drag(centre(s->shovel), centre(s->potDropZone), 0.3f);
    ASSERT_EQ(s->scoopCount, scoop);
    game.clearOutput();
    // The id is kept from before the silence, so the later check asks about this very music,
    // whatever soundbg holds by then.
    const sv::audio::SoundId music = sv::soundbg;
    ASSERT_TRUE(waitFor(
        game, [&] { return !praiseHeard(game).empty(); }, 4));
    EXPECT_FALSE(sv::audio::isLooping(music)) << "the music is stopped with everything else";
    EXPECT_EQ(plays(game, "tool_complete.mp3"), 1);
    EXPECT_GE(onceSoundsPlaying(), 3) << "the chime, the praise and the shovel's flight home all sound";
  }
}

// A touch the system takes away leaves the tool in the finger; the next touch drags it on and lets it go.
TEST(Garden, ACancelledTouchLeavesTheToolHeldAndTheNextTouchCarriesItOn) {
  support::Game game;
  RudadAdaroDazivoView* s = openGarden(game);
  GardenPlayer player(game);
  ASSERT_TRUE(player.playUntil([&] { return s->gardenState == Code::kDustpan && s->touchLock == Lock::kFree; }));
  const sv::Vec2 home = s->dustpan->position();
  game.down(centre(s->dustpan));
  game.move({300, 600});
  game.cancel();
  EXPECT_EQ(s->gardenState, Code::kDustpanHeld);
  EXPECT_EQ(s->dustpan->position(), (sv::Vec2{300, 600}));
  // This touch lands away from the dustpan at (300, 600), yet the next move must bring it along: a
  // held tool needs no second grab.
  game.down({400, 700});
  game.move({420, 720});
  EXPECT_EQ(s->dustpan->position(), (sv::Vec2{420, 720}));
  game.up();
  EXPECT_EQ(s->gardenState, Code::kDustpan);
  game.wait(0.7f);
  EXPECT_EQ(s->dustpan->position(), home);
  EXPECT_EQ(s->touchLock, Lock::kFree);
}

// After its delay each reward starts its own burst and gives the chime; the praise comes in turn, but not twice
// within 1.6 s, and a skipped praise does not use up its line.
TEST(Garden, EachRewardBurstsAndChimesAndPraiseComesInTurnNoCloserThanTheGap) {
  support::Game game;
  RudadAdaroDazivoView* s = openGarden(game);
  game.wait(0.1f);
  game.clearOutput();
  // The turn counter may stand anywhere, so lines are expected relative to it: from 9, the two
  // praises would be 9 and then 0.
  const int start = sv::app_cnt;
  s->hand->Particle({100, 100}, 1, 0.5f, "okiconsnow.plist");
  // Each call replaces rewardParticle, so the first burst must be kept before the second reward is
  // made.
  const sv::ParticleSystem* first = s->hand->rewardParticle;
  s->hand->Particle({200, 200}, 0, 0.2f, "okiconsnow.plist");
  const sv::ParticleSystem* second = s->hand->rewardParticle;
  EXPECT_FALSE(first->isActive());
  game.wait(0.3f);
  EXPECT_TRUE(second->isActive());
  EXPECT_FALSE(first->isActive()) << "the first burst waits for its own delay";
  game.wait(0.3f);
  EXPECT_TRUE(first->isActive()) << "a later reward does not take the earlier one's burst";
  game.wait(0.4f);
  EXPECT_EQ(plays(game, "tool_complete.mp3"), 2);
  // The rewards fall due at 0.2 s and 0.5 s, only 0.3 s apart, so both chime but just one is
  // praised.
  ASSERT_EQ(praiseHeard(game).size(), 1u);
  EXPECT_EQ(praiseHeard(game)[0], start % 10);
  game.wait(1);
  // Due at about 2.0 s, some 1.8 s after the praise at 0.2 s and so past the gap; it must take the
  // very next line.
  s->hand->Particle({100, 100}, 1, 0, "okiconsnow.plist");
  game.wait(0.1f);
  ASSERT_EQ(praiseHeard(game).size(), 2u);
  EXPECT_EQ(praiseHeard(game)[1], (start + 1) % 10);
}

}  // namespace
}  // namespace garden_test

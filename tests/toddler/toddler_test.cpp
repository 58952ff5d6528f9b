// The random player at every activity for a few seeds, and every script kept from a failed run (named
// ACTIVITY-SEED.txt, the seed that both of the game's random sources took): after each, the ordinary player must
// still reach the next level with no error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/toddler.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMoves = 40;
constexpr std::uint64_t kSeeds[] = {1, 2};

class RandomPlayer : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlayer, LeavesTheActivityForTheOrdinaryPlayerToFinish) {
  const support::Activity& activity = *support::activityNamed(GetParam());
  for (const std::uint64_t seed : kSeeds) {
    support::Game game(support::toddlerOptions(seed));
    support::toddle(game, activity, seed, kMoves);
    for (const std::string& fault : support::finishAfter(game, activity))
      ADD_FAILURE() << "seed " << seed << ": " << fault << "\n  repeat: snorvale-toddler " << activity.name
                    << " --seeds " << seed << "-" << seed << " --moves " << kMoves;
  }
}

std::vector<std::string> all() {
  std::vector<std::string> names;
  for (const support::Activity& a : support::activities()) names.emplace_back(a.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Activities, RandomPlayer, testing::ValuesIn(all()),
                         [](const auto& info) { return info.param; });

// The random player's progress moves are the ordinary player's steps. Alone, these players' steps play their
// activity through, the page list and the next button included.
TEST(OrdinarySteps, AloneReachTheNextLevel) {
  for (const std::string_view name : {"house", "colour", "garden"}) {
    const support::Activity& activity = *support::activityNamed(name);
    support::Game game;
    game.open(std::to_string(activity.level));
    const auto player = activity.player(game);
    for (int steps = 0; steps < 2000 && activity.running(game); ++steps) player->step();
    EXPECT_EQ(game.sceneClass(), "Loading_AD") << activity.name << " at " << game.time() << " s";
    EXPECT_TRUE(game.errors().empty()) << activity.name << ": " << game.errors().front();
  }
}

// What a failing run leaves must repeat it: the same seed and script give the very same game, line for line.
TEST(RandomRun, ItsScriptRepeatsTheGameExactly) {
  for (const support::Activity& activity : support::activities()) {
    constexpr std::uint64_t kSeed = 7;
    std::vector<std::string> script;
    support::Game live(support::toddlerOptions(kSeed));
    live.echo([&](const std::string& line) { script.push_back(line); });
    support::toddle(live, activity, kSeed, kMoves);
    support::Game again(support::toddlerOptions(kSeed));
    for (const std::string& line : script) again.run(line);
    EXPECT_EQ(again.output(), live.output()) << activity.name;
  }
}

TEST(KeptScripts, EachLeavesTheActivityForTheOrdinaryPlayerToFinish) {
  const fs::path folder = fs::path(SNORVALE_SOURCE) / "tests" / "toddler";
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    const auto dash = name.rfind('-');
    const support::Activity* activity = support::activityNamed(name.substr(0, dash));
    ASSERT_TRUE(dash != std::string::npos && activity) << entry.path() << " is not named ACTIVITY-SEED.txt";
    const std::uint64_t seed = std::stoull(name.substr(dash + 1));
    SCOPED_TRACE(entry.path().filename().string());
    support::Game game(support::toddlerOptions(seed));
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) game.run(line);
    for (const std::string& fault : support::finishAfter(game, *activity)) ADD_FAILURE() << fault;
    ++kept;
  }
  if (kept == 0) GTEST_SKIP() << "no script kept in " << folder;
}

}  // namespace

// The replay host's commands, options and exit status.
#include <gtest/gtest.h>

#include <sstream>

#include "hosts/replay/replay.h"
#include "tests/support/game.h"

namespace {

TEST(ReplayOptions, ParseAndRejectClearly) {
  auto p = replay::parseArguments({"--seed", "7", "--screen", "600x800", "--draw", "--store", "s.json", "run.txt"});
  EXPECT_TRUE(p.error.empty());
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.width, 600);
  EXPECT_EQ(p.options.height, 800);
  EXPECT_TRUE(p.options.draw);
  EXPECT_EQ(p.options.store, "s.json");
  EXPECT_EQ(p.script, "run.txt");
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--screen", "600"}, {"--seed"}, {"--bogus"}, {"a", "b"}, {"--seed", "x"}}) {
    EXPECT_FALSE(replay::parseArguments(bad).error.empty()) << bad[0];
  }
  EXPECT_TRUE(replay::parseArguments({"--help"}).help);
}

TEST(ReplayScript, ABadCommandNamesItsLineAndExitsTwo) {
  std::ostringstream out, err;
  replay::Options o = support::Game::defaults();
  replay::Host host(o, out);
  std::istringstream script("# a comment\njava isIconLoaded YES\nwait 0.5\nfly away\n");
  EXPECT_EQ(host.run(script, err), 2);
  EXPECT_EQ(err.str(), "line 4: unknown command 'fly'\n");
  EXPECT_NE(out.str().find("0.500\tok\n"), std::string::npos);
}

TEST(ReplayScript, WaitCountsVirtualFrames) {
  support::Game game;
  game.wait(1.5f);
  EXPECT_DOUBLE_EQ(std::round(game.time() * 60), 90);
  game.run("background\nwait 10\nforeground");  // no game time passes in the background
  EXPECT_DOUBLE_EQ(std::round(game.time() * 60), 90);
}

}  // namespace

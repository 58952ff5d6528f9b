// The replay host's commands, options and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "hosts/replay/replay.h"
#include "platform/base/trace.h"
#include "tests/support/game.h"

namespace {

// Runs the replay host inside the test process and checks what it makes of arguments, scripts and
// asset folders. Arguments become options and a script name, or an error text; a script is read
// from a stream, and run returns the exit status. Records of what happened go to the output stream
// with tabs between fields, and complaints about the script go to the error stream.
TEST(ReplayOptions, ParseAndRejectClearly) {
  auto p = replay::parseArguments({"--seed", "7", "--screen", "600x800", "--draw", "--store", "s.json", "run.txt"});
  EXPECT_TRUE(p.error.empty());
  EXPECT_EQ(p.options.seed, 7u);
  EXPECT_EQ(p.options.width, 600);
  EXPECT_EQ(p.options.height, 800);
  EXPECT_TRUE(p.options.draw);
  EXPECT_EQ(p.options.store, "s.json");
  EXPECT_EQ(p.script, "run.txt");
  // In turn: a size without its height, an option without its value, an unknown option, two
  // scripts, and a seed that is not a number.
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
  // The wait before the bad line still ran and was recorded at virtual time 0.500, so a script is
  // carried out up to the command that fails.
  EXPECT_NE(out.str().find("0.500\tok\n"), std::string::npos);
}

// A folder that is not the game's, missing or empty or the pictures' sources, is one error that names it; the
// script does not run and the host ends with 1.
TEST(ReplayAssets, AFolderWithoutTheGameIsOneErrorAndNoGame) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "snorvale-replay-no-assets";
  std::filesystem::create_directories(empty);
  for (const std::string& folder :
       std::vector<std::string>{"/no/such/folder", empty.string(), std::string(SNORVALE_SOURCE) + "/assets"}) {
    SCOPED_TRACE(folder);
    std::ostringstream out, err;
    replay::Options o = support::Game::defaults();
    o.assets = folder;
    // The count covers the whole process and may not be zero by now. It is read before the host is
    // built, so errors from building it are included in the comparison.
    const int errorsBefore = sv::trace::errorCount();
    replay::Host host(o, out);
    std::istringstream script("wait 1\nopen 1\nwait 1\n");
    EXPECT_EQ(host.run(script, err), 1);
    EXPECT_EQ(host.errors(), errorsBefore + 1);
    EXPECT_NE(out.str().find("\terror\t"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(folder), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("\tscene\t"), std::string::npos) << out.str();
  }
  std::filesystem::remove(empty);
}

TEST(ReplayScript, WaitCountsVirtualFrames) {
  support::Game game;
  game.wait(1.5f);
  // At 60 frames a second, 1.5 seconds are 90 frames; rounding takes out the small error of summed
  // frame times.
  EXPECT_DOUBLE_EQ(std::round(game.time() * 60), 90);
  game.run("background\nwait 10\nforeground");  // no game time passes in the background
  EXPECT_DOUBLE_EQ(std::round(game.time() * 60), 90);
}

}  // namespace

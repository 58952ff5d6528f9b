// Plays the shell through the replay host, in this process: the real launch, scripted Java answers, touches and
// waits on virtual time, and the record of what the game did. Each test starts as a freshly loaded library would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/activity_frame.h"
#include "app/activity_sounds.h"
#include "app/bridges/blorvix.h"
#include "app/shared_state.h"
#include "platform/audio/audio.h"
#include "platform/java/bridges.h"
#include "platform/scene/director.h"
#include "tests/support/game.h"

namespace sv::testing {

// An activity of the tests' own: the frame's values of a real activity, and a loop of its own, like a crying
// baby, that it starts when it is built.
class TestActivity : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<TestActivity>(); }
  bool init() override {
    frame.open(this, "TestActivityScreen");
    frame.buildTopBar({.topBar = {{TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {53, 833}},
                                  {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {375, 943}},
                                  {TopBarButton::kNext, "Next_Button.png", {690, 830}},
                                  {TopBarButton::kMoreGames, "More_Games.png", {609, 970}},
                                  {TopBarButton::kLevel, "Level_Screen_Button.png", {712, 970}}}});
    frame.listen([this](const Touch& t) { return began(t); }, {}, {}, true);
    frame.startWobble();
    crying = activity_sounds::playLoop("crying_baby.mp3");
    return true;
  }
  bool began(const Touch& t) {
    if (frame.handleTopBar(toLocal(t.location))) return true;
    ++ownTouches;
    return true;
  }

  ActivityFrame frame;
  audio::SoundId crying = 0;
  int ownTouches = 0;
};

class Shell : public ::testing::Test {
 protected:
  Shell() { restart(); }

  // A new run of the game: the shared state as the library loads it, and a new host (with these options).
  void restart(replay::Options options = support::Game::defaults()) {
    game.reset();
    activity_sounds::endAll();
    LEVELNO = 0;
    LevelValue = {};
    LockManage = RateUsManage = false;
    UnistallSelect = 0;
    soundbg = 0;
    Device_Resosultion_Height = 0;
    blorvixRewardListener = nullptr;
    game = std::make_unique<support::Game>(std::move(options));
  }

  void frame() { game->wait(1.0f / 60); }
  void tapNode(const Node* node) { game->tap(support::Game::centre(node)); }
  // Launches, then replaces the splash with the test's activity.
  TestActivity* runActivity() {
    frame();
    director().replaceScene(TestActivity::createScene());
    frame();
    return game->layer<TestActivity>();
  }

  // The Java methods called since the last look, with their arguments after tabs.
  std::vector<std::string> javaCalls() {
    std::vector<std::string> calls;
    for (const auto& fields : game->lines("java")) {
      std::string call;
      for (const auto& f : fields) call += (call.empty() ? "" : "\t") + f;
      calls.push_back(call);
    }
    game->clearOutput();
    return calls;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // A Java side of the test's own, for answers that a script line cannot hold (empty, or with blanks); the
  // host's `java` command is not used after it.
  java::ScriptedBridge& ownJava() {
    auto bridge = std::make_unique<java::ScriptedBridge>();
    java::ScriptedBridge& answers = *bridge;
    java::setBridge(std::move(bridge));
    return answers;
  }
  std::string running() const { return game->sceneClass(); }

  std::unique_ptr<support::Game> game;
};

}  // namespace sv::testing

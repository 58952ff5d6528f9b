// Plays the shell through the director and the game's host interface: a fresh store, scripted Java answers, a
// record of the trace, and taps and waits on game time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activity_frame.h"
#include "app/activity_sounds.h"
#include "app/bridges/blorvix.h"
#include "app/game.h"
#include "app/shared_state.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/java/bridges.h"
#include "platform/scene/director.h"
#include "platform/store/store.h"
#include "tests/edges/support.h"

namespace sv::testing {

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    director().setScreenPixels(768, 1024);
    audio::stopAll();
    activity_sounds::endAll();
    store::openInMemory();
    seedRandom(7);
    auto bridge = std::make_unique<java::ScriptedBridge>();
    java_ = bridge.get();
    java::setBridge(std::move(bridge));
    LEVELNO = 0;
    LevelValue = {};
    LockManage = RateUsManage = false;
    UnistallSelect = 0;
    soundbg = 0;
    blorvixRewardListener = nullptr;
  }
  void TearDown() override {
    director().reset();
    java::setBridge(std::make_unique<java::DesktopBridge>());
  }

  void launch() {
    game::initialise();
    ASSERT_TRUE(game::launch());
  }
  void frame() { director().frame(1.0f / 60, false); }
  void wait(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) frame();
  }
  void tap(Vec2 at) {
    director().touchDown(0, at);
    frame();
    director().touchUp(0);
    frame();
  }
  void tapNode(const Node* node) { tap(node->worldBox().center()); }
  void open(const std::string& screen) {
    ASSERT_TRUE(game::openScreen(screen));
    frame();
  }

  std::string running() const {
    const Scene* scene = director().runningScene();
    return scene ? scene->className() : "";
  }
  template <class L>
  L* layer() const {
    for (const auto& child : director().runningScene()->children())
      if (auto* l = dynamic_cast<L*>(child.get())) return l;
    return nullptr;
  }
  // The Java calls traced so far, each "method\targ...", and forgets them.
  std::vector<std::string> javaCalls() { return take("java"); }
  std::vector<std::string> take(std::string_view kind) {
    std::vector<std::string> found;
    const std::string prefix = std::string(kind) + "\t";
    for (const auto& line : record.lines)
      if (line.starts_with(prefix)) found.push_back(line.substr(prefix.size()));
    record.lines.clear();
    return found;
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  Recorder record;
  java::ScriptedBridge* java_ = nullptr;
};

// An activity of the tests' own: the frame's values of a real activity, and a loop of its own, like a crying
// baby, that it starts when it is built.
class TestActivity : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<TestActivity>(); }
  bool init() override {
    frame.open(this, "TestActivityScreen");
    frame.buildTopBar({.topBar = {{TopBarButton::kVideoSponsor, "Game_Youtube_Btn.png", {53, 833}},
                                  {TopBarButton::kPlayArea, "NewKzw_Play_Button.png", {375, 943}},
                                  {TopBarButton::kNext, "Next_Button.png", {65, 830}},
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

}  // namespace sv::testing

/*
 * Plays the game through the Shell fixture: a test scripts the host's answers, touches the screen
 * and lets time pass, then checks the running scene, the recorded output and shared state such as
 * LEVELNO, LevelValue and the stored play counts. Waits are placed just before and just after an
 * event, so a pair of checks pins down its moment. The Java calls come from javaCalls(), which
 * hands over those made since it was last read, so a bare call to it clears the record. Tests that
 * need other options, or several cases from the same start, call restart() first. Pointers to
 * scenes and nodes are fetched anew after a scene is reopened.
 */
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <unistd.h>

#include "app/bridges/blorvix.h"
#include "app/game.h"
#include "app/level_table.h"
#include "app/level_tiles.h"
#include "app/screens/exit_popup.h"
#include "app/screens/level_grids.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/loading_ad.h"
#include "platform/actions/actions.h"
#include "platform/scene/label.h"
#include "platform/store/store.h"
#include "platform/ui/reach.h"
#include "platform/ui/scroll_view.h"
#include "shell_fixture.h"

namespace sv::testing {
namespace {

// Play is tapped on the main screen.
constexpr Vec2 kPlayButton{198, 422};
// Yes and No belong to the exit popup, Close to the level grid. The tests rely on Yes acting when
// the touch begins and on Close acting when it ends.
constexpr Vec2 kYes{187.289f, 294.123f}, kNo{396.147f, 294.123f}, kClose{715, 810};

// The splash's bar is full 100 ticks after 2.5 s: at 8.45 s when the first poll at 3.5 s sees an interstitial,
// at 62.5 s when none ever loads.
constexpr float kFastSplash = 8.45f, kSlowSplash = 62.5f;

// Searches depth first, a node before its children, and returns the first label met, or null when
// the tree has none. The node itself must not be null, since its children are read when the cast
// fails.
const Label* findLabel(const Node* node) {
  if (const auto* label = dynamic_cast<const Label*>(node)) return label;
  for (const auto& child : node->children())
    if (const Label* found = findLabel(child.get())) return found;
  return nullptr;
}

// A screen with a song of its own that ends with the screen, however it is left.
class SingingScreen : public Layer {
 public:
  static std::unique_ptr<Scene> createScene() { return makeScene<SingingScreen>(); }
  ~SingingScreen() override {
    // Looked up before the stop, since afterwards the song would not be looping whatever state the
    // sound engine had been in.
    songAtItsEnd = audio::isLooping(song);
    audio::stop(song);
  }
  bool init() override {
    song = audio::play("LaughSong.mp3", true);
    return true;
  }

  // Static, because it is read after the screen has been destroyed. Empty means that no screen has
  // ended since the last reset, which differs from false, a screen that ended with its song
  // already silent.
  static inline std::optional<bool> songAtItsEnd;
  audio::SoundId song = 0;
};

TEST_F(Shell, LaunchPlaysTheMusicAsksTheHostAndRunsTheSplash) {
  frame();
  const std::string out = game->output();
  // Offsets into the output stand for order: a smaller offset was written earlier.
  const auto at = [&](const char* text) { return out.find(text); };
  EXPECT_LT(at("\tloop\tnew_bg_sound.mp3"), at("\tjava\tisOpenFromList"));
  EXPECT_LT(at("\tjava\tisOpenFromList"), at("\tscene\tLoading_TubbinsGame\t1"));
  // A text that is not found gives npos, the largest offset, so the comparison above would pass
  // even with no scene line at all. This check rules that out.
  EXPECT_NE(at("\tscene\tLoading_TubbinsGame\t1"), std::string::npos);
  EXPECT_EQ(Device_Resosultion_Height, 1024);
}

// One launch answer and what must follow from it. The table also holds answers other than 0 to 4:
// a negative number and 5.
struct Route {
  const char* answer;  // "-": the host has no launch query
  const char* scene;   // where the splash has gone shortly after its bar is full
  const char* call;    // the Java call made on the way, if any
};

TEST_F(Shell, TheFullSplashRoutesByTheHostsLaunchAnswer) {
  const Route routes[] = {
      {"0", "Main_Screen", "AppOpenMethod"},  {"-", "Main_Screen", "AppOpenMethod"},
      {"-3", "Main_Screen", "AppOpenMethod"}, {"2", "UnLockNewLevelScreen", nullptr},
      {"3", "Main_Screen", "moreApps"},       {"4", "Main_Screen", "ShowAlertAD"},
      {"1", "Loading_TubbinsGame", nullptr},  {"5", "Loading_TubbinsGame", nullptr},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.answer);
    restart();
    // The answer is scripted right after the restart, long before the full bar makes the splash
    // choose a scene.
    game->run(std::string("java isOpenFromList ") + route.answer);
    // With the fast bar full at 8.45 s, this looks at 8.35 s and the next wait at 8.65 s. A route
    // that leaves early fails the first check, a late one the second.
    game->wait(kFastSplash - 0.1f);
    EXPECT_EQ(running(), "Loading_TubbinsGame") << "not full yet";
    game->wait(0.3f);
    EXPECT_EQ(running(), route.scene);
    const auto calls = javaCalls();
    // A null call becomes an empty text, so that the comparisons below work on strings and not on
    // pointers.
    const std::string expected = route.call ? route.call : "";
    if (!expected.empty()) {
      EXPECT_TRUE(has(calls, expected));
    }
    // Routes with no call at all come here too: for them AppOpenMethod must be absent as well.
    if (expected != "AppOpenMethod") {
      EXPECT_FALSE(has(calls, "AppOpenMethod"));
    }
  }
}

TEST_F(Shell, TheSplashFillsSlowlyWithoutAnInterstitialAndMarksTheFirstRunForTheNext) {
  // Of this process alone: other test programs may run at the same time.
  const std::string file = ::testing::TempDir() + "shell_first_run_" + std::to_string(getpid()) + ".json";
  // A file left by an earlier process with the same id would already hold the mark, and the first
  // run would not be a first run.
  std::remove(file.c_str());
  replay::Options options = support::Game::defaults();
  // Both runs are given this file, which is how the mark written by the first reaches the second.
  options.store = file;
  restart(options);
  game->run("java isLoadinterstitialAd NO");
  // Looks at 62.3 s and then at 62.7 s, either side of the 62.5 s at which the slow bar is full.
  game->wait(kSlowSplash - 0.2f);
  EXPECT_EQ(running(), "Loading_TubbinsGame");
  game->wait(0.4f);
  EXPECT_EQ(running(), "Main_Screen");
  // Compares the whole list, so a second write to the store during the first run would fail here
  // too.
  EXPECT_EQ(game->lines("store"), (std::vector<std::vector<std::string>>{{"FirstTimeRateUs", "true"}}));
  EXPECT_FALSE(RateUsManage);

  restart(options);
  // The NO answer is not scripted for this run, so the short wait of 8.55 s is enough for the
  // splash to finish.
  game->wait(kFastSplash + 0.1f);
  EXPECT_TRUE(RateUsManage) << "the second run finds the mark";
  EXPECT_TRUE(game->lines("store").empty());
  std::remove(file.c_str());
}

TEST_F(Shell, PlayLeadsToLevelSelectionOnceAndAnyKeyEndsOnlyTheMainScreen) {
  game->open("Main_Screen");
  game->tap(kPlayButton);
  // The second tap falls while the first is still waiting to take effect. The change of scene must
  // come about 1 s after the first tap: not yet at 0.9 s, done at 1.1 s.
  game->tap(kPlayButton);
  game->wait(0.9f);
  EXPECT_EQ(running(), "Main_Screen");
  game->wait(0.2f);
  EXPECT_EQ(running(), "LevelScreenScroll");
  EXPECT_EQ(game->lines("scene").back(), (std::vector<std::string>{"LevelScreenScroll", "1"}));
  EXPECT_EQ(game->lines("screen").back(), std::vector<std::string>{"LevelScreenScroll"});

  // The same key is sent on two screens: level selection must ignore it, and the main screen must
  // end the game.
  game->run("key");
  EXPECT_FALSE(director().hasEnded());
  game->open("Main_Screen");
  game->run("key");
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Shell, LevelSelectionScrollsToItsTopWithTheKnobAndADragIsNoTap) {
  game->open("LevelScreenScroll");
  const LevelTiles* tiles = game->layer<LevelScreenScroll>()->tiles();
  const ScrollView* list = enclosingScrollView(*tiles->levelTiles[0]);
  const Node* knob = game->nodes("Trova_Btn.png").at(0);
  // Levels count from 1 and the tiles from 0. A tile is in view when its centre lies inside the
  // list's window, so one cut off at the edge may still count.
  const auto inView = [&](int level) { return list->viewHolds(support::Game::centre(tiles->levelTiles[level - 1])); };
  EXPECT_EQ(list->scrolledPercentVertical(), 100) << "it first shows its bottom end";
  EXPECT_EQ(knob->y(), 99);
  EXPECT_TRUE(inView(9));
  EXPECT_FALSE(inView(1));

  // The scroll starts after 0.3 s and takes 1 s, so 0.5 s into it the list stands near 50 per
  // cent. The further 0.6 s below reaches 1.4 s, past its end at 1.3 s.
  game->wait(0.3f + 0.5f);
  EXPECT_NEAR(list->scrolledPercentVertical(), 50, 3) << "evenly, over 1 s";
  // The knob moves 5 units for each per cent: 394 at the top and 144 at half way. At 100 per cent
  // the formula would give -106, but the knob stops at 99, which it reaches at 59 per cent.
  EXPECT_NEAR(knob->y(), 394 - 5 * list->scrolledPercentVertical(), 0.01);
  game->wait(0.6f);
  EXPECT_EQ(list->scrolledPercentVertical(), 0);
  EXPECT_EQ(knob->y(), 394);
  EXPECT_TRUE(inView(1));

  // A drag that begins on a tile scrolls the list, coasts on, and starts nothing.
  game->drag(support::Game::centre(tiles->levelTiles[2]), support::Game::centre(tiles->levelTiles[2]) + Vec2{0, 250},
             0.25f);
  EXPECT_GT(list->scrolledPercentVertical(), 20);
  // The finger is already up here, so movement can only be the coasting that the next wait lets
  // die out.
  EXPECT_TRUE(list->isMoving());
  game->wait(2);
  EXPECT_FALSE(list->isMoving());
  EXPECT_EQ(store::getInt("LevelPlay3"), 0);
  // Where the coasting ends is not fixed, so the lower stop of 99 has to be part of the expected
  // value.
  EXPECT_EQ(knob->y(), std::max(99.f, 394 - 5 * list->scrolledPercentVertical()));

  // Pulled past its top it springs back.
  game->drag({300, 450}, {300, 0}, 0.5f);
  game->wait(2);
  // The last argument keeps the finger down, so the list can be caught beyond its top, at a
  // negative per cent, while the knob stays at its upper stop. The spring back starts only with
  // the up() below.
  game->drag({300, 450}, {300, 100}, 0.5f, false);
  EXPECT_LT(list->scrolledPercentVertical(), 0);
  EXPECT_EQ(knob->y(), 394);
  game->up();
  game->wait(1);
  EXPECT_EQ(list->scrolledPercentVertical(), 0);
  EXPECT_EQ(knob->y(), 394);
}

TEST_F(Shell, TilesStandLeastPlayedFirstWithNewTagsOnLevelsNeverStarted) {
  // The counts are indexed by level, less one. The order is indexed by place and holds level
  // numbers.
  struct Case {
    std::array<int, 9> counts;
    std::array<int, 9> order;
  };
  // In the second row levels 2, 4, 6 and 9 have a count of 0 and come first, then 3 and 8 with 1,
  // 7 with 2, 1 with 3 and 5 with 5. Equal counts keep the order of the level numbers, as the
  // first row shows with all nine at 0.
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{3, 0, 1, 0, 5, 0, 2, 1, 0}, {2, 4, 6, 9, 3, 8, 7, 1, 5}},
      {{1, 1, 0, 1, 1, 1, 1, 1, 1}, {3, 1, 2, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    // The counts are stored before the grid is opened, because the tiles are placed and tagged
    // from them.
    for (int level = 1; level <= 9; ++level) store::setInt("LevelPlay" + std::to_string(level), c.counts[level - 1]);
    game->open("PlayArea_NewScreen");
    const LevelTiles* tiles = game->layer<PlayArea_NewScreen>()->tiles();
    for (int k = 0; k < 9; ++k) {
      const int level = c.order[k];
      EXPECT_EQ(tiles->levelTiles[level - 1]->position(), tiles->tileSlots[k]) << "level " << level;
      EXPECT_EQ(tiles->newTags[level - 1]->isVisible(), c.counts[level - 1] == 0) << "level " << level;
    }
  }
  // The least played level takes the top-left place on both grids.
  game->open("UnLockNewLevelScreen");
  // The counts of the last case are still stored: only level 3 has 0, so its tile, index 2, must
  // be in front on this grid as well.
  EXPECT_EQ(game->layer<UnLockNewLevelScreen>()->tiles()->levelTiles[2]->position(), Vec2(162, 650));
}

TEST_F(Shell, ASelectionTileStartsOneLevelAndTheColouringBookShowsNoAds) {
  struct Case {
    int first, second;
    float after;  // when the tiles are tapped: level 7 stands in the bottom rows, level 2 at the top
    bool adsForTheLevel;
    const char* scene;
  };
  for (const Case c : {Case{7, 9, 0, false, "ColorLevelScreenScroll"}, Case{2, 1, 1.4f, true, "EatingScene"}}) {
    SCOPED_TRACE(c.first);
    restart();
    game->open("LevelScreenScroll");
    // Level 7 can be tapped at once, while the list shows its bottom end. For level 2 the wait of
    // 1.4 s lets the opening scroll reach the top.
    game->wait(c.after);
    const LevelTiles* tiles = game->layer<LevelScreenScroll>()->tiles();
    // Clears the calls made while the screen opened, so that an ad call found below must come from
    // the taps.
    javaCalls();
    tapNode(tiles->levelTiles[c.first - 1]);
    // Tapped before the first tile's level has opened. Only the first may change LEVELNO and the
    // counts, so a child tapping two tiles starts one level.
    tapNode(tiles->levelTiles[c.second - 1]);
    EXPECT_EQ(LEVELNO, c.first);
    EXPECT_EQ(store::getInt("LevelPlay" + std::to_string(c.first)), 1);
    EXPECT_EQ(store::getInt("LevelPlay" + std::to_string(c.second)), 0);
    EXPECT_EQ(LevelValue[c.first], 1);
    const auto calls = javaCalls();
    // The call that hides the icon ad: an empty box at the bottom of a screen 1024 high.
    EXPECT_TRUE(has(calls, "showIconAd\t0\t1024\t0\t0"));
    EXPECT_TRUE(has(calls, "rectangleBannerHide"));
    EXPECT_EQ(has(calls, "bannerAdTop"), c.adsForTheLevel);
    EXPECT_EQ(has(calls, "interstitialAd"), c.adsForTheLevel);
    // 0.1 s later the level table opens the level.
    EXPECT_EQ(running(), "LevelScreenScroll");
    game->wait(0.1f);
    EXPECT_EQ(running(), c.scene);
  }
}

// A tile whose picture is missing is still a tile: an empty button of a tile's size that starts its level.
TEST_F(Shell, ATileWithoutItsPictureStillStartsItsLevel) {
  const std::filesystem::path assets = std::filesystem::path(::testing::TempDir()) / "assets-without-tile-9";
  // The folder name is fixed, so links left by an interrupted run are cleared first; creating a
  // link over an existing one would throw.
  std::filesystem::remove_all(assets);
  std::filesystem::create_directories(assets);
  for (const auto& file : std::filesystem::directory_iterator(support::Game::defaults().assets))
    if (file.path().filename() != "Trova_Level_9.png")
      std::filesystem::create_symlink(file.path(), assets / file.path().filename());
  replay::Options options = support::Game::defaults();
  options.assets = assets.string();
  restart(options);
  game->open("LevelScreenScroll");
  // The list first shows its bottom end, where level 9 stands.
  const LevelTiles* tiles = game->layer<LevelScreenScroll>()->tiles();
  const Node* tile = tiles->levelTiles[8];
  // Compared with level 8's tile, which still has its picture, so the expected size need not be
  // written here.
  EXPECT_EQ(tile->worldBox().size, tiles->levelTiles[7]->worldBox().size);
  // A child taps near the corner of where the picture would be.
  game->tap(tile->worldBox().origin + Vec2{20, 20});
  EXPECT_EQ(LEVELNO, 9);
  game->wait(0.1f);
  EXPECT_EQ(running(), "Sleeping_View");
  std::filesystem::remove_all(assets);
}

TEST_F(Shell, GridTilesAndCloseActOnATouchThatEndsOnThemAndStripsScroll) {
  TestActivity* activity = runActivity();
  tapNode(activity->frame.playAreaButton());
  ASSERT_EQ(running(), "PlayArea_NewScreen");
  const LevelTiles* grid = game->layer<PlayArea_NewScreen>()->tiles();
  // The touch begins on level 4's tile and ends elsewhere, so it must not count as a start.
  game->down(support::Game::centre(grid->levelTiles[3]));
  game->move({700, 700});
  game->up();
  EXPECT_EQ(store::getInt("LevelPlay4"), 0) << "released off the tile";
  // Pressing Close must change nothing yet: it is the release, followed by a frame, that goes
  // back.
  game->down(kClose);
  EXPECT_EQ(running(), "PlayArea_NewScreen");
  game->up();
  frame();
  EXPECT_EQ(running(), "TestActivity");

  // A grid tile opens its level at once over the activity, which stays beneath.
  tapNode(activity->frame.playAreaButton());
  tapNode(game->layer<PlayArea_NewScreen>()->tiles()->levelTiles[0]);
  frame();
  EXPECT_EQ(running(), "bath_view");
  // The level and, beneath it, the activity. The pop that follows must therefore bring the
  // activity back.
  EXPECT_EQ(director().depth(), 2);
  director().popScene();
  frame();
  ASSERT_EQ(running(), "TestActivity");

  // The exit popup's strip: a drag along it moves its tiles and starts none.
  tapNode(activity->frame.levelButton());
  const LevelTiles* strip = game->layer<Exit_PopUp_Ad_View>()->tiles();
  // Taken before the drag, so that the new centre can be compared with the old one.
  const Vec2 third = support::Game::centre(strip->levelTiles[2]);
  game->drag(third, third - Vec2{300, 0}, 0.3f);
  game->wait(2);
  // Asks for 250 of the 300 dragged, leaving room for the strip to begin moving late or to settle.
  EXPECT_LT(support::Game::centre(strip->levelTiles[2]).x, third.x - 250);
  EXPECT_EQ(store::getInt("LevelPlay3"), 0);
  const ScrollView* view = enclosingScrollView(*strip->levelTiles[0]);
  // Which tiles can be seen after the drag depends on where the strip stopped, so one is looked
  // up: its centre must be inside the strip's window and within the 768 units of the screen's
  // width.
  const auto shown = std::find_if(strip->levelTiles.begin(), strip->levelTiles.end(), [&](const Button* tile) {
    const Vec2 at = support::Game::centre(tile);
    return view->viewHolds(at) && at.x > 0 && at.x < 768;
  });
  // Stops here if no tile was found, since the end of the list must not be dereferenced below.
  ASSERT_NE(shown, strip->levelTiles.end());
  tapNode(*shown);
  // A tile's tag is its level number, which gives the store key without knowing its place in the
  // strip.
  EXPECT_EQ(store::getInt("LevelPlay" + std::to_string((*shown)->tag())), 1);
}

TEST_F(Shell, AStripTileInTheBarsLastHalfSecondCountsOneStart) {
  frame();
  LEVELNO = 2;
  game->open("Loading_AD");
  const LevelTiles* tiles = game->layer<Loading_AD>()->tiles();
  // The bar fills at about 7.0 s, so the tap at 6.8 s comes just before it and the check at 7.3 s
  // after it. Level 1, which was tapped, must be counted, and level 2, which the bar was loading,
  // must not.
  game->wait(6.8f);
  tapNode(tiles->levelTiles[0]);
  game->wait(0.5f);
  EXPECT_EQ(LEVELNO, 1);
  EXPECT_EQ(store::getInt("LevelPlay1"), 1);
  EXPECT_EQ(store::getInt("LevelPlay2"), 0);
}

TEST_F(Shell, TheAdLoadingBarShowsItsPercentAsksForTheRatingOnceAndCountsItsLevel) {
  frame();
  RateUsManage = true;
  // The tiles cover levels 1 to 9. With 10 the bar runs to its end and counts the level, but has
  // no scene to go to, so the screen stays up to be checked.
  LEVELNO = 10;
  game->open("Loading_AD");
  const Label* label = findLabel(game->scene());
  ASSERT_NE(label, nullptr);
  game->wait(2.05f);
  EXPECT_FALSE(label->isVisible());
  game->wait(0.1f);
  EXPECT_TRUE(label->isVisible());
  // The number is padded to three places. The readings fit 2 per cent for each 0.1 s after 2.0 s:
  // 2 at 2.15 s, 56 at 4.8 s and 100 at 7.0 s.
  EXPECT_EQ(label->text(), "  2%");
  game->wait(2.45f);
  // Reading the calls here, at 4.6 s, also clears them, so the count below covers only the time
  // from 4.6 s to 7.3 s.
  EXPECT_FALSE(has(javaCalls(), "Review_Popup"));
  game->wait(0.2f);
  EXPECT_EQ(label->text(), " 56%");
  game->wait(2.5f);
  const auto calls = javaCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Review_Popup"), 1);
  EXPECT_EQ(store::getInt("LevelPlay10"), 1);
  EXPECT_EQ(LevelValue[10], 1);
  EXPECT_EQ(running(), "Loading_AD") << "there is no level 10";
  EXPECT_FALSE(label->isVisible());
  tapNode(game->layer<Loading_AD>()->tiles()->levelTiles[1]);
  EXPECT_EQ(store::getInt("LevelPlay2"), 1) << "a tile is the way on";
}

// The scale is 1 less the banner's share of the screen height: 100 of 2000 gives 0.95, and so does
// 50 of 1000. Answers that read as 0 leave the layer at full size.
struct BannerFit {
  const char* answer;
  int screenHeight;
  float scaleY;
};

TEST_F(Shell, TheBannerFitShrinksAnActivityOnceForTheFirstBannerHeight) {
  const BannerFit fits[] = {
      {"100", 2000, 0.95f}, {"0", 2000, 1}, {"", 2000, 1}, {"tall", 2000, 1}, {" 50px", 1000, 0.95f}};
  for (const BannerFit& fit : fits) {
    SCOPED_TRACE(fit.answer);
    replay::Options options = support::Game::defaults();
    options.width = 1080;
    options.height = fit.screenHeight;
    restart(options);
    java::ScriptedBridge& java = ownJava();
    // Must be set before the activity runs, because the first fit is made as it starts.
    java.setAnswer("bannerHeight", fit.answer);
    const TestActivity* activity = runActivity();
    EXPECT_FLOAT_EQ(activity->scaleY(), fit.scaleY);
    EXPECT_EQ(activity->anchor(), Vec2(0.5f, 0));
    java.setAnswer("bannerHeight", "300");
    game->wait(1.1f);
    // Layers still at 1 now shrink to 1 - 300 / 2000 = 0.85. Those already at 0.95 must ignore the
    // new height.
    EXPECT_FLOAT_EQ(activity->scaleY(), fit.scaleY == 1 ? 1 - 300.0f / float(fit.screenHeight) : fit.scaleY)
        << "a banner first reported later shrinks the layer within a second, and only once";
  }
}

TEST_F(Shell, TheMusicWatchdogRestartsStoppedMusicButLeavesPausedMusic) {
  runActivity();
  // The music's own start has already written a loop line, which would spoil both checks below.
  game->clearOutput();
  audio::pauseAll();
  // Long enough for about two rounds of a check made each second, as the restart within 1.05 s
  // below suggests. Paused music must not be taken for stopped music.
  game->wait(2.1f);
  EXPECT_TRUE(game->lines("loop").empty());
  audio::stopAll();
  game->wait(1.05f);
  EXPECT_EQ(game->lines("loop"), std::vector<std::vector<std::string>>{{"new_bg_sound.mp3"}});
  EXPECT_TRUE(audio::isLooping(soundbg));
}

// Notes each event with the thread it arrived on. The game is given a bare pointer to it, so it
// must be removed or replaced before it is destroyed.
class Listener : public BlorvixRewardListener {
 public:
  void onRewardAdLoaded() override { heard.push_back({"loaded", std::this_thread::get_id()}); }
  void onRewardAdFailedToLoad() override { heard.push_back({"failed", std::this_thread::get_id()}); }
  void onUserEarnedReward() override { heard.push_back({"earned", std::this_thread::get_id()}); }
  std::vector<std::pair<std::string, std::thread::id>> heard;
};

TEST_F(Shell, RewardsFromAnotherThreadReachTheListenerOnTheGameThread) {
  frame();
  Listener first, second;
  Blorvix::setBlorvixRewardListener(&first);
  // Joining ends the other thread before the checks, so they show that the event waits for a frame
  // and is not merely late.
  std::thread([] { ::game::rewardLoaded(); }).join();
  EXPECT_TRUE(first.heard.empty()) << "nothing is touched off the game thread";
  EXPECT_FALSE(LockManage);
  frame();
  EXPECT_TRUE(LockManage);
  // Changed after the first event was delivered, so the two later ones must reach only the second
  // listener.
  Blorvix::setBlorvixRewardListener(&second);
  std::thread([] {
    ::game::rewardFailedToLoad();
    ::game::rewardEarned();
  }).join();
  frame();
  ASSERT_EQ(first.heard.size(), 1u);
  EXPECT_EQ(first.heard[0].first, "loaded");
  ASSERT_EQ(second.heard.size(), 2u);
  EXPECT_EQ(second.heard[1].first, "earned");
  for (const auto& [event, thread] : second.heard) EXPECT_EQ(thread, std::this_thread::get_id()) << event;

  // Both listeners live on this function's stack, so none may stay registered when it returns.
  Blorvix::removeBlorvixRewardListener();
  // Cleared by hand, so that only the next event can set it again.
  LockManage = false;
  std::thread([] { ::game::rewardLoaded(); }).join();
  frame();
  EXPECT_TRUE(LockManage) << "with no listener the loaded event still sets the flag";
}

TEST_F(Shell, AnActivitysLoopsEndWhenItIsLeftForGoodAndOnlyThen) {
  TestActivity* activity = runActivity();
  const audio::SoundId crying = activity->crying;

  // The exit popup's No goes back to the activity, its loop still going.
  tapNode(activity->frame.levelButton());
  EXPECT_EQ(running(), "Exit_PopUp_Ad_View");
  EXPECT_EQ(director().depth(), 2);
  // The popup lies over the activity, so the loop is expected to go on under it, without a pause.
  EXPECT_TRUE(audio::isLooping(crying));
  game->tap(kNo);
  frame();
  EXPECT_EQ(running(), "TestActivity");
  EXPECT_TRUE(audio::isLooping(crying));

  // The level grid pauses it and its Close resumes it.
  tapNode(activity->frame.playAreaButton());
  EXPECT_EQ(running(), "PlayArea_NewScreen");
  game->tap(kClose);
  frame();
  EXPECT_EQ(running(), "TestActivity");
  EXPECT_TRUE(audio::isLooping(crying));

  // Yes acts as the touch begins and leaves the activity beneath level selection, for good.
  tapNode(activity->frame.levelButton());
  game->down(kYes);
  frame();
  EXPECT_EQ(running(), "LevelScreenScroll");
  game->up();
  // Still two deep: level selection took the popup's place and the activity lies beneath. That it
  // is still there must not keep its loop playing.
  EXPECT_EQ(director().depth(), 2);
  EXPECT_FALSE(audio::isLooping(crying));
}

TEST_F(Shell, TheNextButtonArrivesActsOnceAndItsActivitysLoopsDoNotComeBack) {
  TestActivity* activity = runActivity();
  LEVELNO = 3;
  Sprite* next = activity->frame.nextButton();
  EXPECT_EQ(next->position(), Vec2(690, -170)) << "it waits below the screen";
  activity->frame.bringNextButton();
  game->wait(1.1f);
  EXPECT_EQ(next->position(), Vec2(690, 830));
  const Vec2 nextPlace = next->worldBox().center();
  // The id is copied now, so the checks after the change of scene need not touch the activity
  // again.
  const audio::SoundId crying = activity->crying;
  // Two taps in one frame: the second finds the button used, before the ad-loading screen takes over.
  director().touchDown(0, nextPlace);
  director().touchUp(0);
  director().touchDown(0, nextPlace);
  director().touchUp(0);
  frame();
  // One step on from 3. If both taps had counted it would be 5.
  EXPECT_EQ(LEVELNO, 4) << "a used next button does nothing";
  EXPECT_EQ(running(), "Loading_AD");
  EXPECT_FALSE(audio::isLooping(crying));
  // Resuming would bring back a loop that was only paused, so this shows that it was really
  // stopped.
  audio::resumeAll();
  EXPECT_FALSE(audio::isLooping(crying));
}

TEST_F(Shell, TheTopBarAnswersFirstAndItsWobblingButtonsIgnoreTaps) {
  TestActivity* activity = runActivity();
  // Clears the calls made at the start, because the checks below compare whole lists.
  javaCalls();
  tapNode(activity->frame.videoSponsorButton());
  EXPECT_EQ(javaCalls(), std::vector<std::string>{"showVideoSponsorAdsMethod"});
  EXPECT_EQ(activity->ownTouches, 0) << "the video sponsor ends the handler";
  tapNode(activity->frame.moreGamesButton());
  EXPECT_EQ(javaCalls(), std::vector<std::string>{"moreApps"});
  EXPECT_EQ(activity->ownTouches, 1) << "more games lets the activity have the touch too";

  // An action that merely waits for 1 s is enough to make the button count as wobbling during the
  // tap.
  activity->frame.playAreaButton()->run(delay(1));
  tapNode(activity->frame.playAreaButton());
  EXPECT_EQ(running(), "TestActivity") << "a wobbling play-area button lets the tap pass";
  EXPECT_EQ(activity->ownTouches, 2);
}

TEST_F(Shell, TheIconAdBoxIsSentInScreenPixelsFromTheTop) {
  replay::Options options = support::Game::defaults();
  options.width = 1080;
  options.height = 1920;
  restart(options);
  Blorvix::showIconAd(678, 609, 100, 100);
  Blorvix::hideIconAd();
  // The box is given by its centre in 768 by 1024 units, and the screen scales them by 1.40625 and
  // 1.875. The width 140.6 becomes 140 and the height 187.5 becomes 187. The left edge is 953.4 -
  // 70.3 = 883. The top is (1024 - 609) * 1.875 - 93.75 = 684, measured downwards.
  EXPECT_EQ(javaCalls(), (std::vector<std::string>{"showIconAd\t883\t684\t140\t187", "showIconAd\t0\t1920\t0\t0"}));
}

TEST_F(Shell, AnswersAreReadStrictlyForYesAndLooselyForNumbers) {
  java::ScriptedBridge& java = ownJava();
  for (const auto& [answer, loaded] :
       std::vector<std::pair<std::string, bool>>{{"YES", true}, {"yes", false}, {"YES ", false}, {"", false}}) {
    java.setAnswer("isIconLoaded", answer);
    EXPECT_EQ(Blorvix::isIconADLoaded(), loaded) << "'" << answer << "'";
  }
  // A host without the method counts as a no, just like an answer other than the exact YES.
  java.setMissing("isIconLoaded");
  EXPECT_FALSE(Blorvix::isIconADLoaded());
  for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{{"168", 168},
                                                                            {"0", 0},
                                                                            {"", 0},
                                                                            {"px", 0},
                                                                            {"  -12abc", -12},
                                                                            {"+7", 7},
                                                                            {"99999999999", INT_MAX},
                                                                            {"-99999999999", INT_MIN}}) {
    // Leading blanks and a sign are accepted, and reading stops at the first character that is no
    // digit, so "  -12abc" gives -12. Text without a leading number gives 0, and numbers too large
    // for an int stop at its limits.
    EXPECT_EQ(leadingInt(text), value) << "'" << text << "'";
  }
}

TEST_F(Shell, AtTheHostsEndTheScenesGoWhileTheirSoundsStillPlayAndNoSoundIsHeldAfter) {
  frame();
  director().replaceScene(SingingScreen::createScene());
  frame();
  const audio::SoundId song = game->layer<SingingScreen>()->song;
  ASSERT_TRUE(audio::isLooping(song));
  // Clears what an earlier screen may have left, so the value read below comes from this one.
  SingingScreen::songAtItsEnd.reset();
  // Destroys the running game. The sound calls further down are made after that and must still
  // answer.
  game.reset();
  EXPECT_EQ(SingingScreen::songAtItsEnd, std::optional(true)) << "the screen went after the sound output closed";
  EXPECT_FALSE(audio::isPlaying(song));
  EXPECT_EQ(audio::decodedBytes(), 0u);
}

// A process may also end with its scenes still up (a VM's exit, a failed host): they go with its statics, in
// whatever order those go, and a scene stopping its song as it goes must still find the sound engine there.
TEST_F(Shell, AProcessEndingWithAScenesSongPlayingEndsCleanly) {
  // In this style the child process starts the test program again and runs up to the statement
  // below, instead of going on from a fork, which copies only the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's exit code carries the result: 0 if the song was looping when it left, else 1.
  // std::exit destroys the statics, so a crash during that teardown shows up as a different
  // ending.
  EXPECT_EXIT(
      {
        frame();
        director().replaceScene(SingingScreen::createScene());
        frame();
        std::exit(audio::isLooping(game->layer<SingingScreen>()->song) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace sv::testing

#include <climits>
#include <thread>

#include "platform/actions/actions.h"

#include "app/bridges/blorvix.h"
#include "app/level_table.h"
#include "app/level_tiles.h"
#include "app/screens/level_grids.h"
#include "app/screens/level_screen_scroll.h"
#include "app/screens/loading_ad.h"
#include "shell_fixture.h"

namespace sv::testing {
namespace {

constexpr Vec2 kPlayButton{198, 422};

// The splash's bar is full 100 ticks after 2.5 s: fast (0.05 s) once the first poll at 3.5 s sees an interstitial.
constexpr double kFastSplash = 8.6;

TEST_F(Shell, LaunchPlaysTheMusicAsksTheHostAndRunsTheSplash) {
  launch();
  frame();
  const auto lines = record.lines;
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at("loop\tnew_bg_sound.mp3"), at("java\tisOpenFromList"));
  EXPECT_LT(at("java\tisOpenFromList"), at("scene\tLoading_TubbinsGame\t1"));
  EXPECT_LT(at("scene\tLoading_TubbinsGame\t1"), std::ptrdiff_t(lines.size()));
  EXPECT_EQ(Device_Resosultion_Height, 1024);
}

struct Route {
  const char* answer;  // nullptr: the host has no launch query
  const char* scene;   // where the splash has gone 0.2 s after its bar is full
  const char* call;    // the Java call made on the way, if any
};

TEST_F(Shell, TheFullSplashRoutesByTheHostsLaunchAnswer) {
  const Route routes[] = {
      {"0", "Main_Screen", "AppOpenMethod"},  {nullptr, "Main_Screen", "AppOpenMethod"},
      {"-3", "Main_Screen", "AppOpenMethod"}, {"2", "UnLockNewLevelScreen", nullptr},
      {"3", "Main_Screen", "moreApps"},       {"4", "Main_Screen", "ShowAlertAD"},
      {"1", "Loading_TubbinsGame", nullptr},  {"5", "Loading_TubbinsGame", nullptr},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.answer ? route.answer : "missing");
    SetUp();
    if (route.answer) {
      java_->setAnswer("isOpenFromList", route.answer);
    } else {
      java_->setMissing("isOpenFromList");
    }
    launch();
    wait(kFastSplash - 0.3);
    EXPECT_EQ(running(), "Loading_TubbinsGame") << "not full yet";
    wait(0.5);
    EXPECT_EQ(running(), route.scene);
    const auto calls = javaCalls();
    const std::string expected = route.call ? route.call : "";
    if (!expected.empty()) {
      EXPECT_TRUE(has(calls, expected));
    }
    if (expected != "AppOpenMethod") {
      EXPECT_FALSE(has(calls, "AppOpenMethod"));
    }
  }
}

TEST_F(Shell, TheSplashFillsSlowlyWithoutAnInterstitialAndMarksTheFirstRun) {
  java_->setAnswer("isLoadinterstitialAd", "NO");
  launch();
  wait(2.5 + 0.6 * 99 + 0.3);
  EXPECT_EQ(running(), "Loading_TubbinsGame");
  wait(0.6);
  EXPECT_EQ(running(), "Main_Screen");
  EXPECT_TRUE(store::getBool("FirstTimeRateUs"));
  EXPECT_FALSE(RateUsManage);

  // The next run finds the mark.
  director().reset();
  java_->setAnswer("isLoadinterstitialAd", "YES");
  launch();
  wait(kFastSplash + 0.2);
  EXPECT_TRUE(RateUsManage);
}

TEST_F(Shell, PlayLeadsToLevelSelectionOnceAndAnyKeyEndsTheMainScreen) {
  open("Main_Screen");
  tap(kPlayButton);
  tap(kPlayButton);
  wait(0.9);
  EXPECT_EQ(running(), "Main_Screen");
  wait(0.2);
  EXPECT_EQ(running(), "LevelScreenScroll");
  EXPECT_TRUE(has(take("screen"), "LevelScreenScroll"));

  director().keyReleased(Key::kBack);
  frame();
  EXPECT_FALSE(director().hasEnded()) << "only the main screen ends the game";
  open("Main_Screen");
  director().keyReleased(Key::kBack);
  frame();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Shell, TilesStandLeastPlayedFirstWithNewTagsOnLevelsNeverStarted) {
  struct Case {
    std::array<int, 9> counts;
    std::array<int, 9> order;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{3, 0, 1, 0, 5, 0, 2, 1, 0}, {2, 4, 6, 9, 3, 8, 7, 1, 5}},
      {{1, 1, 0, 1, 1, 1, 1, 1, 1}, {3, 1, 2, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    for (int level = 1; level <= 9; ++level) store::setInt("LevelPlay" + std::to_string(level), c.counts[level - 1]);
    open("PlayArea_NewScreen");
    const LevelTiles* tiles = layer<PlayArea_NewScreen>()->tiles();
    for (int k = 0; k < 9; ++k) {
      const int level = c.order[k];
      EXPECT_EQ(tiles->levelTiles[level - 1]->position(), tiles->tileSlots[k]) << "level " << level;
      EXPECT_EQ(tiles->newTags[level - 1]->isVisible(), c.counts[level - 1] == 0) << "level " << level;
    }
  }
  // The least played level takes the top-left place on both grids.
  open("UnLockNewLevelScreen");
  EXPECT_EQ(layer<UnLockNewLevelScreen>()->tiles()->levelTiles[2]->position(), Vec2(162, 650));
}

TEST_F(Shell, TwoFastTapsOnLevelSelectionStartOneLevel) {
  open("LevelScreenScroll");
  const LevelTiles* tiles = layer<LevelScreenScroll>()->tiles();
  take("java");
  tapNode(tiles->levelTiles[6]);
  tapNode(tiles->levelTiles[8]);
  EXPECT_EQ(LEVELNO, 7);
  EXPECT_EQ(store::getInt("LevelPlay7"), 1);
  EXPECT_EQ(store::getInt("LevelPlay9"), 0);
  EXPECT_EQ(LevelValue[7], 1);
  const auto calls = javaCalls();
  EXPECT_TRUE(has(calls, "rectangleBannerHide"));
  EXPECT_FALSE(has(calls, "bannerAdTop")) << "the colouring book starts without the top banner";
  EXPECT_FALSE(has(calls, "interstitialAd"));
  // No level has a scene yet: the dispatch opens nothing, and the screen stays.
  wait(0.2);
  EXPECT_EQ(running(), "LevelScreenScroll");
}

TEST_F(Shell, ATileReleasedOffItStartsNothing) {
  open("PlayArea_NewScreen");
  const LevelTiles* tiles = layer<PlayArea_NewScreen>()->tiles();
  director().touchDown(0, tiles->levelTiles[3]->worldBox().center());
  frame();
  director().touchMove(0, {700, 700});
  frame();
  director().touchUp(0);
  frame();
  EXPECT_EQ(store::getInt("LevelPlay4"), 0);
  tapNode(tiles->levelTiles[3]);
  EXPECT_EQ(store::getInt("LevelPlay4"), 1);
}

TEST_F(Shell, AStripTileInTheBarsLastHalfSecondCountsOneStart) {
  LEVELNO = 2;
  open("Loading_AD");
  const LevelTiles* tiles = layer<Loading_AD>()->tiles();
  wait(6.8);
  tapNode(tiles->levelTiles[0]);
  wait(0.5);
  EXPECT_EQ(LEVELNO, 1);
  EXPECT_EQ(store::getInt("LevelPlay1"), 1);
  EXPECT_EQ(store::getInt("LevelPlay2"), 0);
}

TEST_F(Shell, TheAdLoadingBarCountsItsLevelAndAsksForTheRatingOncePastHalf) {
  RateUsManage = true;
  LEVELNO = 10;
  open("Loading_AD");
  wait(4.6);
  EXPECT_FALSE(has(javaCalls(), "Review_Popup"));
  wait(0.2);
  wait(2.5);
  const auto calls = javaCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Review_Popup"), 1);
  EXPECT_EQ(store::getInt("LevelPlay10"), 1);
  EXPECT_EQ(LevelValue[10], 1);
  EXPECT_EQ(running(), "Loading_AD") << "there is no level 10";
}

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
    SetUp();
    director().setScreenPixels(1080, fit.screenHeight);
    Device_Resosultion_Height = float(fit.screenHeight);
    java_->setAnswer("bannerHeight", fit.answer);
    director().runWithScene(TestActivity::createScene());
    const TestActivity* activity = layer<TestActivity>();
    EXPECT_FLOAT_EQ(activity->scaleY(), fit.scaleY);
    EXPECT_EQ(activity->anchor(), Vec2(0.5f, 0));
    java_->setAnswer("bannerHeight", "300");
    wait(1.1);
    EXPECT_FLOAT_EQ(activity->scaleY(), fit.scaleY == 1 ? 1 - 300.0f / float(fit.screenHeight) : fit.scaleY)
        << "a banner first reported later shrinks the layer within a second, and only once";
  }
}

TEST_F(Shell, TheMusicWatchdogRestartsStoppedMusicButLeavesPausedMusic) {
  soundbg = audio::play("new_bg_sound.mp3", true, 0.2f);
  director().runWithScene(TestActivity::createScene());
  take("loop");
  audio::pauseAll();
  wait(2.1);
  EXPECT_TRUE(take("loop").empty());
  audio::stopAll();
  wait(1.05);
  EXPECT_EQ(take("loop"), std::vector<std::string>{"new_bg_sound.mp3"});
  EXPECT_TRUE(audio::isLooping(soundbg));
}

class Listener : public BlorvixRewardListener {
 public:
  void onRewardAdLoaded() override { heard.push_back({"loaded", std::this_thread::get_id()}); }
  void onRewardAdFailedToLoad() override { heard.push_back({"failed", std::this_thread::get_id()}); }
  void onUserEarnedReward() override { heard.push_back({"earned", std::this_thread::get_id()}); }
  std::vector<std::pair<std::string, std::thread::id>> heard;
};

TEST_F(Shell, RewardsFromAnotherThreadReachTheListenerOnTheGameThread) {
  Listener first, second;
  Blorvix::setBlorvixRewardListener(&first);
  std::thread([] { game::rewardLoaded(); }).join();
  EXPECT_TRUE(first.heard.empty()) << "nothing is touched off the game thread";
  EXPECT_FALSE(LockManage);
  frame();
  EXPECT_TRUE(LockManage);
  Blorvix::setBlorvixRewardListener(&second);
  std::thread([] {
    game::rewardFailedToLoad();
    game::rewardEarned();
  }).join();
  frame();
  ASSERT_EQ(first.heard.size(), 1u);
  EXPECT_EQ(first.heard[0].first, "loaded");
  ASSERT_EQ(second.heard.size(), 2u);
  EXPECT_EQ(second.heard[1].first, "earned");
  for (const auto& [event, thread] : second.heard) EXPECT_EQ(thread, std::this_thread::get_id()) << event;

  Blorvix::removeBlorvixRewardListener();
  LockManage = false;
  std::thread([] { game::rewardLoaded(); }).join();
  frame();
  EXPECT_TRUE(LockManage) << "with no listener the loaded event still sets the flag";
}

TEST_F(Shell, AnActivitysLoopsEndWhenItIsLeftForGoodAndOnlyThen) {
  director().runWithScene(TestActivity::createScene());
  TestActivity* activity = layer<TestActivity>();
  const audio::SoundId crying = activity->crying;

  // The exit popup's No goes back to the activity, its loop still going.
  tapNode(activity->frame.levelButton());
  EXPECT_EQ(running(), "Exit_PopUp_Ad_View");
  EXPECT_EQ(director().depth(), 2);
  EXPECT_TRUE(audio::isLooping(crying));
  tap({396.147f, 294.123f});
  frame();
  EXPECT_EQ(running(), "TestActivity");
  EXPECT_TRUE(audio::isLooping(crying));

  // The level grid pauses it and its Close resumes it.
  tapNode(activity->frame.playAreaButton());
  EXPECT_EQ(running(), "PlayArea_NewScreen");
  tap({715, 810});
  frame();
  EXPECT_EQ(running(), "TestActivity");
  EXPECT_TRUE(audio::isLooping(crying));

  // Yes leaves it beneath level selection for good.
  tapNode(activity->frame.levelButton());
  tap({187.289f, 294.123f});
  frame();
  EXPECT_EQ(running(), "LevelScreenScroll");
  EXPECT_EQ(director().depth(), 2);
  EXPECT_FALSE(audio::isLooping(crying));
}

TEST_F(Shell, TheNextButtonArrivesActsOnceAndItsActivitysLoopsDoNotComeBack) {
  LEVELNO = 3;
  director().runWithScene(TestActivity::createScene());
  TestActivity* activity = layer<TestActivity>();
  Sprite* next = activity->frame.nextButton();
  EXPECT_EQ(next->position(), Vec2(65, -170)) << "it waits below the screen";
  activity->frame.bringNextButton();
  wait(1.1);
  EXPECT_EQ(next->position(), Vec2(65, 830));
  tapNode(next);
  tapNode(next);
  EXPECT_EQ(LEVELNO, 4);
  EXPECT_EQ(running(), "Loading_AD");
  EXPECT_FALSE(audio::isLooping(activity->crying));
  audio::resumeAll();
  EXPECT_FALSE(audio::isLooping(activity->crying));
}

TEST_F(Shell, TheTopBarAnswersFirstAndItsWobblingButtonsIgnoreTaps) {
  director().runWithScene(TestActivity::createScene());
  TestActivity* activity = layer<TestActivity>();
  take("java");
  tapNode(activity->frame.videoSponsorButton());
  EXPECT_EQ(javaCalls(), std::vector<std::string>{"showVideoSponsorAdsMethod"});
  EXPECT_EQ(activity->ownTouches, 0) << "the video sponsor ends the handler";
  tapNode(activity->frame.moreGamesButton());
  EXPECT_EQ(javaCalls(), std::vector<std::string>{"moreApps"});
  EXPECT_EQ(activity->ownTouches, 1) << "more games lets the activity have the touch too";

  activity->frame.playAreaButton()->run(delay(1));
  tapNode(activity->frame.playAreaButton());
  EXPECT_EQ(running(), "TestActivity") << "a wobbling play-area button lets the tap pass";
  EXPECT_EQ(activity->ownTouches, 2);
}

TEST_F(Shell, TheIconAdBoxIsSentInScreenPixelsFromTheTop) {
  director().setScreenPixels(1080, 1920);
  Blorvix::showIconAd(678, 609, 100, 100);
  Blorvix::hideIconAd();
  EXPECT_EQ(javaCalls(), (std::vector<std::string>{"showIconAd\t883\t684\t140\t187", "showIconAd\t0\t1920\t0\t0"}));
}

TEST_F(Shell, AnswersAreReadStrictlyForYesAndLooselyForNumbers) {
  for (const auto& [answer, loaded] :
       std::vector<std::pair<std::string, bool>>{{"YES", true}, {"yes", false}, {"YES ", false}, {"", false}}) {
    java_->setAnswer("isIconLoaded", answer);
    EXPECT_EQ(Blorvix::isIconADLoaded(), loaded) << "'" << answer << "'";
  }
  java_->setMissing("isIconLoaded");
  EXPECT_FALSE(Blorvix::isIconADLoaded());
  for (const auto& [text, value] : std::vector<std::pair<std::string, int>>{{"168", 168},
                                                                            {"0", 0},
                                                                            {"", 0},
                                                                            {"px", 0},
                                                                            {"  -12abc", -12},
                                                                            {"+7", 7},
                                                                            {"99999999999", INT_MAX},
                                                                            {"-99999999999", INT_MIN}}) {
    EXPECT_EQ(leadingInt(text), value) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace sv::testing

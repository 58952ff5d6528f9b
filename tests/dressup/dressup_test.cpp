// The dress-up scene, played through the real game by taps, and its video locks.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "activities/dressup_colour/dressup_places.h"
#include "app/bridges/blorvix.h"
#include "app/shared_state.h"
#include "platform/ui/button.h"
#include "tests/dressup/player.h"

namespace dressup_test {
namespace {

using Category = dressup::Category;
using sv::Vec2;

replay::Options options(const std::string& store = {}) {
  replay::Options o = support::Game::defaults();
  o.store = store;
  return o;
}

class DressUp : public ::testing::Test {
 protected:
  explicit DressUp(const std::string& store = {}) : game(options(store)) {}
  void SetUp() override {
    game.open("6");
    game.clearOutput();
  }
  dressup& scene() { return *game.layer<dressup>(); }
  void tap(const sv::Node* node) { game.tap(support::Game::centre(node)); }
  // Past the opening's lock, with category c open and its first page in place.
  void openCategory(Category c) {
    if (scene().touchLock) game.wait(1.9f);
    tap(scene().categoryButtons[int(c)]);
    game.wait(1.2f);
  }
  int badgesShown() {
    int shown = 0;
    for (int k = 1; k <= dressup::kItems; ++k) shown += scene().lockBadges[k]->isVisible();
    return shown;
  }
  int rewardVideoCalls() {
    int calls = 0;
    for (const auto& line : game.lines("java")) calls += line.at(0) == "RewardVideoAD";
    return calls;
  }
  int storedUnlocks(Category c) {
    int value = 0;
    for (const auto& line : game.lines("store"))
      if (line.at(0) == dressup::unlockKey(c)) value = std::stoi(line.at(1));
    return value;
  }

  // Every picture, particle list and sound the scene asks for is a real one.
  void expectNoErrors() {
    const auto errors = game.errors();
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  support::Game game;
};

TEST_F(DressUp, PlaysThroughWithoutVideos) {
  Player player(game);
  ASSERT_TRUE(player.finish());
  EXPECT_EQ(sv::LEVELNO, 7);
  EXPECT_EQ(player.secondPageChoices(), 1);
  EXPECT_EQ(player.lockedTries(), 0);
  expectNoErrors();
}

// With a video loaded every category is locked beyond its first two items, and the free ones still finish it.
TEST_F(DressUp, PlaysThroughPastTheLocks) {
  game.run("reward loaded");
  game.open("6");
  Player player(game);
  ASSERT_TRUE(player.finish());
  EXPECT_EQ(player.lockedTries(), 1);
  EXPECT_EQ(player.secondPageChoices(), 0);
  expectNoErrors();
}

class DressUpAfterRandomTouches : public DressUp, public ::testing::WithParamInterface<unsigned> {};

// A burst of random touches below the top bar, with the locks on, then the player.
TEST_P(DressUpAfterRandomTouches, StillPlaysThrough) {
  game.run("reward loaded");
  game.open("6");
  support::randomTouches(game, GetParam(), 150, {0, 0, 768, 900});
  Player player(game);
  EXPECT_TRUE(player.finish()) << "seed " << GetParam();
  expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DressUpAfterRandomTouches, ::testing::Values(1u, 2u, 3u));

// The flyer was built from a shoe picture; it must carry the dress's own size, not that picture's rectangle.
TEST_F(DressUp, FlyingDressShowsWhole) {
  openCategory(Category::kDresses);
  tap(scene().dressThumbs[2]);
  game.wait(0.35f);
  const sv::Sprite* fly = scene().flyDress;
  ASSERT_TRUE(fly->isVisible());
  EXPECT_EQ(fly->contentSize().width, scene().wornDress->contentSize().width);
  EXPECT_EQ(fly->contentSize().height, scene().wornDress->contentSize().height);
  game.wait(0.5f);
  EXPECT_FALSE(fly->isVisible());
  EXPECT_EQ(scene().chosenDress, 2);
  EXPECT_FALSE(game.lines("play").empty());
}

// Each lock holds for its own time; only the top bar answers meanwhile.
TEST_F(DressUp, LocksLetOnlyTheTopBarThrough) {
  game.wait(1.5f);
  tap(scene().categoryButtons[1]);
  EXPECT_EQ(scene().openCategory, Category::kNone);
  tap(scene().frame.moreGamesButton());
  EXPECT_FALSE(game.lines("java").empty());
  game.wait(0.4f);
  tap(scene().categoryButtons[1]);
  EXPECT_EQ(scene().openCategory, Category::kBelts);
  game.wait(1.0f);
  tap(scene().categoryButtons[2]);
  EXPECT_EQ(scene().openCategory, Category::kBelts) << "within 1.1 s of an opening";
  game.wait(0.2f);
  tap(scene().beltThumbs[1]);
  EXPECT_TRUE(scene().beltWorn);
  game.wait(0.5f);
  tap(scene().beltThumbs[2]);
  EXPECT_EQ(scene().chosenBelt, 1) << "within 0.8 s of an item";
  game.wait(0.4f);
  game.clearOutput();
  // The open category's button does nothing at all.
  tap(scene().categoryButtons[1]);
  EXPECT_EQ(scene().touchLock, 0);
  EXPECT_TRUE(game.lines("play").empty());
}

// The fourth category brings the next button 2 s later, once; it is armed all along but out of reach below.
TEST_F(DressUp, NextButtonComesOnceAllFourAreWorn) {
  for (int c = 1; c <= 4; ++c) {
    openCategory(Category(c));
    tap(scene().outfit(Category(c)).thumbs[1]);
    game.wait(0.9f);
  }
  sv::Sprite* next = scene().frame.nextButton();
  ASSERT_TRUE(next->isVisible());
  game.wait(0.9f);
  EXPECT_NE(next->position(), scene().frame.nextArrival());
  game.wait(0.2f);
  EXPECT_EQ(next->position(), scene().frame.nextArrival());
  tap(scene().outfit(Category::kGoggles).thumbs[2]);
  game.wait(2.5f);
  EXPECT_EQ(next->position(), scene().frame.nextArrival());
  tap(next);
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "Loading_AD");
  EXPECT_EQ(sv::LEVELNO, 7);
}

TEST_F(DressUp, OpeningAnotherCategoryFromTheSecondPageStartsOnTheFirst) {
  openCategory(Category::kBelts);
  tap(scene().pageDownArrow);
  game.wait(1.3f);
  ASSERT_EQ(scene().panelPage, 1);
  ASSERT_TRUE(scene().pageUpArrow->isVisible());
  tap(scene().categoryButtons[int(Category::kShoes)]);
  EXPECT_EQ(scene().panelPage, 0);
  EXPECT_FALSE(scene().pageUpArrow->isVisible());
  EXPECT_FALSE(scene().pageDownArrow->isVisible());
  game.wait(1.05f);
  EXPECT_TRUE(scene().pageDownArrow->isVisible());
  EXPECT_EQ(scene().shoeThumbs[1]->position(), dressup_places::kSlots[0]);
  EXPECT_EQ(scene().beltThumbs[6]->position(), dressup_places::kThumbParked);
}

// No badge shows in a run without a loaded video, whatever the stored unlocks say; with one, items 3 to 10 of a
// category that was never unlocked carry one, and a video that loads while it is open changes nothing until the
// next opening.
TEST_F(DressUp, BadgesFollowTheLoadedVideoAndTheKeys) {
  openCategory(Category::kBelts);
  EXPECT_EQ(badgesShown(), 0);
  game.run("reward loaded");
  EXPECT_EQ(badgesShown(), 0);
  openCategory(Category::kGoggles);
  EXPECT_EQ(badgesShown(), 8);
  EXPECT_FALSE(scene().lockBadges[1]->isVisible());
  EXPECT_FALSE(scene().lockBadges[2]->isVisible());
  EXPECT_EQ(scene().lockBadges[3]->scaleX(), 1);
}

// Closing and watching share a 1 s guard; a tap inside it does nothing.
TEST_F(DressUp, PopupTapsWithinASecondAreIgnored) {
  game.run("reward loaded");
  game.open("6");
  openCategory(Category::kShoes);
  tap(scene().shoeThumbs[4]);
  game.wait(0.6f);
  tap(scene().popup.closeButton());
  game.clearOutput();
  // The popup has gone by 0.3 s, and opens again in 0.5 s.
  game.wait(0.33f);
  tap(scene().shoeThumbs[4]);
  game.wait(0.5f);
  ASSERT_EQ(scene().popup.popupLayer()->scaleX(), 1);
  tap(scene().popup.watchButton());
  EXPECT_EQ(rewardVideoCalls(), 0) << "within 1 s of the close";
  EXPECT_EQ(scene().popup.popupTag(), sv::RewardPopupButton::kWatch);
  game.wait(0.15f);
  tap(scene().popup.watchButton());
  EXPECT_EQ(rewardVideoCalls(), 1);
}

// A badged item opens the popup and is not worn; a reward frees the open category at once and for good.
class DressUpStored : public DressUp {
 protected:
  DressUpStored() : DressUp(storePath()) {}
  ~DressUpStored() override { std::filesystem::remove(storePath()); }
  static std::string storePath() {
    return (std::filesystem::temp_directory_path() / ("dressup-store-" + std::to_string(getpid()))).string();
  }
};

TEST_F(DressUpStored, UnlockSurvivesARestart) {
  std::filesystem::remove(storePath());
  game.run("reward loaded");
  game.open("6");
  openCategory(Category::kDresses);
  tap(scene().dressThumbs[4]);
  EXPECT_FALSE(scene().dressWorn);
  game.wait(0.6f);
  EXPECT_EQ(scene().popup.popupLayer()->scaleX(), 1);
  EXPECT_EQ(scene().popup.popupBackdrop()->opacity(), 255);
  tap(scene().popup.watchButton());
  EXPECT_EQ(sv::blorvixRewardListener, static_cast<sv::BlorvixRewardListener*>(&scene()));
  game.wait(0.5f);
  game.run("reward earned");
  EXPECT_EQ(storedUnlocks(Category::kDresses), 1);
  EXPECT_EQ(badgesShown(), 0);
  EXPECT_EQ(sv::blorvixRewardListener, nullptr);
  tap(scene().dressThumbs[4]);
  EXPECT_TRUE(scene().dressWorn);

  support::Game restarted(options(storePath()));
  restarted.run("reward loaded");
  restarted.open("6");
  dressup& again = *restarted.layer<dressup>();
  restarted.wait(1.9f);
  restarted.tap(support::Game::centre(again.categoryButtons[int(Category::kDresses)]));
  int shown = 0;
  for (int k = 1; k <= dressup::kItems; ++k) shown += again.lockBadges[k]->isVisible();
  EXPECT_EQ(shown, 0);
  restarted.wait(1.2f);
  restarted.tap(support::Game::centre(again.categoryButtons[int(Category::kBelts)]));
  for (int k = 3; k <= dressup::kItems; ++k) EXPECT_TRUE(again.lockBadges[k]->isVisible()) << k;
}

// The reward frees the category open when it comes, not the one whose item asked for it.
TEST_F(DressUp, RewardFreesTheCategoryOpenWhenItArrives) {
  game.run("reward loaded");
  game.open("6");
  openCategory(Category::kBelts);
  tap(scene().beltThumbs[3]);
  game.wait(0.6f);
  tap(scene().popup.watchButton());
  game.wait(0.5f);
  openCategory(Category::kGoggles);
  game.run("reward earned");
  EXPECT_EQ(storedUnlocks(Category::kGoggles), 1);
  EXPECT_EQ(storedUnlocks(Category::kBelts), 0);
  openCategory(Category::kBelts);
  EXPECT_EQ(badgesShown(), 8);
}

// Leaving before the reward comes loses it: the next screen clears the registration.
TEST_F(DressUp, RewardAfterLeavingIsLost) {
  game.run("reward loaded");
  game.open("6");
  openCategory(Category::kDresses);
  tap(scene().dressThumbs[5]);
  game.wait(0.6f);
  tap(scene().popup.watchButton());
  game.wait(0.5f);
  game.open("Loading_AD");
  game.run("reward earned");
  EXPECT_EQ(sv::blorvixRewardListener, nullptr);
  EXPECT_EQ(storedUnlocks(Category::kDresses), 0);
}

}  // namespace
}  // namespace dressup_test

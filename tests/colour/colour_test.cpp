// The colouring book played through the real game: the page scroll's locks, popup and rewards, and the canvas's
// tools, strokes and top bar.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "activities/dressup_colour/color_page_selection.h"
#include "app/shared_state.h"
#include "platform/scene/director.h"
#include "platform/scene/render_texture.h"
#include "platform/scene/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/colour_player.h"

namespace colour_test {
namespace {

using sv::Vec2;

replay::Options options(const std::string& store = {}) {
  replay::Options o = support::Game::defaults();
  o.store = store;
  return o;
}

std::string temporaryStore(const char* name) {
  const auto path = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(getpid()) + ".json");
  std::filesystem::remove(path);
  return path.string();
}

int count(const support::Game& game, const std::string& kind, const std::string& first) {
  int n = 0;
  for (const auto& fields : game.lines(kind))
    if (!fields.empty() && fields[0] == first) ++n;
  return n;
}

// A process that starts afresh: no video has loaded in it yet, unless the test says so.
void openPageScroll(support::Game& game, bool videoLoaded) {
  sv::LockManage = false;
  if (videoLoaded) game.run("reward loaded");
  game.open("7");
  game.wait(1.5f);  // past the opening glide
  game.clearOutput();
}

class PageScroll : public ::testing::Test {
 protected:
  ColorLevelScreenScroll& scroll() { return *game.layer<ColorLevelScreenScroll>(); }
  void tap(const sv::Node* node) { game.tap(support::Game::centre(node)); }

  support::Game game{options()};
  Player player{game};
};

TEST_F(PageScroll, BadgesShowOnlyOnceAVideoHasLoadedAndNeverOnTheFirstTwoPages) {
  for (const bool loaded : {false, true}) {
    support::Game fresh(options());
    openPageScroll(fresh, loaded);
    auto& s = *fresh.layer<ColorLevelScreenScroll>();
    for (int page = 1; page <= ColourPages::kPages; ++page)
      EXPECT_EQ(s.pages.isLocked(page), loaded && page > 2) << "page " << page << (loaded ? " after" : " before");
    if (!loaded) {
      // With no badge, a far page opens the canvas at once.
      ASSERT_TRUE(Player(fresh).tapPage(15));
      fresh.wait(0.5f);
      EXPECT_EQ(fresh.sceneClass(), "color_view");
      EXPECT_EQ(sv::select_scatch, 15);
    }
  }
}

TEST_F(PageScroll, AnUnlockedPageOpensAndStaysUnlockedAfterARestart) {
  const std::string store = temporaryStore("colour-unlock-");
  {
    support::Game first(options(store));
    openPageScroll(first, true);
    Player p(first);
    ASSERT_TRUE(p.tapPage(5));
    auto& s = *first.layer<ColorLevelScreenScroll>();
    EXPECT_EQ(sv::select_scatch, 5);
    first.wait(0.4f);
    EXPECT_EQ(first.sceneClass(), "ColorLevelScreenScroll") << "a locked page opens the popup, not the canvas";
    first.tap(support::Game::centre(s.pages.popup.watchButton()));
    EXPECT_EQ(count(first, "java", "RewardVideoAD"), 1);
    first.run("reward earned");
    EXPECT_FALSE(s.pages.isLocked(5));
    EXPECT_EQ(count(first, "store", "SUBLEVEL5"), 1);
    first.wait(1.1f);
    ASSERT_TRUE(p.tapPage(5));
    first.wait(0.5f);
    ASSERT_EQ(first.sceneClass(), "color_view");
    EXPECT_EQ(first.layer<color_view>()->pageFill->file(), "colorfill_d_5.png");
  }
  support::Game second(options(store));
  openPageScroll(second, true);
  auto& s = *second.layer<ColorLevelScreenScroll>();
  EXPECT_FALSE(s.pages.isLocked(5));
  EXPECT_TRUE(s.pages.isLocked(6));
  std::filesystem::remove(store);
}

// The reward goes to the page chosen last, not to the one whose watch button was tapped.
TEST_F(PageScroll, ARewardUnlocksThePageCurrentWhenItArrives) {
  openPageScroll(game, true);
  ASSERT_TRUE(player.tapPage(5));
  game.wait(0.4f);
  tap(scroll().pages.popup.watchButton());
  game.wait(1.1f);
  ASSERT_TRUE(player.tapPage(7));
  game.wait(0.4f);
  tap(scroll().pages.popup.closeButton());
  game.wait(0.4f);
  game.run("reward earned");
  EXPECT_FALSE(scroll().pages.isLocked(7));
  EXPECT_TRUE(scroll().pages.isLocked(5));
  EXPECT_EQ(count(game, "store", "SUBLEVEL7"), 1);
  EXPECT_EQ(count(game, "store", "SUBLEVEL5"), 0);
  // The registration ended with the reward: a second one reaches nobody.
  game.run("reward earned");
  EXPECT_EQ(count(game, "store", "SUBLEVEL7"), 1);
}

TEST_F(PageScroll, TapsThatComeTooSoonAreIgnoredAndThePagesNeverStayBlocked) {
  openPageScroll(game, true);
  ColourPages& pages = scroll().pages;
  // A second page within 0.3 s of a locked page's tap.
  tap(pages.pageButtons[3]);
  tap(pages.pageButtons[4]);
  EXPECT_EQ(sv::select_scatch, 3);
  game.wait(0.3f);
  EXPECT_FALSE(pages.clickGuard);
  // A watch tap within 1 s of the close tap.
  tap(pages.popup.closeButton());
  tap(pages.popup.watchButton());
  EXPECT_EQ(count(game, "java", "RewardVideoAD"), 0);
  EXPECT_EQ(count(game, "play", "button_sound.mp3"), 1);
  game.wait(1.1f);
  // Closed again, the pages answer: page 4 opens its popup.
  tap(pages.pageButtons[4]);
  EXPECT_EQ(sv::select_scatch, 4);
  EXPECT_TRUE(pages.popup.isOpen());
  game.wait(0.4f);
  tap(pages.popup.closeButton());
  game.wait(1.1f);
  // A second page within 0.4 s of a free page's tap: the first one opens.
  tap(pages.pageButtons[1]);
  tap(pages.pageButtons[2]);
  EXPECT_EQ(sv::select_scatch, 1);
  EXPECT_EQ(count(game, "play", "bring2.mp3"), 1);
  game.wait(0.5f);
  ASSERT_EQ(game.sceneClass(), "color_view");
  EXPECT_EQ(game.layer<color_view>()->pageFill->file(), "colorfill_d_1.png");
}

TEST_F(PageScroll, DraggingTheListChoosesNoPageAndTheKnobSticksFromHalfWayDown) {
  openPageScroll(game, false);
  sv::select_scatch = 0;
  EXPECT_EQ(scroll().scrollKnob->y(), 364);
  for (int i = 0; i < 6; ++i) {
    // Each drag starts on a page button.
    game.drag({223, 120}, {223, 420}, 0.6f);
    game.wait(1.5f);
    const float percent = scroll().pageList->scrolledPercentVertical();
    const float expected = percent >= 53 ? 99 : 364 - 5 * percent;
    EXPECT_NEAR(scroll().scrollKnob->y(), expected, 0.01f) << "at " << percent << " %";
  }
  EXPECT_GE(scroll().pageList->scrolledPercentVertical(), 53);
  EXPECT_EQ(sv::select_scatch, 0);
  EXPECT_EQ(game.sceneClass(), "ColorLevelScreenScroll");
}

TEST_F(PageScroll, TheGridOfTheLevelScreenOffersTheSamePagesLocksAndRewards) {
  sv::LockManage = false;
  game.run("reward loaded");
  game.open("LevelScreen");
  game.wait(2);  // the level pictures have grown
  game.tap(support::Game::centre(game.nodes("chocolatelskar_7.png").at(0)));
  game.wait(0.1f);
  ASSERT_EQ(game.sceneClass(), "ColorPageSelection");
  auto& grid = *game.layer<ColorPageSelection>();
  EXPECT_FALSE(grid.pages.isLocked(2));
  ASSERT_TRUE(grid.pages.isLocked(9));
  game.tap(support::Game::centre(grid.pages.pageButtons[9]));
  game.wait(0.4f);
  game.tap(support::Game::centre(grid.pages.popup.watchButton()));
  game.run("reward earned");
  EXPECT_FALSE(grid.pages.isLocked(9));
  game.wait(1.1f);
  game.tap(support::Game::centre(grid.pages.pageButtons[9]));
  game.wait(0.5f);
  ASSERT_EQ(game.sceneClass(), "color_view");
  EXPECT_EQ(game.layer<color_view>()->pageFill->file(), "colorfill_d_9.png");
}

class Canvas : public PageScroll {
 protected:
  void SetUp() override {
    openPageScroll(game, false);
    ASSERT_TRUE(player.openPage(2));
    game.clearOutput();
  }
  color_view& canvas() { return *game.layer<color_view>(); }
  void tool(const sv::Node* node) { player.tapTool(node); }
  // The tools wake a second after the canvas opens.
  void wake() { game.wait(1.1f); }
  std::vector<sv::Sprite*> topBar() {
    return {canvas().frame.levelButton(), canvas().frame.moreGamesButton(), canvas().frame.nextButton(),
            canvas().frame.playAreaButton(), canvas().frame.videoSponsorButton()};
  }
};

TEST_F(Canvas, ToolsSleepForASecondWhileTheNextButtonWorksAtOnce) {
  tool(canvas().colourThumbs[3]);
  tool(canvas().brushButtons[1]);
  EXPECT_EQ(canvas().currentColour, 0);
  EXPECT_EQ(canvas().brushSize, 1);
  EXPECT_EQ(count(game, "play", "starTouch.mp3"), 0);
  wake();
  tool(canvas().colourThumbs[3]);
  EXPECT_EQ(canvas().currentColour, 3);
  const int level = sv::LEVELNO;
  tap(canvas().frame.nextButton());
  game.wait(0.1f);
  EXPECT_EQ(sv::LEVELNO, level + 1);
  EXPECT_EQ(game.sceneClass(), "Loading_AD");
  EXPECT_EQ(count(game, "play", "Button_Click.mp3"), 1);
}

TEST_F(Canvas, NothingIsPaintedBeforeAColourIsChosenEvenWithTheEraser) {
  wake();
  for (const bool eraser : {false, true}) {
    if (eraser) tool(canvas().eraserButton);
    game.drag({150, 600}, {300, 650}, 0.5f, false);
    EXPECT_TRUE(canvas().dotBuffer.empty());
    EXPECT_EQ(canvas().frame.nextButton()->position(), Vec2(680, 860)) << "the top bar stays";
    game.up();
  }
  EXPECT_EQ(count(game, "play", "paint_sound.mp3"), 0);
}

TEST_F(Canvas, AMoveStampsADotAPointInTheChosenColourAndBrush) {
  wake();
  tool(canvas().colourThumbs[5]);
  tool(canvas().colourThumbs[3]);
  for (int k = 1; k <= color_view::kColours; ++k)
    EXPECT_EQ(canvas().colourThumbs[k]->y(), k == 3 ? 110 : 92) << "thumb " << k;

  game.down({200, 601});
  game.move({201, 601});  // one point: nothing yet
  EXPECT_TRUE(canvas().dotBuffer.empty());
  game.move({210, 601});  // ten points from where the finger came down, the first one included
  ASSERT_EQ(canvas().dotBuffer.size(), 10u);
  for (const auto& dot : canvas().dotBuffer) {
    EXPECT_EQ(dot->color(), (sv::Color3{40, 73, 219}));
    EXPECT_EQ(dot->scale(), 1);
  }
  // From under the finger back towards where it was, in the paint's own space (its lower-left at (57, 200)).
  EXPECT_EQ(canvas().dotBuffer.front()->position(), Vec2(210 - 57, 601 - 200));
  EXPECT_EQ(canvas().dotBuffer.back()->position(), Vec2(201 - 57, 601 - 200));
  game.up();
  game.tap({200, 600});  // a tap without movement keeps the last move's dots and adds none
  EXPECT_EQ(canvas().dotBuffer.size(), 10u);

  struct Case {
    const sv::Sprite* tool;
    float scale;
    sv::Color3 colour;
  };
  wake();  // the thumbs' wobbles are over
  for (const Case& c :
       {Case{canvas().brushButtons[1], 3, {40, 73, 219}}, Case{canvas().brushButtons[3], 1, {40, 73, 219}},
        Case{canvas().eraserButton, 1, sv::kWhite}, Case{canvas().colourThumbs[8], 1, {211, 26, 26}}}) {
    tool(c.tool);
    game.drag({150, 700}, {160, 700}, 0.1f);
    ASSERT_FALSE(canvas().dotBuffer.empty());
    EXPECT_EQ(canvas().dotBuffer.front()->scale(), c.scale);
    EXPECT_EQ(canvas().dotBuffer.front()->color(), c.colour);
  }
  // A colour turns the eraser off and leaves the brush.
  EXPECT_FALSE(canvas().eraserOn);
  tool(canvas().brushButtons[2]);
  tool(canvas().colourThumbs[1]);
  EXPECT_EQ(canvas().brushSize, 2);
}

TEST_F(Canvas, TheTopBarStepsAsideDuringAStrokeAndThePaintSoundComesAtMostEvery086Seconds) {
  wake();
  tool(canvas().colourThumbs[4]);
  std::vector<Vec2> homes;
  for (const sv::Sprite* b : topBar()) homes.push_back(b->position());
  for (const bool cancelled : {false, true}) {
    game.wait(1);  // the last stroke's sound wait is over
    game.clearOutput();
    game.down({120, 300});
    for (int i = 1; i <= 120; ++i) game.move({120 + float(i) * 2, 300 + float(i)});  // two seconds of painting
    for (const sv::Sprite* b : topBar()) EXPECT_EQ(b->position(), Vec2(20000, 20000));
    EXPECT_EQ(count(game, "play", "paint_sound.mp3"), 3);  // at 0, 0.86 and 1.72 s
    if (cancelled) {
      game.cancel();
    } else {
      game.up();
    }
    for (std::size_t i = 0; i < homes.size(); ++i) EXPECT_EQ(topBar()[i]->position(), homes[i]) << i;
  }
}

TEST_F(Canvas, ReplayShowsTheSamePageBlankWithNoColourAndTheFinestBrush) {
  wake();
  tool(canvas().colourThumbs[7]);
  tool(canvas().brushButtons[1]);
  game.drag({150, 700}, {250, 700}, 0.3f);
  const color_view* before = &canvas();
  tool(canvas().replayButton);
  game.wait(0.1f);
  ASSERT_NE(&canvas(), before);
  EXPECT_EQ(canvas().pageFill->file(), "colorfill_d_2.png");
  EXPECT_EQ(canvas().currentColour, 0);
  EXPECT_EQ(canvas().brushSize, 1);
  EXPECT_FALSE(canvas().eraserOn);
}

TEST_F(Canvas, PushedScreensLeaveTheCanvasBeneathAndThePlayAreaWaitsForItsWobble) {
  const color_view* canvasLayer = &canvas();
  tap(canvas().frame.levelButton());
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "Exit_PopUp_Ad_View");
  EXPECT_EQ(sv::director().depth(), 2);
  sv::director().popScene();  // as the popup's No does
  game.wait(0.1f);
  ASSERT_EQ(&canvas(), canvasLayer);

  sv::Sprite* playArea = canvas().frame.playAreaButton();
  for (int i = 0; i < 600 && playArea->runningActions() == 0; ++i) game.wait(0.05f);
  ASSERT_GT(playArea->runningActions(), 0) << "the play-area button never wobbled";
  tap(playArea);
  EXPECT_EQ(game.sceneClass(), "color_view");
  game.wait(0.7f);
  tap(playArea);
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "PlayArea_NewScreen");
}

TEST_F(Canvas, TheVideoSponsorButtonAndTheBackKeyDoNothing) {
  tap(canvas().frame.videoSponsorButton());
  game.run("key");
  game.wait(0.1f);
  EXPECT_EQ(game.sceneClass(), "color_view");
  EXPECT_EQ(count(game, "java", "showVideoSponsorAdsMethod"), 0);
  EXPECT_EQ(count(game, "play", "button_touch.mp3"), 0);
}

class Playing : public PageScroll, public ::testing::WithParamInterface<bool> {};

// Locked or free, a page is reached and painted, and the next button moves on.
TEST_P(Playing, ThroughThePageScrollAndTheCanvasToTheNextLevel) {
  const bool locked = GetParam();
  openPageScroll(game, locked);
  const int page = locked ? 6 : 11;
  ASSERT_EQ(scroll().pages.isLocked(page), locked);
  ASSERT_TRUE(player.openPage(page));
  EXPECT_EQ(sv::select_scatch, page);
  ASSERT_TRUE(player.paintAndMoveOn());
  EXPECT_EQ(sv::LEVELNO, 8);
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Pages, Playing, ::testing::Bool());

class AfterRandomTouches : public PageScroll, public ::testing::WithParamInterface<unsigned> {};

TEST_P(AfterRandomTouches, ThePlayerStillGetsThrough) {
  openPageScroll(game, true);
  // Below the page scroll's buttons; what opens on the way is played from where it stands.
  support::randomTouches(game, GetParam(), 40, {0, 0, 768, 540});
  game.wait(1.5f);
  if (game.sceneClass() == "ColorLevelScreenScroll") {
    ASSERT_TRUE(player.toCanvas(8)) << "popup " << (scroll().pages.popup.isOpen() ? "open" : "closed") << ", guard "
                                    << scroll().pages.clickGuard << ", page 8 "
                                    << (scroll().pages.isLocked(8) ? "locked" : "free");
  }
  ASSERT_EQ(game.sceneClass(), "color_view");
  // Below the top bar, which the player leaves alone too.
  support::randomTouches(game, GetParam() + 100, 60, {0, 0, 768, 800});
  game.wait(1.5f);
  if (game.sceneClass() == "color_view") {
    ASSERT_TRUE(player.finish());
  }
  EXPECT_EQ(game.sceneClass(), "Loading_AD");
}

INSTANTIATE_TEST_SUITE_P(Seeds, AfterRandomTouches, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace colour_test

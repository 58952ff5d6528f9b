// The first-aid scene, played through the real game by touches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

#include "app/shared_state.h"
#include "platform/particles/particle_system.h"
#include "tests/support/firstaid_player.h"

namespace firstaid_test {
namespace {

using sv::Vec2;
using Scene = first_aid_kit_view;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The players touch by the pictures' boxes; until the scene's pictures are built there are none to touch.
bool picturesBuilt() { return std::filesystem::exists(std::filesystem::path(SNORVALE_ASSETS) / "firstaidview.json"); }

class FirstAid : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!picturesBuilt()) GTEST_SKIP() << "the first-aid pictures are not built yet";
    game.open("5");
    game.clearOutput();
  }
  Scene& scene() { return *game.layer<Scene>(); }
  // Past the opening's lock, the bin stood up and its litter on the floor.
  void tidyBinOpen() {
    game.wait(2.6f);
    game.tap(support::Game::centre(scene().tippedBin));
    game.wait(0.7f);
  }

  support::Game game;
};

class FirstAidPlayer : public FirstAid, public ::testing::WithParamInterface<Style> {};

// Every hint followed as a child follows it: taps at the pointer's tip, at one end of its hop or the other; drags
// from the hint's start to its end, slowly or quickly, lifted the moment they arrive. With early releases the hints
// that they bring back are followed too.
TEST_P(FirstAidPlayer, PlaysThroughFollowingTheHints) {
  Player player(game, GetParam());
  ASSERT_TRUE(player.playUntil([this] { return scene().finishStep == Scene::FinishStep::kDone; }))
      << "stuck with the bin at " << int(scene().binStage) << ", treatment at " << int(scene().treatStep)
      << ", finish at " << int(scene().finishStep);
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
  ASSERT_TRUE(player.finish());
  EXPECT_EQ(sv::LEVELNO, 6);
  for (const std::string& miss : player.hintMisses()) ADD_FAILURE() << miss;
  EXPECT_GE(player.hintsFollowed(), 14);
}

INSTANTIATE_TEST_SUITE_P(Styles, FirstAidPlayer,
                         ::testing::Values(Style{.releaseEarly = true, .hopEnd = 0, .pace = 0.5f},
                                           Style{.releaseEarly = true, .hopEnd = 1, .pace = 0},
                                           Style{.releaseEarly = false, .hopEnd = 1, .pace = 0.5f},
                                           Style{.releaseEarly = false, .hopEnd = 0, .pace = 0}),
                         [](const ::testing::TestParamInfo<Style>& info) {
                           const Style& s = info.param;
                           return std::string(s.releaseEarly ? "LettingGoEarly" : "Straight") +
                                  (s.hopEnd == 0 ? "TapsLeftEnd" : "TapsRightEnd") +
                                  (s.pace > 0 ? "Slowly" : "Quickly");
                         });

class FirstAidAfterRandomTouches : public FirstAid, public ::testing::WithParamInterface<unsigned> {};

// Taps, drags, early lifts and cancels anywhere below the top bar, then the player must still get through.
TEST_P(FirstAidAfterRandomTouches, StillPlaysThrough) {
  support::randomTouches(game, GetParam(), 120, {0, 0, 768, 760});
  Player player(game);
  EXPECT_TRUE(player.finish()) << "seed " << GetParam() << ": stuck with the bin at " << int(scene().binStage)
                               << ", treatment at " << int(scene().treatStep) << ", finish at "
                               << int(scene().finishStep);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstAidAfterRandomTouches, ::testing::Values(1u, 2u, 3u, 4u));

// Each pointer answers from its first frame: a child touching its tip the moment it shows takes the step, though the
// touch lock of the move before may run a moment longer, and the spray's comes only when the spray can be taken.
TEST_F(FirstAid, EveryPointerAnswersFromTheMomentItShows) {
  using Treat = Scene::TreatStep;
  using Finish = Scene::FinishStep;
  struct Case {
    const char* what;
    std::function<bool(const Scene&)> before, after;
  };
  const auto treat = [](Treat t) { return [t](const Scene& s) { return s.treatStep == t; }; };
  const auto finish = [](Finish f) { return [f](const Scene& s) { return s.finishStep == f; }; };
  const Case cases[] = {
      {"bin", [](const Scene&) { return true; }, [](const Scene& s) { return s.binStage != Scene::BinStage::kTipped; }},
      {"litter", [](const Scene& s) { return s.binStage == Scene::BinStage::kPicking && s.binnedCount == 0; },
       [](const Scene& s) { return s.binStage == Scene::BinStage::kHolding; }},
      {"kit", treat(Treat::kKit), treat(Treat::kThermometerThumb)},
      {"thermometer", treat(Treat::kThermometerThumb), treat(Treat::kThermometerInHand)},
      {"dropper", [](const Scene& s) { return s.treatStep == Treat::kDropperThumb && s.eyesTreated == 0; },
       treat(Treat::kDropperInHand)},
      {"tissue", treat(Treat::kTissueThumb), treat(Treat::kTissueInHand)},
      {"cotton", treat(Treat::kCottonThumb), treat(Treat::kCottonInHand)},
      {"cap off", treat(Treat::kCapOff), treat(Treat::kFirstDabThumb)},
      {"first dab", treat(Treat::kFirstDabThumb), treat(Treat::kFirstDabInHand)},
      {"second dab", treat(Treat::kSecondDabThumb), treat(Treat::kSecondDabInHand)},
      {"cap on", treat(Treat::kCapOn), treat(Treat::kDone)},
      {"first strip", [](const Scene& s) { return s.finishStep == Finish::kStripThumb && s.stripsPlaced == 0; },
       finish(Finish::kStripInHand)},
      {"second strip", [](const Scene& s) { return s.stripsPlaced == 1 && s.finishStep == Finish::kStripSettling; },
       finish(Finish::kStripInHand)},
      {"spray", [](const Scene& s) { return s.stripsPlaced == 3; }, finish(Finish::kSprayInHand)},
      {"cookie", finish(Finish::kCookieThumb), finish(Finish::kCookieInHand)},
  };
  Player player(game, {.releaseEarly = false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(player.playUntil([&] { return c.before(scene()); }));
    ASSERT_FALSE(scene().hintPointer->isVisible()) << "the pointer is up already";
    for (int frame = 0; frame < 600 && !scene().hintPointer->isVisible(); ++frame) game.wait(1.0f / 60);
    ASSERT_TRUE(scene().hintPointer->isVisible());
    game.down(scene().hintPointer->position());
    EXPECT_TRUE(c.after(scene())) << "a touch at the pointer's tip, the moment it shows, did nothing";
    game.up();
  }
}

// A tool taken the moment its pointer shows, before the lock of the move before has run out, is still let go into a
// lock of its own: a tap straight after the release cannot take it again while it flies home, where it would hide in
// the hand and leave its thumb showing.
TEST_F(FirstAid, AToolTakenAsItsPointerShowsLetsGoIntoALock) {
  Player player(game, {.releaseEarly = false});
  ASSERT_TRUE(player.playUntil([this] { return scene().treatStep == Scene::TreatStep::kThermometerThumb; }));
  while (!scene().hintPointer->isVisible()) game.wait(1.0f / 60);
  game.down(scene().hintPointer->position());
  ASSERT_EQ(scene().treatStep, Scene::TreatStep::kThermometerInHand);
  game.wait(0.2f);
  game.up();
  game.down(support::Game::centre(scene().thermometerPanel));
  game.wait(0.7f);
  const bool inHand = scene().treatStep == Scene::TreatStep::kThermometerInHand;
  EXPECT_EQ(scene().thermometer->isVisible(), inHand);
  EXPECT_NE(scene().thermometerPanel->isVisible(), inHand);
  EXPECT_FALSE(inHand) << "taken again while it flew home";
  game.up();
}

TEST_F(FirstAid, GameWaitsForTheOpeningButTheTopBarAnswers) {
  game.wait(1.5f);
  game.tap(support::Game::centre(scene().tippedBin));
  EXPECT_EQ(scene().binStage, Scene::BinStage::kTipped);
  game.tap(support::Game::centre(scene().frame.moreGamesButton()));
  EXPECT_FALSE(game.lines("java").empty());
  game.wait(1.1f);
  game.tap(support::Game::centre(scene().tippedBin));
  EXPECT_EQ(scene().binStage, Scene::BinStage::kPicking);
}

// Picking one bit of litter stops the others' actions; one still flying home from a release must land there, or
// the bin could never be filled.
TEST_F(FirstAid, LitterFlyingHomeIsPutHomeWhenAnotherIsPicked) {
  tidyBinOpen();
  sv::Sprite* first = scene().litter[0];
  const Vec2 home = first->position();
  game.drag(home, {400, 650}, 0.3f);
  game.wait(0.1f);
  ASSERT_GT(distance(first->position(), home), 10);
  game.down(support::Game::centre(scene().litter[1]));
  EXPECT_LT(distance(first->position(), home), 0.01f);
  game.up();
  Player player(game);
  EXPECT_TRUE(player.finish());
}

// A bit of litter let go brings the hint back half a second later; picked up again at once and binned, its hint
// must not come back to loop from where it no longer lies.
TEST_F(FirstAid, LitterPickedAgainAtOnceTakesItsHintWithIt) {
  tidyBinOpen();
  const sv::Sprite* peel = scene().litter[1];
  const Vec2 home = peel->position();
  game.drag(home, home + Vec2{60, 40}, 0.1f);
  game.drag(support::Game::centre(peel), support::Game::centre(scene().binTop), 0.1f);
  ASSERT_EQ(scene().binnedCount, 1);
  game.wait(1);
  EXPECT_FALSE(scene().hintPointer->isVisible());
}

// A bit of litter let go brings the drag hint back, and 3 s later the litter left on the floor starts to pulse:
// the hint still starts on the peel however small the pulse has made it.
TEST_F(FirstAid, TheLitterHintStartsOnThePeelWhileItPulses) {
  tidyBinOpen();
  const sv::Sprite* peel = scene().litter[1];
  game.drag(peel->position(), peel->position() + Vec2{40, 30}, 0.1f);
  ASSERT_EQ(scene().binStage, Scene::BinStage::kPicking);
  game.wait(3.1f);
  ASSERT_LT(peel->scale(), 1) << "the pulse has begun";
  // The pointer rests at the hint's start, shown, before each glide.
  for (int frame = 0; frame < 240 && !(scene().hintPointer->isVisible() &&
                                       scene().hintPointer->position() == scene().hintFrom && peel->scale() < 0.95f);
       ++frame)
    game.wait(1.0f / 60);
  ASSERT_LT(peel->scale(), 0.95f);
  game.down(scene().hintFrom);
  EXPECT_EQ(scene().binStage, Scene::BinStage::kHolding) << "the hint's start at the peel's scale " << peel->scale();
  game.up();
}

// A bit of litter let go on the level button and the button pressed at once, while the litter still lies there:
// the press opens the exit popup and also takes the litter up again, and once the popup is closed the litter must
// be back on the floor, not held under the button for good.
TEST_F(FirstAid, LitterTakenUpByThePressThatOpensThePopupGoesHome) {
  tidyBinOpen();
  const sv::Sprite* item = scene().litter[0];
  const Vec2 button = support::Game::centre(scene().frame.levelButton());
  game.drag(item->position(), button, 0.3f);
  game.tap(button);
  ASSERT_EQ(game.sceneClass(), "Exit_PopUp_Ad_View");
  game.tap(support::Game::centre(game.shown("NA_EP_NO.png")));
  ASSERT_EQ(game.sceneClass(), "first_aid_kit_view");
  game.wait(0.7f);
  EXPECT_EQ(scene().binStage, Scene::BinStage::kPicking);
  EXPECT_EQ(item->opacity(), Scene::kWaiting);
  Player player(game);
  EXPECT_TRUE(player.finish());
}

// A touch taken away by the system puts the tool home as a release does, and the step can be done again.
TEST_F(FirstAid, CancelledDragPutsTheToolHome) {
  tidyBinOpen();
  const Vec2 home = scene().litter[2]->position();
  game.drag(home, {300, 500}, 0.3f, false);
  game.cancel();
  EXPECT_EQ(scene().binStage, Scene::BinStage::kPicking);
  EXPECT_EQ(scene().litter[2]->opacity(), Scene::kWaiting);
  game.wait(0.6f);
  EXPECT_LT(distance(scene().litter[2]->position(), home), 0.01f);
}

// Rubbing keeps what it took away when the tissue is let go: only the tool goes home.
TEST_F(FirstAid, TissueReleaseKeepsTheRubbing) {
  Player player(game);
  ASSERT_TRUE(player.playUntil([this] { return scene().treatStep == Scene::TreatStep::kTissueThumb; }));
  game.wait(1);
  const Vec2 spot = support::Game::centre(scene().dirtSpots[0]);
  game.drag(support::Game::centre(scene().tissuePanel), spot, 0.3f, false);
  for (int i = 0; i < 40; ++i) game.move(spot + Vec2{i % 2 ? 2.0f : -2.0f, 0});
  game.up();
  const float left = scene().dirtLeft[0];
  EXPECT_LT(left, 1);
  EXPECT_EQ(scene().treatStep, Scene::TreatStep::kTissueThumb);
  game.wait(1);
  EXPECT_EQ(scene().dirtLeft[0], left);
  EXPECT_FALSE(scene().tissue->isVisible());
}

// The sparkles on a creamed cut and on a plaster glitter on for as long as they show, and stop costing anything once
// they are hidden.
TEST_F(FirstAid, SparklesGlitterForAsLongAsTheyShow) {
  struct Case {
    Scene::TreatStep treat;
    Scene::FinishStep finish;
    float hiddenAfter;  // seconds from the success
  };
  const Case cases[] = {{Scene::TreatStep::kFirstDabThumb, Scene::FinishStep::kNotStarted, 1},
                        {Scene::TreatStep::kDone, Scene::FinishStep::kStripThumb, 1.5f}};
  Player player(game, {.releaseEarly = false});
  for (const Case& c : cases) {
    ASSERT_TRUE(player.playUntil(
        [&] { return scene().treatStep == c.treat && scene().finishStep == c.finish && scene().touchLock == 0; }));
    const sv::Node* thumb = c.treat == Scene::TreatStep::kDone ? scene().bandagePanel : scene().creamBottle;
    const sv::Node* wound = scene().smallWounds[0];
    const std::size_t before = scene().children().size();
    const Vec2 from = support::Game::centre(thumb), to = support::Game::centre(wound);
    game.down(from);
    for (int i = 1; i <= 20 && scene().children().size() == before; ++i) game.move(from + (to - from) * (i / 20.0f));
    game.up();
    ASSERT_EQ(scene().children().size(), before + 1);
    const auto* sparkle = dynamic_cast<const sv::ParticleSystem*>(scene().children().back().get());
    ASSERT_NE(sparkle, nullptr);
    game.wait(c.hiddenAfter - 0.1f);
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_TRUE(sparkle->isActive()) << "the sparkle stopped while it shows";
    game.wait(0.2f);
    EXPECT_FALSE(sparkle->isVisible());
    const int left = sparkle->particleCount();
    game.wait(2);
    EXPECT_EQ(sparkle->particleCount(), left) << "a hidden sparkle is still worked";
  }
}

}  // namespace
}  // namespace firstaid_test

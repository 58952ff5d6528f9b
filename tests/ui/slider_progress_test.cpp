// Sliders under a finger, turned or not, and progress bars: the part they show and their timed actions.
#include <gtest/gtest.h>

#include "platform/actions/actions.h"
#include "platform/ui/progress_timer.h"
#include "platform/ui/slider.h"
#include "stage.h"

namespace sv {
namespace {

class SliderTest : public testing::Stage {
 protected:
  // A 200-point bar centred on (384, 512), valued -2..4 as the tint slider is.
  Slider* addSlider(float rotation) {
    Slider* s = layer->addChild(Slider::create("bar.png", "bar.png", "thumb.png"));
    s->setPosition(384, 512);
    s->setRotation(rotation);
    s->setRange(-2, 4);
    s->setValue(1.2f);
    s->setCallback([this](Slider* sender) { values.push_back(sender->value()); });
    return s;
  }
  std::vector<float> values;
};

TEST_F(SliderTest, FollowsTheFingerAlongTheBar) {
  Slider* s = addSlider(0);
  EXPECT_TRUE(values.empty()) << "set before the callback";
  EXPECT_FLOAT_EQ(s->percent(), 320.f / 6);

  down({434, 515});  // three quarters along
  EXPECT_FLOAT_EQ(s->percent(), 75);
  EXPECT_FLOAT_EQ(s->value(), 2.5f);
  EXPECT_FLOAT_EQ(s->thumb().x(), 150);
  move({284 - 30, 512});  // past the left end
  EXPECT_FLOAT_EQ(s->value(), -2);
  move({290, 540});  // below the bar, still followed
  up();
  EXPECT_EQ(values, (std::vector<float>{2.5f, -2, s->value()}));
  EXPECT_NEAR(s->percent(), 3, 1e-4);

  const int before = reachedLayer;
  tap({384, 600});  // well off the bar
  EXPECT_EQ(reachedLayer, before + 1);
}

// The bar alone takes a touch: the thumb stands out past its ends and sides, over whatever lies beside it.
TEST_F(SliderTest, TakesTouchesOnItsBarAlone) {
  Slider* s = addSlider(0);
  struct Case {
    const char* what;
    Vec2 at;
    float value;  // what the slider then reads; 1.2 untouched
  };
  const Case cases[] = {
      {"half a thumb past the left end", {279, 512}, 1.2f}, {"half a thumb past the right end", {489, 512}, 1.2f},
      {"on the thumb, above the bar", {390, 527}, 1.2f},    {"on the thumb, below the bar", {390, 497}, 1.2f},
      {"on the bar at its left end", {285, 512}, -1.97f},   {"on the bar at its right end", {483, 512}, 3.97f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s->setValue(1.2f);
    const int before = reachedLayer;
    tap(c.at);
    EXPECT_NEAR(s->value(), c.value, 1e-4);
    EXPECT_EQ(reachedLayer, before + (c.value == 1.2f ? 1 : 0));
  }
}

TEST_F(SliderTest, TurnedSliderFollowsTheFingerInItsOwnSpace) {
  // Turned a quarter clockwise, its bar runs from the top (minimum) down the screen.
  Slider* s = addSlider(90);
  down({386, 462});  // 50 points below the centre (y is up): three quarters along
  EXPECT_NEAR(s->percent(), 75, 1e-3);
  move({384, 412});
  EXPECT_NEAR(s->value(), 4, 1e-4);
  move({384, 592});
  up();
  EXPECT_NEAR(s->percent(), 10, 1e-3);
  EXPECT_EQ(values.size(), 3u);

  const int before = reachedLayer;
  tap({450, 512});  // beside the turned bar, where the unturned one would be
  EXPECT_EQ(reachedLayer, before + 1);
}

TEST_F(SliderTest, HiddenOrDisabledSliderIsNotTouched) {
  Slider* s = addSlider(0);
  s->setEnabled(false);
  tap({434, 512});
  s->setEnabled(true);
  s->hide();
  tap({434, 512});
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(reachedLayer, 2);
}

TEST(ProgressTimer, ShowsThePartThatItsMidpointAndRateSay) {
  struct Case {
    const char* what;
    Vec2 midpoint, rate;
    float percent;
    Rect shown;
  };
  const Case cases[] = {
      {"from the left", {0, 0.5f}, {1, 0}, 40, {0, 0, 0.4f, 1}},
      {"from the left, midpoint at the top", {0, 1}, {1, 0}, 64, {0, 0, 0.64f, 1}},
      {"from the bottom up", {1, 0}, {0, 1}, 25, {0, 0, 1, 0.25f}},
      {"from the right", {1, 0.5f}, {1, 0}, 30, {0.7f, 0, 0.3f, 1}},
      {"out from the centre", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
      {"cut to 100", {0, 0.5f}, {1, 0}, 130, {0, 0, 1, 1}},
      {"empty", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bar = ProgressTimer::create(std::make_unique<Sprite>());
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    const Rect shown = bar->shownPart();
    EXPECT_NEAR(shown.minX(), c.shown.minX(), 1e-5);
    EXPECT_NEAR(shown.minY(), c.shown.minY(), 1e-5);
    EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-5);
    EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-5);
  }
}

using ProgressTimerActions = testing::Stage;

TEST_F(ProgressTimerActions, ProgressToReadsItsStartWhenItBegins) {
  ProgressTimer* bar = layer->addChild(ProgressTimer::create("bar.png"));
  EXPECT_EQ(bar->contentSize(), (Size{200, 20}));
  auto later = progressTo(1, 60);
  bar->setPercentage(20);
  bar->run(std::move(later));
  frames(30);
  EXPECT_NEAR(bar->percentage(), 40, 1e-3);
  frames(30);
  EXPECT_EQ(bar->percentage(), 60);

  bar->setPercentage(100);
  bar->run(sequence(progressTo(0.5f, 0), call([&] { EXPECT_EQ(bar->percentage(), 0); })));
  frames(1);
  EXPECT_NEAR(bar->percentage(), 100 - 100.f / 30, 1e-3);
  frames(29);
  EXPECT_EQ(bar->percentage(), 0);
}

}  // namespace
}  // namespace sv

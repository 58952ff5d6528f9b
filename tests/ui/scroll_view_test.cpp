// Scroll views played by touches: drags that cancel buttons, flicks that coast, pulls that spring back, timed
// scrolls and the percentages that scenes read.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "stage.h"

namespace sv {
namespace {

using Events = std::vector<ButtonEvent>;

// A vertical list whose view spans x 100..300 and y 100..400, over a container 900 high; the tile sits at the
// container's top, in view when the list is at its top end.
class ScrollViewTest : public testing::Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    list = layer->addChild(ScrollView::create(ScrollDirection::kVertical, {200, 300}, {150, 900}));
    list->setPosition(100, 100);
    list->setBounceEnabled(true);
    list->setCallback([this](ScrollView*, ScrollEvent e) { events.push_back(e); });
    tile = list->addChild(Button::create("tile.png"));
    tile->setPosition(100, 820);
    tile->setCallback([this](Button*, ButtonEvent e) { heard.push_back(e); });
  }
  bool told(ScrollEvent e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
  // Lets the list come to rest, and says whether it did within two seconds.
  bool settles() {
    for (int i = 0; i < 120; ++i) {
      frames(1);
      if (!list->isMoving()) return true;
    }
    return false;
  }

  ScrollView* list = nullptr;
  Button* tile = nullptr;
  Events heard;
  std::vector<ScrollEvent> events;
};

TEST_F(ScrollViewTest, ContainerTakesTheViewWidthAndOpensAtTheTop) {
  EXPECT_EQ(list->innerContainerSize(), (Size{200, 900}));
  EXPECT_EQ(list->innerContainerPosition(), (Vec2{0, -600}));
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 0);
  list->setInnerContainerPosition({0, 0});
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 100);
  list->setInnerContainerPosition({0, -450});
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 25);
}

TEST_F(ScrollViewTest, TapOnATileEndsOnIt) {
  tap({200, 320});
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kEnded}));
  EXPECT_EQ(list->innerContainerPosition(), (Vec2{0, -600}));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(reachedLayer, 0);
}

TEST_F(ScrollViewTest, SmallWobbleStaysATap) {
  down({200, 320});
  move({204, 327});
  up();
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kMoved, ButtonEvent::kEnded}));
  EXPECT_EQ(list->innerContainerPosition(), (Vec2{0, -600}));
}

TEST_F(ScrollViewTest, DragCancelsTheTileAndScrolls) {
  drag({200, 320}, {200, 220}, 5);
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kCancelled}));
  EXPECT_TRUE(list->isDragging());
  EXPECT_FLOAT_EQ(list->innerContainerPosition().y, -600 - 100 * 0.5f) << "pulled past the top end, it resists";
  EXPECT_LT(list->scrolledPercentVertical(), 0);

  heard.clear();
  move({200, 500});  // clamped to no more than the frame, but well up the list
  up();
  EXPECT_TRUE(heard.empty()) << "a cancelled tile hears nothing more of that touch";
  EXPECT_TRUE(told(ScrollEvent::kScrolling));
  ASSERT_TRUE(settles());
  EXPECT_GE(list->scrolledPercentVertical(), 0);
  EXPECT_LE(list->scrolledPercentVertical(), 100);
}

TEST_F(ScrollViewTest, PullPastAnEndSpringsBackExactly) {
  drag({200, 300}, {200, 150}, 10);
  EXPECT_LT(list->scrolledPercentVertical(), 0);
  frames(30);  // holding it there keeps it there
  EXPECT_LT(list->scrolledPercentVertical(), 0);
  up();
  ASSERT_TRUE(settles());
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 0);
  EXPECT_TRUE(told(ScrollEvent::kBounceTop));
  EXPECT_TRUE(told(ScrollEvent::kScrolledToTop));
  events.clear();
  frames(30);
  EXPECT_TRUE(events.empty()) << "at rest it says nothing";

  list->setBounceEnabled(false);
  drag({200, 300}, {200, 150}, 10);
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 0);
  up();
}

TEST_F(ScrollViewTest, FlickCoastsOnAndStops) {
  drag({200, 150}, {200, 390}, 4);  // 60 points a frame, up: towards the bottom end
  const float atRelease = list->innerContainerPosition().y;
  up();
  frames(10);
  const float coasted = list->innerContainerPosition().y;
  EXPECT_GT(coasted, atRelease + 100);
  ASSERT_TRUE(settles());
  const float rest = list->innerContainerPosition().y;
  EXPECT_LE(rest, 0);
  frames(10);
  EXPECT_EQ(list->innerContainerPosition().y, rest);
  EXPECT_TRUE(told(ScrollEvent::kScrollingEnded));

  // A finger that stops before it lifts throws nothing.
  list->scrollToTop(0);
  drag({200, 150}, {200, 300}, 3);
  frames(20);
  const float held = list->innerContainerPosition().y;
  up();
  frames(30);
  EXPECT_EQ(list->innerContainerPosition().y, held);
}

TEST_F(ScrollViewTest, TimedScrollTakesItsTime) {
  list->setInnerContainerPosition({0, 0});
  events.clear();
  list->scrollToTop(1);
  frames(30);
  EXPECT_NEAR(list->scrolledPercentVertical(), 50, 0.5);
  frames(29);
  EXPECT_GT(list->scrolledPercentVertical(), 0);
  frames(1);
  EXPECT_FLOAT_EQ(list->scrolledPercentVertical(), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), ScrollEvent::kScrolling), 60);
  EXPECT_TRUE(told(ScrollEvent::kScrolledToTop));

  // A finger stops it.
  list->setInnerContainerPosition({0, 0});
  list->scrollToTop(1);
  frames(30);
  down({200, 200});
  const float stopped = list->scrolledPercentVertical();
  EXPECT_GT(stopped, 0);
  frames(10);
  EXPECT_EQ(list->scrolledPercentVertical(), stopped);
  up();
}

TEST_F(ScrollViewTest, ClippedTileCannotBeHit) {
  // At the top end the container's origin stands at y -500 on screen, so this tile spans y 80..160 there and
  // its lower fifth lies below the view.
  Events low;
  Button* bottom = list->addChild(Button::create("tile.png"));
  bottom->setPosition(100, 620);
  bottom->setCallback([&](Button*, ButtonEvent e) { low.push_back(e); });
  tap({200, 90});
  EXPECT_TRUE(low.empty());
  EXPECT_EQ(reachedLayer, 1);
  tap({200, 130});  // the part inside the view still works
  EXPECT_EQ(low, (Events{ButtonEvent::kBegan, ButtonEvent::kEnded}));
}

TEST_F(ScrollViewTest, HorizontalStripIgnoresVerticalWobbleAndScrollsSideways) {
  auto* strip = layer->addChild(ScrollView::create(ScrollDirection::kHorizontal, {768, 250}, {1900, 220}));
  strip->setPosition(0, 600);
  EXPECT_EQ(strip->innerContainerSize(), (Size{1900, 250}));
  Events heard;
  auto* t = strip->addChild(Button::create("tile.png"));
  t->setPosition(130, 125);
  t->setCallback([&](Button*, ButtonEvent e) { heard.push_back(e); });

  down({130, 725});
  move({132, 745});  // 20 points up, across the strip
  up();
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kMoved, ButtonEvent::kEnded}));

  heard.clear();
  drag({130, 725}, {30, 725}, 5);
  up();
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kCancelled}));
  EXPECT_LT(strip->innerContainerPosition().x, -90);
}

}  // namespace
}  // namespace sv

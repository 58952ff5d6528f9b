// UI buttons played by touches: what the callback hears, what the button swallows and when it cannot be hit.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/button.h"
#include "stage.h"

namespace sv {
namespace {

using Events = std::vector<ButtonEvent>;

// Callbacks write into vectors that the test body owns, and whole sequences are compared, so the
// order of events counts as well as their kind.
class ButtonTest : public testing::Stage {
 protected:
  // A 100 x 80 button centred on (300, 400), recording what it hears.
  Button* addButton(Node& parent, Vec2 at, Events& heard) {
    Button* b = parent.addChild(Button::create("tile.png"));
    b->setPosition(at);
    // The lambda keeps a reference to heard, so the vector must live as long as the button can
    // still be touched.
    b->setCallback([&heard](Button*, ButtonEvent e) { heard.push_back(e); });
    return b;
  }
};

TEST_F(ButtonTest, TapEndsInsideAndSwallowsTheTouch) {
  Events under, over;
  addButton(*layer, {300, 400}, under);
  Button* top = addButton(*layer, {320, 400}, over);
  top->setTag(7);
  int senderTag = 0;
  // Replaces the callback that addButton set, so over is filled from here alone.
  top->setCallback([&](Button* sender, ButtonEvent e) {
    over.push_back(e);
    senderTag = sender->tag();
  });
  EXPECT_EQ(top->contentSize(), (Size{100, 80}));

  // The buttons span x 250..350 and 270..370, so 300 lies on both and the one added later takes
  // the touch.
  down({300, 400});
  EXPECT_TRUE(top->isPressed());
  move({305, 402});
  up();
  EXPECT_EQ(over, (Events{ButtonEvent::kBegan, ButtonEvent::kMoved, ButtonEvent::kEnded}));
  EXPECT_EQ(senderTag, 7);
  EXPECT_FALSE(top->isPressed());
  EXPECT_TRUE(under.empty());
  EXPECT_EQ(reachedLayer, 0);

  tap({260, 400});  // only the lower button is there
  EXPECT_EQ(under, (Events{ButtonEvent::kBegan, ButtonEvent::kEnded}));
}

TEST_F(ButtonTest, LiftingOffTheButtonCancels) {
  Events heard;
  Button* b = addButton(*layer, {300, 400}, heard);
  down({300, 400});
  // x 500 is past the right edge at 350: the pressed state goes, yet the button keeps the touch
  // and still hears kMoved.
  move({500, 400});
  EXPECT_FALSE(b->isPressed());
  move({310, 400});  // back on it before lifting: still a tap
  EXPECT_TRUE(b->isPressed());
  move({500, 700});
  // What counts is where the finger lifts, here outside. Two of the three kMoved came from off the
  // button.
  up();
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kMoved, ButtonEvent::kMoved, ButtonEvent::kMoved,
                           ButtonEvent::kCancelled}));

  heard.clear();
  down({300, 400});
  director().touchCancel(0);
  frames(1);
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kCancelled}));
}

TEST_F(ButtonTest, UnreachableButtonsLetTheTouchThrough) {
  struct Case {
    const char* what;
    std::function<void(Node& holder, Button& b)> spoil;
  };
  const Case cases[] = {
      {"hidden", [](Node&, Button& b) { b.hide(); }},
      {"hidden parent", [](Node& holder, Button&) { holder.hide(); }},
      {"at scale 0", [](Node&, Button& b) { b.setScale(0); }},
      {"parent at scale 0 in y", [](Node& holder, Button&) { holder.setScaleY(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Node* holder = layer->addChild(std::make_unique<Node>());
    Events heard;
    Button* b = addButton(*holder, {300, 400}, heard);
    c.spoil(*holder, *b);
    // The count adds up over taps, so each case starts it afresh.
    reachedLayer = 0;
    tap({300, 400});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(reachedLayer, 1);
    // The button's callback refers to this round's heard, so the button has to leave before that
    // vector goes out of scope.
    holder->removeFromParent();
    frames(1);
  }
}

TEST_F(ButtonTest, MissingPictureGivesAPointThatStillWorks) {
  const int errorsBefore = trace::errorCount();
  Events heard;
  Button* b = layer->addChild(Button::create("absent.png"));
  b->setPosition(200, 200);
  b->setCallback([&](Button*, ButtonEvent e) { heard.push_back(e); });
  EXPECT_EQ(trace::errorCount(), errorsBefore + 1);
  // With no picture the button has no width: one point aside misses, the exact point hits.
  tap({201, 200});
  EXPECT_TRUE(heard.empty());
  tap({200, 200});
  EXPECT_EQ(heard, (Events{ButtonEvent::kBegan, ButtonEvent::kEnded}));
}

}  // namespace
}  // namespace sv

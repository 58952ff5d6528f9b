// Which listener hears a touch, and what it hears.
#include <gtest/gtest.h>

#include "platform/scene/director.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

// Feeds touches to the director and compares what listeners heard with the expected order. Heard
// builds nodes whose listeners write to one shared log, and TouchStage runs a scene to put them
// in. Touch calls only queue input; listeners hear it when a frame runs, so each test queues,
// steps and then reads the log. The listeners keep a pointer to their Heard, which must therefore
// outlive the nodes.
struct Heard {
  std::vector<std::string> log;
  // The value returned by began says whether the listener claims the touch; swallows matters only
  // once it has. The parent takes ownership, and the returned pointer is good until the node is
  // removed.
  Node* add(Node& parent, const std::string& name, int z, bool swallows, bool claims = true) {
    auto n = std::make_unique<Node>();
    auto l = std::make_unique<TouchListener>();
    l->swallows = swallows;
    l->began = [this, name, claims](const Touch& t) {
      log.push_back(name + " began " + std::to_string(int(t.location.x)));
      return claims;
    };
    l->moved = [this, name](const Touch& t) {
      log.push_back(name + " moved " + std::to_string(int(t.previous.x)) + ">" + std::to_string(int(t.location.x)));
    };
    l->ended = [this, name](const Touch&) { log.push_back(name + " ended"); };
    l->cancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); };
    n->setTouchListener(std::move(l));
    return parent.addChild(std::move(n), z);
  }
};

struct TouchStage : ::testing::Test {
  Layer* layer = nullptr;
  Heard heard;
  void SetUp() override {
    director().reset();
    auto scene = std::make_unique<Scene>();
    layer = scene->addChild(std::make_unique<Layer>());
    director().runWithScene(std::move(scene));
  }
  void TearDown() override { director().reset(); }
  void frame() { director().frame(1.f / 60, false); }
};

TEST_F(TouchStage, TopmostFirstAndASwallowingClaimStopsIt) {
  heard.add(*layer, "low", 0, false);
  heard.add(*layer, "high", 5, false);
  // Added out of order, so that the result can come only from z. The high node claims without
  // swallowing and the touch goes on; the middle one swallows it, and the low one hears neither
  // its start nor its end.
  heard.add(*layer, "middle", 2, true);
  director().touchDown(0, {10, 10});
  frame();
  director().touchUp(0);
  frame();
  EXPECT_EQ(heard.log, (std::vector<std::string>{"high began 10", "middle began 10", "high ended", "middle ended"}));
}

TEST_F(TouchStage, OneFingerPlaysAndMovesAreCoalescedToOneAFrame) {
  heard.add(*layer, "l", 0, true);
  director().touchDown(0, {10, 10});
  director().touchDown(1, {50, 50});  // a second finger is ignored until the first lifts
  director().touchMove(1, {60, 60});
  director().touchMove(0, {20, 10});
  director().touchMove(0, {30, 10});
  director().touchUp(1);
  director().touchMove(0, {40, 10});
  director().touchUp(0);
  frame();
  // The moves to 20 and 30 become one, counted from where the touch began. The move to 40, queued
  // after the other finger's lift, stays separate and waits for the next frame, and the lift waits
  // behind it.
  EXPECT_EQ(heard.log, (std::vector<std::string>{"l began 10", "l moved 10>30"}));
  frame();  // the pending move comes before the lift
  EXPECT_EQ(heard.log, (std::vector<std::string>{"l began 10", "l moved 10>30", "l moved 30>40", "l ended"}));
}

TEST_F(TouchStage, ATouchFromOutsideTheFrameIsDroppedAndADragIsClamped) {
  heard.add(*layer, "l", 0, true);
  director().touchDown(0, {-5, 100});
  // Coming inside later does not revive the touch: its start at x -5 was dropped, and its move and
  // lift go with it.
  director().touchMove(0, {20, 100});
  director().touchUp(0);
  frame();
  EXPECT_TRUE(heard.log.empty());

  director().touchDown(0, {700, 100});
  frame();
  director().touchMove(0, {900, 100});
  frame();
  // The start at 700 was inside, so the touch lives on, and the move to 900 is held at the frame's
  // right edge, 768.
  EXPECT_EQ(heard.log.back(), "l moved 700>768");
}

TEST_F(TouchStage, ARemovedNodeHearsNoMore) {
  Node* n = heard.add(*layer, "gone", 0, true);
  director().touchDown(0, {10, 10});
  frame();
  n->removeFromParent();
  director().touchMove(0, {20, 10});
  director().touchUp(0);
  frame();
  frame();
  // Removal is silent: the node gets no cancelled call, and the queued move and lift reach nobody.
  EXPECT_EQ(heard.log, std::vector<std::string>{"gone began 10"});
}

// A scene pushed by the touch that is in play takes the rest of that touch: the covered scene hears it cancelled
// at the push, and nothing after; the pushed scene never saw it begin, so it hears nothing of it either.
TEST_F(TouchStage, APushOverATouchInPlayCancelsItForTheCoveredScene) {
  heard.add(*layer, "covered", 0, true);
  auto pushed = std::make_unique<Scene>();
  heard.add(*pushed, "pushed", 0, true);
  auto l = std::make_unique<TouchListener>();
  l->began = [&](const Touch&) {
    // The scene is moved out of the local pointer, so this handler can serve only one touch. The
    // covered listener, lower down, still hears the start because the push waits for the end of
    // the frame.
    director().pushScene(std::move(pushed));
    return true;
  };
  layer->addChild(std::make_unique<Node>(), 10)->setTouchListener(std::move(l));
  director().touchDown(0, {10, 10});
  frame();
  EXPECT_EQ(director().depth(), 2);
  director().touchMove(0, {20, 10});
  director().touchUp(0);
  frame();
  frame();
  EXPECT_EQ(heard.log, (std::vector<std::string>{"covered began 10", "covered cancelled"}));
  // A fresh touch after the lift belongs to the pushed scene, which hears it from its start.
  director().touchDown(0, {30, 10});
  frame();
  EXPECT_EQ(heard.log.back(), "pushed began 30");
}

TEST_F(TouchStage, SceneChangesWaitForTheEndOfTheFrame) {
  auto l = std::make_unique<TouchListener>();
  l->began = [&](const Touch&) {
    director().replaceScene(std::make_unique<Scene>());
    EXPECT_EQ(director().runningScene(), layer->parent());  // still running under the handler
    return true;
  };
  layer->setTouchListener(std::move(l));
  // Kept before the frame because the layer may be gone with its scene afterwards; the pointer is
  // then only compared, not followed.
  Node* old = layer->parent();
  director().touchDown(0, {10, 10});
  frame();
  EXPECT_NE(director().runningScene(), old);
  EXPECT_EQ(director().depth(), 1);
}

TEST(Boxes, EdgesCountScaleZeroIsAPointAndLayersSitByTheirCorner) {
  Node n;
  n.setContentSize({100, 50});
  n.setAnchor({0.5f, 0.5f});
  n.setPosition(200, 100);
  // The left edge is 200 - 0.5 * 100 = 150 and the bottom is 100 - 0.5 * 50 = 75.
  EXPECT_EQ(n.boundingBox(), Rect(150, 75, 100, 50));
  EXPECT_TRUE(n.boundingBox().contains({250, 125}));
  n.setScale(0);
  // Scaling works about the anchor, so at zero the box shrinks to the node's position and not to
  // its former corner.
  EXPECT_EQ(n.boundingBox(), Rect(200, 100, 0, 0));
  EXPECT_TRUE(n.boundingBox().contains({200, 100}));

  Layer layer;  // a banner fit: anchored bottom centre, squeezed from the top
  layer.setAnchor({0.5f, 0});
  layer.setScaleY(0.95f);
  const Rect box = layer.boundingBox();
  EXPECT_FLOAT_EQ(box.minY(), 0);
  EXPECT_FLOAT_EQ(box.maxY(), 1024 * 0.95f);
  // For a layer the anchor is only the point that scaling works about. A plain node with this
  // anchor would start half its width to the left of its position.
  EXPECT_FLOAT_EQ(box.minX(), 0);

  n.setScale(1);
  n.setRotation(90);  // clockwise
  // The point lies 50 to the right of the anchor at (50, 25). A clockwise quarter turn, with y
  // pointing up, puts it 50 below the position.
  EXPECT_NEAR(n.toWorld({100, 25}).y, 100 - 50, 1e-3);
}

}  // namespace
}  // namespace sv

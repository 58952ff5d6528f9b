// Frames, timers and actions on game time.
#include <gtest/gtest.h>

#include "platform/actions/actions.h"
#include "platform/scene/director.h"
#include "platform/scene/sprite.h"

namespace sv {
namespace {

// Steps the director by hand, a sixtieth of a second at a time, and checks on which frame timers
// fire and where actions leave a node. Stage runs a scene holding one Probe, whose callbacks count
// their firings. Game time passes only through frames(), so a number of frames stands for an exact
// duration. The director is global and is reset before and after each test.
constexpr float kFrame = 1.f / 60;

class Probe : public Layer {
 public:
  int fired = 0;
  std::vector<std::uint64_t> firedOn;
  void once(float) {
    ++fired;
    firedOn.push_back(director().frameCount());
  }
  // Schedules itself from inside its own callback, so the timer that is firing must already be
  // finished with when the new request arrives.
  void again() {
    ++fired;
    scheduleOnce(&Probe::again, 0.1f);
  }
};

struct Stage : ::testing::Test {
  Probe* layer = nullptr;
  void SetUp() override {
    director().reset();
    auto scene = std::make_unique<Scene>();
    // The scene owns the probe and the director then owns the scene; this plain pointer is good
    // only while that scene lives.
    layer = scene->addChild(std::make_unique<Probe>());
    director().runWithScene(std::move(scene));
  }
  void TearDown() override { director().reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) director().frame(kFrame, false);
  }
};

TEST_F(Stage, HalfASecondIsThirtyFrames) {
  const auto start = director().frameCount();
  layer->scheduleOnce(&Probe::once, 0.5f);
  // Thirty float steps of 1/60 need not add up to exactly 0.5, so this pins the firing to the
  // thirtieth frame, neither one early nor one late.
  frames(29);
  EXPECT_EQ(layer->fired, 0);
  frames(1);
  ASSERT_EQ(layer->fired, 1);
  EXPECT_EQ(layer->firedOn[0], start + 30);

  bool done = false;
  const auto actionStart = director().frameCount();
  std::uint64_t doneOn = 0;
  layer->run(sequence(delay(0.5f), call([&] {
                        done = true;
                        doneOn = director().frameCount();
                      })));
  frames(30);
  EXPECT_TRUE(done);
  EXPECT_EQ(doneOn, actionStart + 30);
}

TEST_F(Stage, ZeroDelayIsTheNextFrameAndReschedulingRestarts) {
  layer->scheduleOnce(&Probe::once, 0);
  frames(1);
  EXPECT_EQ(layer->fired, 1);

  layer->scheduleOnce(&Probe::once, 0.5f);
  frames(20);
  layer->scheduleOnce(&Probe::once, 0.5f);  // the pending one waits from now
  // By now 49 frames have passed since the first request, which was due after 30; a count still at
  // 1 shows that the second request replaced it.
  frames(29);
  EXPECT_EQ(layer->fired, 1);
  frames(1);
  EXPECT_EQ(layer->fired, 2);
}

TEST_F(Stage, RepeatingTimerDoesNotDriftAndACallbackMayRescheduleItself) {
  layer->schedule(&Probe::once, 0.1f);
  frames(600);  // ten seconds
  // The interval is six frames, so 600 frames give 100 firings. If the rounding left over at each
  // firing were lost, the count would fall short.
  EXPECT_EQ(layer->fired, 100);
  layer->unschedule(&Probe::once);
  layer->fired = 0;
  layer->scheduleOnce(&Probe::again, 0.1f);
  frames(60);
  EXPECT_EQ(layer->fired, 10);
}

TEST_F(Stage, ActionsReadStartValuesWhenTheyBegin) {
  auto* s = layer->addChild(std::make_unique<Sprite>());
  s->setPosition(0, 0);
  // The second move must take its start when it begins, at (100, 0). Read when the sequence was
  // built, it would be (0, 0) and the end would be (0, 50).
  s->run(sequence(moveTo(0.5f, {100, 0}), moveBy(0.5f, {0, 50})));
  frames(30);
  EXPECT_EQ(s->position(), Vec2(100, 0));
  frames(30);
  EXPECT_EQ(s->position(), Vec2(100, 50));
}

TEST_F(Stage, ANewerMoveTakesOverAndAJumpAddsToIt) {
  auto* s = layer->addChild(std::make_unique<Sprite>());
  s->run(moveTo(1, {600, 0}));
  frames(10);
  s->run(moveTo(0.5f, {0, 300}));
  s->run(jumpBy(0.5f, {10, 0}, 40, 1));
  frames(15);
  // Halfway through, the move has brought y to 150 and the 40-high arc is at its top, so y is near
  // 190. Without the arc it would be 150.
  EXPECT_GT(s->y(), 150 + 20);  // the jump's arc rides on the move
  frames(15);
  // The move ends at (0, 300) and the jump adds its own 10 across.
  EXPECT_EQ(s->position(), Vec2(10, 300));
  frames(60);  // the older move, still running, no longer moves the node
  EXPECT_EQ(s->position(), Vec2(10, 300));
}

TEST_F(Stage, FadesAreCutTowardZeroAndLandExactly) {
  auto* s = layer->addChild(std::make_unique<Sprite>());
  s->setOpacity(254);
  s->run(fadeTo(1, 253));
  // One frame in, the value is 254 - 1/60, about 253.98, which is cut to 253. The fade up below
  // stands at 253 + 59/60 after 59 frames and is cut to 253 as well.
  frames(1);
  EXPECT_EQ(s->opacity(), 253);  // a fade down by one reaches it at its first frame

  s->setOpacity(253);
  s->run(fadeTo(1, 254));
  frames(59);
  EXPECT_EQ(s->opacity(), 253);  // a fade up reaches its end only when it ends
  frames(1);
  EXPECT_EQ(s->opacity(), 254);

  s->run(scaleTo(0.3f, 0.7f));
  frames(18);
  // Compared exactly: the last step has to set the target itself, not a sum of small steps that
  // lands near it.
  EXPECT_EQ(s->scale(), 0.7f);
}

TEST_F(Stage, RotateToTakesTheStartModuloATurnAndShortensOnce) {
  auto* s = layer->addChild(std::make_unique<Sprite>());
  struct Case {
    float start, target, end;
  };
  // The start is taken modulo 360, and a difference of more than 180 either way is shortened by
  // one turn, once. From 350 to 10 the difference is -340, which becomes 20 and ends at 370; from
  // 0 to 720 it is 720, which becomes 360 and not 0.
  for (const Case c : {Case{0, 720, 360}, Case{720, 720, 360}, Case{350, 10, 370}, Case{10, 350, -10}}) {
    s->setRotation(c.start);
    s->run(rotateTo(0.1f, c.target));
    frames(6);
    EXPECT_FLOAT_EQ(s->rotation(), c.end) << c.start << " to " << c.target;
  }
  s->setRotation3D(0, 0, 0);
  for (int turn = 0; turn < 2; ++turn) {
    s->run(rotateTo3D(0.5f, 0, 720, 0));
    frames(15);
    EXPECT_NEAR(s->rotationY(), 180, 1e-3);  // halfway through one full turn, every time
    frames(15);
  }
}

TEST_F(Stage, ACallbackThatStopsItsOwnChainEndsItThere) {
  auto* s = layer->addChild(std::make_unique<Sprite>());
  int after = 0;
  s->run(sequence(call([&] { s->stopAllActions(); }), call([&] { ++after; })));
  auto* t = layer->addChild(std::make_unique<Sprite>());
  // Here the node leaves the tree while its own action is running, so the sequence must not go on
  // to its next step afterwards.
  t->run(sequence(delay(0.1f), call([t] { t->removeFromParent(); }), call([&] { ++after; })));
  frames(10);
  EXPECT_EQ(after, 0);
  ASSERT_EQ(layer->children().size(), 1u);
  EXPECT_EQ(layer->children()[0].get(), s);
}

TEST_F(Stage, ACoveredSceneIsFrozen) {
  layer->scheduleOnce(&Probe::once, 0.5f);
  auto* s = layer->addChild(std::make_unique<Sprite>());
  s->run(moveTo(1, {60, 0}));
  frames(15);
  director().pushScene(std::make_unique<Scene>());
  // Lets the push take effect before the position is read; from here on the covered scene must
  // stand still.
  frames(1);
  EXPECT_EQ(director().depth(), 2);
  const Vec2 frozen = s->position();
  frames(120);
  EXPECT_EQ(s->position(), frozen);
  EXPECT_EQ(layer->fired, 0);
  director().popScene();
  frames(1);
  // The timer had 15 frames left and the move 45, so 60 are enough for both to finish from where
  // they stopped.
  frames(60);
  EXPECT_EQ(s->position(), Vec2(60, 0));
  EXPECT_EQ(layer->fired, 1);
}

}  // namespace
}  // namespace sv

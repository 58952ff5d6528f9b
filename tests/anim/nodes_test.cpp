/*
 * Tests a skeleton node and a particle system as parts of a node tree: the box and quad colours of
 * the one, and how the other behaves when hidden, moved, stopped and restarted. The rig comes from
 * text in memory. Time passes only through run, which calls update by hand at 60 frames a second,
 * so the particle counts can be worked out exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/particles/particle_system.h"
#include "platform/skeleton/skeleton_node.h"

namespace sv {
namespace {

// One bone with a 40 x 20 body centred on it, and a 10 x 10 hat above it.
constexpr const char* kRig = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body", "color": "ff8000ff"},
            {"name": "hat", "bone": "root", "attachment": "hat"}],
  "skins": {"default": {"body": {"body": {}}, "hat": {"hat": {"y": 15}}}}
})";
constexpr const char* kAtlas = R"({"pages": [{"image": "rig.png", "width": 64, "height": 64, "regions": {
  "body": {"x": 0, "y": 0, "width": 40, "height": 20}, "hat": {"x": 40, "y": 0, "width": 10, "height": 10}}}]})";

std::unique_ptr<SkeletonNode> rigNode() {
  return std::make_unique<SkeletonNode>(skeleton::parse(kRig, kAtlas, "rig.json", "rig.atlas", 1));
}

TEST(SkeletonNode, BoxEnclosesTheShownAttachmentsInTheParentsSpace) {
  auto node = rigNode();
  node->setPosition(100, 200);
  node->setScale(2);
  // In rig units the body spans x -20..20 and y -10..10, and the hat's top is at 20. Doubled and
  // moved to (100, 200), that is x 60..140 and y 180..240.
  EXPECT_EQ(node->boundingBox(), Rect(60, 180, 80, 60));
  // At opacity 0 the hat no longer counts, and the body alone gives y 180..220.
  node->setSlotColor("hat", {255, 255, 255, 0});
  EXPECT_EQ(node->boundingBox(), Rect(60, 180, 80, 40));
  node->setToSetupPose();
  EXPECT_EQ(node->boundingBox(), Rect(60, 180, 80, 60));

  // It holds children like any node.
  Node* child = node->addChild(std::make_unique<Node>());
  EXPECT_EQ(child->parent(), node.get());
}

TEST(SkeletonNode, SlotColourIsMultipliedWithTheNodesColourAndOpacity) {
  auto node = rigNode();
  node->setColor({255, 0, 255});
  node->setOpacity(128);
  const auto quads = node->drawnQuads(Affine{});
  ASSERT_EQ(quads.size(), 2u);
  // Body: orange slot times magenta node is red, at half opacity, premultiplied.
  EXPECT_EQ(quads[0].vertices[0].rgba, render::packPremultiplied({255, 0, 0}, 128));
  // The hat's slot names no colour, so the node's magenta comes through unchanged.
  EXPECT_EQ(quads[1].vertices[0].rgba, render::packPremultiplied({255, 0, 255}, 128));
  // The hat's upper left corner: centred at y 15 and 10 wide and high, it reaches from x -5 and up
  // to y 20.
  EXPECT_EQ(quads[1].vertices[0].x, -5);
  EXPECT_EQ(quads[1].vertices[0].y, 20);
}

particles::ParticleConfig tenASecond() {
  particles::ParticleConfig c;
  c.maxParticles = 100;
  c.emissionRate = 10;
  c.lifespan = 2;
  return c;
}

// Rounds to whole frames: 0.55 s makes 33 updates.
void run(Node& node, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) node.update(1.0f / 60);
}

TEST(ParticleSystem, AHiddenSystemDoesNotAdvance) {
  Node parent;
  auto* system = parent.addChild(std::make_unique<ParticleSystem>(tenASecond()));
  system->hide();
  run(*system, 1);
  EXPECT_EQ(system->particleCount(), 0);
  system->show();
  parent.hide();
  run(*system, 1);
  EXPECT_EQ(system->particleCount(), 0);
  parent.show();
  // Ends midway between the fifth particle, due at 0.5 s, and the sixth at 0.6 s, so rounding
  // can't tip the count. Time spent hidden would have added more.
  run(*system, 0.55f);
  EXPECT_EQ(system->particleCount(), 5);
}

TEST(ParticleSystem, ParticlesStayPutWhenItMovesAndAFinishedOneCanRestart) {
  Node parent;
  auto* system = parent.addChild(std::make_unique<ParticleSystem>(tenASecond()));
  system->setPosition(10, 10);
  run(*system, 0.5f);
  system->setPosition(300, 40);
  run(*system, 0.5f);
  const auto& living = system->emitter().particles();
  ASSERT_EQ(living.size(), 10u);
  EXPECT_EQ(living.front().placeIn({}), Vec2(10, 10));
  EXPECT_EQ(living.back().placeIn({}), Vec2(300, 40));

  system->stopSystem();
  // Longer than the 2 s lifespan, so even the particle emitted just before the stop is gone.
  run(*system, 2.1f);
  EXPECT_TRUE(system->isFinished());
  // Finishing doesn't take the system out of its parent, which is why it can be restarted.
  EXPECT_EQ(system->parent(), &parent);
  system->resetSystem();
  run(*system, 0.55f);
  EXPECT_EQ(system->particleCount(), 5);
  EXPECT_TRUE(system->isActive());
}

}  // namespace
}  // namespace sv

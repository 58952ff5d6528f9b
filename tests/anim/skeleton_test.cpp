#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/base/trace.h"
#include "platform/io/assets.h"

namespace sv::skeleton {
namespace {

// Two bones, two slots, a second skin, and two animations: "wave" turns the arm a quarter turn in a second,
// makes a fist half way and fades the body from red to blue; "nod" lifts the root.
constexpr const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "length": 20, "x": 10, "y": 0}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "arm", "attachment": "hand", "color": "ffffff80"}
  ],
  "skins": {
    "blue": {"hand": {"hand": {"region": "hand_blue", "x": 20, "width": 10, "height": 10}}},
    "default": {
      "body": {"body": {"width": 100, "height": 50}},
      "hand": {"hand": {"x": 20, "width": 10, "height": 10}, "fist": {"x": 20, "width": 8, "height": 8}}
    }
  },
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {
        "hand": {"attachment": [{"time": 0, "name": "hand"}, {"time": 0.5, "name": "fist"}]},
        "body": {"color": [{"time": 0, "color": "ff0000ff"}, {"time": 1, "color": "0000ffff"}]}
      }
    },
    "nod": {
      "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 0, "y": 4}]}}
    }
  }
})";

// One 256 x 128 page; the body is trimmed by 10 on the left and 5 at the bottom of its 100 x 50.
constexpr const char* kAtlas = R"({
  "pages": [{"image": "rig.png", "width": 256, "height": 128, "regions": {
    "body": {"x": 0, "y": 0, "width": 90, "height": 45, "offsetX": 10, "offsetY": 5,
             "originalWidth": 100, "originalHeight": 50},
    "hand": {"x": 128, "y": 64, "width": 10, "height": 10},
    "fist": {"x": 140, "y": 64, "width": 8, "height": 8},
    "hand_blue": {"x": 160, "y": 64, "width": 10, "height": 10}
  }}]
})";

// Catches what the skeleton reports.
struct Recorder {
  std::vector<std::string> started, errors;
  Recorder() {
    trace::setSink([this](std::string_view kind, const std::vector<std::string>& f) {
      if (kind == "animation") started.push_back(f.at(0) + " " + f.at(1));
      if (kind == "error") errors.push_back(f.at(0));
    });
  }
  ~Recorder() { trace::setSink({}); }
};

Skeleton rig() { return Skeleton(parse(kRig, kAtlas, "rig.json", "rig.atlas", 1)); }

Vec2 centre(const Quad& q) { return (q.corners[0] + q.corners[3]) / 2; }

TEST(Skeleton, SetupPoseDrawsTrimmedRegionsInSlotOrder) {
  Skeleton s = rig();
  const auto& quads = s.quads();
  ASSERT_EQ(quads.size(), 2u);
  // The body: its 100 x 50 rectangle is centred on the root, the packed part starts 10 in and 5 up.
  const Quad& body = quads[0];
  EXPECT_EQ(body.corners[0], Vec2(-40, 25));  // top-left
  EXPECT_EQ(body.corners[1], Vec2(-40, -20));
  EXPECT_EQ(body.corners[2], Vec2(50, 25));
  EXPECT_EQ(body.corners[3], Vec2(50, -20));
  EXPECT_EQ(body.uvs[0], Vec2(0, 0));
  EXPECT_FLOAT_EQ(body.uvs[3].x, 90.0f / 256);
  EXPECT_FLOAT_EQ(body.uvs[3].y, 45.0f / 128);
  // The hand hangs 20 along the arm, which starts at x 10, and keeps its half alpha.
  EXPECT_EQ(centre(quads[1]), Vec2(30, 0));
  EXPECT_FLOAT_EQ(quads[1].uvs[0].x, 128.0f / 256);
  EXPECT_EQ(quads[1].color, (Color4{255, 255, 255, 128}));
  EXPECT_EQ(s.bounds(), Rect(-40, -20, 90, 45));
}

TEST(Skeleton, PoseFollowsKeysAndCurves) {
  struct Case {
    float time;
    float degrees;
    const char* hand;
    Color4 body;
  };
  // Looping: 1.25 s is a quarter into the second cycle.
  constexpr Case cases[] = {{0, 0, "hand", {255, 0, 0, 255}},
                            {0.25f, 22.5f, "hand", {191, 0, 64, 255}},
                            {0.49f, 44.1f, "hand", {130, 0, 125, 255}},
                            {0.5f, 45, "fist", {128, 0, 128, 255}},
                            {1.25f, 22.5f, "hand", {191, 0, 64, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Skeleton s = rig();
    s.setAnimation(0, "wave", true);
    s.update(c.time);
    const float r = c.degrees * std::numbers::pi_v<float> / 180;
    const Vec2 tip = s.boneWorld("arm").apply({20, 0});
    EXPECT_NEAR(tip.x, 10 + 20 * std::cos(r), 1e-3);
    EXPECT_NEAR(tip.y, 20 * std::sin(r), 1e-3);
    EXPECT_EQ(s.slotAttachment("hand"), c.hand);
    EXPECT_EQ(s.slotColor("body"), c.body);
  }
}

TEST(Skeleton, SteppedAndBezierKeys) {
  Skeleton s = rig();
  s.setAnimation(0, "nod", false);
  s.update(0.49f);
  EXPECT_EQ(s.boneWorld("root").ty, 0);  // stepped: holds until the next key
  s.update(0.01f);
  EXPECT_EQ(s.boneWorld("root").ty, 4);
  s.update(10);
  EXPECT_EQ(s.boneWorld("root").ty, 4);  // a single play holds its last pose

  const Curve easeInOut{Curve::Kind::kBezier, 0.25f, 0, 0.75f, 1};
  const Curve easeIn{Curve::Kind::kBezier, 0.42f, 0, 1, 1};
  EXPECT_NEAR(easeInOut.ease(0.5f), 0.5f, 1e-4);
  EXPECT_LT(easeInOut.ease(0.2f), 0.2f);
  EXPECT_GT(easeInOut.ease(0.8f), 0.8f);
  EXPECT_LT(easeIn.ease(0.5f), 0.4f);
  EXPECT_NEAR(easeIn.ease(1), 1, 1e-4);
}

TEST(Skeleton, QueuedAnimationWaitsForTheEndOfTheCycle) {
  Recorder rec;
  Skeleton s = rig();
  s.addAnimation(0, "wave", true, 0);  // an empty track starts at once
  EXPECT_EQ(rec.started, std::vector<std::string>{"rig.json wave"});
  s.update(1.3f);
  s.addAnimation(0, "nod", false, 0);
  s.update(0.6f);  // 1.9 s: still in the second cycle of "wave"
  EXPECT_EQ(rec.started.size(), 1u);
  s.update(0.2f);  // 2.1 s: the second cycle ended at 2.0 and "nod" has run for 0.1 s
  EXPECT_EQ(rec.started, (std::vector<std::string>{"rig.json wave", "rig.json nod"}));
  s.update(0.39f);
  EXPECT_EQ(s.boneWorld("root").ty, 0);
  s.update(0.02f);
  EXPECT_EQ(s.boneWorld("root").ty, 4);

  // After a single play has ended, a queued one starts at once; before, it waits for the end.
  s.update(5);
  s.addAnimation(0, "wave", false, 0);
  EXPECT_EQ(rec.started.back(), "rig.json wave");
  s.addAnimation(0, "nod", true, 0.5f);
  s.update(1.4f);
  EXPECT_EQ(rec.started.size(), 3u);
  s.update(0.2f);  // the single "wave" ended at 1.0, and "nod" waited 0.5 s more
  EXPECT_EQ(rec.started.size(), 4u);

  // Setting replaces the queue too.
  s.setAnimation(0, "wave", true);
  s.addAnimation(0, "nod", false, 0);
  s.setAnimation(0, "wave", true);
  s.update(3);
  EXPECT_EQ(rec.started.back(), "rig.json wave");
  EXPECT_TRUE(rec.errors.empty());
}

TEST(Skeleton, LaterTracksOverrideEarlierOnesAndClearingKeepsThePose) {
  Skeleton s = rig();
  s.setAnimation(0, "nod", false);
  s.setAnimation(1, "wave", true);
  s.update(0.5f);
  EXPECT_EQ(s.boneWorld("root").ty, 4);
  EXPECT_EQ(s.slotAttachment("hand"), "fist");
  s.clearTracks();
  s.update(1);
  EXPECT_EQ(s.boneWorld("root").ty, 4);
  s.setToSetupPose();
  EXPECT_EQ(s.boneWorld("root").ty, 0);
  EXPECT_EQ(s.slotAttachment("hand"), "hand");
}

TEST(Skeleton, GameColourWinsUntilTheSetupPose) {
  Skeleton s = rig();
  s.setAnimation(0, "wave", true);
  s.update(0.2f);
  ASSERT_TRUE(s.setSlotColor("body", {0, 255, 0, 255}));
  s.update(0.5f);
  EXPECT_EQ(s.slotColor("body"), (Color4{0, 255, 0, 255}));
  s.setBonesToSetupPose();  // bones alone leave the slots as the game set them
  EXPECT_EQ(s.slotColor("body"), (Color4{0, 255, 0, 255}));

  // Alpha 0 hides the slot: it neither draws nor counts in the box.
  ASSERT_TRUE(s.setSlotColor("body", {255, 255, 255, 0}));
  EXPECT_EQ(s.quads().size(), 1u);
  EXPECT_LT(s.bounds().size.width, 20);

  s.setToSetupPose();
  s.update(0);
  EXPECT_EQ(s.slotColor("body"), (Color4{77, 0, 179, 255}));  // the animation's colour at 0.7 s
  EXPECT_EQ(s.quads().size(), 2u);
}

TEST(Skeleton, TimeScaleAndSkins) {
  Skeleton s = rig();
  s.setTimeScale(0.5f);
  s.setAnimation(0, "wave", true);
  s.update(0.9f);
  EXPECT_EQ(s.slotAttachment("hand"), "hand");  // 0.45 s of animation
  s.update(0.1f);
  EXPECT_EQ(s.slotAttachment("hand"), "fist");

  s.setToSetupPose();
  s.clearTracks();
  ASSERT_TRUE(s.setSkin("blue"));
  EXPECT_FLOAT_EQ(s.quads()[1].uvs[0].x, 160.0f / 256);
  EXPECT_EQ(s.quads()[0].page, 0);  // the body comes from the default skin
}

TEST(Skeleton, UnknownNamesAreReportedAndChangeNothing) {
  Recorder rec;
  Skeleton s = rig();
  s.setAnimation(0, "wave", true);
  s.update(0.5f);
  EXPECT_FALSE(s.setAnimation(0, "dance", true));
  EXPECT_FALSE(s.addAnimation(0, "hop", true, 0));
  EXPECT_FALSE(s.setSkin("green"));
  EXPECT_FALSE(s.setSlotColor("tail", {}));
  EXPECT_EQ(rec.errors, (std::vector<std::string>{
                            "skeleton rig.json: no animation \"dance\"", "skeleton rig.json: no animation \"hop\"",
                            "skeleton rig.json: no skin \"green\"", "skeleton rig.json: no slot \"tail\""}));
  EXPECT_EQ(s.slotAttachment("hand"), "fist");
  s.update(0.6f);
  EXPECT_EQ(s.slotAttachment("hand"), "hand");  // "wave" still loops
  EXPECT_EQ(rec.started.size(), 1u);
}

TEST(Skeleton, BrokenFilesGiveOneErrorAndAQuietEmptySkeleton) {
  struct Case {
    const char* json;
    const char* atlas;
    const char* error;
  };
  const Case cases[] = {
      {"{ not json", kAtlas, "damaged skeleton rig.json: not a JSON object"},
      {kRig, "[]", "damaged atlas rig.atlas: not a JSON object"},
      {kRig, R"({"pages": []})", "damaged atlas rig.atlas: it has no \"pages\""},
      {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", kAtlas,
       "damaged skeleton rig.json: bone \"b\" comes before its parent \"c\""},
      {R"({"bones": [{"name": "a"}], "slots": [], "animations": {"x": {"bones": {"a": {"spin": []}}}}})", kAtlas,
       "damaged skeleton rig.json: animation \"x\" bone \"a\" spin is not rotate, translate or scale"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", kAtlas,
       "damaged skeleton rig.json: colour \"red\" is not rrggbbaa"},
      // Sizes and places beyond what a page or a float holds.
      {kRig, R"({"pages":[{"width":2222222222}]})",
       "damaged atlas rig.atlas: a page needs an \"image\", and a \"width\" and a \"height\" from 1 to 16384"},
      {R"({"bones": [{"name": "a", "x": 1e39}]})", kAtlas, "damaged skeleton rig.json: \"x\" is out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Recorder rec;
    Skeleton s(parse(c.json, c.atlas, "rig.json", "rig.atlas", 1));
    EXPECT_TRUE(s.data().empty());
    EXPECT_FALSE(s.setAnimation(0, "wave", true));
    EXPECT_FALSE(s.setSlotColor("body", {}));
    s.update(1);
    EXPECT_TRUE(s.quads().empty());
    EXPECT_EQ(s.bounds(), Rect());
    EXPECT_EQ(rec.errors, std::vector<std::string>{c.error});
    EXPECT_TRUE(rec.started.empty());
  }
}

TEST(Skeleton, MissingRegionDrawsNothingOfThatAttachment) {
  Recorder rec;
  const std::string atlas = R"({"pages": [{"image": "p.png", "width": 64, "height": 64,
                                  "regions": {"body": {"x": 0, "y": 0, "width": 10, "height": 10}}}]})";
  Skeleton s(parse(kRig, atlas, "rig.json", "rig.atlas", 1));
  EXPECT_EQ(rec.errors,
            std::vector<std::string>{"skeleton rig.json: atlas rig.atlas has no region \"hand_blue\" (and 2 more)"});
  EXPECT_EQ(s.quads().size(), 1u);
  EXPECT_TRUE(s.setAnimation(0, "wave", true));
}

TEST(Skeleton, LoadScalesTheRigAndReportsAMissingFile) {
  Recorder rec;
  assets::setFolder(testing::TempDir());
  EXPECT_TRUE(load("nowhere.json", "nowhere.atlas", 1)->empty());
  EXPECT_EQ(rec.errors, std::vector<std::string>{"missing skeleton nowhere.json"});

  Skeleton half(parse(kRig, kAtlas, "rig.json", "rig.atlas", 0.5f));
  EXPECT_EQ(half.bounds(), Rect(-20, -10, 45, 22.5f));
  EXPECT_EQ(centre(half.quads()[1]), Vec2(15, 0));
}

}  // namespace
}  // namespace sv::skeleton

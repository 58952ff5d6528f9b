/*
 * Tests the particle emitter without a scene: reading its configuration from a property list,
 * emission and lifetimes, movement, and the answer to broken lists. Most tests build a short list
 * in memory, parse it and step the emitter at 60 frames a second through run. Checks fall between
 * two emissions or allow about a frame's error where rounding could matter. Error messages are
 * caught through the trace sink, which is shared by the whole program, so it is taken over only
 * for the life of an Errors object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/base/trace.h"
#include "platform/io/assets.h"
#include "platform/particles/emitter.h"

namespace sv::particles {
namespace {

// A list of the given keys (name, element, text), wrapped as a property list.
std::string plist(const std::string& body) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + body + "</dict></plist>";
}
std::string real(const std::string& key, float value) {
  return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

// Ten a second, living two seconds, standing still.
std::string still(int maxParticles = 100, float duration = -1) {
  // At the usual rate of ten a second, a duration of -1 keeps the emission going without end.
  return plist(real("maxParticles", static_cast<float>(maxParticles)) + real("emissionRate", 10) + real("lifespan", 2) +
               real("duration", duration));
}

// Collects the first field of each error trace. The sink points at this object, so the destructor
// must take it away before the lines are gone.
struct Errors {
  std::vector<std::string> lines;
  Errors() {
    trace::setSink([this](std::string_view kind, const std::vector<std::string>& f) {
      if (kind == "error") lines.push_back(f.at(0));
    });
  }
  ~Errors() { trace::setSink({}); }
};

void run(Emitter& e, float seconds, Vec2 origin = {}) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) e.update(1.0f / 60, origin);
}

TEST(Particles, EmitsAtItsRateUpToItsMaximum) {
  struct Case {
    int maxParticles;
    float seconds;
    std::size_t living;
  };
  // Each lives 2 s, so the count levels off at 20 unless the maximum is lower.
  constexpr Case cases[] = {{100, 0.55f, 5}, {100, 1, 10}, {100, 5, 20}, {3, 1, 3}};
  // The third case runs past the first deaths: ten a second for 2 s of life holds 20. In the last,
  // the maximum of 3 is reached early and nobody dies within the second.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    Emitter e(parseConfig(still(c.maxParticles), "still.plist"));
    run(e, c.seconds);
    EXPECT_EQ(e.particles().size(), c.living);
  }
}

TEST(Particles, StopLetsTheLivingFinishAndResetStartsAgain) {
  Emitter e(parseConfig(still(), "still.plist"));
  run(e, 1);
  e.stop();
  EXPECT_FALSE(e.isActive());
  // At 1.5 s in all, the oldest particle is still younger than its 2 s, so all ten remain.
  run(e, 0.5f);
  EXPECT_EQ(e.particles().size(), 10u);  // no new ones, none dead yet
  // Now 2.1 s after the stop, longer than any particle lives.
  run(e, 1.6f);
  EXPECT_TRUE(e.isFinished());
  EXPECT_TRUE(e.particles().empty());

  e.reset();
  EXPECT_TRUE(e.isActive());
  run(e, 0.55f);
  EXPECT_EQ(e.particles().size(), 5u);
  e.reset();  // from the beginning: the living ones go
  EXPECT_TRUE(e.particles().empty());
}

TEST(Particles, DurationEndsEmission) {
  Emitter e(parseConfig(still(100, 0.5f), "brief.plist"));
  // The two runs end at 0.45 s and 0.55 s, on either side of the 0.5 s duration.
  run(e, 0.45f);
  EXPECT_TRUE(e.isActive());
  run(e, 0.1f);
  EXPECT_FALSE(e.isActive());
  EXPECT_EQ(e.particles().size(), 5u);
  // The fifth and last particle appeared at about 0.5 s and dies at about 2.5 s; this run ends at
  // 2.55 s.
  run(e, 2);
  EXPECT_TRUE(e.isFinished());

  e.setDuration(-1);  // for ever
  e.reset();
  // Twenty times the duration that the list gave, so the new one must have taken over.
  run(e, 10);
  EXPECT_TRUE(e.isActive());
}

TEST(Particles, StayWhereTheyWereEmittedWhenTheEmitterMoves) {
  Emitter e(parseConfig(still(), "still.plist"));
  run(e, 0.5f, {0, 0});
  run(e, 0.5f, {100, 50});
  // Still particles have no offset for the transform to enlarge, and the place of birth itself
  // isn't scaled: the later five stay at (100, 50), not (200, 100).
  const Affine doubled{2, 0, 0, 2, 0, 0};
  ASSERT_EQ(e.particles().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(e.particles()[i].placeIn(doubled), i < 5 ? Vec2(0, 0) : Vec2(100, 50));
  }
}

TEST(Particles, GravityAndRadiusModesMove) {
  // Fixes the sequence of random numbers, so each run of the test emits the same particle.
  seedRandom(7);
  // A maximum of 1 at 60 a second gives one particle in the first moments, and its 10 s of life
  // keep it the same one throughout.
  Emitter falling(parseConfig(plist(real("maxParticles", 1) + real("emissionRate", 60) + real("lifespan", 10) +
                                    real("speed", 30) + real("angle", 0) + real("gravityY", -10)),
                              "fall.plist"));
  run(falling, 1);
  ASSERT_EQ(falling.particles().size(), 1u);
  const Particle& p = falling.particles()[0];
  EXPECT_NEAR(p.velocity.x, 30, 1e-3);
  // The tolerances cover about one frame: gravity adds 10 / 60 = 0.17 to the speed in a frame, and
  // 30 a second moves 0.5 points.
  EXPECT_NEAR(p.velocity.y, -10, 0.2);
  EXPECT_NEAR(p.pos.x, 30, 0.6);
  // A fall from rest at 10 covers about 10 / 2 = 5 points in the first second.
  EXPECT_LT(p.pos.y, -4);

  Emitter circling(parseConfig(
      plist("<key>emitterMode</key><string>radius</string>" + real("maxParticles", 1) + real("emissionRate", 60) +
            real("lifespan", 10) + real("angle", 0) + real("startRadius", 10) + real("rotatePerSecond", 90)),
      "circle.plist"));
  run(circling, 1);
  ASSERT_EQ(circling.particles().size(), 1u);
  // A second at 90 degrees a second is a quarter turn, which takes the particle from the x axis to
  // (0, 10) at an unchanged radius.
  EXPECT_NEAR(circling.particles()[0].pos.x, 0, 0.1);
  EXPECT_NEAR(circling.particles()[0].pos.y, 10, 0.1);
}

TEST(Particles, ReadsItsKeys) {
  // Mixes the element kinds, string, integer, real and array, and adds a key the reader doesn't
  // know, which must not spoil the others.
  const ParticleConfig c = parseConfig(
      plist("<key>emitterMode</key><string>radius</string><key>blend</key><string>additive</string>"
            "<key>textureFileName</key><string>star.png</string><key>maxParticles</key><integer>40</integer>"
            "<key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>" +
            real("endSize", 4) + "<key>author's note</key><string>ignored</string>"),
      "keys.plist");
  EXPECT_EQ(c.mode, ParticleConfig::Mode::kRadius);
  EXPECT_EQ(c.blend, render::Blend::kAdditive);
  EXPECT_EQ(c.textureFileName, "star.png");
  EXPECT_EQ(c.maxParticles, 40);
  EXPECT_EQ(c.startColor, (ParticleConfig::Rgba{1, 0.5f, 0, 1}));
  EXPECT_EQ(c.endSize, 4);
  // The list gives no duration, so this is the default, endless emission.
  EXPECT_EQ(c.duration, -1);
}

TEST(Particles, BrokenListsGiveOneErrorAndNoParticles) {
  struct Case {
    std::string text;
    const char* error;
  };
  // The first two fail as a document, the rest at one value. A wrong element is reported by its
  // key alone, while a number element with bad text has that text quoted too.
  const Case cases[] = {
      {"<plist><dict>", "damaged particle list bad.plist: Start-end tags mismatch"},
      {"<plist><array/></plist>", "damaged particle list bad.plist: no <plist><dict>"},
      {plist("<key>maxParticles</key><string>ten</string>"),
       "damaged particle list bad.plist: \"maxParticles\" is not a number"},
      {plist("<key>speed</key><real>fast</real>"),
       "damaged particle list bad.plist: \"speed\" is not a number: \"fast\""},
      {plist("<key>startColor</key><array><real>1</real></array>"),
       "damaged particle list bad.plist: \"startColor\" has fewer than four numbers"},
      {plist("<key>blend</key><string>screen</string>"),
       "damaged particle list bad.plist: blend \"screen\" is not normal or additive"},
      // Counts that an int cannot hold or memory cannot make room for, and numbers that would make every
      // particle NaN.
      {"<plist><dict><key>maxParticles</key><integer>8e9</integer></dict></plist>",
       "damaged particle list bad.plist: maxParticles 8e9 is not from 0 to 10000"},
      {plist("<key>maxParticles</key><integer>200000000</integer>"),
       "damaged particle list bad.plist: maxParticles 200000000 is not from 0 to 10000"},
      {plist("<key>lifespan</key><real>inf</real>"),
       "damaged particle list bad.plist: \"lifespan\" is not a number: \"inf\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Made before parsing so that the sink is in place, and anew for each case so that the lines
    // of one don't reach the next.
    Errors errors;
    Emitter e(parseConfig(c.text, "bad.plist"));
    // A damaged list must still give a configuration that can run; here it emits nothing in a full
    // second.
    run(e, 1);
    EXPECT_TRUE(e.particles().empty());
    EXPECT_EQ(errors.lines, std::vector<std::string>{c.error});
  }
  Errors errors;
  // The assets folder is pointed at the temporary directory, where no such list is expected. A
  // missing file has its own message, apart from the damaged ones.
  assets::setFolder(testing::TempDir());
  EXPECT_EQ(loadConfig("nowhere.plist").maxParticles, 0);
  EXPECT_EQ(errors.lines, std::vector<std::string>{"missing particle list nowhere.plist"});
}

}  // namespace
}  // namespace sv::particles

/*
 * Turns the text of a particle list into a ParticleConfig, all or nothing. parseConfig walks the
 * dict's keys in order and hands each one, with the element after it, to read, which finds the
 * field through two tables or a chain of comparisons. A value that does not fit throws Damage;
 * parseConfig catches it, traces it with the file's name and returns a default config, whose
 * maxParticles is 0. loadConfig fetches the text first and ends the same way when there is none.
 */
#include "platform/particles/particle_config.h"

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/base/trace.h"
#include "platform/io/assets.h"

namespace sv::particles {

namespace {

using Config = ParticleConfig;

// Far more than a screen shows at once. The emitter makes room for all of them up front, so a larger count
// is a damaged list, not a wish.
constexpr int kMostParticles = 10000;

struct NumberKey {
  const char* key;
  float Config::*member;
};
// Fields set through this table are checked only for being finite numbers, with no limits on sign
// or size, so an endSize of -1 comes through with its special meaning. A key absent from the list
// leaves the field at its default in ParticleConfig.
constexpr NumberKey kNumbers[] = {
    {"duration", &Config::duration},
    {"emissionRate", &Config::emissionRate},
    {"lifespan", &Config::lifespan},
    {"lifespanVariance", &Config::lifespanVariance},
    {"angle", &Config::angle},
    {"angleVariance", &Config::angleVariance},
    {"sourcePositionX", &Config::sourcePositionX},
    {"sourcePositionY", &Config::sourcePositionY},
    {"sourcePositionVarianceX", &Config::sourcePositionVarianceX},
    {"sourcePositionVarianceY", &Config::sourcePositionVarianceY},
    {"startSize", &Config::startSize},
    {"startSizeVariance", &Config::startSizeVariance},
    {"endSize", &Config::endSize},
    {"endSizeVariance", &Config::endSizeVariance},
    {"startSpin", &Config::startSpin},
    {"startSpinVariance", &Config::startSpinVariance},
    {"endSpin", &Config::endSpin},
    {"endSpinVariance", &Config::endSpinVariance},
    {"speed", &Config::speed},
    {"speedVariance", &Config::speedVariance},
    {"gravityX", &Config::gravityX},
    {"gravityY", &Config::gravityY},
    {"radialAcceleration", &Config::radialAcceleration},
    {"radialAccelerationVariance", &Config::radialAccelerationVariance},
    {"tangentialAcceleration", &Config::tangentialAcceleration},
    {"tangentialAccelerationVariance", &Config::tangentialAccelerationVariance},
    {"startRadius", &Config::startRadius},
    {"startRadiusVariance", &Config::startRadiusVariance},
    {"endRadius", &Config::endRadius},
    {"endRadiusVariance", &Config::endRadiusVariance},
    {"rotatePerSecond", &Config::rotatePerSecond},
    {"rotatePerSecondVariance", &Config::rotatePerSecondVariance},
};

struct ColourKey {
  const char* key;
  Config::Rgba Config::*member;
};
constexpr ColourKey kColours[] = {
    {"startColor", &Config::startColor},
    {"startColorVariance", &Config::startColorVariance},
    {"endColor", &Config::endColor},
    {"endColorVariance", &Config::endColorVariance},
};

// Carries the message from the value that failed up to parseConfig, which catches it as a
// std::exception.
struct Damage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

float number(const pugi::xml_node& value, const std::string& key) {
  const std::string type = value.name();
  if (type != "real" && type != "integer") throw Damage("\"" + key + "\" is not a number");
  const std::string text = value.text().get();
  std::size_t used = 0;
  float out = 0;
  try {
    // stof stops at the first character it cannot use: "12px" gives 12 with used at 2, and the
    // search from there finds the p and refuses the text. Trailing white space passes.
    out = std::stof(text, &used);
  } catch (const std::exception&) {
    // stof throws both for text without a number, the empty text included, and for one beyond a
    // float's range; 0 sends either case to the error below.
    used = 0;
  }
  // "inf" and "nan" read as numbers, but no list means them, and they spread to every particle.
  if (used == 0 || !std::isfinite(out) || text.find_first_not_of(" \t\r\n", used) != std::string::npos) {
    throw Damage("\"" + key + "\" is not a number: \"" + text + "\"");
  }
  return out;
}

std::string string(const pugi::xml_node& value, const std::string& key) {
  if (std::string(value.name()) != "string") throw Damage("\"" + key + "\" is not a string");
  return value.text().get();
}

// Writes straight into c, so a throw midway can leave it partly filled, and the caller must then
// drop it. A key given twice keeps the later value.
void read(const std::string& key, const pugi::xml_node& value, Config& c) {
  for (const NumberKey& k : kNumbers) {
    if (key == k.key) {
      c.*k.member = number(value, key);
      return;
    }
  }
  for (const ColourKey& k : kColours) {
    if (key != k.key) continue;
    if (std::string(value.name()) != "array") throw Damage("\"" + key + "\" is not an array of four numbers");
    int i = 0;
    for (const pugi::xml_node& channel : value.children()) {
      // Tested before the store because Rgba has four places: a fifth channel throws here instead
      // of being written past the end.
      if (i == 4) throw Damage("\"" + key + "\" has more than four numbers");
      (c.*k.member)[static_cast<std::size_t>(i++)] = number(channel, key);
    }
    if (i != 4) throw Damage("\"" + key + "\" has fewer than four numbers");
    return;
  }
  if (key == "maxParticles") {
    const float count = number(value, key);
    // Has to come before the cast, as converting a float that does not fit an int is undefined.
    if (count < 0 || count > kMostParticles) {
      throw Damage("maxParticles " + std::string(value.text().get()) + " is not from 0 to " +
                   std::to_string(kMostParticles));
    }
    // The cast drops a fraction: 12.7 gives 12 particles.
    c.maxParticles = static_cast<int>(count);
  } else if (key == "emitterMode") {
    const std::string mode = string(value, key);
    if (mode != "gravity" && mode != "radius") throw Damage("emitterMode \"" + mode + "\" is not gravity or radius");
    // Only two words get past the check above, so whatever is not gravity is radius.
    c.mode = mode == "gravity" ? Config::Mode::kGravity : Config::Mode::kRadius;
  } else if (key == "blend") {
    const std::string blend = string(value, key);
    if (blend != "normal" && blend != "additive") throw Damage("blend \"" + blend + "\" is not normal or additive");
    c.blend = blend == "normal" ? render::Blend::kNormal : render::Blend::kAdditive;
  } else if (key == "textureFileName") {
    c.textureFileName = string(value, key);
  }
  // Other keys are notes for whoever edits the list.
}

}  // namespace

ParticleConfig parseConfig(std::string_view plistText, const std::string& file) {
  pugi::xml_document doc;
  // The length goes along because a string_view need not end in a zero byte.
  const pugi::xml_parse_result parsed = doc.load_buffer(plistText.data(), plistText.size());
  const pugi::xml_node dict = doc.child("plist").child("dict");
  // A failed parse can still leave part of a tree in the document, so finding the dict does not
  // prove the text whole.
  if (!parsed || !dict) {
    trace::error("damaged particle list " + file + ": " + (parsed ? "no <plist><dict>" : parsed.description()));
    return {};
  }
  Config config;
  try {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
      const pugi::xml_node value = key.next_sibling();
      // Only a key at the very end has no sibling. Where a value is missing earlier, the next key
      // element stands in its place, and for the keys that read knows its type checks refuse that
      // element.
      if (!value) throw Damage(std::string("\"") + key.text().get() + "\" has no value");
      read(key.text().get(), value, config);
    }
  } catch (const std::exception& e) {
    trace::error("damaged particle list " + file + ": " + e.what());
    return {};
  }
  return config;
}

ParticleConfig loadConfig(const std::string& file) {
  const auto text = assets::readText(file);
  if (!text) {
    trace::error("missing particle list " + file);
    return {};
  }
  return parseConfig(*text, file);
}

}  // namespace sv::particles

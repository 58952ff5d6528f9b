/*
 * Reads a skeleton and its atlas from JSON into one constant rig that several skeletons can share.
 * load() looks for a live rig in its cache, or reads both files and hands them to parse(). The
 * order there is fixed: atlas regions, bones, slots, skins, animations, as the later steps turn
 * names into indices of the lists built before them. The helpers throw Damage at the first fault,
 * and parse() turns that into one error and an empty rig, so callers get neither null nor a
 * half-read rig. Curve::ease and Skin::find are for playback.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>

#include "platform/base/trace.h"
#include "platform/io/assets.h"

namespace sv::skeleton {

using nlohmann::json;

// Maps the share of time passed between two keys to the share of the way between their values.
// Stepped gives 0, which holds the earlier key's value until the next key is reached.
float Curve::ease(float fraction) const {
  switch (kind) {
    case Kind::kLinear:
      return fraction;
    case Kind::kStepped:
      return 0;
    case Kind::kBezier:
      break;
  }
  // Bisection on the curve's time, which rises monotonically for control points inside [0, 1].
  auto at = [](float p1, float p2, float t) {
    const float u = 1 - t;
    // A cubic Bezier on one axis, with its ends fixed at 0 and 1: p1 = 0, p2 = 1 and t = 0.5 give
    // 0 + 0.375 + 0.125 = 0.5.
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
  };
  float lo = 0, hi = 1, t = fraction;
  // Each halving keeps the half that holds the fraction, so 24 of them narrow t to about 2^-24, as
  // fine as a float just below 1.
  for (int i = 0; i < 24; ++i) {
    t = (lo + hi) / 2;
    (at(x1, x2, t) < fraction ? lo : hi) = t;
  }
  return at(y1, y2, (lo + hi) / 2);
}

// Clamps before rounding, since an overshooting curve can leave the range and a byte would wrap:
// 1.2 becomes 255 and 0.5 becomes 128.
Color4 colorFromUnit(const std::array<float, 4>& rgba) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(rgba[0]), byte(rgba[1]), byte(rgba[2]), byte(rgba[3])};
}

// Null for a slot outside the list or a name that the slot lacks. The pointer leads into the skin,
// so it lives no longer than the rig.
const RegionAttachment* Skin::find(int slot, const std::string& name) const {
  if (slot < 0 || slot >= static_cast<int>(attachments.size())) return nullptr;
  const auto& map = attachments[static_cast<std::size_t>(slot)];
  const auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

namespace {

// A linear search in which the first of two equal names wins; -1 when none matches.
template <typename T>
int indexByName(const std::vector<T>& items, std::string_view name) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// No picture that a GPU takes is larger on a side.
constexpr float kLargestPage = 16384;

// What makes a file damaged; caught at the edge of parse() and reported once.
struct Damage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON number as a float; one beyond a float's range would turn into infinities and then into NaN poses.
float finite(const json& value, const char* key) {
  if (!value.is_number()) throw Damage(std::string("\"") + key + "\" is not a number");
  const auto v = value.get<double>();
  if (!(std::abs(v) <= std::numeric_limits<float>::max())) throw Damage(std::string("\"") + key + "\" is out of range");
  return static_cast<float>(v);
}

// A missing key takes the fallback, but a value of the wrong type, null included, is damage.
float number(const json& object, const char* key, float fallback) {
  const auto it = object.find(key);
  return it == object.end() ? fallback : finite(*it, key);
}

std::string text(const json& object, const char* key, const std::string& fallback = {}) {
  const auto it = object.find(key);
  // Here null counts as missing, unlike in number(); an attachment key can use it to clear its
  // slot.
  if (it == object.end() || it->is_null()) return fallback;
  if (!it->is_string()) throw Damage(std::string("\"") + key + "\" is not a string");
  return it->get<std::string>();
}

// Returns a reference, so the empty object for a missing key must be a static that outlives the
// call. Iterating it does nothing, which makes such a key optional; where the caller asks for an
// array it fails that test, which makes the key required.
const json& member(const json& object, const char* key) {
  static const json none = json::object();
  const auto it = object.find(key);
  if (it == object.end()) return none;
  return *it;
}

// "rrggbbaa" or "rrggbb" in hex.
std::array<float, 4> colour(const std::string& hex) {
  if (hex.size() != 6 && hex.size() != 8) throw Damage("colour \"" + hex + "\" is not rrggbbaa");
  // Alpha stays 1 when only six digits are given: "ff8000" gives 1, 128/255, 0 and 1.
  std::array<float, 4> out{1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    const std::string pair = hex.substr(i * 2, 2);
    // Checked first because stoi would accept a sign or a leading space, as in "+f".
    if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      throw Damage("colour \"" + hex + "\" is not rrggbbaa");
    }
    out[i] = static_cast<float>(std::stoi(pair, nullptr, 16)) / 255.0f;
  }
  return out;
}

Curve curve(const json& key) {
  const auto it = key.find("curve");
  if (it == key.end() || (it->is_string() && *it == "linear")) return {};
  if (it->is_string() && *it == "stepped") return {Curve::Kind::kStepped};
  if (it->is_array() && it->size() == 4 &&
      std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); })) {
    const json& points = *it;
    Curve c{Curve::Kind::kBezier, finite(points[0], "curve"), finite(points[1], "curve"), finite(points[2], "curve"),
            finite(points[3], "curve")};
    // The x values are clamped so that time never runs backwards, which the bisection in ease()
    // needs. The y values stay as they are, so a curve may overshoot the next key and come back.
    c.x1 = std::clamp(c.x1, 0.0f, 1.0f);
    c.x2 = std::clamp(c.x2, 0.0f, 1.0f);
    return c;
  }
  throw Damage(R"(a curve is not "linear", "stepped" or four numbers)");
}

// Reads a list of keys of one kind, with fill reading what differs between the kinds. sample() and
// the duration rely on the time order checked here; equal times are allowed. An empty list passes,
// and playback skips it.
template <typename KeyT, typename Fill>
std::vector<KeyT> keys(const json& list, const std::string& what, Fill fill) {
  if (!list.is_array()) throw Damage(what + " is not a list of keys");
  std::vector<KeyT> out;
  for (const json& k : list) {
    if (!k.is_object()) throw Damage(what + " has a key that is not an object");
    KeyT key;
    key.time = number(k, "time", 0);
    fill(k, key);
    if (!out.empty() && key.time < out.back().time) throw Damage(what + " has keys out of time order");
    out.push_back(std::move(key));
  }
  return out;
}

// Appends pages and regions to data and records each region's index by name. A name used again on
// another page points to the later region, while the earlier one keeps its index.
void parseAtlas(const json& root, SkeletonData& data, std::map<std::string, int>& regionByName) {
  const json& pages = member(root, "pages");
  if (!pages.is_array() || pages.empty()) throw Damage("it has no \"pages\"");
  for (const json& p : pages) {
    const float width = number(p, "width", 0), height = number(p, "height", 0);
    // Sizes are checked as floats before the cast to int; the minimum of 1 also keeps pose() from
    // dividing by zero when it makes texture coordinates.
    if (text(p, "image").empty() || !(width >= 1 && width <= kLargestPage) ||
        !(height >= 1 && height <= kLargestPage)) {
      throw Damage(R"(a page needs an "image", and a "width" and a "height" from 1 to )" +
                   std::to_string(int(kLargestPage)));
    }
    const AtlasPage page{text(p, "image"), static_cast<int>(width), static_cast<int>(height)};
    const int pageIndex = static_cast<int>(data.pages.size());
    data.pages.push_back(page);
    for (const auto& [name, r] : member(p, "regions").items()) {
      AtlasRegion region{pageIndex, number(r, "x", 0), number(r, "y", 0), number(r, "width", 0),
                         number(r, "height", 0)};
      region.offsetX = number(r, "offsetX", 0);
      region.offsetY = number(r, "offsetY", 0);
      // Without an original size the region counts as trimmed only on its offset side: a width of
      // 40 and an offsetX of 5 give 45.
      region.originalWidth = number(r, "originalWidth", region.width + region.offsetX);
      region.originalHeight = number(r, "originalHeight", region.height + region.offsetY);
      if (region.width <= 0 || region.height <= 0) throw Damage("region \"" + name + "\" has no size");
      regionByName[name] = static_cast<int>(data.regions.size());
      data.regions.push_back(region);
    }
  }
}

void parseBonesAndSlots(const json& root, float scale, SkeletonData& data) {
  const json& bones = member(root, "bones");
  if (!bones.is_array() || bones.empty()) throw Damage("it has no \"bones\"");
  for (const json& b : bones) {
    BoneData bone;
    bone.name = text(b, "name");
    if (bone.name.empty()) throw Damage("a bone has no name");
    if (const std::string parent = text(b, "parent"); !parent.empty()) {
      // Searches only the bones read so far, so a parent has a lower index than its child;
      // Skeleton::pose() computes the world transforms in one pass on that rule.
      bone.parent = data.findBone(parent);
      if (bone.parent < 0) throw Damage("bone \"" + bone.name + "\" comes before its parent \"" + parent + "\"");
    } else if (!data.bones.empty()) {
      throw Damage("bone \"" + bone.name + "\" has no parent; only the first bone may be the root");
    }
    // Only lengths and places take the scale; rotations and scale factors are not distances.
    bone.length = number(b, "length", 0) * scale;
    bone.x = number(b, "x", 0) * scale;
    bone.y = number(b, "y", 0) * scale;
    bone.rotation = number(b, "rotation", 0);
    bone.scaleX = number(b, "scaleX", 1);
    bone.scaleY = number(b, "scaleY", 1);
    data.bones.push_back(std::move(bone));
  }
  const json& slots = member(root, "slots");
  if (!slots.is_array()) throw Damage("\"slots\" is not a list");
  for (const json& s : slots) {
    SlotData slot{text(s, "name"), data.findBone(text(s, "bone")), text(s, "attachment"),
                  colorFromUnit(colour(text(s, "color", "ffffffff")))};
    if (slot.name.empty() || slot.bone < 0) throw Damage("slot \"" + slot.name + "\" has no bone of the skeleton");
    data.slots.push_back(std::move(slot));
  }
}

// The slots are known by now, so a skin gets one map for each slot, at the slot's index, and
// Skin::find needs no search for the slot.
void parseSkins(const json& root, float scale, const std::map<std::string, int>& regionByName, SkeletonData& data,
                std::vector<std::string>& missing) {
  for (const auto& [skinName, slots] : member(root, "skins").items()) {
    Skin skin{skinName, std::vector<std::unordered_map<std::string, RegionAttachment>>(data.slots.size())};
    for (const auto& [slotName, attachments] : slots.items()) {
      const int slot = data.findSlot(slotName);
      if (slot < 0) throw Damage("skin \"" + skinName + "\" names no slot \"" + slotName + "\"");
      for (const auto& [name, a] : attachments.items()) {
        RegionAttachment attachment;
        attachment.name = name;
        const std::string regionName = text(a, "region", name);
        const auto region = regionByName.find(regionName);
        if (region == regionByName.end()) {
          // A region missing from the atlas does not end the reading: its name is gathered for one
          // report, and the rest of the rig stays usable.
          missing.push_back(regionName);
        } else {
          attachment.region = region->second;
        }
        const AtlasRegion* r = region == regionByName.end() ? nullptr : &data.regions[region->second];
        attachment.x = number(a, "x", 0) * scale;
        attachment.y = number(a, "y", 0) * scale;
        attachment.rotation = number(a, "rotation", 0);
        attachment.scaleX = number(a, "scaleX", 1);
        attachment.scaleY = number(a, "scaleY", 1);
        // Without a size of its own the attachment takes the region's original size, scaled like x
        // and y: 100 at a scale of 0.5 gives 50.
        attachment.width = number(a, "width", r ? r->originalWidth : 0) * scale;
        attachment.height = number(a, "height", r ? r->originalHeight : 0) * scale;
        skin.attachments[static_cast<std::size_t>(slot)].emplace(name, std::move(attachment));
      }
    }
    data.skins.push_back(std::move(skin));
  }
  const auto defaultSkin =
      std::find_if(data.skins.begin(), data.skins.end(), [](const Skin& s) { return s.name == "default"; });
  // Moves the default skin to the front and keeps the order of the others: a, b, default becomes
  // default, a, b. It must come before anyone holds a pointer to a skin, as it moves them.
  if (defaultSkin != data.skins.end()) std::rotate(data.skins.begin(), defaultSkin, defaultSkin + 1);
}

Animation parseAnimation(const std::string& name, const json& a, float scale, const SkeletonData& data) {
  Animation anim;
  anim.name = name;
  for (const auto& [boneName, timelines] : member(a, "bones").items()) {
    const int bone = data.findBone(boneName);
    if (bone < 0) throw Damage("animation \"" + name + "\" names no bone \"" + boneName + "\"");
    for (const auto& [kind, list] : timelines.items()) {
      const std::string what = "animation \"" + name + "\" bone \"" + boneName + "\" " + kind;
      BoneTimeline timeline;
      timeline.bone = bone;
      if (kind == "rotate") {
        timeline.property = BoneTimeline::Property::kRotate;
        timeline.keys = keys<Key<2>>(list, what, [](const json& k, Key<2>& key) {
          // Rotation uses only the first of the two values, so that all bone timelines share one
          // key type.
          key.value = {number(k, "angle", 0), 0};
          key.curve = curve(k);
        });
      } else if (kind == "translate" || kind == "scale") {
        const bool translate = kind == "translate";
        // A missing value must leave the setup pose alone: a translation is added, so 0; a scale
        // is multiplied, so 1. Only translations are distances and take the skeleton's scale.
        const float fallback = translate ? 0 : 1, factor = translate ? scale : 1;
        timeline.property = translate ? BoneTimeline::Property::kTranslate : BoneTimeline::Property::kScale;
        timeline.keys = keys<Key<2>>(list, what, [&](const json& k, Key<2>& key) {
          key.value = {number(k, "x", fallback) * factor, number(k, "y", fallback) * factor};
          key.curve = curve(k);
        });
      } else {
        throw Damage(what + " is not rotate, translate or scale");
      }
      anim.bones.push_back(std::move(timeline));
    }
  }
  for (const auto& [slotName, timelines] : member(a, "slots").items()) {
    const int slot = data.findSlot(slotName);
    if (slot < 0) throw Damage("animation \"" + name + "\" names no slot \"" + slotName + "\"");
    for (const auto& [kind, list] : timelines.items()) {
      const std::string what = "animation \"" + name + "\" slot \"" + slotName + "\" " + kind;
      if (kind == "color") {
        anim.colors.push_back({slot, keys<Key<4>>(list, what, [](const json& k, Key<4>& key) {
                                 key.value = colour(text(k, "color", "ffffffff"));
                                 key.curve = curve(k);
                               })});
      } else if (kind == "attachment") {
        anim.attachments.push_back({slot, keys<AttachmentKey>(list, what, [](const json& k, AttachmentKey& key) {
                                      key.name = text(k, "name");
                                    })});
      } else {
        throw Damage(what + " is not color or attachment");
      }
    }
  }
  auto lastKey = [](const auto& timelines) {
    float end = 0;
    for (const auto& t : timelines) {
      if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    return end;
  };
  // The longest timeline sets the length: with a rotation ending at 1 s and a colour at 1.5 s the
  // duration is 1.5, and the rotation holds its last value for the rest. No keys at all give 0.
  anim.duration = std::max({lastKey(anim.bones), lastKey(anim.colors), lastKey(anim.attachments)});
  return anim;
}

std::shared_ptr<const SkeletonData> emptyRig(const std::string& jsonFile) {
  auto data = std::make_shared<SkeletonData>();
  data->file = jsonFile;
  return data;
}

}  // namespace

int SkeletonData::findBone(std::string_view name) const { return indexByName(bones, name); }
int SkeletonData::findSlot(std::string_view name) const { return indexByName(slots, name); }
const Skin* SkeletonData::findSkin(std::string_view name) const {
  const int i = indexByName(skins, name);
  return i < 0 ? nullptr : &skins[static_cast<std::size_t>(i)];
}
const Animation* SkeletonData::findAnimation(std::string_view name) const {
  const int i = indexByName(animations, name);
  return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

std::shared_ptr<const SkeletonData> parse(std::string_view jsonText, std::string_view atlasText,
                                          const std::string& jsonFile, const std::string& atlasFile, float scale) {
  // The last argument turns exceptions off: bad JSON comes back as a discarded value.
  const json atlasRoot = json::parse(atlasText, nullptr, false);
  if (atlasRoot.is_discarded() || !atlasRoot.is_object()) {
    trace::error("damaged atlas " + atlasFile + ": not a JSON object");
    return emptyRig(jsonFile);
  }
  const json root = json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    trace::error("damaged skeleton " + jsonFile + ": not a JSON object");
    return emptyRig(jsonFile);
  }
  auto data = std::make_shared<SkeletonData>();
  data->file = jsonFile;
  std::map<std::string, int> regionByName;
  try {
    parseAtlas(atlasRoot, *data, regionByName);
  } catch (const std::exception& e) {
    trace::error("damaged atlas " + atlasFile + ": " + e.what());
    return emptyRig(jsonFile);
  }
  std::vector<std::string> missing;
  try {
    parseBonesAndSlots(root, scale, *data);
    parseSkins(root, scale, regionByName, *data, missing);
    for (const auto& [name, a] : member(root, "animations").items()) {
      data->animations.push_back(parseAnimation(name, a, scale, *data));
    }
  } catch (const std::exception& e) {
    trace::error("damaged skeleton " + jsonFile + ": " + e.what());
    return emptyRig(jsonFile);
  }
  if (!missing.empty()) {
    // Three missing entries give one line that names the first and adds "(and 2 more)".
    trace::error("skeleton " + jsonFile + ": atlas " + atlasFile + " has no region \"" + missing.front() + "\"" +
                 (missing.size() > 1 ? " (and " + std::to_string(missing.size() - 1) + " more)" : ""));
  }
  return data;
}

std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
  using CacheKey = std::tuple<std::string, std::string, float>;
  // The weak pointers do not keep a rig alive; they only let one in use be shared. The scale is
  // part of the key because parse() has already multiplied it into the positions.
  static std::map<CacheKey, std::weak_ptr<const SkeletonData>> cache;
  const CacheKey key{jsonFile, atlasFile, scale};
  if (auto held = cache[key].lock()) return held;

  const auto jsonText = assets::readText(jsonFile);
  if (!jsonText) {
    trace::error("missing skeleton " + jsonFile);
    return emptyRig(jsonFile);
  }
  const auto atlasText = assets::readText(atlasFile);
  if (!atlasText) {
    trace::error("missing atlas " + atlasFile);
    return emptyRig(jsonFile);
  }
  auto data = parse(*jsonText, *atlasText, jsonFile, atlasFile, scale);
  // An empty rig is not kept, so the next load reads the files again and reports the fault again.
  if (!data->empty()) cache[key] = data;
  return data;
}

}  // namespace sv::skeleton

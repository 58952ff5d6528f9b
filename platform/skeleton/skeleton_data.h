// A rig as its two files describe it (bones, slots, skins of region attachments, animations, atlas pages),
// loaded once and shared, read-only, by every skeleton that plays it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"

namespace sv::skeleton {

// How a key eases towards the next one.
struct Curve {
  enum class Kind : std::uint8_t { kLinear, kStepped, kBezier };
  Kind kind = Kind::kLinear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // the bezier's control points, in [0, 1] of time and value
  // The eased fraction of the way to the next key, for a fraction of its time.
  float ease(float fraction) const;
};

struct BoneData {
  std::string name;
  int parent = -1;  // always an earlier bone
  float length = 0, x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // empty: nothing shows
  Color4 color;
};

struct AtlasPage {
  std::string image;
  int width = 0, height = 0;
};

// A packed picture: its place on the page (pixels, from the top-left) and what trimming took off its edges.
struct AtlasRegion {
  int page = 0;
  float x = 0, y = 0, width = 0, height = 0;
  float offsetX = 0, offsetY = 0;  // the trimmed margins on the left and at the bottom
  float originalWidth = 0, originalHeight = 0;
};

struct RegionAttachment {
  std::string name;
  int region = -1;  // -1: its picture is not in the atlas, so it draws nothing
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
};

struct Skin {
  std::string name;
  // Per slot index: attachment name to attachment.
  std::vector<std::unordered_map<std::string, RegionAttachment>> attachments;
  const RegionAttachment* find(int slot, const std::string& name) const;
};

template <int N>
struct Key {
  float time = 0;
  std::array<float, N> value{};
  Curve curve;
};

struct BoneTimeline {
  enum class Property : std::uint8_t { kRotate, kTranslate, kScale };
  int bone = 0;
  Property property = Property::kRotate;
  std::vector<Key<2>> keys;  // rotate uses the first value
};

struct ColorTimeline {
  int slot = 0;
  std::vector<Key<4>> keys;  // r, g, b, a in [0, 1]
};

struct AttachmentKey {
  float time = 0;
  std::string name;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
  std::string file;  // the skeleton's file name, for errors and the trace
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // the first is "default" when the file has one
  std::vector<Animation> animations;
  std::vector<AtlasPage> pages;
  std::vector<AtlasRegion> regions;

  bool empty() const { return bones.empty(); }
  int findBone(std::string_view name) const;
  int findSlot(std::string_view name) const;
  const Skin* findSkin(std::string_view name) const;
  const Animation* findAnimation(std::string_view name) const;
};

// Channels in [0, 1] to bytes.
Color4 colorFromUnit(const std::array<float, 4>& rgba);

// Reads both files from the assets. A missing or damaged file gives one error naming it, and an empty rig.
// Loads of the same files at the same scale share one copy while any skeleton holds it.
std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile, float scale);

// The same from texts in hand; names are only for the errors.
std::shared_ptr<const SkeletonData> parse(std::string_view jsonText, std::string_view atlasText,
                                          const std::string& jsonFile, const std::string& atlasFile, float scale);

}  // namespace sv::skeleton

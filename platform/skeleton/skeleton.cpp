/*
 * Turns the running animations into a pose, and the pose into textured quads. Starting an
 * animation, changing the skin or a slot colour, returning to the setup pose and update() mark the
 * cached pose stale; pose() does the work when quads, a slot's state or a bone's transform is
 * asked for. It applies the tracks over the bones and slots, computes world transforms from the
 * root outward, then builds a quad for each slot that shows something. The skin and the animations
 * are pointers into the shared rig, which data_ keeps alive.
 */
#include "platform/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/trace.h"

namespace sv::skeleton {

namespace {

// Needs at least one key, in time order. Outside the keys the first or last value holds; the two
// early returns also guarantee that upper_bound finds a key with another before it.
template <int N>
std::array<float, N> sample(const std::vector<Key<N>>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<N>& k) { return t < k.time; });
  const Key<N>& a = *(next - 1);
  const Key<N>& b = *next;
  const float span = b.time - a.time;
  // The curve belongs to the earlier key: with values 10 and 20 at 1 s and 3 s, a linear curve at
  // 1.5 s gives 12.5.
  const float f = a.curve.ease(span > 0 ? (time - a.time) / span : 1);
  std::array<float, N> out;
  for (int i = 0; i < N; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

// Translate, rotate (degrees, counter-clockwise with y up), then scale.
Affine local(float x, float y, float rotation, float scaleX, float scaleY) {
  const float r = rotation * std::numbers::pi_v<float> / 180;
  const float c = std::cos(r), s = std::sin(r);
  return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

}  // namespace

// A null rig becomes an empty one, so the methods use data_ without a check. Without a "default"
// skin skin_ is null, which pose() allows for.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {
  skin_ = data_->findSkin("default");
  state_.onStart = [this](const Animation& a) { trace::emit("animation", {data_->file, a.name}); };
  setToSetupPose();
}

// Only tests found for null; the slot methods pass the slot's address, or null for a negative
// index, to share this report.
bool Skeleton::known(const void* found, const char* what, const std::string& name) const {
  if (found) return true;
  // A rig that failed to load has said so once already.
  if (!data_->empty()) trace::error("skeleton " + data_->file + ": no " + what + " \"" + name + "\"");
  return false;
}

bool Skeleton::setAnimation(int track, const std::string& name, bool loop) {
  const Animation* a = data_->findAnimation(name);
  if (!known(a, "animation", name)) return false;
  state_.setAnimation(track, *a, loop);
  posed_ = false;
  return true;
}

bool Skeleton::addAnimation(int track, const std::string& name, bool loop, float delay) {
  const Animation* a = data_->findAnimation(name);
  if (!known(a, "animation", name)) return false;
  state_.addAnimation(track, *a, loop, delay);
  posed_ = false;
  return true;
}

void Skeleton::clearTrack(int track) { state_.clearTrack(track); }
void Skeleton::clearTracks() { state_.clearTracks(); }

bool Skeleton::setSkin(const std::string& name) {
  const Skin* skin = data_->findSkin(name);
  if (!known(skin, "skin", name)) return false;
  skin_ = skin;
  posed_ = false;
  return true;
}

void Skeleton::setToSetupPose() {
  setBonesToSetupPose();
  setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
  bones_.clear();
  for (const BoneData& b : data_->bones) bones_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}});
  posed_ = false;
}

void Skeleton::setSlotsToSetupPose() {
  slots_.clear();
  for (const SlotData& s : data_->slots) slots_.push_back({s.attachment, s.color, std::nullopt});
  posed_ = false;
}

bool Skeleton::setSlotColor(const std::string& slot, Color4 color) {
  const int i = data_->findSlot(slot);
  if (!known(i >= 0 ? &slots_[static_cast<std::size_t>(i)] : nullptr, "slot", slot)) return false;
  // Kept apart from the animated colour, which applyAnimation goes on writing underneath.
  slots_[static_cast<std::size_t>(i)].gameColor = color;
  posed_ = false;
  return true;
}

std::optional<Color4> Skeleton::slotColor(const std::string& slot) const {
  const int i = data_->findSlot(slot);
  if (!known(i >= 0 ? &slots_[static_cast<std::size_t>(i)] : nullptr, "slot", slot)) return std::nullopt;
  pose();
  const SlotPose& s = slots_[static_cast<std::size_t>(i)];
  return s.gameColor.value_or(s.color);
}

std::string Skeleton::slotAttachment(const std::string& slot) const {
  const int i = data_->findSlot(slot);
  if (!known(i >= 0 ? &slots_[static_cast<std::size_t>(i)] : nullptr, "slot", slot)) return {};
  pose();
  return slots_[static_cast<std::size_t>(i)].attachment;
}

void Skeleton::update(float dt) {
  // For a positive dt, a time scale of 0 or less stands still, as AnimationState::update takes
  // negative time as 0.
  state_.update(dt * timeScale_);
  posed_ = false;
}

// Keys are relative to the setup pose, not to the current values, so applying an animation again
// does not add up. A property that no timeline here keys keeps its last value, perhaps from a
// former animation, until the setup pose is restored.
void Skeleton::applyAnimation(const Animation& animation, float time) const {
  for (const BoneTimeline& t : animation.bones) {
    if (t.keys.empty()) continue;
    const BoneData& setup = data_->bones[static_cast<std::size_t>(t.bone)];
    BonePose& bone = bones_[static_cast<std::size_t>(t.bone)];
    const auto v = sample(t.keys, time);
    switch (t.property) {
      case BoneTimeline::Property::kRotate:
        bone.rotation = setup.rotation + v[0];
        break;
      case BoneTimeline::Property::kTranslate:
        bone.x = setup.x + v[0];
        bone.y = setup.y + v[1];
        break;
      case BoneTimeline::Property::kScale:
        bone.scaleX = setup.scaleX * v[0];
        bone.scaleY = setup.scaleY * v[1];
        break;
    }
  }
  for (const ColorTimeline& t : animation.colors) {
    if (!t.keys.empty()) slots_[static_cast<std::size_t>(t.slot)].color = colorFromUnit(sample(t.keys, time));
  }
  for (const AttachmentTimeline& t : animation.attachments) {
    if (t.keys.empty()) continue;
    auto key = std::upper_bound(t.keys.begin(), t.keys.end(), time,
                                [](float at, const AttachmentKey& k) { return at < k.time; });
    // Takes the last key at or before time; before the first key, that key's attachment already
    // shows.
    if (key != t.keys.begin()) --key;
    slots_[static_cast<std::size_t>(t.slot)].attachment = key->name;
  }
}

void Skeleton::pose() const {
  if (posed_) return;
  posed_ = true;
  // Later tracks are applied over earlier ones and win where both key the same property.
  for (const AnimationState::Entry* e : state_.current()) {
    if (e) applyAnimation(*e->animation, e->animationTime());
  }
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    BonePose& b = bones_[i];
    const Affine own = local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    const int parent = data_->bones[i].parent;
    // The parent's world is ready because the parser admits a bone only after its parent.
    b.world = parent < 0 ? own : bones_[static_cast<std::size_t>(parent)].world * own;
  }

  quads_.clear();
  const Skin* fallback = data_->findSkin("default");
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const SlotPose& slot = slots_[i];
    const Color4 color = slot.gameColor.value_or(slot.color);
    if (slot.attachment.empty() || color.a == 0) continue;
    const int slotIndex = static_cast<int>(i);
    // The chosen skin goes first and the default skin fills in what it lacks; an attachment with a
    // negative region draws nothing.
    const RegionAttachment* a = skin_ ? skin_->find(slotIndex, slot.attachment) : nullptr;
    if (!a && fallback) a = fallback->find(slotIndex, slot.attachment);
    if (!a || a->region < 0) continue;
    const AtlasRegion& r = data_->regions[static_cast<std::size_t>(a->region)];
    const AtlasPage& page = data_->pages[static_cast<std::size_t>(r.page)];

    // The packed part of the picture inside the attachment's full rectangle, centred on its place.
    const float sx = a->width / r.originalWidth, sy = a->height / r.originalHeight;
    // With a width of 100 over an original of 50, sx is 2: an offset of 5 and a packed width of 40
    // give left = -50 + 10 = -40 and right = 40.
    const float left = -a->width / 2 + r.offsetX * sx, bottom = -a->height / 2 + r.offsetY * sy;
    const float right = left + r.width * sx, top = bottom + r.height * sy;
    const Affine toSkeleton = bones_[static_cast<std::size_t>(data_->slots[i].bone)].world *
                              local(a->x, a->y, a->rotation, a->scaleX, a->scaleY);
    const float u0 = r.x / static_cast<float>(page.width), u1 = (r.x + r.width) / static_cast<float>(page.width);
    // The region's y goes with the top corners, as page rows count downward while the skeleton's y
    // points up.
    const float v0 = r.y / static_cast<float>(page.height), v1 = (r.y + r.height) / static_cast<float>(page.height);
    quads_.push_back({r.page,
                      a->region,
                      {toSkeleton.apply({left, top}), toSkeleton.apply({left, bottom}), toSkeleton.apply({right, top}),
                       toSkeleton.apply({right, bottom})},
                      {{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}},
                      color});
  }
}

const std::vector<Quad>& Skeleton::quads() const {
  pose();
  return quads_;
}

Affine Skeleton::boneWorld(const std::string& bone) const {
  const int i = data_->findBone(bone);
  // Unlike the slot methods, this reports nothing for an unknown name.
  if (i < 0) return {};
  pose();
  return bones_[static_cast<std::size_t>(i)].world;
}

Rect Skeleton::bounds() const {
  const auto& qs = quads();
  if (qs.empty()) return {};
  // Starts from a real corner, since starting from 0 would stretch the rectangle to the origin.
  float x0 = qs[0].corners[0].x, x1 = x0, y0 = qs[0].corners[0].y, y1 = y0;
  for (const Quad& q : qs) {
    for (const Vec2& p : q.corners) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace sv::skeleton

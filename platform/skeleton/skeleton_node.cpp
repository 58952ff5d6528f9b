#include "platform/skeleton/skeleton_node.h"

#include "platform/scene/texture_cache.h"

namespace sv {

std::unique_ptr<SkeletonNode> SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile,
                                                   float scale) {
  return std::make_unique<SkeletonNode>(skeleton::load(jsonFile, atlasFile, scale));
}

SkeletonNode::SkeletonNode(std::shared_ptr<const skeleton::SkeletonData> data) : skeleton_(std::move(data)) {
  scheduleUpdate();
}

Rect SkeletonNode::boundingBox() const {
  const Rect own = skeleton_.bounds();
  return nodeToParent().applyToRect(own);
}

std::vector<SkeletonNode::DrawnQuad> SkeletonNode::drawnQuads(const Affine& world) const {
  std::vector<DrawnQuad> out;
  const Color3 tint = color();
  for (const skeleton::Quad& q : skeleton_.quads()) {
    const auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    const Color3 rgb{mul(q.color.r, tint.r), mul(q.color.g, tint.g), mul(q.color.b, tint.b)};
    const std::uint32_t rgba = render::packPremultiplied(rgb, mul(q.color.a, opacity()));
    DrawnQuad d{q.page, {}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = world.apply(q.corners[i]);
      d.vertices[i] = {p.x, p.y, q.uvs[i].x, q.uvs[i].y, rgba};
    }
    out.push_back(d);
  }
  return out;
}

void SkeletonNode::draw(DrawContext& ctx, const Affine& world) {
  if (opacity() == 0 || !world.applyToRect(skeleton_.bounds()).intersects(ctx.viewport)) return;
  if (!pagesLoaded_) {
    // Missing pictures are reported by the cache; their quads are left out.
    for (const skeleton::AtlasPage& page : skeleton_.data().pages) pages_.push_back(textureCache().get(page.image));
    pagesLoaded_ = true;
  }
  for (const DrawnQuad& q : drawnQuads(world)) {
    const render::Texture* texture = pages_[static_cast<std::size_t>(q.page)].get();
    if (texture) ctx.device.drawQuad(texture, q.vertices, render::Blend::kNormal, {});
  }
}

}  // namespace sv

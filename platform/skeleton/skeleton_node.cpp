/*
 * Turns a posed skeleton into textured quads for the device. Each draw takes the skeleton's quads,
 * carries their corners through the world transform, tints them with the node's colour and
 * opacity, and submits them in the order the skeleton gave them. Page textures and the covered box
 * of each atlas region are looked up once per node, and quads find them by page and region index.
 */
#include "platform/skeleton/skeleton_node.h"

#include <cmath>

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
    // Multiplies two bytes as fractions of 255, rounding to the nearest: 128 by 128 gives (16384 +
    // 127) / 255 = 64, and 255 leaves the other value unchanged.
    const auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    const Color3 rgb{mul(q.color.r, tint.r), mul(q.color.g, tint.g), mul(q.color.b, tint.b)};
    const std::uint32_t rgba = render::packPremultiplied(rgb, mul(q.color.a, opacity()));
    DrawnQuad d{q.page, q.region, {}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = world.apply(q.corners[i]);
      d.vertices[i] = {p.x, p.y, q.uvs[i].x, q.uvs[i].y, rgba};
    }
    out.push_back(d);
  }
  return out;
}

void SkeletonNode::draw(DrawContext& ctx, const Affine& world) {
  // Tested before loadPages, so a node that is transparent or outside the viewport asks for no
  // textures until it first shows.
  if (opacity() == 0 || !world.applyToRect(skeleton_.bounds()).intersects(ctx.viewport)) return;
  loadPages();
  for (DrawnQuad& q : drawnQuads(world)) {
    const render::Texture* texture = pages_[static_cast<std::size_t>(q.page)].get();
    if (texture && render::trimToBox(*texture, regionCovers_[static_cast<std::size_t>(q.region)], q.vertices))
      ctx.device.drawQuad(texture, q.vertices, render::Blend::kNormal, {});
  }
}

void SkeletonNode::loadPages() {
  if (pagesLoaded_) return;
  // Set whatever the lookups return: a page that came back null stays null for this node and is
  // not asked for again each frame.
  pagesLoaded_ = true;
  // Missing pictures are reported by the cache; their quads are left out.
  for (const skeleton::AtlasPage& page : skeleton_.data().pages) pages_.push_back(textureCache().get(page.image));
  for (const skeleton::AtlasRegion& r : skeleton_.data().regions) {
    const render::Texture* texture = pages_[static_cast<std::size_t>(r.page)].get();
    const skeleton::AtlasPage& page = skeleton_.data().pages[static_cast<std::size_t>(r.page)];
    if (!texture || page.width <= 0 || page.height <= 0) {
      // The empty box keeps regionCovers_ in step with the atlas regions, since draw indexes it by
      // region number.
      regionCovers_.emplace_back();
      continue;
    }
    // The atlas may describe the page at another size than its picture has. A pixel round the region counts
    // too, since filtering at its edge reads its neighbours in the page.
    const float sx = float(texture->width()) / float(page.width), sy = float(texture->height()) / float(page.height);
    // Rounds outwards, then widens by the one pixel. With a page described as 100 wide and a
    // picture 50 wide, a region at x 11 of width 20 scales to 5.5..15.5 and gives 4..17.
    const render::PixelBox area{int(std::floor(r.x * sx)) - 1, int(std::floor(r.y * sy)) - 1,
                                int(std::ceil((r.x + r.width) * sx)) + 1, int(std::ceil((r.y + r.height) * sy)) + 1};
    regionCovers_.push_back(texture->coveredWithin(area));
  }
}

}  // namespace sv

/*
 * Shows a rectangle of a texture as one quad, tinted by the node's colour and opacity. Setting the
 * rectangle also sets the content size, which the anchor, culling and quad all use, so picture and
 * box change together. draw culls first, then has quad build the corners and passes them to the
 * device.
 */
#include "platform/scene/sprite.h"

#include "platform/scene/texture_cache.h"

namespace sv {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
  auto s = std::make_unique<Sprite>();
  s->setFile(file);
  return s;
}

std::unique_ptr<Sprite> Sprite::create(std::shared_ptr<render::Texture> texture) {
  auto s = std::make_unique<Sprite>();
  // The size is read before the pointer is moved away on the next line.
  if (texture) s->setTextureRect({0, 0, float(texture->width()), float(texture->height())});
  s->texture_ = std::move(texture);
  return s;
}

void Sprite::setFile(const std::string& file) {
  file_ = file;
  texture_ = textureCache().get(file);
  if (texture_) {
    setTextureRect({0, 0, float(texture_->width()), float(texture_->height())});
  } else {
    // A file that gives no texture leaves a zero size, not that of the previous picture.
    setTextureRect({});
  }
}

void Sprite::setTexture(std::shared_ptr<render::Texture> texture) { texture_ = std::move(texture); }

void Sprite::setTextureRect(Rect pixels) {
  rect_ = pixels;
  setContentSize(pixels.size);
}

void Sprite::quad(const Affine& world, render::Vertex (&out)[4]) const {
  const float w = contentSize().width, h = contentSize().height;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture_ && texture_->width() > 0 && texture_->height() > 0) {
    const auto tw = float(texture_->width()), th = float(texture_->height());
    // Pixels become fractions of the texture: a rect from x 32, 64 wide, in a texture of 128 gives
    // 0.25 to 0.75. The rect's smallest y goes to the top corners, so it counts down from the
    // picture's top.
    u0 = rect_.minX() / tw, u1 = rect_.maxX() / tw;
    v0 = rect_.minY() / th, v1 = rect_.maxY() / th;
  }
  // Flipping swaps texture coordinates and leaves the corners in place, so the box and anchor do
  // not move.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  const std::uint32_t rgba = render::packPremultiplied(color(), opacity());
  const Vec2 tl = world.apply({0, h}), bl = world.apply({0, 0}), tr = world.apply({w, h}), br = world.apply({w, 0});
  out[0] = {tl.x, tl.y, u0, v0, rgba};
  out[1] = {bl.x, bl.y, u0, v1, rgba};
  out[2] = {tr.x, tr.y, u1, v0, rgba};
  out[3] = {br.x, br.y, u1, v1, rgba};
}

void Sprite::draw(DrawContext& ctx, const Affine& world) {
  // The null test must come first, as the texture is dereferenced below.
  if (!texture_ || opacity() == 0 || ctx.culled(world, contentSize())) return;
  render::Vertex v[4];
  quad(world, v);
  if (render::trimToCovered(*texture_, v)) ctx.device.drawQuad(texture_.get(), v, blend_, shading());
}

// Sprite::create would build a plain Sprite, so this class needs its own factory.
std::unique_ptr<HueSprite> HueSprite::create(const std::string& file) {
  auto s = std::make_unique<HueSprite>();
  s->setFile(file);
  return s;
}

}  // namespace sv

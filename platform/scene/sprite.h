// A picture on screen: a texture rectangle with flips, tint, opacity and a blend.
#pragma once

#include <memory>
#include <string>

#include "platform/render/device.h"
#include "platform/scene/node.h"

namespace sv {

class Sprite : public Node {
 public:
  Sprite();
  // A missing picture gives an empty sprite (after one error), which still has a place and can be hit as a point.
  static std::unique_ptr<Sprite> create(const std::string& file);
  static std::unique_ptr<Sprite> create(std::shared_ptr<render::Texture> texture);

  // A new file name gives the sprite that picture's size; a bare texture keeps the sprite's rectangle.
  void setFile(const std::string& file);
  void setTexture(std::shared_ptr<render::Texture> texture);
  const std::string& file() const { return file_; }
  std::string listedAs() const override { return file_; }
  const std::shared_ptr<render::Texture>& texture() const { return texture_; }
  // The part of the texture shown, in its pixels from the top-left; the sprite takes its size.
  void setTextureRect(Rect pixels);
  Rect textureRect() const { return rect_; }

  bool flippedX() const { return flipX_; }
  bool flippedY() const { return flipY_; }
  void setFlippedX(bool f) { flipX_ = f; }
  void setFlippedY(bool f) { flipY_ = f; }
  render::Blend blend() const { return blend_; }
  void setBlend(render::Blend b) { blend_ = b; }

 protected:
  void draw(DrawContext& ctx, const Affine& world) override;
  virtual render::Shading shading() const { return {}; }
  // The four corners in the sprite's own space, in the device's order, with their colour.
  void quad(const Affine& world, render::Vertex (&out)[4]) const;

 private:
  std::shared_ptr<render::Texture> texture_;
  std::string file_;
  Rect rect_;
  bool flipX_ = false, flipY_ = false;
  render::Blend blend_ = render::Blend::kNormal;
};

// A sprite whose colours turn about the hue circle by an angle in radians; 0 leaves them as they are.
class HueSprite : public Sprite {
 public:
  static std::unique_ptr<HueSprite> create(const std::string& file);
  float hue() const { return hue_; }
  void setHue(float radians) { hue_ = radians; }

 protected:
  render::Shading shading() const override { return {hue_}; }

 private:
  float hue_ = 0;
};

}  // namespace sv

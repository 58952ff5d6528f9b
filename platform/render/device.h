// What the scene graph asks of a drawing backend: textures, render targets, stencil clipping and batched quads.
// Plain C++: the OpenGL ES 2 backend and the null backend (no GL context) implement it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"

namespace sv::render {

struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A box of a surface's pixels, counted from its lower left as GL counts them.
struct Viewport {
  int left = 0, bottom = 0, width = 0, height = 0;
  bool operator==(const Viewport&) const = default;
};

// Colours are premultiplied by alpha everywhere.
struct Vertex {
  float x, y;          // in the current target's points
  float u, v;          // texture coordinates, v = 0 at the image's top row
  std::uint32_t rgba;  // premultiplied, r in the lowest byte
};

constexpr std::uint32_t packPremultiplied(Color3 c, std::uint8_t alpha) {
  auto mul = [alpha](std::uint8_t ch) { return static_cast<std::uint32_t>((ch * alpha + 127) / 255); };
  return mul(c.r) | (mul(c.g) << 8) | (mul(c.b) << 16) | (static_cast<std::uint32_t>(alpha) << 24);
}

enum class Blend : std::uint8_t { kNormal, kAdditive };

// A decoded picture: premultiplied RGBA rows from the top.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

// The pixels of an image that are not wholly transparent (all four channels zero), in whole pixels from the
// top-left; empty for none.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom just past the last covered pixel
  bool empty() const { return right <= left || bottom <= top; }
  bool operator==(const PixelBox&) const = default;
};
PixelBox coveredPixels(const Image& image);

// Where an image is not transparent, in square cells of a few pixels: enough to narrow any part of it (an atlas
// region, say) to a box that holds all of its covered pixels, cheaply and never too small.
class Coverage {
 public:
  static constexpr int kCell = 4;  // pixels
  Coverage() = default;
  explicit Coverage(const Image& image);
  // The whole of a picture of this size counts as covered.
  static Coverage whole(int width, int height);

  const PixelBox& box() const { return box_; }
  // A box within `area` that holds every covered pixel of it; empty when it has none.
  PixelBox within(PixelBox area) const;

 private:
  std::size_t cellIndex(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }

  PixelBox box_;
  int columns_ = 0, rows_ = 0;
  std::vector<bool> cells_;  // by rows from the top; empty when every cell counts as covered
};

class Texture {
 public:
  virtual ~Texture() = default;
  int width() const { return width_; }
  int height() const { return height_; }
  // Beyond this box every pixel is transparent, so drawing there changes nothing.
  const PixelBox& covered() const { return coverage_.box(); }
  // The same for a part of the picture, in whole pixels from the top-left.
  PixelBox coveredWithin(PixelBox area) const { return coverage_.within(area); }

 protected:
  Texture(int w, int h) : width_(w), height_(h), coverage_(Coverage::whole(w, h)) {}
  Texture(int w, int h, Coverage coverage) : width_(w), height_(h), coverage_(std::move(coverage)) {}

 private:
  int width_, height_;
  Coverage coverage_;
};

// A texture that can be drawn into. What it holds stays until it is cleared.
class Target : public Texture {
 protected:
  using Texture::Texture;
};

struct Shading {
  float hue = 0;  // radians; 0 leaves the colours as they are
  bool operator==(const Shading&) const = default;
};

// Narrows a quad (in the device's order, an affine image of its texture's rectangle) to the part that its
// texture covers, less a pixel's margin kept for the filtering at the edge: beyond it, drawing changes nothing.
// False when nothing of the quad is covered.
bool trimToCovered(const Texture& texture, Vertex (&quad)[4]);
// The same, to a box of the texture's pixels known to hold all that the quad's part of it covers.
bool trimToBox(const Texture& texture, const PixelBox& box, Vertex (&quad)[4]);

// The area of a convex polygon (corners in order, either way round) that falls inside a surface of this size, in
// the same units squared: what the rasteriser fills for it.
float areaWithin(std::span<const Vertex> corners, Size surface);

class Device {
 public:
  virtual ~Device() = default;
  virtual bool hasContext() const = 0;
  // For a context that is out of reach for good, as at the process's exit, where it is current on a thread that
  // runs no more: what the device made is let go without a call into the context, which takes it along as it
  // goes. Nothing may be made or drawn with the device after.
  virtual void abandon() {}

  virtual std::shared_ptr<Texture> makeTexture(const Image& image) = 0;
  // A transparent target of whole points; null without a context.
  virtual std::shared_ptr<Target> makeTarget(int width, int height) = 0;

  // Begins drawing the screen, sized in design points and mapped to the viewport's pixels; the whole surface is
  // cleared to black, so that it stays plain beside the viewport.
  virtual void beginFrame(Size design, const Viewport& viewport) = 0;
  virtual void endFrame() = 0;

  // Redirects drawing into a target, whose points map one to one onto its pixels; they nest.
  virtual void beginTarget(Target& target) = 0;
  virtual void clearTarget(Color4 color) = 0;
  virtual void endTarget() = 0;

  // Two quads' vertices in order: top-left, bottom-left, top-right, bottom-right.
  virtual void drawQuad(const Texture* texture, const Vertex (&quad)[4], Blend blend, const Shading& shading) = 0;
  // Solid triangles without a texture.
  virtual void drawTriangles(std::span<const Vertex> vertices, Blend blend) = 0;

  // Clipping: what is drawn between beginStencil and beginClipped marks the stencil wherever its alpha exceeds
  // the threshold (nothing shows); what follows until endClip shows only there. They nest.
  virtual void beginStencil(float alphaThreshold) = 0;
  virtual void beginClipped() = 0;
  virtual void endClip() = 0;

  // Reads back the current target (or screen) in pixels, rows from the bottom; empty without a context.
  virtual Image readPixels(int x, int y, int width, int height) = 0;

  // Draw calls issued since beginFrame.
  virtual int drawCalls() const = 0;
  // The pixels filled since beginFrame, on the screen and in targets, in screens: software GL spends its time
  // mostly here, so this is the repeatable part of a frame's cost.
  virtual double filledScreens() const { return 0; }
};

// A device with no GL context: textures keep only their sizes, targets are null and drawing does nothing.
std::unique_ptr<Device> makeNullDevice();

}  // namespace sv::render

/*
 * A device that draws nothing, so that scenes, layout and input can run with no GL context.
 * Textures still carry their size and the coverage worked out from the image, while the frame,
 * stencil and draw calls do nothing.
 */
#include <memory>
#include <utility>

#include "platform/render/device.h"

namespace sv::render {
namespace {

class NullTexture : public Texture {
 public:
  NullTexture(int w, int h, Coverage coverage) : Texture(w, h, std::move(coverage)) {}
};

class NullDevice : public Device {
 public:
  bool hasContext() const override { return false; }
  std::shared_ptr<Texture> makeTexture(const Image& image) override {
    return std::make_shared<NullTexture>(image.width, image.height, Coverage(image));
  }
  // There is no surface to draw into, so a caller must be ready for a null target.
  std::shared_ptr<Target> makeTarget(int, int) override { return nullptr; }
  void beginFrame(Size, const Viewport&) override {}
  void endFrame() override {}
  void beginTarget(Target&) override {}
  void clearTarget(Color4) override {}
  void endTarget() override {}
  void drawQuad(const Texture*, const Vertex (&)[4], Blend, const Shading&) override {}
  void drawTriangles(std::span<const Vertex>, Blend) override {}
  void beginStencil(float) override {}
  void beginClipped() override {}
  void endClip() override {}
  // An empty picture of no size, not one of blank pixels.
  Image readPixels(int, int, int, int) override { return {}; }
  int drawCalls() const override { return 0; }
};

}  // namespace

std::unique_ptr<Device> makeNullDevice() { return std::make_unique<NullDevice>(); }

}  // namespace sv::render

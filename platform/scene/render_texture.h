// A picture that the game draws into, shown as a sprite centred on its place. What a handler draws goes into
// the picture at once when there is a GL context, and is dropped without one; nothing waits for a frame.
#pragma once

#include <memory>

#include "platform/render/device.h"
#include "platform/scene/sprite.h"

namespace sv {

class RenderTexture : public Sprite {
 public:
  // Transparent, of whole points; it keeps its size without a GL context, so it can still be placed and hit.
  static std::unique_ptr<RenderTexture> create(int width, int height);

  // Between begin and end, draw visits nodes into the picture. Each node is drawn with its own transform taken
  // from the picture's lower-left corner, whether or not it is in a scene or the scene is drawn.
  void begin();
  void draw(Node& node);
  void end();
  // Fills the whole picture with one colour (transparent to erase it).
  void clear(Color4 color);

  bool hasPicture() const { return target_ != nullptr; }

 protected:
  using Sprite::draw;

 private:
  std::shared_ptr<render::Target> target_;
  bool open_ = false;
};

}  // namespace sv

/*
 * Fits a picture of fixed proportions into a surface and maps window places back through that fit.
 * designPoint calls pictureWithin itself, so it measures from the same centred box.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

namespace sv::render {

Viewport pictureWithin(PixelSize surface, Size shape) {
  // Full height is tried first: a 1920 by 1080 surface and a 768 by 1024 shape give a width of
  // 810, starting 555 from the left.
  int width = static_cast<int>(double(surface.height) * shape.width / shape.height);
  int height = surface.height;
  if (width > surface.width) {
    width = surface.width;
    height = static_cast<int>(double(surface.width) * shape.height / shape.width);
  }
  return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

Vec2 designPoint(Vec2 place, PixelSize window, PixelSize drawable, Size design) {
  const Viewport picture = pictureWithin(drawable, design);
  const float x = place.x * float(drawable.width) / float(std::max(1, window.width));
  const float fromBottom =
      float(drawable.height) - place.y * float(drawable.height) / float(std::max(1, window.height));
  return {(x - float(picture.left)) / float(std::max(1, picture.width)) * design.width,
          (fromBottom - float(picture.bottom)) / float(std::max(1, picture.height)) * design.height};
}

}  // namespace sv::render

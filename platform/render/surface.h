// Between SDL's surfaces and the device's premultiplied pictures, for the decoders of this folder.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/render/device.h"

namespace sv::render {

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFreer>;

// Any pixel format in; premultiplied RGBA rows from the top out. Nothing when SDL cannot convert it.
std::optional<Image> premultipliedImage(SDL_Surface& surface);

}  // namespace sv::render

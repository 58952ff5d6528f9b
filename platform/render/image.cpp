#include "platform/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/io/assets.h"
#include "platform/render/surface.h"

namespace sv::render {

std::optional<Image> premultipliedImage(SDL_Surface& surface) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
  Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int row = 0; row < image.height; ++row) {
    std::memcpy(image.pixels.data() + row * rowBytes,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba.get());
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const unsigned alpha = image.pixels[i + 3];
    for (std::size_t c = i; c < i + 3; ++c)
      image.pixels[c] = static_cast<std::uint8_t>((image.pixels[c] * alpha + 127) / 255);
  }
  return image;
}

std::optional<Image> decodeImage(const std::string& assetName) {
  const auto bytes = assets::read(assetName);
  if (!bytes || bytes->empty()) return std::nullopt;
  SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  if (!decoded) return std::nullopt;
  return premultipliedImage(*decoded);
}

bool writePng(const std::string& path, const Image& bottomUpPixels) {
  const int w = bottomUpPixels.width, h = bottomUpPixels.height;
  const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
  if (w <= 0 || h <= 0 || bottomUpPixels.pixels.size() != rowBytes * h) return false;
  // A PNG's rows run from the top and its colours are not premultiplied.
  std::vector<std::uint8_t> straight(bottomUpPixels.pixels.size());
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* from = bottomUpPixels.pixels.data() + (h - 1 - row) * rowBytes;
    std::uint8_t* to = straight.data() + row * rowBytes;
    for (std::size_t i = 0; i < rowBytes; i += 4) {
      const unsigned alpha = from[i + 3];
      for (std::size_t c = 0; c < 3; ++c) {
        to[i + c] =
            alpha == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (from[i + c] * 255u + alpha / 2) / alpha));
      }
      to[i + 3] = static_cast<std::uint8_t>(alpha);
    }
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), w, h, 32, static_cast<int>(rowBytes),
                                                        SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace sv::render

#include "platform/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/io/assets.h"
#include "platform/render/surface.h"

namespace sv::render {

namespace {

// Each colour times its alpha over 255, rounded. Most pixels of a picture are wholly opaque or wholly clear (and
// then black too), so two at a time are first checked for either and left as they are.
void premultiply(std::span<std::uint8_t> rgba) {
  constexpr auto kAlphas = std::bit_cast<std::uint64_t>(std::array<std::uint8_t, 8>{0, 0, 0, 255, 0, 0, 0, 255});
  std::uint8_t* const end = rgba.data() + rgba.size() / 4 * 4;
  const auto one = [](std::uint8_t* pixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) return;
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
  };
  std::uint8_t* pixel = rgba.data();
  for (; end - pixel >= 8; pixel += 8) {
    std::uint64_t two = 0;
    std::memcpy(&two, pixel, 8);
    if (two == 0 || (two & kAlphas) == kAlphas) continue;
    one(pixel), one(pixel + 4);
  }
  if (pixel != end) one(pixel);
}

const std::uint8_t* rowOf(const SDL_Surface& surface, int row) {
  return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch;
}

// The rows of a surface whose pixels are already bytes of red, green, blue and alpha; one copy when they are packed.
Image rgbaRows(const SDL_Surface& surface) {
  Image image{surface.w, surface.h, {}};
  const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
  if (surface.pitch == static_cast<int>(rowBytes)) {
    image.pixels.assign(rowOf(surface, 0), rowOf(surface, 0) + rowBytes * surface.h);
    return image;
  }
  image.pixels.reserve(rowBytes * surface.h);
  for (int row = 0; row < surface.h; ++row)
    image.pixels.insert(image.pixels.end(), rowOf(surface, row), rowOf(surface, row) + rowBytes);
  return image;
}

// An opaque picture's rows with an alpha of 255 added to each pixel.
Image rgbRows(const SDL_Surface& surface) {
  Image image{surface.w, surface.h, {}};
  const std::size_t rowBytes = static_cast<std::size_t>(surface.w) * 4;
  image.pixels.reserve(rowBytes * surface.h);
  std::vector<std::uint8_t> expanded(rowBytes);
  for (int row = 0; row < surface.h; ++row) {
    const std::uint8_t* from = rowOf(surface, row);
    for (std::size_t to = 0; to < rowBytes; to += 4, from += 3) {
      expanded[to] = from[0], expanded[to + 1] = from[1], expanded[to + 2] = from[2], expanded[to + 3] = 255;
    }
    image.pixels.insert(image.pixels.end(), expanded.begin(), expanded.end());
  }
  return image;
}

// Unlocks a surface that had to be locked to be read.
struct Unlocker {
  void operator()(SDL_Surface* surface) const { SDL_UnlockSurface(surface); }
};

}  // namespace

std::optional<Image> premultipliedImage(SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  // PNG decoding gives these two; anything else, or a colour key standing for transparency, SDL converts first.
  SurfacePtr converted;
  if ((format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) || SDL_HasColorKey(&surface)) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
  }
  SDL_Surface& rows = converted ? *converted : surface;
  if (SDL_LockSurface(&rows) != 0) return std::nullopt;
  const std::unique_ptr<SDL_Surface, Unlocker> locked(&rows);
  if (rows.format->format == SDL_PIXELFORMAT_RGB24) return rgbRows(rows);
  Image image = rgbaRows(rows);
  premultiply(image.pixels);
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

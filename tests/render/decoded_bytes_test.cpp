// Decoding and the coverage of pictures take shortcuts for the common formats; these compare their bytes and cells
// with the plain way (kept here as the reference) on real pictures and on every format a surface can come in.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/assets.h"
#include "platform/render/device.h"
#include "platform/render/image.h"
#include "platform/render/surface.h"

namespace sv::render {
namespace {

// Any surface converted to RGBA32 by SDL, then each colour times its alpha over 255, rounded.
std::optional<Image> plainPremultiplied(SDL_Surface& surface) {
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

std::optional<Image> plainDecoded(const std::string& file) {
  const auto bytes = assets::read(file);
  if (!bytes) return std::nullopt;
  SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  if (!decoded) return std::nullopt;
  return plainPremultiplied(*decoded);
}

// The covered box and cells found pixel by pixel: a cell counts when any of its pixels has a byte that is not 0.
struct PlainCoverage {
  PixelBox box{};
  int columns = 0, rows = 0;
  std::vector<bool> cells;
};

PlainCoverage plainCoverage(const Image& image) {
  PlainCoverage c;
  c.columns = (image.width + Coverage::kCell - 1) / Coverage::kCell;
  c.rows = (image.height + Coverage::kCell - 1) / Coverage::kCell;
  c.cells.assign(static_cast<std::size_t>(c.columns) * c.rows, false);
  PixelBox box{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
      if ((p[0] | p[1] | p[2] | p[3]) == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      c.cells[static_cast<std::size_t>(y / Coverage::kCell) * c.columns + x / Coverage::kCell] = true;
    }
  if (!box.empty()) c.box = box;
  return c;
}

// The box, and for each cell whether narrowing to it finds anything: the cell was marked covered.
void expectSameCoverage(const Image& image) {
  const PlainCoverage want = plainCoverage(image);
  const Coverage got(image);
  EXPECT_EQ(coveredPixels(image), want.box);
  ASSERT_EQ(got.box(), want.box);
  if (want.box.empty()) return;
  constexpr int k = Coverage::kCell;
  int differing = 0;
  for (int row = 0; row < want.rows; ++row)
    for (int column = 0; column < want.columns; ++column) {
      const bool covered = !got.within({column * k, row * k, column * k + k, row * k + k}).empty();
      if (covered != want.cells[static_cast<std::size_t>(row) * want.columns + column] && differing++ < 5)
        ADD_FAILURE() << "cell " << column << "," << row;
    }
  EXPECT_EQ(differing, 0);
}

void expectSameBytes(const Image& got, const Image& want) {
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  ASSERT_EQ(got.pixels.size(), want.pixels.size());
  const auto [at, _] = std::mismatch(got.pixels.begin(), got.pixels.end(), want.pixels.begin());
  EXPECT_TRUE(at == got.pixels.end()) << "first differing byte " << (at - got.pixels.begin());
}

// An opaque background (RGB), a large atlas with soft edges, a wholly opaque picture kept with alpha, and pieces of
// the garden with wide transparent margins.
constexpr const char* kShipped[] = {"Bg1gardenpgn.png", "Baby.png",    "puzzle_img.png",
                                    "Crackspgn.png",    "Holepgn.png", "Dustbinpgn.png"};

TEST(DecodedBytes, ShippedPicturesAsThePlainWayGaveThem) {
  if (!std::filesystem::exists(std::filesystem::path(SNORVALE_ASSETS) / kShipped[0]))
    GTEST_SKIP() << "the assets are not built";
  assets::setFolder(SNORVALE_ASSETS);
  for (const char* file : kShipped) {
    SCOPED_TRACE(file);
    const auto want = plainDecoded(file);
    ASSERT_TRUE(want);
    const auto got = decodeImage(file);
    ASSERT_TRUE(got);
    expectSameBytes(*got, *want);
    expectSameCoverage(*got);
  }
}

// Every alpha with every colour byte, so each rounding of the premultiplication is met.
std::vector<std::uint8_t> everyAlphaAndColour() {
  std::vector<std::uint8_t> bytes;
  for (int alpha = 0; alpha < 256; ++alpha)
    for (int colour = 0; colour < 256; ++colour) {
      const auto c = std::uint8_t(colour);
      bytes.insert(bytes.end(), {c, std::uint8_t(255 - c), std::uint8_t(c * 7), std::uint8_t(alpha)});
    }
  return bytes;
}

struct SurfaceFreed {
  SurfacePtr surface;
  std::vector<std::uint8_t> pixels;  // what a surface made from memory points into
};

// The same pixels in a format of SDL's, rows padded when `padding` is not 0.
SurfaceFreed surfaceOf(const std::vector<std::uint8_t>& rgba, int width, Uint32 format, int padding) {
  const int height = static_cast<int>(rgba.size() / 4) / width;
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                       width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  SurfaceFreed out;
  if (padding == 0) {
    out.surface.reset(SDL_ConvertSurfaceFormat(source.get(), format, 0));
    return out;
  }
  const int pitch = width * SDL_BYTESPERPIXEL(format) + padding;
  out.pixels.assign(static_cast<std::size_t>(pitch) * height, 0xab);
  out.surface.reset(
      SDL_CreateRGBSurfaceWithFormatFrom(out.pixels.data(), width, height, SDL_BITSPERPIXEL(format), pitch, format));
  SDL_BlitSurface(source.get(), nullptr, out.surface.get(), nullptr);
  return out;
}

TEST(DecodedBytes, EveryFormatAsThePlainWayGaveIt) {
  const auto rgba = everyAlphaAndColour();
  struct Case {
    const char* name;
    Uint32 format;
    int padding;
    bool keyed = false;  // one colour stands for transparent, as in an opaque PNG with a transparent colour
    int width = 256;
  };
  const Case cases[] = {{"RGBA32", SDL_PIXELFORMAT_RGBA32, 0},
                        {"RGBA32, padded rows", SDL_PIXELFORMAT_RGBA32, 12},
                        {"RGB24", SDL_PIXELFORMAT_RGB24, 0},
                        {"RGB24, padded rows", SDL_PIXELFORMAT_RGB24, 3},
                        {"ARGB8888", SDL_PIXELFORMAT_ARGB8888, 0},
                        {"BGR24", SDL_PIXELFORMAT_BGR24, 0},
                        {"RGB24 with a colour key", SDL_PIXELFORMAT_RGB24, 0, true},
                        {"RGBA32, an odd number of pixels", SDL_PIXELFORMAT_RGBA32, 0, false, 257}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SurfaceFreed made = surfaceOf(rgba, c.width, c.format, c.padding);
    ASSERT_TRUE(made.surface);
    if (c.keyed) SDL_SetColorKey(made.surface.get(), SDL_TRUE, SDL_MapRGB(made.surface->format, 7, 248, 49));
    const auto want = plainPremultiplied(*made.surface), got = premultipliedImage(*made.surface);
    ASSERT_TRUE(want && got);
    expectSameBytes(*got, *want);
  }
  // A palette picture with a few translucent entries, and a grey one, as indexed surfaces.
  SurfacePtr indexed(SDL_CreateRGBSurfaceWithFormat(0, 37, 5, 8, SDL_PIXELFORMAT_INDEX8));
  ASSERT_TRUE(indexed);
  for (int i = 0; i < 256; ++i) {
    const SDL_Color colour{std::uint8_t(i), std::uint8_t(i * 3), std::uint8_t(255 - i), std::uint8_t(i * 5)};
    SDL_SetPaletteColors(indexed->format->palette, &colour, i, 1);
  }
  for (int y = 0; y < indexed->h; ++y)
    for (int x = 0; x < indexed->w; ++x)
      static_cast<std::uint8_t*>(indexed->pixels)[y * indexed->pitch + x] = std::uint8_t(x * 7 + y * 31);
  const auto want = plainPremultiplied(*indexed), got = premultipliedImage(*indexed);
  ASSERT_TRUE(want && got);
  expectSameBytes(*got, *want);
}

// Small pictures: which pixels are covered, by where they lie against the cells and the picture's edges.
TEST(DecodedBytes, CoverageFindsTheSameBoxAndCells) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::pair<int, int>> covered;
  };
  const Case cases[] = {
      {"empty", 9, 7, {}},
      {"top left", 9, 7, {{0, 0}}},
      {"top right", 9, 7, {{8, 0}}},
      {"bottom left", 9, 7, {{0, 6}}},
      {"bottom right", 9, 7, {{8, 6}}},
      {"either side of a cell boundary", 16, 8, {{3, 3}, {4, 4}}},
      {"last of a cell, first of the next row of cells", 16, 12, {{7, 3}, {12, 8}}},
      {"a single column picture", 1, 9, {{0, 5}}},
      {"wide, one pixel far right", 67, 3, {{66, 1}, {33, 2}}},
      {"full", 10, 6, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool full = std::string(c.name) == "full";
    Image image{c.width, c.height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height * 4, full ? 255 : 0)};
    for (const auto& [x, y] : c.covered) image.pixels[(static_cast<std::size_t>(y) * c.width + x) * 4 + 2] = 9;
    expectSameCoverage(image);
  }
  // Each byte of a pixel counts alone, including colour without alpha.
  for (int byte = 0; byte < 4; ++byte) {
    Image image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)};
    image.pixels[(5 * 8 + 6) * 4 + byte] = 1;
    expectSameCoverage(image);
  }
  // A real picture's worth of noise, sparse enough that some cells stay empty.
  Image noisy{203, 101, std::vector<std::uint8_t>(203 * 101 * 4, 0)};
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < noisy.pixels.size(); i += 4) {
    seed = seed * 1664525u + 1013904223u;
    if (seed >> 28 == 0) noisy.pixels[i + (seed >> 8) % 4] = std::uint8_t(seed >> 16 | 1);
  }
  expectSameCoverage(noisy);
}

}  // namespace
}  // namespace sv::render

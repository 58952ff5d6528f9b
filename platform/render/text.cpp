/*
 * Draws text through SDL_ttf and hands the white glyphs to premultipliedImage. renderText takes
 * its font from a cache that opens each file and whole point size on first use and keeps it open
 * from then on.
 */
#include "platform/render/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/io/assets.h"
#include "platform/render/surface.h"

namespace sv::render {
namespace {

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// SDL_ttf reads the file's bytes for as long as the font is open, so they live together.
struct OpenFont {
  // Declared before the font so that it is destroyed after it.
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<TTF_Font, FontCloser> font;
};

// Indexed by TextAlign, so the order must match that enum's.
constexpr int kWrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};

// A failed open is not remembered, so the next call tries again.
TTF_Font* openFont(const std::string& file, int points) {
  static std::map<std::pair<std::string, int>, OpenFont> fonts;
  const auto key = std::make_pair(file, points);
  if (auto found = fonts.find(key); found != fonts.end()) return found->second.font.get();
  if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
  auto bytes = assets::read(file);
  if (!bytes || bytes->empty()) return nullptr;
  OpenFont open{std::move(*bytes), nullptr};
  open.font.reset(
      TTF_OpenFontRW(SDL_RWFromConstMem(open.bytes.data(), static_cast<int>(open.bytes.size())), 1, points));
  if (!open.font) return nullptr;
  // Moving the vector keeps its buffer where it is, so the font's pointer into the bytes stays
  // good.
  return fonts.emplace(key, std::move(open)).first->second.font.get();
}

}  // namespace

std::optional<Image> renderText(const std::string& fontFile, float pointSize, const std::string& utf8,
                                const TextLayout& layout) {
  // Sizes of 16.6 and 17.4 share the 17 point font.
  TTF_Font* font = openFont(fontFile, std::max(1, static_cast<int>(std::lround(pointSize))));
  if (!font) return std::nullopt;
  if (utf8.empty()) return Image{0, TTF_FontHeight(font), {}};
  // The alignment is kept on the shared font, so it is set again before each drawing.
  TTF_SetFontWrappedAlign(font, kWrapAlign[static_cast<int>(layout.align)]);
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  SurfacePtr glyphs(
      TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), kWhite, static_cast<Uint32>(std::max(0, layout.wrapWidth))));
  if (!glyphs) return std::nullopt;
  return premultipliedImage(*glyphs);
}

}  // namespace sv::render

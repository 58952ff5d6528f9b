// Lines of text drawn by a TrueType font into white premultiplied pictures, which a label tints.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/device.h"

namespace sv::render {

enum class TextAlign : std::uint8_t { kLeft, kCenter, kRight };

struct TextLayout {
  int wrapWidth = 0;  // points, one pixel each; 0 breaks lines only at '\n'
  TextAlign align = TextAlign::kCenter;
};

// Nothing when the font cannot be read or the text cannot be drawn; the caller reports it. Empty text gives a
// picture of no width and one line's height. Fonts stay open, one for each file and whole point size.
std::optional<Image> renderText(const std::string& fontFile, float pointSize, const std::string& utf8,
                                const TextLayout& layout = {});

}  // namespace sv::render
